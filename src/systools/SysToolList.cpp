/*
 * Builds the fixed SysTool list once: twelve named tools followed by one row per privacy cleaner,
 * taken from PrivacyCleaner's table in its order. actionFor() and cleanerFor() map a caption back
 * to what its row does, by exact text comparison. SysToolActions carries out the actions that need
 * no window through the Platform services. It keeps the CD-door state in one process-wide flag.
 */
#include "systools/SysToolList.h"

#include "platform/Platform.h"
#include "systools/PrivacyCleaner.h"

namespace SysToolList {
namespace {

// The shell verb of the five folder rows.
const QString Explore = QStringLiteral("explore");

// Only the first five rows carry a shell target and verb; the other rows leave both empty.
QList<Entry> buildEntries()
{
    QList<Entry> list = {
        {QStringLiteral("My Computer"), QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"), Explore},
        {QStringLiteral("My Documents"), QStringLiteral("::{450D8FBA-AD25-11D0-98A8-0800361B1103}"), Explore},
        {QStringLiteral("Network Neiborhood"), QStringLiteral("::{208D2C60-3AEA-1069-A2D7-08002B30309D}"), Explore},
        {QStringLiteral("Recycle Bin"), QStringLiteral("::{645FF040-5081-101B-9F08-00AA002F954E}"), Explore},
        {QStringLiteral("Printer and Fax"), QStringLiteral("::{2227A280-3AEA-1069-A2DE-08002B30309D}"), Explore},
        {QStringLiteral("Change display mode"), {}, {}},
        {QStringLiteral("Set screen save"), {}, {}},
        {QStringLiteral("Set autologon for Windows NT"), {}, {}},
        {QStringLiteral("LockWorkStation"), {}, {}},
        {QStringLiteral("Open/Close the CD door"), {}, {}},
        {QStringLiteral("Screen Magnifier"), {}, {}},
        {QStringLiteral("Desk PaintBrush"), {}, {}},
    };
    for (const PrivacyCleaner::Cleaner& c : PrivacyCleaner::cleaners())
        list.append({c.caption, {}, {}});
    return list;
}

} // namespace

const QList<Entry>& entries()
{
    static const QList<Entry> all = buildEntries();
    return all;
}

// Captions here start with a space, and actionFor and cleanerFor compare exact captions, so
// callers must pass captions without that space.
QStringList rowTexts()
{
    QStringList rows;
    for (const Entry& e : entries())
        rows.append(u' ' + e.caption);
    return rows;
}

// Named tools are checked first. Any other caption becomes Cleaner if it matches a cleaner
// caption, and Open otherwise.
Action actionFor(const QString& caption)
{
    static const QList<QPair<QString, Action>> named = {
        {QStringLiteral("Change display mode"), Action::DisplayMode},
        {QStringLiteral("Set screen save"), Action::ScreenSaver},
        {QStringLiteral("Set autologon for Windows NT"), Action::AutoLogon},
        {QStringLiteral("LockWorkStation"), Action::Lock},
        {QStringLiteral("Open/Close the CD door"), Action::CdDoor},
        {QStringLiteral("Screen Magnifier"), Action::Magnifier},
        {QStringLiteral("Desk PaintBrush"), Action::PaintBrush},
    };
    for (const auto& [text, action] : named)
        if (caption == text)
            return action;
    return cleanerFor(caption) ? Action::Cleaner : Action::Open;
}

// Returns the first cleaner whose caption matches exactly, or 0 if none does.
int cleanerFor(const QString& caption)
{
    for (const PrivacyCleaner::Cleaner& c : PrivacyCleaner::cleaners())
        if (c.caption == caption)
            return c.number;
    return 0;
}

} // namespace SysToolList

namespace {
// Shared by every SysToolActions instance; it starts false (closed) and is changed only by
// toggleCdDoor().
bool g_cdDoorOpen = false;
}

bool SysToolActions::open(const SysToolList::Entry& entry)
{
    return m_platform.launcher->open(entry.file, entry.operation);
}

bool SysToolActions::lock()
{
    return m_platform.session->lockSession();
}

bool SysToolActions::toggleCdDoor()
{
    // The flag flips first, and the drive is then told the new state; the new flag is what gets
    // returned.
    g_cdDoorOpen = !g_cdDoorOpen;
    m_platform.sound->setCdDoorOpen(g_cdDoorOpen);
    return g_cdDoorOpen;
}

bool SysToolActions::cdDoorOpen()
{
    return g_cdDoorOpen;
}
