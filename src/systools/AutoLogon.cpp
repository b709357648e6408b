/*
 * Switches automatic log-on on or off by writing values under the WinLogon key through the
 * registry it was given. It returns the message to show, not a flag.
 */
#include "systools/AutoLogon.h"

#include "platform/Registry.h"

namespace {
const QString Failing = QStringLiteral("Failing in setting.");
const QString Succeeding = QStringLiteral("Succeeding in setting.");
const QString AutoAdminLogon = QStringLiteral("AutoAdminLogon");
} // namespace

QString AutoLogon::key()
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\WinLogon");
}

// The values are the characters alone, without a terminating zero ("1" is 2 bytes).
QString AutoLogon::enable(const QString& password)
{
    if (!m_registry.writeString(key(), AutoAdminLogon, QStringLiteral("1")))
        return Failing;
    if (!m_registry.writeString(key(), QStringLiteral("DefaultPassword"), password)) {
        // If the password cannot be written, AutoAdminLogon goes back to "0" so the switch is not
        // left on without a stored password.
        m_registry.writeString(key(), AutoAdminLogon, QStringLiteral("0"));
        return Failing;
    }
    return Succeeding;
}

QString AutoLogon::disable()
{
    return m_registry.writeString(key(), AutoAdminLogon, QStringLiteral("0")) ? Succeeding : Failing;
}
