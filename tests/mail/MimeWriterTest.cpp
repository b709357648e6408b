// The standard message writer: its pieces, and whole messages read back by a standard
// MIME reader.
#include "mail/MimeWriter.h"
#include "mail/SmtpClient.h"
#include "mail/support/StandardReader.h"

#include "support/TempDir.h"
#include "platform/TextCodec.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// One address as the standard reader reports it: a two-element array holding the display name and
// the address.
QJsonArray pair(const QString& name, const QString& address)
{
    return QJsonArray{name, address};
}

QByteArray bytesOf(const QJsonValue& v)
{
    // Attachment data come back as base64 text and are decoded here to compare with the original
    // bytes.
    return QByteArray::fromBase64(v.toString().toLatin1());
}

} // namespace

TEST(MimeWriter, TypedAddresses)
{
    // Parsing trims spaces around entries and drops empty entries left by stray commas. It keeps
    // commas and escaped quotes inside quoted names and allows spaces inside angle brackets.
    struct Case { QString typed; QList<MailAddress> parsed; } cases[] = {
        {QStringLiteral("a@x"), {MailAddress(QStringLiteral("a@x"))}},
        {QStringLiteral(" a@x ,  b@y,"), {MailAddress(QStringLiteral("a@x")), MailAddress(QStringLiteral("b@y"))}},
        {QStringLiteral("Ann <ann@example.test>"), {MailAddress(QStringLiteral("Ann"), QStringLiteral("ann@example.test"))}},
        {QStringLiteral("\"Lee, Ann Jr.\" <lee@x>, Bea <b@y>"),
         {MailAddress(QStringLiteral("Lee, Ann Jr."), QStringLiteral("lee@x")), MailAddress(QStringLiteral("Bea"), QStringLiteral("b@y"))}},
        {QStringLiteral("\"Say \\\"hi\\\"\" < s@x >"), {MailAddress(QStringLiteral("Say \"hi\""), QStringLiteral("s@x"))}},
        {QStringLiteral("Zoë Ärger <z@x>,,"), {MailAddress(QStringLiteral("Zoë Ärger"), QStringLiteral("z@x"))}},
        {QStringLiteral(","), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mime::parseAddresses(c.typed), c.parsed) << c.typed.toStdString();

    // unusableAddress returns the first entry that cannot be used as typed, or empty when every
    // entry passes. The refused cases are a space before the @, empty or unclosed brackets, and
    // non-ASCII in the address itself.
    struct Use { QString typed; QString bad; } uses[] = {
        {QStringLiteral("a@x, Ann <b@y>"), {}},
        {QStringLiteral("a@x, b y@z"), QStringLiteral("b y@z")},
        {QStringLiteral("Ann <>"), QStringLiteral("Ann <>")},
        {QStringLiteral("Ann <a@x"), QStringLiteral("Ann <a@x")},
        {QStringLiteral("zoë@x"), QStringLiteral("zoë@x")},
    };
    for (const Use& u : uses)
        EXPECT_EQ(Mime::unusableAddress(u.typed), u.bad) << u.typed.toStdString();
}

TEST(MimeWriter, HeaderPieces)
{
    // phrase leaves plain words bare and quotes names that hold commas, quotes or dots, escaping
    // inner quotes. Non-ASCII is written as a UTF-8 encoded word. unstructuredHeader turns line
    // breaks into spaces, so a value cannot start a new header, and it encodes text that already
    // looks like an encoded word. Dates carry the zone's own offset, so -5h30 prints as -0530.
    struct Case { QByteArray got, want; } cases[] = {
        {Mime::phrase(QStringLiteral("Ann Lee")), "Ann Lee"},
        {Mime::phrase(QStringLiteral("Lee, Ann \"J\"")), "\"Lee, Ann \\\"J\\\"\""},
        {Mime::phrase(QStringLiteral("Ann J. Lee")), "\"Ann J. Lee\""},
        {Mime::phrase(QStringLiteral("Zoë")), "=?UTF-8?B?Wm/Dqw==?="},
        {Mime::unstructuredHeader("Subject", QStringLiteral("Hi\r\nBcc: x@y")), "Subject: Hi  Bcc: x@y\r\n"},
        {Mime::unstructuredHeader("Subject", QString()), "Subject:\r\n"},
        {Mime::unstructuredHeader("Subject", QStringLiteral("=?fake?=")), "Subject: =?UTF-8?B?PT9mYWtlPz0=?=\r\n"},
        {Mime::addressHeader("To", {MailAddress(QStringLiteral("a@x")), MailAddress(QStringLiteral("B"), QStringLiteral("b@y"))}),
         "To: a@x, B <b@y>\r\n"},
        {Mime::date(QDateTime(QDate(2024, 3, 5), QTime(10, 12, 0), QTimeZone(3600))), "Tue, 05 Mar 2024 10:12:00 +0100"},
        {Mime::date(QDateTime(QDate(2024, 12, 25), QTime(23, 5, 9), QTimeZone(-5 * 3600 - 1800))), "Wed, 25 Dec 2024 23:05:09 -0530"},
        {Mime::quotedPrintable("caf\xc3\xa9 = ok \r\n.x\t"), "caf=C3=A9 =3D ok=20\r\n.x=09"},
        {Mime::dispositionParameters(QStringLiteral("a b.txt")), " filename=\"a b.txt\""},
        {Mime::dispositionParameters(QStringLiteral("Grüße.pdf")), "\r\n filename*=utf-8''Gr%C3%BC%C3%9Fe.pdf;\r\n filename=\"Gr__e.pdf\""},
        {Mime::asciiFileName(QStringLiteral("\"x\"\\y.txt")), "_x__y.txt"},
    };
    // In quoted-printable, "=" becomes =3D and a space or tab before a line end or at the very end
    // is escaped. Filenames with non-ASCII get both an extended parameter and an ASCII fallback.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);

    // Long values fold at 78 characters and unfold to the same text.
    const QString longSubject = QStringLiteral("word ").repeated(30).trimmed();
    const QByteArray folded = Mime::unstructuredHeader("Subject", longSubject);
    // Splitting on '\n' leaves the CR on each line, so the 78-character limit shows up as 79 here.
    for (const QByteArray& line : folded.split('\n'))
        EXPECT_LE(line.size(), 79);
    // Replacing each CRLF-space fold with a single space restores the original header.
    EXPECT_EQ(QByteArray(folded).replace("\r\n ", " "), "Subject: " + longSubject.toLatin1() + "\r\n");
    // A quoted-printable line never passes 76 characters, and its escapes are never split.
    const QByteArray qp = Mime::quotedPrintable(QByteArray(300, '\xe9'));
    for (const QByteArray& line : qp.split('\n'))
        EXPECT_LE(line.trimmed().size(), 76);
    // Removing the "=\r\n" soft breaks restores the unbroken run, which shows no triple was split
    // across lines.
    EXPECT_EQ(QByteArray(qp).replace("=\r\n", ""), QByteArray("=E9").repeated(300));
    // Each call makes a fresh boundary. A message id takes the domain of the sender address, and
    // an address without "@" gets a fixed fallback domain.
    EXPECT_NE(Mime::newBoundary(), Mime::newBoundary());
    EXPECT_TRUE(Mime::newMessageId(QStringLiteral("ann@example.test")).endsWith("@example.test>"));
    EXPECT_TRUE(Mime::newMessageId(QStringLiteral("nobody")).endsWith("@quillora.invalid>"));
}

TEST(MimeWriter, BodyEncodingByContentAndServer)
{
    const QString longLine(1200, QLatin1Char('x'));
    // ASCII stays 7bit. Non-ASCII is 8bit only when the server allows it, and quoted-printable
    // otherwise. A line over the length limit, or a NUL, forces quoted-printable even when 8-bit
    // is allowed.
    struct Case { QString text; bool eightBit; QByteArray encoding; } cases[] = {
        {QStringLiteral("plain\nascii"), false, "7bit"},
        {QStringLiteral("Grüße"), true, "8bit"},
        {QStringLiteral("Grüße"), false, "quoted-printable"},
        {longLine, true, "quoted-printable"},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), true, "quoted-printable"},
    };
    for (const Case& c : cases) {
        const SmtpClient::Body b = SmtpClient::encodeBody(c.text, c.eightBit);
        EXPECT_EQ(b.encoding, c.encoding) << c.text.left(20).toStdString();
        // Every line fits in 998 bytes plus the CR left by the split, and the body always ends in
        // CRLF.
        for (const QByteArray& line : b.bytes.split('\n'))
            EXPECT_LE(line.size(), 999);
        EXPECT_TRUE(b.bytes.endsWith("\r\n"));
    }
    // A bare CR and a bare LF are both turned into CRLF.
    EXPECT_EQ(SmtpClient::encodeBody(QStringLiteral("a\rb\r\nc\n"), false).bytes, "a\r\nb\r\nc\r\n");
}

TEST(MimeWriter, ADraftReadsBackInAStandardReader)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    // odd has 11458 bytes of a repeating pattern, and exact is its first 11400. That is 200 × 57,
    // the bytes per 76-character base64 line, so exact ends on a full line while odd leaves a
    // short final one.
    QByteArray exact(11400, Qt::Uninitialized), odd(11401 + 57, Qt::Uninitialized);
    for (qsizetype i = 0; i < odd.size(); ++i)
        odd[i] = char(i * 131 + 7);
    exact = odd.left(11400);
    // A long non-ASCII attachment name exercises filename parameters that have to fold.
    const QString longName = QStringLiteral("Jahresbericht über die Ergebnisse der Abteilung für Forschung 2024 – endgültig.pdf");
    const QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("a.txt"), "abc"},
        {QStringLiteral("empty.bin"), ""},
        {QStringLiteral("exact.bin"), exact},
        {QStringLiteral("Grüße aus Köln.jpg"), odd},
        {longName, "%PDF-1.4"},
    };
    OutgoingMail m;
    for (const auto& f : files) {
        dir.write(f.first, f.second);
        m.attachments << dir.file(f.first);
    }
    m.fromAddress = QStringLiteral("ann@a.test");
    m.senderName = QStringLiteral("Ann Müller");
    m.to = Mime::parseAddresses(QStringLiteral("Bea <bea@b.test>, \"Lee, Cy Jr.\" <cy@c.test>, dd@d.test"));
    m.cc = Mime::parseAddresses(QStringLiteral("Zoë <zoe@z.test>"));
    m.subject = QStringLiteral("Re: Grüße aus Köln – ein sehr langer Betreff, der über mehrere Zeilen gefaltet werden muss");
    // The line starting with a dot checks dot handling in a saved file. The 1500-character line
    // forces quoted-printable.
    m.body = QStringLiteral("Hallo Bea,\n.eine Zeile mit Punkt\n\nGrüße\n") + QString(1500, QLatin1Char('y'));
    // toFile saves the message to filePath instead of sending it.
    m.toFile = true;
    m.filePath = dir.file(QStringLiteral("d.eml"));
    m.date = QDateTime(QDate(2024, 3, 5), QTime(10, 12, 0), QTimeZone(3600));
    ASSERT_TRUE(SmtpClient(codec).WriteMessage(m));

    const QJsonObject r = readWithStandardReader(m.filePath);
    ASSERT_FALSE(r.isEmpty());
    // The standard reader reports no defects at all in the written message.
    EXPECT_EQ(r[u"defects"].toArray(), QJsonArray());
    EXPECT_EQ(r[u"from"].toArray(), QJsonArray{pair(QStringLiteral("Ann Müller"), QStringLiteral("ann@a.test"))});
    EXPECT_EQ(r[u"to"].toArray(), (QJsonArray{pair(QStringLiteral("Bea"), QStringLiteral("bea@b.test")),
                                             pair(QStringLiteral("Lee, Cy Jr."), QStringLiteral("cy@c.test")),
                                             pair(QString(), QStringLiteral("dd@d.test"))}));
    EXPECT_EQ(r[u"cc"].toArray(), QJsonArray{pair(QStringLiteral("Zoë"), QStringLiteral("zoe@z.test"))});
    EXPECT_EQ(r[u"subject"].toString(), m.subject);
    EXPECT_EQ(r[u"date"].toString(), QStringLiteral("2024-03-05T10:12:00+01:00"));
    EXPECT_TRUE(r[u"message_id"].toString().endsWith(QLatin1String("@a.test>")));
    EXPECT_EQ(r[u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(r[u"body_type"].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(r[u"body_charset"].toString(), QStringLiteral("utf-8"));
    EXPECT_EQ(r[u"body_encoding"].toString(), QStringLiteral("quoted-printable")); // a line passes 998 bytes
    // The writer ends the body with CRLF, so the reader returns it with one extra newline.
    EXPECT_EQ(r[u"body"].toString(), m.body + QLatin1Char('\n'));
    const QJsonArray atts = r[u"attachments"].toArray();
    // The attachments come back in the order given, each with its name and exact bytes, including
    // the empty one.
    ASSERT_EQ(atts.size(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        EXPECT_EQ(atts[i][u"name"].toString(), files[i].first);
        EXPECT_EQ(bytesOf(atts[i][u"data"]), files[i].second) << i;
    }
    // The content types follow the filename extensions.
    EXPECT_EQ(atts[3][u"type"].toString(), QStringLiteral("image/jpeg"));
    EXPECT_EQ(atts[4][u"type"].toString(), QStringLiteral("application/pdf"));
    // Header lines stay within 78 characters and all lines within 998, with no bare LF and a final
    // CRLF.
    EXPECT_LE(r[u"longest_header_line"].toInt(), 78);
    EXPECT_LE(r[u"longest_line"].toInt(), 998);
    EXPECT_FALSE(r[u"bare_lf"].toBool());
    EXPECT_TRUE(r[u"ends_in_crlf"].toBool());
    // The file is a plain message: no envelope lines, no end-of-data line.
    const QByteArray d = dir.read(QStringLiteral("d.eml"));
    EXPECT_TRUE(d.startsWith("Date: "));
    // A saved file has no SMTP envelope commands and no terminating dot line.
    EXPECT_FALSE(d.contains("MAIL FROM") || d.contains("RCPT") || d.endsWith("\r\n.\r\n"));

    // A message without attachments is one text part; every save has its own boundary.
    OutgoingMail plain = m;
    // Without attachments the message is a single text/plain part rather than multipart/mixed.
    plain.attachments.clear();
    plain.body = QStringLiteral("Kurz.");
    plain.filePath = dir.file(QStringLiteral("p.eml"));
    ASSERT_TRUE(SmtpClient(codec).WriteMessage(plain));
    const QJsonObject p = readWithStandardReader(plain.filePath);
    EXPECT_EQ(p[u"defects"].toArray(), QJsonArray());
    EXPECT_EQ(p[u"content_type"].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(p[u"body"].toString(), QStringLiteral("Kurz.\n"));
    m.filePath = dir.file(QStringLiteral("d2.eml"));
    ASSERT_TRUE(SmtpClient(codec).WriteMessage(m));
    // Saving the same message again picks a new boundary.
    EXPECT_NE(readWithStandardReader(m.filePath)[u"boundary"].toString(), r[u"boundary"].toString());
}
