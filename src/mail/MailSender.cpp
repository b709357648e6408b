/*
 * Sends a saved draft as a background job. The job loads the draft's companion record, checks that
 * every attachment opens, then connects, authenticates and writes the message through the SMTP
 * client. Progress and failures are reported as signals. After each network step the abort flag is
 * checked again. Once the send succeeds, the message file moves to Sent and the companion is
 * removed.
 */
#include "mail/MailSender.h"

#include "mail/DraftRecord.h"
#include "mail/MailStore.h"
#include "mail/SmtpClient.h"
#include "platform/TextCodec.h"

#include <QFile>

MailSender::MailSender(QObject* parent) : MailWorker(parent)
{
}

MailSender::~MailSender()
{
    finish();
}

QString MailSender::progressLine(int number, int total, int percent)
{
    return MailWorker::progressLine(number, total, percent, QStringLiteral("in sending ..."));
}

bool MailSender::start(const QString& draftPath, const QByteArray& codecName)
{
    return startJob([this, draftPath, codecName] { return run(draftPath, codecName); });
}

bool MailSender::run(const QString& draftPath, const QByteArray& codecName)
{
    const LocaleTextCodec codec(codecName);
    Q_EMIT progressText(QStringLiteral("Start to sending ..."), 1, false);
    // The companion holds the draft's settings and attachment list. It is removed only after the
    // message has reached Sent.
    const QString companion = draftPath + QStringLiteral(".bak");
    DraftRecord draft;
    DraftRecord::load(companion, draft, &codec);
    const int total = int(draft.attachments.size());

    // The attachment total is fixed before the client exists, so each progress report pairs the
    // client's index and percent with it.
    SmtpClient client(codec, [this, total](int i, int p) { Q_EMIT progress(i, total, p); });
    ClientScope scope(*this, client);
    if (abortRequested()) // a cancel that came before the client was reachable
        client.Abort();

    auto fail = [&](const QString& text) {
        Q_EMIT progressText(text, 0, false);
        return false;
    };
    // Attachments are checked before any connection is made, so an unsendable draft never opens a
    // session.
    const QString unreadable = SmtpClient::unreadableAttachment(draft.attachments);
    if (!unreadable.isEmpty())
        return fail(QStringLiteral("The attachment \"%1\" cannot be opened.").arg(unreadable));
    if (!client.Connect(draft.smtpServer, draft.smtpPort) || abortRequested())
        return fail(QStringLiteral("There is an error in connecting to the smtp server."));
    if (!client.Authenticate(draft.pop3Account, draft.password) || abortRequested())
        return fail(QStringLiteral("The setting of the username or the password is error."));
    // The message file becomes exactly what the server took, then moves to Sent.
    OutgoingMail mail = draft.outgoing();
    mail.copyPath = draftPath;
    if (!client.WriteMessage(mail))
        return fail(QStringLiteral("The mail is unsuccessfully sent."));
    // When the move fails, for example because Sent already holds that name, the companion stays.
    // FirstPendingDraft will then offer the same draft again, since its message file is still in
    // Drafts.
    if (MailStore::MoveToSent(draftPath))
        QFile::remove(companion);
    Q_EMIT folderChanged();
    Q_EMIT progressText(QStringLiteral("The mail is successfully sent."), 100, true);
    return true;
}
