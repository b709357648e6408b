/*
 * Sends one message over SMTP, or writes it to a file, building it from the Mime helpers. Connect
 * reads the greeting and sends EHLO, falling back to HELO, and notes whether the server supports
 * 8BITMIME. Authenticate can come next, then WriteMessage. WriteMessage checks the addresses and
 * attachments, sends MAIL FROM, RCPT TO and DATA, and streams the header, body and base64
 * attachments through the output callback of writeMessageTo. That callback copies the bytes into
 * an optional copy file, dot-stuffs the text parts and queues everything on the socket. m_abort is
 * also handed to the socket; Abort sets it, and nothing in this file clears it.
 */
#include "mail/SmtpClient.h"

#include "mail/Base64.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

#include <memory>

// m_lineStart persists between calls, so a line split across two calls is still stuffed. Example:
// "a\n" and then ".b" give "..b".
void DotStuffer::apply(const QByteArray& in, QByteArray& out)
{
    const char* p = in.constData();
    const char* end = p + in.size();
    out.reserve(out.size() + in.size() + 16);
    while (p < end) {
        // A line starting with '.' gets a second '.', so no line of the message can read as the
        // lone "." that ends DATA.
        if (m_lineStart && *p == '.')
            out.append('.');
        const void* lf = memchr(p, '\n', size_t(end - p));
        const char* stop = lf ? static_cast<const char*>(lf) + 1 : end;
        out.append(p, stop - p);
        // When no LF is found, the next call goes on in the middle of a line and does not stuff.
        m_lineStart = lf != nullptr;
        p = stop;
    }
}

SmtpClient::SmtpClient(const TextCodec& codec, Progress progress)
    : m_codec(codec), m_progress(std::move(progress)), m_socket(m_abort)
{
}

void SmtpClient::close()
{
    m_socket.close();
}

void SmtpClient::Abort()
{
    m_abort = true;
}

bool SmtpClient::reply(const char* code)
{
    // "250-first" lines continue the reply; "250 last" (or a bare "250") ends it.
    QByteArray line;
    m_replyLines.clear();
    for (int lines = 0;; ++lines) {
        // A reply longer than 1000 continuation lines counts as a failure, which bounds the
        // reading.
        if (!m_socket.readLine(line) || lines > 1000)
            return false;
        m_replyLines.append(line);
        if (line.size() < 4 || line[3] != '-')
            break;
    }
    // Only the code on the first line is checked; all the lines stay in m_replyLines for Connect
    // to read the extensions.
    return m_replyLines.first().startsWith(code);
}

bool SmtpClient::commandReply(const QByteArray& text, const char* code)
{
    // Closing on a failed send lets Connect tell a dropped connection, through isOpen, from a
    // refused EHLO.
    if (!m_socket.send(text)) {
        close();
        return false;
    }
    return reply(code);
}

bool SmtpClient::Connect(const QString& server, int port)
{
    // A client serves one send: a cancel that came before it connected still counts.
    if (!m_socket.connectTo(server, port))
        return false;
    if (!reply("220"))
        return false;
    // AUTH is an extension announced by EHLO; HELO is for servers that refuse EHLO.
    const QByteArray name = m_codec.fromUnicode(server);
    if (commandReply("EHLO " + name + "\r\n", "250")) {
        for (const QByteArray& l : std::as_const(m_replyLines))
            m_eightBitMime = m_eightBitMime || l.mid(4).trimmed().toUpper() == "8BITMIME";
        return true;
    }
    // HELO is tried only when EHLO was refused on a connection that is still open.
    if (!m_socket.isOpen())
        return false;
    return commandReply("HELO " + name + "\r\n", "250");
}

// AUTH LOGIN: the server asks for the user and then the password with 334, and gives 235 on
// success. The && chain stops at the first refusal.
bool SmtpClient::Authenticate(const QString& user, const QString& password)
{
    // Each credential goes on one line, however long.
    return commandReply("AUTH LOGIN\r\n", "334") && commandReply(Base64EncodeLine(m_codec.fromUnicode(user)) + "\r\n", "334")
        && commandReply(Base64EncodeLine(m_codec.fromUnicode(password)) + "\r\n", "235");
}

QString SmtpClient::unreadableAttachment(const QStringList& attachments)
{
    for (const QString& path : attachments) {
        QFile f(path);
        // The isFile test refuses directories and missing paths; the first path that fails is
        // returned.
        if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
            return path;
    }
    return {};
}

SmtpClient::Body SmtpClient::encodeBody(const QString& text, bool eightBitAllowed)
{
    // Every line ends in CRLF, the last one too.
    QString t = text;
    // The line ends are made uniform first. Example: "a\rb" becomes "a\nb", then gets a final
    // "\n", then becomes "a\r\nb\r\n".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char('\n');
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    Body body{"7bit", t.toUtf8()};

    bool ascii = true, fits = true;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < body.bytes.size(); ++i) {
        const char c = body.bytes[i];
        if (c == '\n') {
            // At the LF at index i, the line's content runs from lineStart to i-2, so
            // i-1-lineStart is its length without the CRLF. Because every line ends in CRLF, the
            // last line is checked too.
            fits = fits && i - 1 - lineStart <= 998;
            lineStart = i + 1;
        } else if (c == '\0') {
            fits = false; // no NUL in 7bit or 8bit text
        }
        ascii = ascii && uchar(c) < 0x80;
    }
    if (fits && ascii)
        return body;
    // Example: an ASCII line of 1200 characters does not fit, so it goes out as quoted-printable
    // even when 8bit is allowed.
    if (fits && eightBitAllowed) {
        body.encoding = "8bit";
        return body;
    }
    body.encoding = "quoted-printable";
    body.bytes = Mime::quotedPrintable(body.bytes);
    return body;
}

bool SmtpClient::writeMessageTo(const OutgoingMail& mail, const Body& body,
                                const std::function<bool(const QByteArray&, bool)>& out)
{
    // Abort checks and progress reports apply only to a socket send.
    const bool socket = !mail.toFile;
    const bool multipart = !mail.attachments.isEmpty();
    const QByteArray boundary = multipart ? Mime::newBoundary() : QByteArray();

    QByteArray header;
    header += "Date: " + Mime::date(mail.date.isValid() ? mail.date : QDateTime::currentDateTime()) + "\r\n";
    header += Mime::addressHeader("From", {MailAddress(mail.senderName, mail.fromAddress)});
    header += Mime::addressHeader("To", mail.to);
    if (!mail.cc.isEmpty())
        header += Mime::addressHeader("Cc", mail.cc);
    header += Mime::unstructuredHeader("Subject", mail.subject);
    header += "Message-ID: " + Mime::newMessageId(mail.fromAddress) + "\r\n";
    header += "MIME-Version: 1.0\r\nX-Mailer: Quillora\r\n";
    // In a multipart message this header opens the first part after the delimiter; otherwise it
    // ends the message header.
    const QByteArray textHeader = QByteArray(mail.html ? "Content-Type: text/html" : "Content-Type: text/plain")
        + "; charset=utf-8\r\nContent-Transfer-Encoding: " + body.encoding + "\r\n\r\n";
    if (multipart)
        header += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n"
            "This is a multi-part message in MIME format.\r\n--" + boundary + "\r\n";
    header += textHeader;
    // The second argument tells the callback whether the bytes may need dot-stuffing.
    if (!out(header, true) || !out(body.bytes, true))
        return false;

    static const QMimeDatabase mimeTypes;
    for (qsizetype i = 0; i < mail.attachments.size(); ++i) {
        const QString& path = mail.attachments[i];
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        QByteArray type = mimeTypes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
        // A quote in the type would break the quoted parameter that follows.
        if (type.isEmpty() || type.contains('"'))
            type = "application/octet-stream";
        // The CRLF before each delimiter belongs to the delimiter, not to the part.
        if (!out("\r\n--" + boundary + "\r\nContent-Type: " + type + "; name=\"" + Mime::asciiFileName(name)
                     + "\"\r\nContent-Disposition: attachment;" + Mime::dispositionParameters(name)
                     + "\r\nContent-Transfer-Encoding: base64\r\n\r\n",
                 true))
            return false;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = f.size();
        qint64 done = 0;
        int lastPercent = 0;
        QByteArray block(kBlockSize, Qt::Uninitialized);
        for (;;) {
            qint64 got = 0;
            // Short reads are retried until the block is full, so only the file's last block can
            // be short.
            while (got < kBlockSize) {
                const qint64 n = f.read(block.data() + got, kBlockSize - got);
                if (n < 0)
                    return false;
                if (n == 0)
                    break;
                got += n;
            }
            if (got == 0)
                break;
            if (socket && m_abort.load())
                return false;
            // Lines of 76 characters, each ending in CRLF.
            QByteArray chunk = Base64Encode(got == kBlockSize ? block : block.left(got));
            // Each chunk ends in CRLF, so the next block starts a new base64 line.
            if (!chunk.endsWith("\r\n"))
                chunk += "\r\n";
            if (!out(chunk, false))
                return false;
            done += got;
            if (socket && m_progress && size > 0) {
                const int percent = int(done * 100 / size);
                // Progress is reported only on a change of more than one point. Example: from 0, a
                // reading of 2 is reported and a reading of 1 is not. The first argument is the
                // 1-based attachment number.
                if (qAbs(percent - lastPercent) > 1) {
                    lastPercent = percent;
                    m_progress(int(i + 1), percent);
                }
            }
            if (got < kBlockSize)
                break;
        }
    }
    // The closing delimiter ends in CRLF, like every other piece written, so the terminating "."
    // always stands on its own line.
    if (multipart && !out("\r\n--" + boundary + "--\r\n", true))
        return false;
    return true;
}

bool SmtpClient::WriteMessage(const OutgoingMail& mail)
{
    if (mail.fromAddress.isEmpty() || mail.to.isEmpty())
        return false;
    // A cancel is never forgotten once given: one that came between the login and this
    // point stops the message before anything of it goes out.
    if (m_abort.load() && !mail.toFile)
        return false;
    // Nothing goes out for a message whose attachments cannot all be read.
    if (!unreadableAttachment(mail.attachments).isEmpty())
        return false;
    // The envelope holds the bare addresses; an address that cannot stand there stops
    // the message before anything of it goes out.
    const QList<MailAddress> receivers = mail.to + mail.cc;
    if (!Mime::usableAddress(mail.fromAddress))
        return false;
    for (const MailAddress& a : receivers)
        if (!Mime::usableAddress(a.address))
            return false;

    if (mail.toFile) {
        // Written whole or not at all; a file keeps 8-bit text as it is.
        QSaveFile file(mail.filePath);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Only the owner may read or write the saved message.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const bool ok = writeMessageTo(mail, encodeBody(mail.body, true),
                                       [&](const QByteArray& b, bool) { return file.write(b) == b.size(); });
        if (!ok) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    }

    if (m_progress)
        m_progress(1, 0);
    const Body body = encodeBody(mail.body, m_eightBitMime);
    // usableAddress has already refused non-ASCII, so toLatin1 loses nothing. BODY=8BITMIME
    // appears only when the server announced 8BITMIME.
    const QByteArray from = "MAIL FROM:<" + mail.fromAddress.toLatin1() + ">"
        + (body.encoding == "8bit" ? " BODY=8BITMIME" : "") + "\r\n";
    if (!commandReply(from, "250"))
        return false;
    for (const MailAddress& a : receivers)
        if (!commandReply("RCPT TO:<" + a.address.toLatin1() + ">\r\n", "250"))
            return false;
    if (!commandReply("DATA\r\n", "354"))
        return false;

    // The copy of what was sent replaces its file only once the server has taken it.
    std::unique_ptr<QSaveFile> copy;
    if (!mail.copyPath.isEmpty()) {
        copy = std::make_unique<QSaveFile>(mail.copyPath);
        // A copy file that cannot be opened is dropped; the message is still sent.
        if (copy->open(QIODevice::WriteOnly))
            copy->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            copy.reset();
    }
    DotStuffer stuffer;
    QByteArray stuffed;
    const bool written = writeMessageTo(mail, body, [&](const QByteArray& b, bool mayNeedStuffing) {
        // After a failed write the copy is discarded uncommitted, and sending goes on.
        if (copy && copy->write(b) != b.size())
            copy.reset();
        if (!mayNeedStuffing) // base64 lines never start with "."
            return m_socket.queue(b);
        // The stuffing buffer is reused for each piece; the stuffer keeps its line-start state
        // across the pieces.
        stuffed.clear();
        stuffer.apply(b, stuffed);
        return m_socket.queue(stuffed);
    });
    if (!written) {
        // The message must not end as if it were complete: hang up instead.
        close();
        return false;
    }
    if (!commandReply(".\r\n", "250"))
        return false;
    // The copy is committed only once the server has answered both the "." and QUIT.
    if (!commandReply("QUIT\r\n", "221"))
        return false;
    if (copy)
        copy->commit();
    if (m_progress)
        m_progress(1, 100);
    close();
    return true;
}
