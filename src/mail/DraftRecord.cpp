/*
 * Keeps a draft both as a message file and as a record. serialize reads and writes the record's
 * fields in one fixed order through a DataArchive, load and store wrap that in DataFile, and
 * outgoing turns the record into an OutgoingMail. SaveDraft checks the account settings, the
 * addresses and the attachments in a set order and returns the first refusal as a message.
 * Otherwise it names a unique file in the drafts folder, has SmtpClient write the message there
 * and stores the record beside it under the same name plus ".bak".
 */
#include "mail/DraftRecord.h"

#include "storage/DataArchive.h"
#include "storage/DataFile.h"
#include "mail/MailStamp.h"
#include "mail/SmtpClient.h"

#include <QFile>

// The order of the io calls is the file format; the same sequence serves storing and loading, so
// any reordering or insertion makes existing files read into the wrong fields.
void DraftRecord::serialize(DataArchive& ar)
{
    ar.io(smtpServer);
    ar.io(pop3Account);
    ar.io(password);
    ar.io(mailAddress);
    ar.io(receiverText);
    ar.io(copyText);
    ar.io(senderName);
    // Keeps a slot in the format: an empty string is written, and whatever is read there is
    // discarded.
    QString unused;
    ar.io(unused); // always written empty
    ar.io(subject);
    ar.io(body);
    ar.io(smtpPort);
    ar.io(html);
    if (ar.isStoring()) {
        ar.putInt(qint32(attachments.size()));
        // Each name is copied because io takes a modifiable reference even when storing.
        for (QString a : attachments)
            ar.io(a);
    } else {
        const qint32 n = ar.getInt();
        // Rejects a negative count and one larger than the bytes left, so a damaged file ends in
        // ArchiveEofError instead of a huge loop.
        if (n < 0 || n > ar.remaining())
            throw ArchiveEofError();
        // Cleared first so loading into a used record replaces its list instead of appending to
        // it.
        attachments.clear();
        for (qint32 i = 0; i < n; ++i)
            attachments.append(ar.getString());
    }
}

bool DraftRecord::load(const QString& path, DraftRecord& record, const TextCodec* codec)
{
    DraftRecord r;
    const auto status = DataFile::load(path, [&](DataArchive& ar) { r.serialize(ar); }, codec);
    // On any status other than Loaded the caller gets an empty record, never a half-read one.
    record = status == DataFile::LoadStatus::Loaded ? r : DraftRecord{};
    return status == DataFile::LoadStatus::Loaded;
}

bool DraftRecord::store(const QString& path) const
{
    return DataFile::store(
        path,
        [this](DataArchive& ar) {
            // serialize is not const, so this const method serializes a copy.
            DraftRecord copy = *this;
            copy.serialize(ar);
        },
        DataFile::Access::OwnerOnly);
}

OutgoingMail DraftRecord::outgoing() const
{
    OutgoingMail out;
    out.fromAddress = mailAddress;
    // The receiver and copy texts are address lists as typed; parseAddresses turns them into the
    // to and cc lists.
    out.to = Mime::parseAddresses(receiverText);
    out.cc = Mime::parseAddresses(copyText);
    out.senderName = senderName;
    out.subject = subject;
    out.body = body;
    out.attachments = attachments;
    out.html = html != 0;
    return out;
}

DraftComposer::Result DraftComposer::SaveDraft(const MailAccount& account, const ComposedMail& mail, const QString& draftsDir,
                                               bool sending, const TextCodec& codec)
{
    Result r;
    auto refuse = [&](const char* text) {
        r.message = QString::fromLatin1(text);
        return r;
    };
    // The checks run in this order and the first failing one decides the message; r.saved stays
    // false on every refusal.
    if (sending)
        return refuse("Now, it is sending.");
    if (account.smtpServer.isEmpty())
        return refuse("The setting of the smtp server's IP address is error");
    if (account.smtpPort == 0)
        return refuse("The setting of the smtp server's port is error");
    if (account.pop3Account.isEmpty())
        return refuse("The setting of the username is error.");
    if (account.password.isEmpty())
        return refuse("The setting of the password is error.");
    if (account.senderName.isEmpty())
        return refuse("The setting of the sender's name is error.");
    if (account.mailAddress.isEmpty())
        return refuse("The setting of the sender's E-Mail is error.");
    if (mail.receiverText.isEmpty())
        return refuse("The setting of the receiver's E-Mail is error.");
    // Receiver text that holds no parsable address is refused just like empty text.
    if (Mime::parseAddresses(mail.receiverText).isEmpty())
        return refuse("The setting of the receiver's E-Mail is error.");
    // Addresses that could not stand in the envelope, in either list.
    for (const QString& text : {mail.receiverText, mail.copyText}) {
        const QString bad = Mime::unusableAddress(text);
        if (!bad.isEmpty()) {
            r.message = QStringLiteral("The address \"%1\" cannot be used.").arg(bad);
            return r;
        }
    }
    const QString unreadable = SmtpClient::unreadableAttachment(mail.attachments);
    if (!unreadable.isEmpty()) {
        r.message = QStringLiteral("The attachment \"%1\" cannot be opened.").arg(unreadable);
        return r;
    }

    // The path is the folder plus the name, so draftsDir is expected to end with a separator.
    r.fileName = MailStamp::uniqueFileName(draftsDir);
    r.path = draftsDir + r.fileName;
    DraftRecord record{account.smtpServer, account.pop3Account, account.password, account.mailAddress, mail.receiverText,
                       mail.copyText, account.senderName, mail.subject, mail.body, account.smtpPort, mail.html ? 1 : 0,
                       mail.attachments};
    OutgoingMail out = record.outgoing();
    out.toFile = true;
    out.filePath = r.path;
    SmtpClient writer(codec);
    // The message goes to r.path and the record to r.path + ".bak"; if either fails, the message
    // file is deleted and the caller gets a message naming the folder.
    if (!writer.WriteMessage(out) || !record.store(r.path + QStringLiteral(".bak"))) {
        QFile::remove(r.path);
        r.message = QStringLiteral("The draft cannot be saved in \"%1\".").arg(draftsDir);
        return r;
    }
    r.saved = true;
    return r;
}
