#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class Registry;
class SessionServices;

// The screen-saver settings: the values under HKEY_CURRENT_USER "Control Panel\Desktop"
// of the emulated registry, applied to the display server's screen saver.
class ScreenSaverSettings
{
public:
    struct Entry
    {
        QString name;
        QString path; // empty for "(No)"
    };

    ScreenSaverSettings(Registry& registry, SessionServices& session) : m_registry(registry), m_session(session) {}

    // Reads the settings and lists the savers. Returns the messages to show, in order;
    // `closes()` tells whether the dialog cannot open.
    QStringList open();
    bool closes() const { return m_closes; }

    // "(No)" first, then the installed savers.
    const QList<Entry>& entries() const { return m_entries; }
    int selected() const { return m_selected; }  // -1: none
    int minutes() const { return m_minutes; }    // 1..60
    bool secure() const { return m_secure; }

    // Writes the choice (row of entries(), minutes, password check) and applies it to the
    // display server; the message to show, empty on success.
    QString apply(int row, int minutes, bool secure);
    // Applies the stored values to the display server, when there are any (program start).
    void applyStored();

    // The command lines that show a saver and open its settings ("Browse", "Set").
    static QString previewCommand(const Entry& entry);
    static QString settingsCommand(const Entry& entry);

    static QString key();

private:
    Registry& m_registry;
    SessionServices& m_session;
    QList<Entry> m_entries;
    int m_selected = -1;
    int m_minutes = 1;
    bool m_secure = false;
    bool m_closes = false;
};
