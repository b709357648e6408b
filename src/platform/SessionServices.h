#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The session's power, lock and screen-saver services, and the programs running in it.
// Each action returns false when the service is missing or refused; callers then skip the
// action.
class SessionServices
{
public:
    // The display server's screen saver: on or off, and the idle time before it starts.
    struct ScreenSaverState
    {
        bool active = false;
        int timeoutSeconds = 0;
        friend bool operator==(const ScreenSaverState&, const ScreenSaverState&) = default;
    };
    // An installed screen-saver program: its display name and full path.
    struct ScreenSaverProgram
    {
        QString name;
        QString path;
        friend bool operator==(const ScreenSaverProgram&, const ScreenSaverProgram&) = default;
    };

    virtual ~SessionServices() = default;
    // Asks for a power-off; interactive (the desktop may ask the user), never forced.
    virtual bool powerOff() = 0;
    virtual bool lockSession() = 0;
    virtual bool startScreenSaver() = 0;

    // The screen saver as the display server has it now; nothing without a display.
    virtual std::optional<ScreenSaverState> screenSaver() const = 0;
    // Sets the display server's screen saver: off, or on after `timeoutSeconds` idle.
    virtual bool setScreenSaver(const ScreenSaverState& state) = 0;
    // The screen-saver programs installed on the system, in listing order.
    virtual QList<ScreenSaverProgram> screenSaverPrograms() const = 0;
    // The names of the programs the user is running (process names, e.g. "firefox-esr").
    virtual QStringList runningPrograms() const = 0;
};
