/*
 * Brings up a private X desktop for tests and tears it down again. start() prepares a temporary
 * home and XDG folders, finds a free display number for Xvfb or Xvnc, then starts openbox and
 * trayer, waiting after each for a condition checked over a fresh xcb connection. Any failure goes
 * through fail(), which records the reason and calls stop(), so a failed start leaves nothing
 * running and isRunning() false. runTool is a separate helper that runs a command with a time-out.
 */
#include "support/XDisplayFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// Polls `condition` until it holds, `alive` turns false or the time runs out.
template<class Condition, class Alive>
bool poll(Condition condition, Alive alive, int timeoutMs)
{
    // Checks every 10 ms; a process that died makes waiting on pointless, so that returns false at
    // once instead of waiting out the time.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        if (!alive())
            return false;
        QThread::msleep(10);
    }
    // One last check after the deadline, so a condition that became true during the final sleep
    // still counts.
    return condition();
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // With only_if_exists 0 the server creates the atom if needed; no reply gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// A short-lived connection to the display for the readiness checks.
class Probe
{
public:
    // m_screen is declared before m_c, so its default 0 is set before xcb_connect writes the
    // preferred screen number into it.
    explicit Probe(const QByteArray& display) : m_c(xcb_connect(display.constData(), &m_screen)) {}
    ~Probe() { xcb_disconnect(m_c); }
    bool ok() const { return !xcb_connection_has_error(m_c); }
    xcb_window_t root() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        // Steps the roots iterator to the screen xcb_connect chose, stopping early if fewer
        // screens exist.
        for (int i = 0; i < m_screen && it.rem; ++i)
            xcb_screen_next(&it);
        return it.data->root;
    }
    bool hasWindowManager() const
    {
        if (!ok())
            return false;
        const xcb_atom_t check = atom(m_c, "_NET_SUPPORTING_WM_CHECK");
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, root(), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        // The property must hold exactly one window id, four bytes, to count as set.
        const bool has = r && xcb_get_property_value_length(r) == 4;
        std::free(r);
        return has;
    }
    bool hasTray() const
    {
        if (!ok())
            return false;
        const xcb_atom_t tray = atom(m_c, "_NET_SYSTEM_TRAY_S0");
        xcb_get_selection_owner_reply_t* r =
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, tray), nullptr);
        // The tray is up once some client owns the selection for screen 0.
        const bool has = r && r->owner != XCB_WINDOW_NONE;
        std::free(r);
        return has;
    }

private:
    int m_screen = 0;
    xcb_connection_t* m_c;
};

// The process id written in the display's lock file, or -1.
pid_t lockOwner(int display)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(display));
    if (!lock.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    // Trimmed so padding and the newline around the number do not stop the parse.
    const pid_t pid = pid_t(lock.readAll().trimmed().toLongLong(&ok));
    return ok ? pid : -1;
}

} // namespace

QString XDisplayFixture::homePath() const
{
    return m_dir ? m_dir->path() : QString();
}

bool XDisplayFixture::fail(const QString& why)
{
    m_error = why;
    stop();
    return false;
}

// Tries up to 60 numbers from a start spread by process id: pid 12345 gives 12345 % 200 = 145, so
// numbers 185 to 244 are tried.
bool XDisplayFixture::startServer(Options::Server server, int timeoutMs)
{
    // Free numbers have neither a lock file nor a socket; a lost race makes Xvfb exit at
    // once, and the next number is tried.
    const int first = 40 + int(getpid() % 200);
    for (int n = first; n < first + 60; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        // Both server kinds write to this one log.
        const QString log = m_dir->filePath(QStringLiteral("xvfb.log"));
        const QStringList args = server == Options::Server::Xvnc
            ? QStringList{QStringLiteral(":%1").arg(n), QStringLiteral("-geometry"), QStringLiteral("1024x768"),
                          QStringLiteral("-depth"), QStringLiteral("24"), QStringLiteral("-SecurityTypes"),
                          QStringLiteral("None"), QStringLiteral("-rfbport"), QStringLiteral("-1"),
                          QStringLiteral("-localhost"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-noreset")}
            : QStringList{QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-noreset")};
        // A server that cannot be launched at all ends the search, since no other number would
        // help.
        if (!m_xvfb.start(server == Options::Server::Xvnc ? QStringLiteral("Xvnc") : QStringLiteral("Xvfb"), args,
                          {}, log, log))
            return false;
        const QByteArray name = QStringLiteral(":%1").arg(n).toLatin1();
        // The display is ours once its lock file names our server (a server that lost the
        // race for the number exits, and the display answering would be the winner's).
        const pid_t pid = m_xvfb.pid();
        if (poll([&] { return lockOwner(n) == pid && Probe(name).ok(); }, [&] { return m_xvfb.isRunning(); },
                 timeoutMs)) {
            m_display = n;
            return true;
        }
        // The server started for this number did not claim it in time, so it is stopped before the
        // next number is tried.
        m_xvfb.stop(1000);
    }
    return false;
}

bool XDisplayFixture::start(const Options& options)
{
    // Stopping first lets start() be called again on a running fixture.
    stop();
    m_error.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString home = m_dir->path();
    for (const char* sub : {".config", ".local/share", ".cache", "runtime"})
        QDir(home).mkpath(QLatin1String(sub));
    // The runtime folder is made owner-only before it may be used as XDG_RUNTIME_DIR.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());

    if (!startServer(options.server, options.timeoutMs))
        return fail(QStringLiteral("the X server did not start (see %1/xvfb.log)").arg(home));
    const QByteArray display = displayName().toLatin1();
    qputenv("DISPLAY", display);
    // Without WAYLAND_DISPLAY, clients started from this process use the new X display.
    qunsetenv("WAYLAND_DISPLAY");
    // The helpers are given DISPLAY of the new server.
    const QStringList env{QStringLiteral("DISPLAY=") + displayName()};

    if (options.windowManager) {
        const QString log = m_dir->filePath(QStringLiteral("openbox.log"));
        if (!m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, env, log, log))
            return fail(QStringLiteral("openbox cannot be started"));
        if (!poll([&] { return Probe(display).hasWindowManager(); }, [&] { return m_wm.isRunning(); },
                  options.timeoutMs))
            return fail(QStringLiteral("openbox did not come up (see %1)").arg(log));
    }
    if (options.tray) {
        const QString log = m_dir->filePath(QStringLiteral("trayer.log"));
        if (!m_tray.start(QStringLiteral("trayer"),
                          {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                           QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                           QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                           QStringLiteral("true")},
                          env, log, log))
            return fail(QStringLiteral("trayer cannot be started"));
        if (!poll([&] { return Probe(display).hasTray(); }, [&] { return m_tray.isRunning(); }, options.timeoutMs))
            return fail(QStringLiteral("trayer did not take the tray selection (see %1)").arg(log));
    }
    return true;
}

void XDisplayFixture::stop()
{
    m_tray.stop(2000);
    m_wm.stop(2000);
    // The pid is read before stopping so the lock file can still be matched against it afterwards;
    // files of a server that is not ours are left in place.
    const pid_t server = m_xvfb.pid();
    m_xvfb.stop(3000);
    if (m_display >= 0 && server > 0 && lockOwner(m_display) == server) {
        // Xvfb removes these itself on SIGTERM; after a SIGKILL they would block the number.
        QFile::remove(QStringLiteral("/tmp/.X%1-lock").arg(m_display));
        QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(m_display));
    }
    // Marks the fixture stopped; resetting the QTemporaryDir removes the private home and logs.
    m_display = -1;
    m_dir.reset();
}

ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs)
{
    ToolResult result;
    QProcess p;
    p.start(program, arguments);
    // A program that does not start returns the default result: finished false, exit code -1.
    if (!p.waitForStarted(timeoutMs))
        return result;
    // Starting and finishing each get the full time-out, so a run can take up to twice timeoutMs,
    // plus two seconds after a kill.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return result;
    }
    // A crash leaves finished false, so ok() fails even if the exit code is 0.
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}
