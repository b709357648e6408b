/*
 * Starts and drives loopback mail servers for tests: a dovecot POP3 daemon configured entirely
 * inside a temporary directory, a Python SMTP script that writes what it receives as files into an
 * output directory, and an in-process socket server that replays a fixed list of steps on each
 * connection it accepts. Both process-backed servers get their port from freeLoopbackPort, wait
 * for readiness through waitFor, and are stopped by terminate-then-kill. The scripted server runs
 * on its own thread. It shares only its log of received bytes, guarded by a mutex, and stops
 * through an atomic flag that the thread checks at least every 20 ms.
 */
#include "mail/support/MailServers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// The condition is tried once more after the deadline, so a condition that became true during the
// last sleep still reports true. Each round pumps events for at most 10 ms and then sleeps 2 ms.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The QTcpServer closes when it goes out of scope, so the returned port was free when probed but
// is not held for the caller. A limit of 1024 or less, including the default 0, lets the system
// choose any port.
int freeLoopbackPort(int below)
{
    if (below <= 1024) {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }
    // A free port under the limit: tried at random, as the system's ephemeral ports are
    // usually above it.
    for (int tries = 0; tries < 200; ++tries) {
        // bounded(below - 1024) yields 0 to below - 1025, so ports run from 1024 to below - 1;
        // with below = 10000 that is 1024 to 9999.
        const int port = 1024 + int(QRandomGenerator::global()->bounded(below - 1024));
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, quint16(port)))
            return port;
    }
    // After 200 failed binds the caller receives port 0.
    return 0;
}

namespace {

// A completed TCP connect within 200 ms shows that something listens on the port; the socket
// closes on return.
bool accepting(int port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, quint16(port));
    return s.waitForConnected(200);
}

// Truncates any earlier content; the result of open and write is not passed back.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A no-op on a stopped process, so stop() followed by the destructor's stop() is harmless. SIGTERM
// gets 10 s before SIGKILL, which gets 5 s more.
void stopProcess(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

// --- Dovecot ---

DovecotServer::DovecotServer() = default;

// Stops the daemon before the members, including the temporary directory holding its configuration
// and mail, are destroyed.
DovecotServer::~DovecotServer()
{
    stop();
}

// Ends in a slash so that callers append "tmp/", "new" or "cur" directly. This is the home
// directory from the users file plus the ~/Maildir of mail_location.
QString DovecotServer::maildir() const
{
    return m_dir.path() + QStringLiteral("/mail/testuser/Maildir/");
}

bool DovecotServer::start(int portBelow)
{
    const QString d = m_dir.path();
    // Widens the temporary directory to 0755, so processes running under the uid named in the
    // users file can traverse it to reach the mail below.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char* sub : {"tmp", "new", "cur"})
        QDir().mkpath(maildir() + QLatin1String(sub));
    // One passwd-file entry: user, PLAIN password, uid and gid 65534, empty fields, then a home
    // directory that matches maildir() without the Maildir part.
    writeFile(d + QStringLiteral("/users"), "testuser:{PLAIN}secret:65534:65534::" + QFile::encodeName(d) + "/mail/testuser\n");
    ::chown(QFile::encodeName(d + QStringLiteral("/users")).constData(), 0, 0);
    // The port is chosen first because it is written both into the listener and into
    // instance_name, which keeps concurrent instances apart.
    m_port = freeLoopbackPort(portBelow);
    const QByteArray dir = QFile::encodeName(d);
    const QByteArray conf = "protocols = pop3\n"
                            "listen = 127.0.0.1\n"
                            "base_dir = " + dir + "/run\n"
                            "state_dir = " + dir + "/state\n"
                            "instance_name = quillora-test-" + QByteArray::number(m_port) + "\n"
                            "log_path = " + dir + "/dovecot.log\n"
                            "ssl = no\n"
                            "disable_plaintext_auth = no\n"
                            "auth_mechanisms = plain login\n"
                            "mail_location = maildir:~/Maildir\n"
                            "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u " + dir + "/users\n}\n"
                            "userdb {\n  driver = passwd-file\n  args = username_format=%u " + dir + "/users\n}\n"
                            "service pop3-login {\n  inet_listener pop3 {\n    address = 127.0.0.1\n    port = "
        + QByteArray::number(m_port) + "\n  }\n  inet_listener pop3s {\n    port = 0\n  }\n}\n";
    writeFile(d + QStringLiteral("/dovecot.conf"), conf);
    QDir().mkpath(d + QStringLiteral("/mail"));
    // The whole mail tree is handed to uid 65534, the uid the users file gives testuser, so the
    // daemon acting as that user can read and move messages. A failing chown makes start() fail
    // before the daemon launches.
    const QByteArray chown = "chown -R 65534:65534 '" + dir + "/mail'";
    if (::system(chown.constData()) != 0)
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -F keeps dovecot in the foreground, so QProcess tracks the real daemon and stopProcess can
    // end it.
    m_process.start(QStringLiteral("dovecot"), {QStringLiteral("-F"), QStringLiteral("-c"), d + QStringLiteral("/dovecot.conf")});
    if (!m_process.waitForStarted(5000))
        return false;
    // Waiting also ends early if the daemon exits; the final running() separates that case from a
    // listener that is ready.
    return waitFor([this] { return m_process.state() != QProcess::Running || accepting(m_port); }, 10000) && running();
}

void DovecotServer::stop()
{
    stopProcess(m_process);
}

QString DovecotServer::log() const
{
    QFile f(m_dir.path() + QStringLiteral("/dovecot.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The first delivery is named "1000001.M1.quillora". The 1000000 offset keeps the leading number
// at seven digits, so string order matches delivery order. The file is written into tmp, given to
// the mail uid, and only then renamed into new, so the server never sees a partly written message.
void DovecotServer::deliver(const QByteArray& bytes)
{
    ++m_delivered;
    // Names sort in delivery order, so the server numbers the messages in that order.
    const QString name = QStringLiteral("%1.M%2.quillora").arg(1000000 + m_delivered).arg(m_delivered);
    writeFile(maildir() + QStringLiteral("tmp/") + name, bytes);
    const QByteArray tmp = QFile::encodeName(maildir() + QStringLiteral("tmp/") + name);
    ::chown(tmp.constData(), 65534, 65534);
    QFile::rename(maildir() + QStringLiteral("tmp/") + name, maildir() + QStringLiteral("new/") + name);
}

// The server moves messages it has seen from new to cur and removes deleted ones, so the sum of
// both folders is what is still stored.
int DovecotServer::storedCount() const
{
    return int(QDir(maildir() + QStringLiteral("new")).entryList(QDir::Files).size()
               + QDir(maildir() + QStringLiteral("cur")).entryList(QDir::Files).size());
}

// --- SMTP ---

SmtpServer::SmtpServer() = default;

SmtpServer::~SmtpServer()
{
    stop();
}

// The script receives the port and output directory first, followed by any options set through
// setOptions.
bool SmtpServer::start(int portBelow)
{
    m_port = freeLoopbackPort(portBelow);
    const QString script = QStringLiteral(QUILLORA_SMTP_SERVER_SCRIPT);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{script, QString::number(m_port), outDir()} + m_options);
    if (!m_process.waitForStarted(5000))
        return false;
    QByteArray out;
    // Output is collected across polls because "READY" may arrive split over several reads.
    // Waiting stops early if the script exits, and the final check still requires "READY" to have
    // been printed.
    const bool ready = waitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            return out.contains("READY") || m_process.state() != QProcess::Running;
        },
        20000);
    return ready && out.contains("READY");
}

void SmtpServer::stop()
{
    stopProcess(m_process);
}

// Only *.eml files are counted, so the .json envelope beside each message is not counted twice.
int SmtpServer::receivedCount() const
{
    return int(QDir(outDir()).entryList({QStringLiteral("*.eml")}, QDir::Files).size());
}

QByteArray SmtpServer::message(int n) const
{
    // The number is zero-padded to four digits, so n = 7 reads "0007.eml". A missing or unreadable
    // file gives an empty array.
    QFile f(outDir() + QStringLiteral("%1.eml").arg(n, 4, 10, QLatin1Char('0')));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray SmtpServer::envelope(int n) const
{
    QFile f(outDir() + QStringLiteral("%1.json").arg(n, 4, 10, QLatin1Char('0')));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- Scripted ---

ScriptedServer::ScriptedServer(QList<Step> script) : m_script(std::move(script))
{
    // SOCK_CLOEXEC keeps the listening socket out of child processes that tests start.
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Port 0 lets the kernel pick a free loopback port, which getsockname then reads back into
    // m_port.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(m_listen, 4);
    socklen_t len = sizeof a;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    // The thread starts only after m_listen and m_port are set, because serve() uses both.
    m_thread = std::thread([this] { serve(); });
}

// The thread sees m_stop within one 20 ms poll, even while waiting for a client. The listener is
// closed only after join, so serve() never polls a closed descriptor.
ScriptedServer::~ScriptedServer()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

// Returns a copy taken under the lock, because the serving thread appends to m_received
// concurrently.
QByteArray ScriptedServer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

// CRLF and bare LF endings give the same lines. The empty piece after a final newline is dropped,
// so "A\r\nB\r\n" gives ["A", "B"], while an unterminated last line is kept.
QList<QByteArray> ScriptedServer::lines() const
{
    QList<QByteArray> out;
    for (QByteArray l : received().split('\n')) {
        if (l.endsWith('\r'))
            l.chop(1);
        out.append(l);
    }
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

void ScriptedServer::serve()
{
    // Waits for the socket to be readable; false when stopping.
    auto readable = [this](int fd) {
        for (;;) {
            if (m_stop)
                return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0)
                return true;
        }
    };
    while (!m_stop) {
        if (!readable(m_listen))
            return;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Starts empty for each connection, so leftover bytes never carry over to the next client.
        QByteArray pending; // received, not yet taken by a read step
        // Returns false on stop, end of stream or receive error. Each chunk goes both to pending,
        // for the read steps, and to the shared log that received() returns.
        auto fill = [&]() {
            if (!readable(fd))
                return false;
            char buf[65536];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            pending.append(buf, n);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.append(buf, n);
            return true;
        };
        for (const Step& s : m_script) {
            bool go = true;
            switch (s.kind) {
            case Step::Send:
                // send may write only part of the buffer, so the loop continues from the offset.
                // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. A
                // send error only ends this loop; the script goes on.
                for (qsizetype off = 0; off < s.bytes.size();) {
                    const ssize_t n = ::send(fd, s.bytes.constData() + off, size_t(s.bytes.size() - off), MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    off += n;
                }
                if (s.pauseMs)
                    std::this_thread::sleep_for(std::chrono::milliseconds(s.pauseMs));
                break;
            case Step::ReadLine:
            case Step::ReadUntil: {
                // ReadLine is ReadUntil with "\n" as the marker.
                const QByteArray marker = s.kind == Step::ReadLine ? QByteArray("\n") : s.bytes;
                // Keeps reading until the marker is buffered; go becomes false when the client
                // closes or the server stops.
                while (!pending.contains(marker) && (go = fill())) {
                }
                if (go)
                    pending.remove(0, pending.indexOf(marker) + marker.size());
                break;
            }
            // Records everything the client sends until it closes, then ends the script for this
            // connection.
            case Step::Silence:
                while (fill()) {
                }
                go = false;
                break;
            case Step::Close:
                go = false;
                break;
            }
            // A step that clears go ends the script early. Either way the connection is shut down
            // and closed, and the loop returns to accept the next client.
            if (!go)
                break;
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}
