// Receiving from Dovecot and sending through an aiosmtpd server, both on loopback.
#include "mail/DraftRecord.h"
#include "mail/MailParser.h"
#include "mail/MailReceiver.h"
#include "mail/MailSender.h"
#include "mail/support/MailServers.h"
#include "mail/support/StandardReader.h"
#include "mail/MailStore.h"

#include "support/TempDir.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Sorts by name length first and then by name, so stamp names of different widths come out in
// numeric order: "9.eml" sorts before "10.eml", where plain string order would put "10.eml" first.
QStringList inboxFiles(const QString& inbox)
{
    QStringList names = QDir(inbox).entryList({QStringLiteral("*.eml")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b; // stamps in time order
    });
    return names;
}

// Takes its argument by value and turns each LF into CRLF, so "a\nb" becomes "a\r\nb". The input
// must hold bare LFs only, since an existing "\r\n" would become "\r\r\n".
QByteArray crlf(QByteArray lf)
{
    lf.replace("\n", "\r\n");
    return lf;
}

// Each test gets a fresh program folder, a store over it and a Dovecot server. Members are built
// in declaration order, so program exists before store is constructed from its path.
struct Pop3Fixture : ::testing::Test
{
    TempDir program;
    LocaleTextCodec codec{"UTF-8"};
    MailStore store{program.path(), codec};
    DovecotServer server;

    void SetUp() override
    {
        // The server's log is streamed into the failure message to show why it did not start.
        ASSERT_TRUE(server.start()) << server.log().toStdString();
        // The fixture takes an empty result as the account "Bob" having been created, so his Inbox
        // folder exists before any receive.
        ASSERT_TRUE(store.confirmNewAccount(QStringLiteral("Bob")).isEmpty());
    }
    // Builds an account that points at the local Dovecot with its user. The password can be
    // overridden to provoke a refused login.
    MailAccount account(bool leaveCopy, const QString& password = DovecotServer::password()) const
    {
        MailAccount a;
        a.userName = QStringLiteral("Bob");
        a.pop3Server = QStringLiteral("127.0.0.1");
        a.pop3Port = server.port();
        a.pop3Account = DovecotServer::user();
        a.password = password;
        // leaveCopy is stored as an int, so true becomes 1 and false becomes 0.
        a.leaveCopy = leaveCopy ? 1 : 0;
        return a;
    }
    // program.path() is joined without a separator, so it must already end in one. The trailing
    // slash here lets callers append bare file names, as in inbox() + files[i].
    QString inbox() const { return program.path() + QStringLiteral("Bob/Inbox/"); }

    // The three arguments of the progress signal, in order: message number, total and percent.
    struct Report { int number, total, percent; };
    QList<Report> progress; // of the last receive
    QStringList texts;      // its progress window texts

    // Runs one receive to its end; returns the messages it showed.
    QStringList receive(const MailAccount& a, int timeoutMs = 30000)
    {
        // Each call makes a new receiver, so nothing carries over between receives except the
        // server's mailbox and the Inbox folder.
        MailReceiver receiver;
        // All spies are attached before start, so no signal emitted early can be missed.
        QSignalSpy messages(&receiver, &MailReceiver::message);
        QSignalSpy finished(&receiver, &MailReceiver::finished);
        QSignalSpy reports(&receiver, &MailReceiver::progress);
        QSignalSpy textSpy(&receiver, &MailReceiver::progressText);
        // These are EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(receiver.start(a, program.path()));
        EXPECT_TRUE(waitFor([&] { return finished.size() == 1; }, timeoutMs));
        // Both lists are rebuilt from scratch, so they describe only the latest receive.
        progress.clear();
        for (const auto& r : reports)
            progress.append({r[0].toInt(), r[1].toInt(), r[2].toInt()});
        texts.clear();
        for (const auto& t : textSpy)
            texts << t[0].toString();
        // An empty result means the receive showed no message box.
        QStringList out;
        for (const auto& m : messages)
            out << m[0].toString();
        return out;
    }
};

// The first message has lines beginning with ".", a lone "." and "..", to exercise dot handling.
// The third lacks a final newline, which the check at 394 relies on.
const QByteArray kMessages[] = {
    "From: alice@example.test\nTo: testuser@example.test\nSubject: Test 1\n\nHello 1.\n.leading dot\n.\n..two dots\nBye.\n",
    "From: alice@example.test\nTo: testuser@example.test\nSubject: Test 2\n\nHello 2.\n",
    "From: alice@example.test\nTo: testuser@example.test\nSubject: Test 3\n\nNo final newline",
};

} // namespace

TEST_F(Pop3Fixture, ThreeMessagesIntoInboxAndDeletedOnTheServer)
{
    for (const QByteArray& m : kMessages)
        server.deliver(m);
    // With leaveCopy off, each message is deleted on the server after its transfer, as the count
    // check at the end confirms.
    EXPECT_TRUE(receive(account(false)).isEmpty());
    const QStringList files = inboxFiles(inbox());
    ASSERT_EQ(files.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QFile f(inbox() + files[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The message as delivered, with the line ends POP3 gives it (a last line end is
        // added by the server when the message lacks one).
        QByteArray expected = crlf(kMessages[i]);
        // For example, message 3 ends in "No final newline" and is expected with "\r\n" appended.
        if (!expected.endsWith("\r\n"))
            expected += "\r\n";
        EXPECT_EQ(f.readAll(), expected) << i;
    }
    // The stamps are consecutive in time.
    EXPECT_TRUE(files[0] < files[1] && files[1] < files[2]);
    // Each message reports from 0 to 100 with the total of the receive.
    for (int n = 1; n <= 3; ++n) {
        // Keeps the reports of message n in arrival order, so first and last are the 0 and 100
        // ends.
        QList<Report> of;
        for (const Report& r : progress)
            if (r.number == n)
                of.append(r);
        ASSERT_FALSE(of.isEmpty()) << n;
        EXPECT_EQ(of.first().percent, 0);
        EXPECT_EQ(of.last().percent, 100);
        EXPECT_EQ(of.first().total, 3);
    }
    // Exactly five texts: one start, one per message and one success. Any extra text, such as a
    // failure, breaks the comparison.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Start to receiving ..."), QStringLiteral("Receiving 1 ,the total is 3."),
                                  QStringLiteral("Receiving 2 ,the total is 3."), QStringLiteral("Receiving 3 ,the total is 3."),
                                  QStringLiteral("Succeed to receive!")}));
    // Zero left on the server proves the deletes took effect.
    EXPECT_EQ(server.storedCount(), 0);
}

TEST_F(Pop3Fixture, LeaveACopyKeepsThemForTheNextReceive)
{
    for (const QByteArray& m : kMessages)
        server.deliver(m);
    EXPECT_TRUE(receive(account(true)).isEmpty());
    // With leaveCopy on, all three messages stay on the server, so the second receive fetches them
    // again.
    EXPECT_EQ(server.storedCount(), 3);
    EXPECT_TRUE(receive(account(true)).isEmpty());
    // Nothing is deduplicated: the same three are stored a second time, giving 3 + 3 files.
    EXPECT_EQ(inboxFiles(inbox()).size(), 6);
    // The listing shows every one of these plain single-part messages with its fields,
    // and writes the index.
    store.AddAccount(account(true));
    const QList<MailRecord> listed = store.ListFolder(0, QStringLiteral("Inbox"));
    ASSERT_EQ(listed.size(), 6);
    // Nothing in the Inbox was set aside as unreadable.
    EXPECT_TRUE(store.nonMessages().isEmpty());
    QStringList subjects;
    for (const MailRecord& r : listed) {
        subjects << r.subject;
        EXPECT_EQ(r.sender, QStringLiteral("alice@example.test"));
        if (r.subject == QLatin1String("Test 2")) {
            // The body keeps the CRLF line ends the file has on disk.
            EXPECT_EQ(r.bodyText, QStringLiteral("Hello 2.\r\n"));
        }
    }
    // Sorted because the listing order is not what is being checked.
    subjects.sort();
    EXPECT_EQ(subjects, (QStringList{QStringLiteral("Test 1"), QStringLiteral("Test 1"), QStringLiteral("Test 2"),
                                     QStringLiteral("Test 2"), QStringLiteral("Test 3"), QStringLiteral("Test 3")}));
    // Listing the folder writes an Index file next to the messages.
    EXPECT_TRUE(QFileInfo::exists(inbox() + QStringLiteral("Index")));
}

TEST_F(Pop3Fixture, WrongPasswordStoresNothing)
{
    server.deliver(kMessages[0]);
    // A failed login is delayed by the server: a generous time-out.
    EXPECT_EQ(receive(account(false, QStringLiteral("wrong")), 60000),
              QStringList{QStringLiteral("The setting of the username or the password is error.")});
    EXPECT_TRUE(inboxFiles(inbox()).isEmpty());
    // The message is still on the server, since nothing was transferred.
    EXPECT_EQ(server.storedCount(), 1);
}

TEST_F(Pop3Fixture, CancelDuringALargeMessageEndsTheReceive)
{
    // Grows the message in 77-byte lines until it first reaches 40 MiB (41943040 bytes), so its
    // transfer lasts long enough to be cancelled partway.
    QByteArray big = "From: a@x\nTo: b@y\nSubject: big\n\n";
    const QByteArray line = QByteArray(76, 'z') + "\n";
    while (big.size() < 40 * 1024 * 1024)
        big += line;
    // Order on the server: a small message, the big one, then 50 small ones. That is 52 in all,
    // and all of them stay because leaveCopy is on.
    server.deliver(kMessages[1]);
    server.deliver(big);
    for (int i = 0; i < 50; ++i)
        server.deliver(kMessages[2]);
    MailReceiver receiver;
    QSignalSpy messages(&receiver, &MailReceiver::message);
    QSignalSpy finished(&receiver, &MailReceiver::finished);
    QSignalSpy folder(&receiver, &MailReceiver::folderChanged);
    // Cancel as soon as the large transfer is under way (from the worker's own report).
    QObject::connect(&receiver, &MailReceiver::progress, &receiver, [&](int number, int, int percent) {
        // A percent of 1 or more for message 2 means part of it has already arrived, so the cancel
        // lands inside its transfer.
        if (number == 2 && percent >= 1)
            receiver.Abort();
    }, Qt::DirectConnection);
    ASSERT_TRUE(receiver.start(account(true), program.path()));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 30000));
    // The first message stays stored, the partial one is gone, nothing else was fetched,
    // and not one message box came of it.
    const QStringList files = inboxFiles(inbox());
    ASSERT_EQ(files.size(), 1);
    // Only message 1 remains. Its CRLF form already ends in "\r\n", so its size is compared as is.
    EXPECT_EQ(QFile(inbox() + files[0]).size(), crlf(kMessages[1]).size());
    // gtest evaluates the streamed text only on failure, so messages[0] is read only when the list
    // is not empty.
    EXPECT_TRUE(messages.isEmpty()) << messages[0][0].toString().toStdString();
    // Exactly one folder change, caused by storing message 1.
    EXPECT_EQ(folder.size(), 1);
    // 52 = 1 small + 1 big + 50 small, all left in place by leaveCopy.
    EXPECT_EQ(server.storedCount(), 52);
}

namespace {

// SetUp starts the server and creates Ann's Drafts and Sent folders, which a successful send needs
// to move the draft into. The parser is declared after program, so its path is ready.
struct SmtpFixture : ::testing::Test
{
    TempDir program;
    LocaleTextCodec codec{"UTF-8"};
    SmtpServer server;
    MailParser parser{program.path(), codec};

    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        QDir().mkpath(drafts());
        QDir().mkpath(program.path() + QStringLiteral("Ann/Sent"));
    }
    QString drafts() const { return program.path() + QStringLiteral("Ann/Drafts/"); }
    // "secret" is the password the server accepts here; the test at 691 shows "wrong" being
    // refused.
    MailAccount account(const QString& password = QStringLiteral("secret")) const
    {
        MailAccount a;
        a.userName = QStringLiteral("Ann");
        a.smtpServer = QStringLiteral("127.0.0.1");
        a.smtpPort = server.port();
        a.pop3Account = QStringLiteral("testuser");
        a.password = password;
        a.senderName = QStringLiteral("Ann");
        a.mailAddress = QStringLiteral("ann@a.test");
        return a;
    }
    // Writes an attachment of the given size into the program folder and returns its full path. A
    // size of 0 gives an empty file.
    QString attachment(const QString& name, qint64 size)
    {
        // Left uninitialized because the loop overwrites every byte.
        QByteArray b(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            b[i] = char((i * 2654435761u) >> 13);
        program.write(name, b);
        return program.file(name);
    }
    // Saves and sends a draft; returns the progress texts and the draft's path.
    QStringList send(const MailAccount& a, const ComposedMail& m, QString* draft, int timeoutMs = 60000)
    {
        // Saves the draft first, because the sender is started from the saved file's path.
        const DraftComposer::Result saved = DraftComposer::SaveDraft(a, m, drafts(), false, codec);
        EXPECT_TRUE(saved.saved) << saved.message.toStdString();
        *draft = saved.path;
        MailSender sender;
        QSignalSpy texts(&sender, &MailSender::progressText);
        QSignalSpy reports(&sender, &MailSender::progress);
        QSignalSpy finished(&sender, &MailSender::finished);
        EXPECT_TRUE(sender.start(saved.path));
        // A second start while the first send runs is refused.
        EXPECT_FALSE(sender.start(saved.path)); // one send at a time
        EXPECT_TRUE(waitFor([&] { return finished.size() == 1; }, timeoutMs));
        // Replaced on each call, so it holds the reports of the latest send only.
        progress.clear();
        for (const auto& r : reports)
            progress.append({r[0].toInt(), r[1].toInt(), r[2].toInt()});
        QStringList out;
        for (const auto& t : texts)
            out << t[0].toString();
        return out;
    }
    struct Report { int number, total, percent; };
    QList<Report> progress; // of the last send
    // Writes the n-th message the server took to got.eml and parses it, returning an empty record
    // on failure so the test can go on. extracted() reads the same got.eml, so this must be called
    // first.
    MailRecord storedRecord(int n)
    {
        program.write(QStringLiteral("got.eml"), server.message(n));
        const MailParser::Result r = parser.Parse(program.file(QStringLiteral("got.eml")));
        EXPECT_TRUE(std::holds_alternative<MailRecord>(r));
        return std::holds_alternative<MailRecord>(r) ? std::get<MailRecord>(r) : MailRecord{};
    }
    // Extracts the k-th attachment (counted from 0) of the last got.eml into x.bin and returns its
    // bytes.
    QByteArray extracted(int k)
    {
        EXPECT_TRUE(parser.ExtractAttachment(program.file(QStringLiteral("got.eml")), k, program.file(QStringLiteral("x.bin"))));
        return program.read(QStringLiteral("x.bin"));
    }
};

} // namespace

TEST_F(SmtpFixture, AMessageWithAttachmentsArrivesIntactAndMovesToSent)
{
    // Sizes 0 and 3 are the empty and tiny cases. 11400 is a multiple of 3 and base64-encodes
    // without padding; 11401 leaves one byte over and needs "==".
    const QList<qint64> sizes{0, 3, 11400, 11401};
    ComposedMail m;
    // The quoted display name contains a comma, which must not split the address list.
    m.receiverText = QStringLiteral("Bea <bea@b.test>, \"Lee, Cy Jr.\" <cy@c.test>");
    m.copyText = QStringLiteral(" dd@d.test ");
    m.subject = QStringLiteral("Four files");
    m.body = QStringLiteral("Hello\n.a line with a leading dot\n.\nend");
    for (qint64 s : sizes)
        m.attachments << attachment(QStringLiteral("f%1.bin").arg(s), s);
    QString draft;
    const QStringList texts = send(account(), m, &draft);
    EXPECT_EQ(texts.last(), QStringLiteral("The mail is successfully sent."));
    ASSERT_EQ(server.receivedCount(), 1);
    // The envelope holds the bare addresses (the server checks their syntax strictly).
    EXPECT_TRUE(server.envelope(1).contains("\"to\": [\"bea@b.test\", \"cy@c.test\", \"dd@d.test\"]")) << server.envelope(1).constData();

    const QByteArray data = server.message(1);
    // The headers keep the addresses as typed, with display names, while the envelope holds bare
    // addresses.
    EXPECT_TRUE(data.contains("\r\nTo: Bea <bea@b.test>, \"Lee, Cy Jr.\" <cy@c.test>\r\nCc: dd@d.test\r\n"));
    const MailRecord r = storedRecord(1);
    // The body comes back with CRLF and a final line end, and its leading dots are restored.
    EXPECT_EQ(r.bodyText, QStringLiteral("Hello\r\n.a line with a leading dot\r\n.\r\nend\r\n"));
    EXPECT_EQ(r.attachments, (QStringList{QStringLiteral("f0.bin"), QStringLiteral("f3.bin"), QStringLiteral("f11400.bin"),
                                          QStringLiteral("f11401.bin")}));
    // Each extracted attachment must match its source file byte for byte, in the order attached.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(extracted(k), program.read(QStringLiteral("f%1.bin").arg(sizes[k]))) << k;

    // The draft went to Sent and its companion file is gone.
    const QString name = QFileInfo(draft).fileName();
    // After a successful send, neither the draft nor its .bak is left in Drafts.
    EXPECT_FALSE(QFileInfo::exists(draft));
    EXPECT_FALSE(QFileInfo::exists(draft + QStringLiteral(".bak")));
    EXPECT_TRUE(QFileInfo::exists(program.path() + QStringLiteral("Ann/Sent/") + name));
    // The Sent file is exactly what the server took.
    EXPECT_EQ(program.read(QStringLiteral("Ann/Sent/") + name), data);
}

TEST_F(SmtpFixture, AStandardReaderReadsWhatWasSent)
{
    // With 8BITMIME announced the text goes as 8bit, without it as quoted-printable (the
    // server then refuses any 8-bit byte).
    for (const bool eightBit : {true, false}) {
        SCOPED_TRACE(eightBit ? "8BITMIME" : "no 8BITMIME");
        // The server is stopped before setOptions, so the next start runs with the new options.
        server.stop();
        server.setOptions(eightBit ? QStringList() : QStringList{QStringLiteral("--no-8bitmime")});
        ASSERT_TRUE(server.start());
        MailAccount a = account();
        // After a restart the port may differ, so the account is rebuilt with it.
        a.smtpPort = server.port();
        // Non-ASCII text in the name, subject and attachment name must be encoded in the headers
        // and decoded back by the reader.
        a.senderName = QStringLiteral("Ann Müller");
        ComposedMail m;
        m.receiverText = QStringLiteral("Zoë <zoe@z.test>, bea@b.test");
        m.copyText = QStringLiteral("\"Lee, Cy\" <cy@c.test>");
        m.subject = QStringLiteral("Re: Grüße – Bericht für März");
        m.body = QStringLiteral("Hallo,\n.anbei der Bericht.\nGrüße");
        m.attachments << attachment(QStringLiteral("Bericht März.pdf"), 30000);
        QString draft;
        ASSERT_EQ(send(a, m, &draft).last(), QStringLiteral("The mail is successfully sent."));
        ASSERT_EQ(server.receivedCount(), 1);
        // BODY=8BITMIME appears in the envelope only when the server announced the extension.
        EXPECT_EQ(server.envelope(1).contains("BODY=8BITMIME"), eightBit) << server.envelope(1).constData();
        const QString sent = program.path() + QStringLiteral("Ann/Sent/") + QFileInfo(draft).fileName();
        // The standard reader returns the message's fields as JSON. It is empty if the reading
        // failed.
        const QJsonObject r = readWithStandardReader(server.outDir() + QStringLiteral("0001.eml"));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(r[u"defects"].toArray(), QJsonArray());
        EXPECT_EQ(r[u"from"].toArray(), (QJsonArray{QJsonArray{QStringLiteral("Ann Müller"), QStringLiteral("ann@a.test")}}));
        EXPECT_EQ(r[u"to"].toArray(), (QJsonArray{QJsonArray{QStringLiteral("Zoë"), QStringLiteral("zoe@z.test")},
                                                 QJsonArray{QString(), QStringLiteral("bea@b.test")}}));
        EXPECT_EQ(r[u"cc"].toArray(), (QJsonArray{QJsonArray{QStringLiteral("Lee, Cy"), QStringLiteral("cy@c.test")}}));
        EXPECT_EQ(r[u"subject"].toString(), m.subject);
        EXPECT_FALSE(r[u"date"].toString().isEmpty());
        EXPECT_FALSE(r[u"message_id"].toString().isEmpty());
        EXPECT_EQ(r[u"body_encoding"].toString(), eightBit ? QStringLiteral("8bit") : QStringLiteral("quoted-printable"));
        // The reader gives LF line ends and a final newline, with the body's leading dot intact.
        EXPECT_EQ(r[u"body"].toString(), QStringLiteral("Hallo,\n.anbei der Bericht.\nGrüße\n"));
        const QJsonArray atts = r[u"attachments"].toArray();
        ASSERT_EQ(atts.size(), 1);
        EXPECT_EQ(atts[0][u"name"].toString(), QStringLiteral("Bericht März.pdf"));
        EXPECT_EQ(atts[0][u"type"].toString(), QStringLiteral("application/pdf"));
        // Attachment data arrives base64-encoded in the JSON and is decoded before comparing.
        EXPECT_EQ(QByteArray::fromBase64(atts[0][u"data"].toString().toLatin1()), program.read(QStringLiteral("Bericht März.pdf")));
        // The Sent file is the same message, and the list shows it with its decoded fields.
        EXPECT_EQ(program.read(QStringLiteral("Ann/Sent/") + QFileInfo(draft).fileName()), server.message(1));
        const MailParser::Result listed = parser.Parse(sent);
        ASSERT_TRUE(std::holds_alternative<MailRecord>(listed));
        EXPECT_EQ(std::get<MailRecord>(listed).sender, QStringLiteral("Ann Müller <ann@a.test>"));
        EXPECT_EQ(std::get<MailRecord>(listed).subject, m.subject);
        // The output folder is emptied and recreated, so the second pass does not read the first
        // pass's file.
        QDir(server.outDir()).removeRecursively();
        QDir().mkpath(server.outDir());
    }
}

TEST_F(SmtpFixture, ADraftOfTheEarlierLayoutStillListsAndSends)
{
    // Message file as the original program wrote it, with its companion file.
    const QString path = drafts() + QStringLiteral("20240305101200000.eml");
    // This layout has envelope lines inside the file, headers with no space after the colon, and
    // an empty boundary.
    const QByteArray old = "MAIL FROM:<ann@a.test>\r\nRCPT To:<bea@b.test>\r\n"
        "From:Ann<ann@a.test>\r\nTo:<bea@b.test>\r\nCc:\r\nSubject:Old draft\r\nMIME-Version:1.0\r\nX-Mailer:\r\n"
        "Content-type:multipart/mixed;Boundary=\r\n\r\n\r\nContent-type:text/plain;Charset=UTF-8\r\n"
        "Content-Transfer-Encoding:8bit\r\n\r\nHi\r\n\r\n----\r\n.\r\n";
    program.write(QStringLiteral("Ann/Drafts/20240305101200000.eml"), old);
    const MailAccount a = account();
    DraftRecord record{a.smtpServer, a.pop3Account, a.password, a.mailAddress, QStringLiteral("bea@b.test"), QString(),
                       a.senderName, QStringLiteral("Old draft"), QStringLiteral("Hi"), a.smtpPort, 0, {}};
    // As in the other tests, the draft is sent with its companion .bak beside it.
    ASSERT_TRUE(record.store(path + QStringLiteral(".bak")));
    // The listing must still read the subject and body from the old layout.
    const MailParser::Result listed = parser.Parse(path);
    ASSERT_TRUE(std::holds_alternative<MailRecord>(listed));
    EXPECT_EQ(std::get<MailRecord>(listed).subject, QStringLiteral("Old draft"));
    EXPECT_EQ(std::get<MailRecord>(listed).bodyText, QStringLiteral("Hi\r\n"));

    MailSender sender;
    QSignalSpy finished(&sender, &MailSender::finished);
    ASSERT_TRUE(sender.start(path));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 30000));
    EXPECT_TRUE(finished[0][0].toBool());
    ASSERT_EQ(server.receivedCount(), 1);
    const QJsonObject r = readWithStandardReader(server.outDir() + QStringLiteral("0001.eml"));
    EXPECT_EQ(r[u"defects"].toArray(), QJsonArray());
    EXPECT_EQ(r[u"subject"].toString(), QStringLiteral("Old draft"));
    EXPECT_EQ(r[u"body"].toString(), QStringLiteral("Hi\n"));
    // The Sent copy is what the server received, not the old file's contents.
    EXPECT_EQ(program.read(QStringLiteral("Ann/Sent/20240305101200000.eml")), server.message(1));
}

TEST_F(SmtpFixture, HtmlOnlyChangesTheContentType)
{
    ComposedMail m;
    m.receiverText = QStringLiteral("bea@b.test");
    m.body = QStringLiteral("<p>hi</p>");
    m.html = true;
    QString draft;
    EXPECT_EQ(send(account(), m, &draft).last(), QStringLiteral("The mail is successfully sent."));
    const QByteArray data = server.message(1);
    // The HTML body is sent under the text/html type, and no text/plain part appears.
    EXPECT_TRUE(data.contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
    EXPECT_FALSE(data.contains("text/plain"));
}

TEST_F(SmtpFixture, RefusedPasswordLeavesTheDraft)
{
    ComposedMail m;
    m.receiverText = QStringLiteral("bea@b.test");
    m.body = QStringLiteral("x");
    QString draft;
    EXPECT_EQ(send(account(QStringLiteral("wrong")), m, &draft).last(),
              QStringLiteral("The setting of the username or the password is error."));
    // A refused login leaves both the draft and its .bak in Drafts.
    EXPECT_TRUE(QFileInfo::exists(draft));
    EXPECT_TRUE(QFileInfo::exists(draft + QStringLiteral(".bak")));
    EXPECT_EQ(server.receivedCount(), 0);
}

TEST_F(SmtpFixture, FiftyMegabyteAttachment)
{
    ComposedMail m;
    m.receiverText = QStringLiteral("bea@b.test");
    m.body = QStringLiteral("big");
    m.attachments << attachment(QStringLiteral("big.bin"), 50 * 1024 * 1024);
    QString draft;
    EXPECT_EQ(send(account(), m, &draft, 120000).last(), QStringLiteral("The mail is successfully sent."));
    // The server may record the message after the sender finishes, so its count is polled for up
    // to 10 s.
    ASSERT_TRUE(waitFor([&] { return server.receivedCount() == 1; }, 10000));
    // Progress: (1, 0) first, then the attachment's percent in steps of more than 1,
    // and (1, 100) once the server has answered QUIT.
    ASSERT_GE(progress.size(), 3);
    EXPECT_EQ(progress.first().percent, 0);
    EXPECT_EQ(progress.last().percent, 100);
    // Checks only the reports between the first and the last.
    for (qsizetype i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_EQ(progress[i].number, 1);
        EXPECT_EQ(progress[i].total, 1);
        // Each step must exceed 1 point, with the first interior report measured from 0. For
        // example, 0, 5, 10 passes, while 40, 41 fails.
        EXPECT_GT(progress[i].percent - (i > 1 ? progress[i - 1].percent : 0), 1) << i;
    }
    // Called for its side effect of writing got.eml, which extracted() reads.
    storedRecord(1);
    // EXPECT_TRUE on == rather than EXPECT_EQ, so a mismatch does not print two 50 MiB arrays.
    EXPECT_TRUE(extracted(0) == program.read(QStringLiteral("big.bin")));
}

TEST_F(SmtpFixture, AnAttachmentThatCannotBeOpenedStopsTheSend)
{
    ComposedMail m;
    m.receiverText = QStringLiteral("bea@b.test");
    m.body = QStringLiteral("x");
    m.attachments << attachment(QStringLiteral("gone.bin"), 200000);
    const DraftComposer::Result saved = DraftComposer::SaveDraft(account(), m, drafts(), false, codec);
    ASSERT_TRUE(saved.saved);
    // The attachment is removed after the draft is saved, so the failure comes only at send time.
    QFile::remove(m.attachments[0]);
    MailSender sender;
    QSignalSpy texts(&sender, &MailSender::progressText);
    QSignalSpy finished(&sender, &MailSender::finished);
    ASSERT_TRUE(sender.start(saved.path));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 30000));
    EXPECT_FALSE(finished[0][0].toBool());
    // The message names the attachment's full path as given.
    EXPECT_EQ(texts.last()[0].toString(), QStringLiteral("The attachment \"%1\" cannot be opened.").arg(m.attachments[0]));
    // A failed send keeps the draft and its companion file.
    EXPECT_TRUE(QFileInfo::exists(saved.path));
    EXPECT_TRUE(QFileInfo::exists(saved.path + QStringLiteral(".bak")));
    EXPECT_EQ(server.receivedCount(), 0);
}

TEST_F(SmtpFixture, CancelDuringALargeAttachmentKeepsTheDraft)
{
    ComposedMail m;
    m.receiverText = QStringLiteral("bea@b.test");
    m.body = QStringLiteral("x");
    m.attachments << attachment(QStringLiteral("large.bin"), 30 * 1024 * 1024);
    const DraftComposer::Result saved = DraftComposer::SaveDraft(account(), m, drafts(), false, codec);
    ASSERT_TRUE(saved.saved);
    MailSender sender;
    QSignalSpy texts(&sender, &MailSender::progressText);
    QSignalSpy finished(&sender, &MailSender::finished);
    // Cancel once the attachment is under way (from the worker's own report).
    QObject::connect(&sender, &MailSender::progress, &sender, [&](int, int, int percent) {
        if (percent > 1)
            sender.Abort();
    }, Qt::DirectConnection);
    ASSERT_TRUE(sender.start(saved.path));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 60000));
    // A cancel ends with the ordinary failure text.
    EXPECT_EQ(texts.last()[0].toString(), QStringLiteral("The mail is unsuccessfully sent."));
    EXPECT_TRUE(QFileInfo::exists(saved.path));
    EXPECT_TRUE(QFileInfo::exists(saved.path + QStringLiteral(".bak")));
    // Nothing reached the server, so no partial message was accepted.
    EXPECT_EQ(server.receivedCount(), 0);
}
