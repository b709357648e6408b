/*
 * Keeps an INI text file in memory as ordered sections of name/value entries, with section and
 * entry names compared case-insensitively. load replaces the memory contents from the file, the
 * accessors, setValue and remove work on memory only, and save writes everything back through
 * QSaveFile, so changes are lost unless save follows. Entry names and values are escaped on
 * writing and unescaped on reading, so backslashes, line breaks, NULs and '=' in names survive a
 * round trip. The section-tree calls treat a section and every section whose name continues it
 * after a separator as one group.
 */
#include "platform/linux/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Example: the name "a=b" becomes a\=b, and a name starting with '[', ';' or '#' gets a leading
// backslash so load does not read it as a header or comment. Values need no '=' escape, because
// the first unescaped '=' already ends the name.
QString IniFile::escape(const QString& text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == QChar(0))
            out += u"\\0";
        else if (isName && c == u'=')
            out += u"\\=";
        else if (isName && i == 0 && (c == u'[' || c == u';' || c == u'#'))
            out += u'\\' + QString(c);
        else
            out += c;
    }
    return out;
}

QString IniFile::unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        if (n == u'n')
            out += u'\n';
        else if (n == u'r')
            out += u'\r';
        else if (n == u'0')
            out += QChar(0);
        else
            out += n;
    }
    return out;
}

bool IniFile::load()
{
    m_sections.clear();
    QFile file(m_path);
    // A missing file loads as empty and counts as success.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    Section* current = nullptr;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype end = line.lastIndexOf(u']');
            // The name lies between '[' and the last ']', or runs to the end of the line without
            // one. Example: "[HotKey]" gives HotKey.
            const QString name = line.mid(1, end > 0 ? end - 1 : -1);
            // A repeated header continues the earlier section, so its entries merge.
            current = findSection(name);
            if (!current) {
                m_sections.append({name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        // The name ends at the first '=' that is not escaped.
        qsizetype eq = -1;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // Skips the escaped character, so an escaped '=' stays in the name.
            if (line.at(i) == u'\\')
                ++i;
            else if (line.at(i) == u'=') {
                eq = i;
                break;
            }
        }
        // Lines without an '=' and entries before any section header are dropped.
        if (eq < 0 || !current)
            continue;
        const QString name = unescape(line.left(eq));
        const QString value = unescape(line.mid(eq + 1));
        bool replaced = false;
        // A name repeated later in the file overwrites the earlier value.
        for (Entry& e : current->entries)
            if (sameName(e.name, name)) {
                e.value = value;
                replaced = true;
            }
        if (!replaced)
            current->entries.append({name, value});
    }
    return true;
}

bool IniFile::save() const
{
    // The folder's result is not checked; if it cannot be made, open fails below.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString text;
    for (const Section& s : m_sections) {
        // A blank line separates sections.
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += escape(e.name, true) + u'=' + escape(e.value, false) + u'\n';
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The temporary file is made private before anything is written into it.
    if (m_private && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(text.toUtf8());
    // commit replaces the file only when every write succeeded; otherwise the old file stays as it
    // was.
    return file.commit();
}

IniFile::Section* IniFile::findSection(const QString& section)
{
    for (Section& s : m_sections)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& section) const
{
    for (const Section& s : m_sections)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

bool IniFile::contains(const QString& section, const QString& name) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name))
                return true;
    return false;
}

QString IniFile::value(const QString& section, const QString& name) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name))
                return e.value;
    return {};
}

void IniFile::setValue(const QString& section, const QString& name, const QString& value)
{
    Section* s = findSection(section);
    if (!s) {
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (Entry& e : s->entries)
        if (sameName(e.name, name)) {
            e.value = value;
            return;
        }
    s->entries.append({name, value});
}

bool IniFile::remove(const QString& section, const QString& name)
{
    // Removing a section's last entry removes the section too.
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        Section& s = m_sections[i];
        if (!sameName(s.name, section))
            continue;
        for (qsizetype j = 0; j < s.entries.size(); ++j)
            if (sameName(s.entries.at(j).name, name)) {
                s.entries.removeAt(j);
                if (s.entries.isEmpty())
                    m_sections.removeAt(i);
                return true;
            }
    }
    return false;
}

namespace {

// Example with root "A" and separator '\\': "A" and "a\\B" are in the tree, "AB" is not.
bool inTree(const QString& name, const QString& root, QChar separator)
{
    return sameName(name, root)
        || (name.size() > root.size() && name.at(root.size()) == separator
            && sameName(name.left(root.size()), root));
}

} // namespace

bool IniFile::hasSectionTree(const QString& section, QChar separator) const
{
    for (const Section& s : m_sections)
        if (inTree(s.name, section, separator))
            return true;
    return false;
}

int IniFile::removeSectionTree(const QString& section, QChar separator)
{
    const qsizetype before = m_sections.size();
    // The count returned is the number of sections removed.
    m_sections.removeIf([&](const Section& s) { return inTree(s.name, section, separator); });
    return int(before - m_sections.size());
}
