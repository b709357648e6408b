#pragma once
#include <QList>
#include <QString>

// A small INI file: [section] headers and name=value lines, kept in file order. Sections and
// names compare without regard to case (as the system's profile and registry do) but keep
// the spelling they were first written with. Values are stored exactly: a backslash,
// line breaks and NUL characters are escaped (\\, \n, \r, \0), nothing is trimmed.
class IniFile
{
public:
    // `privateFile`: the file is written readable and writable by its owner only (mode 0600),
    // for files that hold passwords.
    explicit IniFile(QString path, bool privateFile = false) : m_path(std::move(path)), m_private(privateFile) {}

    // Reads the file; a missing file is an empty one. False when it exists but is unreadable.
    bool load();
    // Writes the whole file atomically (temporary sibling, then rename).
    bool save() const;

    bool contains(const QString& section, const QString& name) const;
    QString value(const QString& section, const QString& name) const;
    void setValue(const QString& section, const QString& name, const QString& value);
    // False when there was no such value. An emptied section is dropped.
    bool remove(const QString& section, const QString& name);
    // True when the section, or a section whose name starts with it and `separator`, exists.
    bool hasSectionTree(const QString& section, QChar separator) const;
    // Removes the section and every section below it (names starting with it and
    // `separator`); the number removed.
    int removeSectionTree(const QString& section, QChar separator);

    const QString& path() const { return m_path; }

    static QString escape(const QString& text, bool isName);
    static QString unescape(const QString& text);

private:
    struct Entry
    {
        QString name;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };
    Section* findSection(const QString& section);
    const Section* findSection(const QString& section) const;

    QString m_path;
    bool m_private = false;
    QList<Section> m_sections;
};
