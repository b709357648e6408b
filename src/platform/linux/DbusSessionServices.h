#pragma once
#include "platform/SessionServices.h"

// Power-off through systemd-logind, locking through the desktop's screen saver service or
// logind, the screen saver through the X server (or xdg-screensaver), the installed savers
// from xscreensaver's folders, the running programs from /proc.
class DbusSessionServices final : public SessionServices
{
public:
    // login1 Manager.PowerOff(true) on the system bus: interactive, never forced.
    bool powerOff() override;
    // org.freedesktop.ScreenSaver.Lock on the session bus, else the logind session's Lock.
    bool lockSession() override;
    // XForceScreenSaver(Activate) on the X display, else `xdg-screensaver activate`.
    bool startScreenSaver() override;

    // The X server's screen saver (xcb GetScreenSaver / SetScreenSaver; a time-out of 0 is off).
    std::optional<ScreenSaverState> screenSaver() const override;
    bool setScreenSaver(const ScreenSaverState& state) override;
    // The xscreensaver display programs in /usr/libexec/xscreensaver, then /usr/lib/xscreensaver.
    QList<ScreenSaverProgram> screenSaverPrograms() const override;
    // From /proc: the process names (and program file names) of the user's processes.
    QStringList runningPrograms() const override;

    // The executable files of `folders` in order (by name within a folder); with a config
    // folder that exists, only those it describes (<name>.xml), named by its _label.
    static QList<ScreenSaverProgram> screenSaverProgramsIn(const QStringList& folders, const QString& configFolder);
};
