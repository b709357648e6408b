#pragma once
#include <QString>

class Registry;

// The automatic log-on values under the WinLogon key of the emulated registry (a file only
// its owner may read, as it holds the password).
class AutoLogon
{
public:
    explicit AutoLogon(Registry& registry) : m_registry(registry) {}

    // Writes "AutoAdminLogon" = "1", then "DefaultPassword"; the message to show.
    QString enable(const QString& password);
    // Writes "AutoAdminLogon" = "0"; the message to show.
    QString disable();

    static QString key();

private:
    Registry& m_registry;
};
