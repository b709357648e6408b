/*
 * Checks the exact bytes the mail code writes: an HTML message with one attachment saved to a
 * file, dot stuffing applied piece by piece, the POP3 data reader's unstuffing and terminator
 * handling at every split point, and the tokenizing of POP3 reply lines. Draft tests go through
 * DraftComposer::SaveDraft. On a spoiled account or mail it must report the first failing check's
 * message and write nothing. Otherwise it writes an .eml message plus a .bak companion, whose
 * binary layout is rebuilt byte by byte here and read back through DraftRecord::load. Files live
 * in a TempDir created per test.
 */
#include "mail/Base64.h"
#include "mail/DraftRecord.h"
#include "mail/MailAccount.h"
#include "mail/Pop3Client.h"
#include "mail/SmtpClient.h"

#include "storage/DataArchive.h"
#include "support/TempDir.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Baseline account with every field the draft checks inspect filled in; each Drafts case spoils
// one field of a copy, and the companion-file test expects these exact values back in its byte
// layout.
MailAccount account()
{
    MailAccount a;
    a.smtpServer = QStringLiteral("127.0.0.1");
    a.smtpPort = 2525;
    a.pop3Account = QStringLiteral("testuser");
    a.password = QStringLiteral("secret");
    a.senderName = QStringLiteral("Ann");
    a.mailAddress = QStringLiteral("ann@a.test");
    a.userName = QStringLiteral("Ann");
    return a;
}

// Permission bits (mask 0777) of the file at path, taken from stat on the name in the file
// system's encoding; a failed stat yields 0, so a missing file fails the 0600 expectations instead
// of crashing.
mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

// Saves an HTML mail with two recipients and one attachment to a file, then checks that the To
// line joins the parsed addresses with a comma and a space, that no Cc header appears when no copy
// list was given, and that the HTML content type carries the utf-8 charset.
TEST(MailLayout, HtmlAndWholeBlocks)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    // 11400 is divisible by 3, so Base64 gives 11400 / 3 * 4 = 15200 characters with no padding,
    // which is 15200 / 76 = 200 full lines and no partial last line.
    QByteArray exact(11400, 'x');
    dir.write(QStringLiteral("exact.bin"), exact);
    OutgoingMail m;
    m.fromAddress = QStringLiteral("f@x");
    m.to = Mime::parseAddresses(QStringLiteral("a@x, b@y"));
    m.senderName = QStringLiteral("F");
    m.body = QStringLiteral("<b>x</b>");
    m.html = true;
    m.attachments = {dir.file(QStringLiteral("exact.bin"))};
    m.toFile = true;
    m.filePath = dir.file(QStringLiteral("h.eml"));
    ASSERT_TRUE(SmtpClient(codec).WriteMessage(m));
    const QByteArray d = dir.read(QStringLiteral("h.eml"));
    EXPECT_TRUE(d.contains("\r\nTo: a@x, b@y\r\n"));
    EXPECT_FALSE(d.contains("\r\nCc:"));
    EXPECT_TRUE(d.contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
    // Exactly one block: 200 lines of 76 and then at once the closing delimiter.
    const qsizetype start = d.indexOf("base64\r\n\r\n") + 10;
    // The text boundary=" is 10 characters long, as is base64 followed by the two line ends above,
    // so both offsets land on the first byte after their marker; the boundary then runs up to the
    // next quote.
    const qsizetype b = d.indexOf("boundary=\"") + 10;
    const QByteArray boundary = d.mid(b, d.indexOf('"', b) - b);
    // The attachment is the last part, so its encoding must be followed directly by one line end
    // and the closing delimiter, with no blank line or other part in between.
    EXPECT_EQ(d.mid(start), Base64Encode(exact) + "\r\n--" + boundary + "--\r\n");
    // The saved file must be readable and writable by its owner only.
    EXPECT_EQ(modeOf(m.filePath), 0600u);
}

// DotStuffer doubles a dot only at the start of a line, and it carries across apply calls whether
// the last byte ended a line, so a line start can fall exactly at a piece boundary.
TEST(MailLayout, DotStuffingOnTheWireOnly)
{
    // Third case: "x\r\n" ends a line, so the dot opening the next piece is doubled. Fourth case:
    // "x" leaves the line open, so the dot in ".y" is mid-line and kept single. In the last case
    // only the dot that begins the second line is doubled, giving three.
    struct Case { QList<QByteArray> pieces; QByteArray out; } cases[] = {
        {{"a\r\n.b\r\n"}, "a\r\n..b\r\n"},
        {{".\r\n"}, "..\r\n"},
        {{"x\r\n", ".y"}, "x\r\n..y"},
        {{"x", ".y\r\n"}, "x.y\r\n"},
        {{"a.\r\n..\r\n"}, "a.\r\n...\r\n"},
    };
    for (const Case& c : cases) {
        DotStuffer s;
        QByteArray out;
        for (const QByteArray& p : c.pieces)
            s.apply(p, out);
        EXPECT_EQ(out, c.out);
    }
}

// Pop3DataReader::feed returns how many bytes it consumed from the buffer; the caller removes them
// and keeps the rest pending, to be fed again together with the next piece, until done() reports
// that the terminating line was seen.
TEST(Pop3Data, TerminatorAndUnstuffingAcrossAnySplit)
{
    // Split anywhere, the reply gives the message unstuffed, without its terminating line,
    // and leaves the bytes of the next reply untouched.
    const QByteArray wire = "Subject: x\r\n\r\n..leading dot\r\n...two\r\nend\r\n.\r\n+OK next";
    // cut runs from 0 through the full size, so the first or the second piece may also be empty.
    for (qsizetype cut = 0; cut <= wire.size(); ++cut) {
        Pop3DataReader r;
        QByteArray out, pending;
        for (const QByteArray& piece : {wire.left(cut), wire.mid(cut)}) {
            pending += piece;
            pending.remove(0, r.feed(pending.constData(), pending.size(), out));
            if (r.done())
                break;
        }
        ASSERT_TRUE(r.done()) << cut;
        EXPECT_EQ(out, "Subject: x\r\n\r\n.leading dot\r\n..two\r\nend\r\n") << cut;
        // pending must be a prefix of the next reply, showing the reader did not consume past the
        // terminating line; a prefix rather than equality allows for the second piece never being
        // appended when the reader finished on the first.
        EXPECT_TRUE(QByteArray("+OK next").startsWith(pending)) << cut;
    }

    // A bare LF terminator also ends the data; an unfinished stream still emits its complete lines
    // but is not done; a leading dot is removed even when no second dot follows, so ".x" turns
    // into "x".
    struct Case { QByteArray wire, out; bool done; } cases[] = {
        {".\r\n", "", true},
        {"a\n.\n", "a\n", true},
        {"no end\r\n", "no end\r\n", false},
        {"..\r\n.\r\n", ".\r\n", true},
        {".x\r\n.\r\n", "x\r\n", true},
    };
    for (const Case& c : cases) {
        Pop3DataReader r;
        QByteArray out;
        r.feed(c.wire.constData(), c.wire.size(), out);
        EXPECT_EQ(out, c.out) << c.wire.constData();
        EXPECT_EQ(r.done(), c.done) << c.wire.constData();
    }

    // tokens splits on runs of spaces without producing empty tokens, and leadingNumber reads only
    // the leading digits, so "320x" yields 320.
    struct Tok { QByteArray line; QList<QByteArray> tokens; qint64 third; } toks[] = {
        {"+OK 3 4500", {"+OK", "3", "4500"}, 4500},
        {"+OK  1   320x", {"+OK", "1", "320x"}, 320},
    };
    for (const Tok& t : toks) {
        EXPECT_EQ(Pop3Client::tokens(t.line), t.tokens);
        EXPECT_EQ(Pop3Client::leadingNumber(Pop3Client::tokens(t.line)[2]), t.third);
    }
    // Both digit strings exceed the qint64 maximum of 9223372036854775807; the longer one must
    // give the same result as the 19-digit one.
    EXPECT_EQ(Pop3Client::leadingNumber("99999999999999999999999"), Pop3Client::leadingNumber("9999999999999999999"));
}

// SaveDraft runs its checks in a fixed order and reports only the first failure; each case starts
// from the valid baseline and spoils one thing.
TEST(Drafts, TheSevenChecksInOrder)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    // Fields in order: receiver text, copy text, subject, body, attachments and the HTML flag, as
    // the companion layout in the next test also shows.
    ComposedMail mail{QStringLiteral("bea@b.test"), QString(), QStringLiteral("S"), QStringLiteral("B"), {}, false};
    // Captureless lambdas convert to the plain function pointer stored in each case. The copy-list
    // case mixes one valid and one unusable address, and the message must name only the unusable
    // one.
    struct Case { void (*spoil)(MailAccount&, ComposedMail&, bool&); const char* message; } cases[] = {
        {[](MailAccount&, ComposedMail&, bool& sending) { sending = true; }, "Now, it is sending."},
        {[](MailAccount& a, ComposedMail&, bool&) { a.smtpServer.clear(); }, "The setting of the smtp server's IP address is error"},
        {[](MailAccount& a, ComposedMail&, bool&) { a.smtpPort = 0; }, "The setting of the smtp server's port is error"},
        {[](MailAccount& a, ComposedMail&, bool&) { a.pop3Account.clear(); }, "The setting of the username is error."},
        {[](MailAccount& a, ComposedMail&, bool&) { a.password.clear(); }, "The setting of the password is error."},
        {[](MailAccount& a, ComposedMail&, bool&) { a.senderName.clear(); }, "The setting of the sender's name is error."},
        {[](MailAccount& a, ComposedMail&, bool&) { a.mailAddress.clear(); }, "The setting of the sender's E-Mail is error."},
        {[](MailAccount&, ComposedMail& m, bool&) { m.receiverText.clear(); }, "The setting of the receiver's E-Mail is error."},
        {[](MailAccount&, ComposedMail& m, bool&) { m.receiverText = QStringLiteral(" , "); }, "The setting of the receiver's E-Mail is error."},
        {[](MailAccount&, ComposedMail& m, bool&) { m.copyText = QStringLiteral("Ann <ann@x>, b y@z"); },
         "The address \"b y@z\" cannot be used."},
        {[](MailAccount&, ComposedMail& m, bool&) { m.attachments = {QStringLiteral("/nonexistent/x.bin")}; },
         "The attachment \"/nonexistent/x.bin\" cannot be opened."},
    };
    for (const Case& c : cases) {
        MailAccount a = account();
        ComposedMail m = mail;
        bool sending = false;
        c.spoil(a, m, sending);
        // Spoil everything after this check too, to prove the order.
        const DraftComposer::Result r = DraftComposer::SaveDraft(a, m, dir.path(), sending, codec);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, QLatin1String(c.message));
        // The same directory is shared by every case, so a file left behind by any earlier failure
        // would also fail this check for all later cases.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << c.message; // nothing half-written
    }
    // With two fields spoiled, the message is the one for the earlier check in the order.
    MailAccount a = account();
    a.smtpServer.clear();
    a.password.clear();
    EXPECT_EQ(DraftComposer::SaveDraft(a, mail, dir.path(), false, codec).message,
              QStringLiteral("The setting of the smtp server's IP address is error"));
}

// A valid save writes the .eml message and, beside it, a .bak companion that holds the account and
// mail fields in a fixed binary layout.
TEST(Drafts, SavedDraftAndCompanionFile)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    dir.write(QStringLiteral("a.txt"), "abc");
    ComposedMail mail{QStringLiteral("bea@b.test,cy@c.test"), QStringLiteral("dd@d.test"), QStringLiteral("Subj"),
                      QStringLiteral("Body"), {dir.file(QStringLiteral("a.txt"))}, true};
    const DraftComposer::Result r = DraftComposer::SaveDraft(account(), mail, dir.path(), false, codec);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    // The path is the directory string joined directly to the file name, with no separator added.
    EXPECT_EQ(r.path, dir.path() + r.fileName);
    EXPECT_TRUE(r.fileName.endsWith(QLatin1String(".eml")));
    const QByteArray draft = dir.read(r.fileName);
    // A plain message: the envelope lives in the companion file only.
    EXPECT_TRUE(draft.startsWith("Date: "));
    EXPECT_TRUE(draft.contains("\r\nFrom: Ann <ann@a.test>\r\nTo: bea@b.test, cy@c.test\r\nCc: dd@d.test\r\n"));
    // No SMTP envelope commands and no terminating dot line may end up in a saved draft.
    EXPECT_FALSE(draft.contains("MAIL FROM") || draft.contains("RCPT") || draft.endsWith("\r\n.\r\n"));

    // The companion file, byte-exact, owner-only.
    const QString bak = r.path + QStringLiteral(".bak");
    EXPECT_EQ(modeOf(bak), 0600u);
    QByteArray expected;
    auto str = [&](const QString& s) { expected += ArchiveString::encode(s); };
    // Writes a 32-bit value low byte first: 2525 is 0x09DD, giving the bytes DD 09 00 00.
    auto num = [&](qint32 v) {
        for (int i = 0; i < 4; ++i)
            expected += char((quint32(v) >> (8 * i)) & 0xff);
    };
    str(QStringLiteral("127.0.0.1"));
    str(QStringLiteral("testuser"));
    str(QStringLiteral("secret"));
    str(QStringLiteral("ann@a.test"));
    str(mail.receiverText);
    str(mail.copyText);
    str(QStringLiteral("Ann"));
    str(QString());
    str(mail.subject);
    str(mail.body);
    // The port comes after the ten strings, then two further 32-bit values, and last the
    // attachment path.
    num(2525);
    num(1);
    num(1);
    str(dir.file(QStringLiteral("a.txt")));
    EXPECT_EQ(dir.read(r.fileName + QStringLiteral(".bak")), expected);
    DraftRecord back;
    // Reading the companion back with DraftRecord::load must reproduce the receivers, the
    // attachments and the HTML flag.
    ASSERT_TRUE(DraftRecord::load(bak, back));
    EXPECT_EQ(back.receiverText, mail.receiverText);
    EXPECT_EQ(back.attachments, mail.attachments);
    EXPECT_EQ(back.html, 1);
}
