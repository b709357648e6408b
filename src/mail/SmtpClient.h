#pragma once
#include "mail/MailSocket.h"
#include "mail/MimeWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class TextCodec;

// A message for the writer: the same standard message goes to the server or into a file.
struct OutgoingMail
{
    QString fromAddress;
    QList<MailAddress> to;
    QList<MailAddress> cc;
    QString senderName;
    QString subject;
    QString body;
    QStringList attachments; // full paths, in order
    bool html = false;
    bool toFile = false;
    QString filePath; // the draft file, when toFile
    // Sending only: the file that receives a copy of exactly what was sent, replaced only
    // once the server has taken the message (the draft, which then moves to Sent).
    QString copyPath;
    QDateTime date; // the Date header; the current time when not set
};

// Adds the dot-stuffing of SMTP data: a line that starts with "." gets another in front.
class DotStuffer
{
public:
    void apply(const QByteArray& in, QByteArray& out);

private:
    bool m_lineStart = true;
};

// The SMTP client with AUTH LOGIN; blocking, on the calling (worker) thread. `Abort` may
// be called from any thread.
class SmtpClient
{
public:
    static constexpr qint64 kBlockSize = 11400; // 200 base64 lines of 57 bytes
    // (attachment number from 1, percent)
    using Progress = std::function<void(int number, int percent)>;

    explicit SmtpClient(const TextCodec& codec, Progress progress = {});

    bool Connect(const QString& server, int port);
    bool Authenticate(const QString& user, const QString& password);
    bool WriteMessage(const OutgoingMail& mail);
    void Abort();
    void close();

    // Whether the server's EHLO reply announced 8BITMIME (text then goes as 8bit).
    bool serverTakes8Bit() const { return m_eightBitMime; }

    // The body's transfer encoding and bytes: 7bit or 8bit (when allowed) while every
    // line fits 998 bytes, quoted-printable otherwise.
    struct Body
    {
        QByteArray encoding;
        QByteArray bytes;
    };
    static Body encodeBody(const QString& text, bool eightBitAllowed);

    // The first attachment that cannot be opened for reading, or empty.
    static QString unreadableAttachment(const QStringList& attachments);

private:
    // Reads one reply, every line of a multi-line one, and checks its three-digit code.
    bool reply(const char* code);
    bool commandReply(const QByteArray& text, const char* code);
    bool writeMessageTo(const OutgoingMail& mail, const Body& body,
                        const std::function<bool(const QByteArray&, bool data)>& out);

    const TextCodec& m_codec;
    Progress m_progress;
    std::atomic<bool> m_abort{false};
    MailSocket m_socket;
    QList<QByteArray> m_replyLines; // of the last reply
    bool m_eightBitMime = false;
};
