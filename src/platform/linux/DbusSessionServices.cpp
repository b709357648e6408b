/*
 * Implements the session services against the system and session D-Bus buses, the application's
 * X11 connection and the file system. Power-off goes to logind on the system bus. Locking tries
 * the desktop's ScreenSaver service on the session bus first, then logind's session Lock. The X
 * screen saver is read and set through xcb requests, where the server's error decides the result;
 * without an X connection reading gives nothing and setting fails. Installed savers come from
 * scanning executable folders and their XML descriptions, and running programs from walking /proc.
 */
#include "platform/linux/DbusSessionServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

// Upper bound for each blocking D-Bus call, so a stalled service holds the caller for at most five
// seconds per call.
constexpr int QuickTimeoutMs = 5000;
const QString Login1 = QStringLiteral("org.freedesktop.login1");

// Only a method reply counts; an error message or a timed-out call has another message type.
bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

QDBusMessage login1Call(const QString& path, const QString& interface, const QString& method)
{
    return QDBusMessage::createMethodCall(Login1, path, interface, method);
}

// The X connection Qt already holds; null without a QGuiApplication or when Qt is not running on
// its X11 platform.
xcb_connection_t* x11Connection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool DbusSessionServices::powerOff()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    // Checks that logind is on the bus first, so a missing service gives false instead of a
    // message sent to nobody.
    if (!bus.interface() || !bus.interface()->isServiceRegistered(Login1).value())
        return false;
    QDBusMessage call = login1Call(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call.setInteractiveAuthorizationAllowed(true);
    // PowerOff's single boolean argument is the interactive flag.
    call << true;
    // The desktop may ask for a password first: the request goes out without waiting, so the
    // program (its alarms among them) keeps running while the user answers. A refusal then
    // simply leaves the machine on.
    return bus.send(call);
}

bool DbusSessionServices::lockSession()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected() && session.interface()
        && session.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")).value()) {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Lock"));
        // A failed or timed-out Lock falls through to logind.
        if (succeeded(session.call(call, QDBus::Block, QuickTimeoutMs)))
            return true;
    }

    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected())
        return false;
    // Our own session: the one logind names by XDG_SESSION_ID, else the one of this process,
    // else logind's "auto" (the caller's session or the user's display session).
    const QString manager = QStringLiteral("/org/freedesktop/login1");
    const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
    QList<QDBusMessage> lookups;
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    // The lookups are tried in this order; the first successful reply with an argument wins.
    if (!id.isEmpty())
        lookups.append(login1Call(manager, managerInterface, QStringLiteral("GetSession")) << id);
    lookups.append(login1Call(manager, managerInterface, QStringLiteral("GetSessionByPID"))
                   << quint32(QCoreApplication::applicationPid()));
    lookups.append(login1Call(manager, managerInterface, QStringLiteral("GetSession")) << QStringLiteral("auto"));
    QDBusMessage found;
    for (const QDBusMessage& lookup : std::as_const(lookups)) {
        // Each lookup may block up to QuickTimeoutMs, so up to three waits in a row before giving
        // up.
        found = system.call(lookup, QDBus::Block, QuickTimeoutMs);
        if (succeeded(found) && !found.arguments().isEmpty())
            break;
    }
    // After the loop `found` holds the last reply, so this rejects the case where every lookup
    // failed.
    if (!succeeded(found) || found.arguments().isEmpty())
        return false;
    // The reply's first argument is the session's object path, on which Session.Lock is called.
    const QString path = found.arguments().constFirst().value<QDBusObjectPath>().path();
    if (path.isEmpty())
        return false;
    const QDBusMessage lock = login1Call(path, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"));
    return succeeded(system.call(lock, QDBus::Block, QuickTimeoutMs));
}

bool DbusSessionServices::startScreenSaver()
{
    if (xcb_connection_t* c = x11Connection()) {
        // A checked request, so xcb_request_check waits for the server and hands back its error,
        // if any; the error is freed here, and a null error makes that free a no-op.
        const xcb_void_cookie_t cookie = xcb_force_screen_saver_checked(c, XCB_SCREEN_SAVER_ACTIVE);
        xcb_generic_error_t* error = xcb_request_check(c, cookie);
        const bool ok = !error;
        free(error);
        if (ok)
            return true;
    }
    // Only exit status 0 counts; QProcess::execute gives -2 when the program cannot be started and
    // -1 when it crashes.
    return QProcess::execute(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")}) == 0;
}

std::optional<SessionServices::ScreenSaverState> DbusSessionServices::screenSaver() const
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    xcb_get_screen_saver_reply_t* reply = xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr);
    if (!reply)
        return std::nullopt;
    // A time-out above 0 means on. Example: a server time-out of 600 gives {true, 600}, and 0
    // gives {false, 0}.
    ScreenSaverState state{reply->timeout > 0, int(reply->timeout)};
    free(reply);
    return state;
}

bool DbusSessionServices::setScreenSaver(const ScreenSaverState& state)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return false;
    // The server keeps at most 32767 seconds; the other settings keep their defaults.
    const int timeout = state.active ? qBound(1, state.timeoutSeconds, 32767) : 0;
    const xcb_void_cookie_t cookie = xcb_set_screen_saver_checked(c, qint16(timeout), -1, XCB_BLANKING_DEFAULT,
                                                                  XCB_EXPOSURES_DEFAULT);
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    const bool ok = !error;
    free(error);
    return ok;
}

QList<SessionServices::ScreenSaverProgram> DbusSessionServices::screenSaverPrograms() const
{
    return screenSaverProgramsIn({QStringLiteral("/usr/libexec/xscreensaver"), QStringLiteral("/usr/lib/xscreensaver")},
                                 QStringLiteral("/usr/share/xscreensaver/config"));
}

QList<SessionServices::ScreenSaverProgram> DbusSessionServices::screenSaverProgramsIn(const QStringList& folders,
                                                                                     const QString& configFolder)
{
    // Captures the value of the first attribute ending in _label inside the screensaver tag.
    static const QRegularExpression label(QStringLiteral("<screensaver[^>]*_label=\"([^\"]*)\""));
    // When the config folder exists, a program without a readable <name>.xml is skipped, not
    // merely left unnamed.
    const bool described = QFileInfo(configFolder).isDir();
    QList<ScreenSaverProgram> savers;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
        for (const QFileInfo& file : files) {
            // A file name already listed from an earlier folder is skipped, so the first folder's
            // copy wins.
            if (seen.contains(file.fileName()))
                continue;
            QString name = file.fileName();
            if (described) {
                QFile config(configFolder + u'/' + file.fileName() + QStringLiteral(".xml"));
                if (!config.open(QIODevice::ReadOnly))
                    continue;
                // Only the first 4096 bytes are searched; a label beyond them, or an empty one,
                // leaves the file name as the display name.
                const QRegularExpressionMatch m = label.match(QString::fromUtf8(config.read(4096)));
                if (m.hasMatch() && !m.captured(1).isEmpty())
                    name = m.captured(1);
            }
            seen.insert(file.fileName());
            savers.append({name, file.absoluteFilePath()});
        }
    }
    return savers;
}

QStringList DbusSessionServices::runningPrograms() const
{
    QStringList names;
    const uid_t uid = getuid();
    // Every numeric entry of /proc is a process id.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric)
            continue;
        const QString base = QStringLiteral("/proc/") + pid;
        struct stat st{};
        // The /proc/<pid> directory belongs to the process's user, so this keeps only the current
        // user's processes.
        if (stat(QFile::encodeName(base).constData(), &st) != 0 || st.st_uid != uid)
            continue;
        QFile comm(base + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) {
            // comm holds the kernel's process name, which is cut to 15 characters; the exe link
            // below adds the full program file name.
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
        // An unreadable or missing exe link gives an empty name, which is skipped; names.contains
        // keeps each name once, in order of first appearance.
        const QString exe = QFileInfo(QFile::symLinkTarget(base + QStringLiteral("/exe"))).fileName();
        if (!exe.isEmpty() && !names.contains(exe))
            names.append(exe);
    }
    return names;
}
