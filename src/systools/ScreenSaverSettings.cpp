/*
 * Keeps the screen-saver choice in the emulated registry under key() and pushes it to the display
 * server through SessionServices. open() must run before apply(), because apply() indexes the
 * entry list that open() builds. On first use, open() seeds the key from the display server, then
 * reads the timeout, password flag and on/off state into members. It then lists "(No)" followed by
 * the installed savers and preselects the stored one. applyStored() pushes the stored values at
 * program start without touching the list.
 */
#include "systools/ScreenSaverSettings.h"

#include "platform/Registry.h"
#include "platform/SessionServices.h"

namespace {

// Names of the registry values under key().
const QString Active = QStringLiteral("ScreenSaveActive");
const QString Program = QStringLiteral("SCRNSAVE.EXE");
const QString TimeOut = QStringLiteral("ScreenSaveTimeOut");
const QString Secure = QStringLiteral("ScreenSaverIsSecure");
// Error texts: ErrorKey means a write failed; ErrorKey1 means the timeout or active value is
// missing; ErrorKey2 means the secure value is missing.
const QString ErrorKey = QStringLiteral("Error in HKEY.");
const QString ErrorKey1 = QStringLiteral("Error in HKEY1.");
const QString ErrorKey2 = QStringLiteral("Error in HKEY2.");

// Example: C:\a"b becomes "C:\\a\"b", with both backslashes and quotes escaped inside the added
// quotes.
QString quoted(const QString& path)
{
    QString q = path;
    q.replace(u'\\', QStringLiteral("\\\\"));
    q.replace(u'"', QStringLiteral("\\\""));
    return u'"' + q + u'"';
}

} // namespace

QString ScreenSaverSettings::key()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Desktop");
}

QStringList ScreenSaverSettings::open()
{
    QStringList messages;
    m_entries.clear();
    m_selected = -1;
    m_closes = false;
    const QString k = key();

    // The system always has this key; here it starts from the display server's settings
    // the first time.
    if (!m_registry.keyExists(k)) {
        // If the display server reports nothing, the default is off with 600 seconds. A
        // non-positive timeout is also stored as 600.
        const SessionServices::ScreenSaverState now =
            m_session.screenSaver().value_or(SessionServices::ScreenSaverState{false, 600});
        const bool seeded = m_registry.writeString(k, Active, now.active ? QStringLiteral("1") : QStringLiteral("0"))
            && m_registry.writeString(k, TimeOut, QString::number(now.timeoutSeconds > 0 ? now.timeoutSeconds : 600))
            && m_registry.writeString(k, Secure, QStringLiteral("0"));
        // Any failed seed write marks the dialog as closing and returns only ErrorKey.
        if (!seeded) {
            m_closes = true;
            return {ErrorKey};
        }
    }

    // Stored seconds become minutes clamped to 1..60: 600 gives 10, 30 gives 1 and 7200 gives 60.
    // An unreadable number parses as 0 and gives 1.
    if (!m_registry.hasValue(k, TimeOut))
        messages.append(ErrorKey1);
    else
        m_minutes = qBound(1, m_registry.readString(k, TimeOut).trimmed().toInt() / 60, 60);

    if (!m_registry.hasValue(k, Secure))
        messages.append(ErrorKey2);
    else
        m_secure = m_registry.readString(k, Secure) == u"1";

    bool off = false;
    // When Active is missing, ErrorKey1 is added again, so it can appear twice; off stays false.
    if (!m_registry.hasValue(k, Active))
        messages.append(ErrorKey1);
    else
        off = m_registry.readString(k, Active) != u"1";
    // Row 0 is always "(No)" and is the selection when the saver is off.
    m_entries.append({QStringLiteral("(No)"), {}});
    if (off)
        m_selected = 0;

    const QString chosen = m_registry.readString(k, Program);
    for (const SessionServices::ScreenSaverProgram& saver : m_session.screenSaverPrograms()) {
        m_entries.append({saver.name, saver.path});
        // Selects the first saver whose path equals the stored program. If none matches, the
        // selection stays -1.
        if (!off && m_selected < 0 && !chosen.isEmpty() && saver.path == chosen)
            m_selected = int(m_entries.size()) - 1;
    }
    return messages;
}

QString ScreenSaverSettings::apply(int row, int minutes, bool secure)
{
    const QString k = key();
    // An out-of-range row writes nothing and returns no message.
    if (row < 0 || row >= m_entries.size())
        return {};
    if (row > 0) {
        // Minutes are clamped before conversion: 0 becomes 60 seconds and 90 becomes 3600.
        const int seconds = qBound(1, minutes, 60) * 60;
        // The writes stop at the first failure, and values already written stay in place.
        if (!m_registry.writeString(k, Active, QStringLiteral("1")) || !m_registry.writeString(k, Program, m_entries.at(row).path)
            || !m_registry.writeString(k, TimeOut, QString::number(seconds))
            || !m_registry.writeString(k, Secure, secure ? QStringLiteral("1") : QStringLiteral("0")))
            return ErrorKey;
        m_session.setScreenSaver({true, seconds});
        return {};
    }
    // Row 0 turns the saver off; if it is already off, nothing is written.
    if (!m_registry.hasValue(k, Active))
        return ErrorKey1;
    if (m_registry.readString(k, Active) == u"0")
        return {};
    if (!m_registry.writeString(k, Active, QStringLiteral("0")))
        return ErrorKey;
    // The program value is removed only if present; a missing one is not an error.
    if (m_registry.hasValue(k, Program) && !m_registry.removeValue(k, Program))
        return ErrorKey;
    m_session.setScreenSaver({false, 0});
    return {};
}

void ScreenSaverSettings::applyStored()
{
    const QString k = key();
    if (!m_registry.hasValue(k, Active))
        return;
    const bool on = m_registry.readString(k, Active) == u"1";
    // A missing or non-numeric timeout parses as 0, so the saver is disabled even when Active is
    // "1".
    const int seconds = m_registry.readString(k, TimeOut).trimmed().toInt();
    m_session.setScreenSaver({on && seconds > 0, on ? seconds : 0});
}

QString ScreenSaverSettings::previewCommand(const Entry& entry)
{
    // The saver runs in a window of its own.
    return quoted(entry.path);
}

// The entry is ignored; every saver gets the same command.
QString ScreenSaverSettings::settingsCommand(const Entry& entry)
{
    Q_UNUSED(entry);
    // xscreensaver keeps every saver's settings in its one settings program.
    return QStringLiteral("xscreensaver-settings");
}
