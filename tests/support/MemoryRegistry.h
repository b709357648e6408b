/*
 * Keeps registry values and profile integers in maps for tests, keyed by case-folded names so
 * lookups ignore case while each entry keeps its key and name as written. Every write path checks
 * the fail switch first and then returns false without touching the map, which lets tests drive
 * the callers' error handling. Key trees are matched by prefix on a backslash boundary, so
 * deleting a key also drops its subkeys' values.
 */
#pragma once
#include <QMap>
#include <QPair>
#include <QStringList>

#include "platform/Registry.h"

// A registry in memory. Key paths and value names compare without regard to case, as the
// system's registry does. Writes can be made to fail.
class MemoryRegistry final : public Registry
{
public:
    bool hasValue(const QString& key, const QString& name) const override
    {
        return m_values.contains(slot(key, name));
    }
    QString readString(const QString& key, const QString& name) const override
    {
        // A missing slot yields a default Entry, so an absent value reads as an empty string, the
        // same as a stored empty one; hasValue tells them apart.
        return m_values.value(slot(key, name)).value;
    }
    bool writeString(const QString& key, const QString& name, const QString& value) override
    {
        if (m_failWrites)
            return false;
        m_values.insert(slot(key, name), {key, name, value});
        // Only successful writeString calls count; removals and key deletions leave the count as
        // it is.
        ++m_writeCount;
        return true;
    }
    bool removeValue(const QString& key, const QString& name) override
    {
        if (m_failWrites)
            return false;
        // False when nothing matched, so removing a value that never existed reports false.
        return m_values.remove(slot(key, name)) > 0;
    }

    // A key exists only through values in it or its subkeys; a key whose values were all removed
    // is not found.
    bool keyExists(const QString& key) const override
    {
        for (const Entry& e : m_values)
            if (inTree(e.key, key))
                return true;
        return false;
    }
    bool deleteKey(const QString& key) override
    {
        if (m_failWrites)
            return false;
        return m_values.removeIf([&](const auto& it) { return inTree(it.value().key, key); }) > 0;
    }

    // Every value as "key\\name=value" (key and name as first written), in key order.
    QStringList dump() const
    {
        QStringList out;
        for (const Entry& e : m_values)
            out.append(e.key + u'\\' + e.name + u'=' + e.value);
        return out;
    }

    void setFailWrites(bool fail) { m_failWrites = fail; }
    int writeCount() const { return m_writeCount; }
    int size() const { return int(m_values.size()); }

private:
    struct Entry
    {
        QString key;
        QString name;
        QString value;
    };
    // The key itself or one of its subkeys.
    static bool inTree(const QString& key, const QString& root)
    {
        // The backslash check keeps siblings apart: with root "A\B", the key "a\b\c" matches but
        // "A\BC" does not, since position 3 holds 'C'.
        return key.compare(root, Qt::CaseInsensitive) == 0
            || (key.size() > root.size() && key.at(root.size()) == u'\\'
                && key.left(root.size()).compare(root, Qt::CaseInsensitive) == 0);
    }
    static QPair<QString, QString> slot(const QString& key, const QString& name)
    {
        return {key.toCaseFolded(), name.toCaseFolded()};
    }

    QMap<QPair<QString, QString>, Entry> m_values;
    bool m_failWrites = false;
    int m_writeCount = 0;
};

// The profile in memory: sections of named integers.
class MemoryProfile final : public Profile
{
public:
    int readInt(const QString& section, const QString& key, int fallback = 0) const override
    {
        const auto s = m_sections.constFind(section.toCaseFolded());
        if (s == m_sections.cend())
            return fallback;
        // An unknown key in a known section also falls back.
        return s->value(key.toCaseFolded(), fallback);
    }
    bool writeInt(const QString& section, const QString& key, int value) override
    {
        if (m_failWrites)
            return false;
        m_sections[section.toCaseFolded()].insert(key.toCaseFolded(), value);
        return true;
    }

    bool contains(const QString& section, const QString& key) const
    {
        // value() yields an empty map for an unknown section, so this is false without creating
        // the section.
        return m_sections.value(section.toCaseFolded()).contains(key.toCaseFolded());
    }
    void setFailWrites(bool fail) { m_failWrites = fail; }

private:
    QMap<QString, QMap<QString, int>> m_sections;
    bool m_failWrites = false;
};
