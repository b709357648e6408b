/*
 * Tests MailParser on bytes written to m.eml in a temporary directory. Parse yields a MailRecord
 * for anything with a header, a NonMailRecord for headerless content, and the empty state for a
 * file that cannot be read. Real-world shapes check sender, subject, the chosen body text and
 * attachment names. ExtractAttachment is then driven by zero-based index against whichever file
 * was parsed last. Drafts produced by SmtpClient, and drafts in an earlier layout, are parsed and
 * their attachments extracted byte for byte. Static helpers for header decoding, HTML-to-text and
 * file-name cleaning are checked by table.
 */
#include "mail/MailParser.h"

#include "mail/Base64.h"
#include "mail/DraftRecord.h"
#include "mail/MimeWriter.h"
#include "mail/SmtpClient.h"
#include "support/TempDir.h"
#include "platform/TextCodec.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Members initialize in declaration order, so dir and codec exist before parser is built from
// dir.path() and codec; moving parser above them would hand it an unconstructed directory and
// codec.
struct ParserFixture : ::testing::Test
{
    TempDir dir;
    LocaleTextCodec codec{"UTF-8"};
    MailParser parser{dir.path(), codec};

    // Each call overwrites m.eml, so later ExtractAttachment calls on that path act on whichever
    // message was parsed last.
    MailParser::Result parse(const QByteArray& bytes)
    {
        dir.write(QStringLiteral("m.eml"), bytes);
        return parser.Parse(dir.file(QStringLiteral("m.eml")));
    }
    // A non-message result records a failure but still returns an empty record, so the remaining
    // expectations run and report too.
    MailRecord mail(const QByteArray& bytes)
    {
        const MailParser::Result r = parse(bytes);
        EXPECT_TRUE(std::holds_alternative<MailRecord>(r));
        return std::holds_alternative<MailRecord>(r) ? std::get<MailRecord>(r) : MailRecord{};
    }
    // Only NonMailRecord counts as rejected; the empty state returned for an unreadable file does
    // not.
    bool rejected(const QByteArray& bytes) { return std::holds_alternative<NonMailRecord>(parse(bytes)); }
};

// Real-world message shapes, written for these tests: what each lists as.
struct Shape
{
    const char* name;
    QByteArray bytes;
    // Expected values are UTF-16 literals so that non-ASCII text compares exactly after
    // QString::fromUtf16.
    const char16_t* sender;
    const char16_t* subject;
    const char16_t* body;
    QStringList attachments;
};

// Turns every LF into CRLF on its own copy of the bytes; the input must hold no CR of its own, or
// that line would end up as CR CR LF.
QByteArray crlf(QByteArray lf)
{
    return lf.replace("\n", "\r\n");
}

// Bodies keep their own line ends: LF-only input stays LF, CRLF input stays CRLF. In multipart
// shapes the line end before a delimiter is not body text, so "See the file." has none. The plain
// part wins over its HTML alternative. Attachments inside an inline forwarded message are listed,
// while its text is not the body. Indexes used later: 5 holds the PDF, 7 the attached message, and
// 8 the three encoded names.
QList<Shape> shapes()
{
    // The PDF attachment is built by encoding a known string, so extraction can be compared
    // against that string.
    const QByteArray pdf = Base64Encode("%PDF-1.4 tiny");
    return {
        {"plain text, LF only", "From: Ann <ann@example.org>\nTo: bea@example.net\nSubject: Lunch\nDate: Tue, 2 Jan 2024 09:30:00 +0100\n\nAt noon?\n-- \nAnn\n",
         u"Ann <ann@example.org>", u"Lunch", u"At noon?\n-- \nAnn\n", {}},
        {"quoted-printable ISO-8859-1", crlf("From: =?ISO-8859-1?Q?J=F6rg?= <j@example.de>\nTo: b@example.net\nSubject: =?ISO-8859-1?Q?Gr=FC=DFe?=\n"
                                             "MIME-Version: 1.0\nContent-Type: text/plain; charset=ISO-8859-1\nContent-Transfer-Encoding: quoted-printable\n\n"
                                             "Sch=F6ne Gr=FC=DFe aus K=F6ln, eine lange Zeile, die weich umbrochen w=\nird.\n"),
         u"Jörg <j@example.de>", u"Grüße", u"Schöne Grüße aus Köln, eine lange Zeile, die weich umbrochen wird.\r\n", {}},
        {"quoted-printable UTF-8", crlf("From: a@example.org\nTo: b@example.net\nSubject: =?utf-8?q?caf=C3=A9_cr=C3=A8me?=\nMIME-Version: 1.0\n"
                                        "Content-Type: text/plain; charset=\"utf-8\"\nContent-Transfer-Encoding: Quoted-Printable\n\ncaf=C3=A9 =E2=82=AC=3D1\n"),
         u"a@example.org", u"café crème", u"café €=1\r\n", {}},
        {"base64 text, capital B", crlf("From: a@example.org\nTo: b@example.net\nSubject: b64\nContent-Type: text/plain; charset=utf-8\n"
                                        "Content-Transfer-Encoding: Base64\n\n") + Base64Encode("Grüße aus Köln\r\n") + "\r\n",
         u"a@example.org", u"b64", u"Grüße aus Köln\r\n", {}},
        {"HTML only", crlf("From: news@example.com\nTo: b@example.net\nSubject: News\nContent-Type: text/html; charset=utf-8\n\n"
                           "<html><head><title>T</title><style>p {color: red}</style></head><body><p>Hello &amp; welcome</p>"
                           "<p>Price:&nbsp;5&#8364; &lt;today&gt;<br>Bye</p><script>var x = 1;</script></body></html>\n"),
         u"news@example.com", u"News", u"Hello & welcome\n\nPrice: 5€ <today>\nBye", {}},
        {"alternative inside mixed", crlf("From: Ann <ann@example.org>\nTo: Bea <bea@example.net>\nSubject: Report\nMIME-Version: 1.0\n"
                                          "Content-Type: multipart/mixed;\n boundary=\"outer\"\n\nPreamble.\n--outer\n"
                                          "Content-Type: multipart/alternative; boundary=\"inner\"\n\n--inner\n"
                                          "Content-Type: text/plain; charset=us-ascii\n\nSee the file.\n--inner\n"
                                          "Content-Type: text/html\n\n<p>See the <b>file</b>.</p>\n--inner--\n\n--outer\n"
                                          "Content-Type: application/pdf; name=\"report.pdf\"\nContent-Disposition: attachment; filename=\"report.pdf\"\n"
                                          "Content-Transfer-Encoding: base64\n\n") + pdf + "\r\n--outer--\r\n",
         u"Ann <ann@example.org>", u"Report", u"See the file.", {QStringLiteral("report.pdf")}},
        {"forwarded message inline", crlf("From: c@example.org\nTo: d@example.net\nSubject: Fwd: Report\nMIME-Version: 1.0\n"
                                          "Content-Type: multipart/mixed; boundary=\"f\"\n\n--f\nContent-Type: text/plain\n\nSee below.\n--f\n"
                                          "Content-Type: message/rfc822\n\nFrom: Ann <ann@example.org>\nTo: c@example.org\nSubject: Report\n"
                                          "Content-Type: multipart/mixed; boundary=\"g\"\n\n--g\nContent-Type: text/plain\n\nInner text.\n--g\n"
                                          "Content-Type: text/plain; name=\"inner.txt\"\nContent-Disposition: attachment\n\ninner data\n--g--\n\n--f--\n"),
         u"c@example.org", u"Fwd: Report", u"See below.", {QStringLiteral("inner.txt")}},
        {"forwarded message attached", crlf("From: c@example.org\nTo: d@example.net\nSubject: Fwd\nMIME-Version: 1.0\n"
                                            "Content-Type: multipart/mixed; boundary=\"f\"\n\n--f\nContent-Type: text/plain\n\nAttached.\n--f\n"
                                            "Content-Type: message/rfc822; name=\"Original.eml\"\nContent-Disposition: attachment; filename=\"Original.eml\"\n\n"
                                            "From: x@example.org\nSubject: Original\n\nOriginal body.\n--f--\n"),
         u"c@example.org", u"Fwd", u"Attached.", {QStringLiteral("Original.eml")}},
        {"RFC 2231 and encoded-word names", crlf("From: a@example.org\nTo: b@example.net\nSubject: names\nMIME-Version: 1.0\n"
                                                 "Content-Type: multipart/mixed; boundary=\"n\"\n\n--n\nContent-Type: text/plain\n\nThree files.\n--n\n"
                                                 "Content-Type: application/octet-stream\nContent-Disposition: attachment; filename*=iso-8859-1''Gr%FC%DFe.txt\n\nx\n--n\n"
                                                 "Content-Type: application/octet-stream\nContent-Disposition: attachment;\n filename*0*=utf-8''Jahresbericht%20%C3%BCber;\n"
                                                 " filename*1*=%20das%20Jahr.pdf\n\ny\n--n\n"
                                                 "Content-Type: image/png; name=\"=?UTF-8?B?QmlsZCDDvGJlci5wbmc=?=\"\n\nz\n--n--\n"),
         u"a@example.org", u"names", u"Three files.",
         {QStringLiteral("Grüße.txt"), QStringLiteral("Jahresbericht über das Jahr.pdf"), QStringLiteral("Bild über.png")}},
        {"reply prefix before encoded words", crlf("From: \"Lee, Ann\" <lee@example.org>\nTo: b@example.net\n"
                                                   "Subject: Re: =?ISO-8859-1?Q?Gr=FC=DFe?= aus\n =?UTF-8?B?S8O2bG4=?= (2)\n\nok\n"),
         u"\"Lee, Ann\" <lee@example.org>", u"Re: Grüße aus Köln (2)", u"ok\r\n", {}},
        {"Bcc-only delivery", "From: a@example.org\nTo: undisclosed-recipients:;\nSubject: Hidden\n\nYou were in Bcc.\n",
         u"a@example.org", u"Hidden", u"You were in Bcc.\n", {}},
        {"Cc only, no To", crlf("From: a@example.org\nCc: Me <me@example.net>\nSubject: Copy\n\nJust a copy.\n"),
         u"a@example.org", u"Copy", u"Just a copy.\r\n", {}},
    };
}

} // namespace

// Each shape must parse as a message in state "all", with the record size equal to the raw byte
// count and the path pointing at the written file.
TEST_F(ParserFixture, RealWorldShapes)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.name);
        const MailRecord r = mail(s.bytes);
        EXPECT_EQ(r.sender, QString::fromUtf16(s.sender));
        EXPECT_EQ(r.subject, QString::fromUtf16(s.subject));
        EXPECT_EQ(r.bodyText, QString::fromUtf16(s.body));
        EXPECT_EQ(r.attachments, s.attachments);
        EXPECT_EQ(r.state, QStringLiteral("all"));
        EXPECT_EQ(r.size, qint32(s.bytes.size()));
        EXPECT_EQ(r.path, dir.file(QStringLiteral("m.eml")));
    }
    // The Date header is kept as its raw text.
    EXPECT_EQ(mail(shapes()[0].bytes).date, QStringLiteral("Tue, 2 Jan 2024 09:30:00 +0100"));

    // Extraction gives the decoded bytes of the k-th attachment.
    mail(shapes()[5].bytes);
    // Indexes are zero-based; shape 5 has the PDF as its only attachment, and it must come back
    // decoded.
    ASSERT_TRUE(parser.ExtractAttachment(dir.file(QStringLiteral("m.eml")), 0, dir.file(QStringLiteral("r.pdf"))));
    EXPECT_EQ(dir.read(QStringLiteral("r.pdf")), "%PDF-1.4 tiny");
    mail(shapes()[7].bytes);
    ASSERT_TRUE(parser.ExtractAttachment(dir.file(QStringLiteral("m.eml")), 0, dir.file(QStringLiteral("o.eml"))));
    EXPECT_TRUE(dir.read(QStringLiteral("o.eml")).contains("Original body."));
    mail(shapes()[8].bytes);
    // Index 1 of shape 8 is the second of its three attachments, whose raw body is "y"; index 3 is
    // past the last one and must fail.
    ASSERT_TRUE(parser.ExtractAttachment(dir.file(QStringLiteral("m.eml")), 1, dir.file(QStringLiteral("y"))));
    EXPECT_EQ(dir.read(QStringLiteral("y")), "y");
    EXPECT_FALSE(parser.ExtractAttachment(dir.file(QStringLiteral("m.eml")), 3, dir.file(QStringLiteral("none"))));
    // The parser's scratch file must be gone after extraction, including after the failed call.
    EXPECT_FALSE(dir.exists(MailParser::scratchName()));
}

// Anything without a header line is rejected, whether it is empty, plain text or binary; a lone
// header with no body still counts as a message.
TEST_F(ParserFixture, OnlyFilesWithoutAnyHeaderAreRejected)
{
    EXPECT_TRUE(rejected(""));
    EXPECT_TRUE(rejected("just some text\nwithout a header\n"));
    EXPECT_TRUE(rejected("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"));
    // A missing file is not a rejection but yields the empty state.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parser.Parse(dir.file(QStringLiteral("missing.eml")))));
    // A header alone is a message.
    EXPECT_EQ(mail("Subject: only a subject\n").subject, QStringLiteral("only a subject"));
}

// DecodeHeader trims, unfolds CRLF plus a space into one space, and decodes B and Q encoded words
// in any letter case. It drops the whitespace between two adjacent encoded words, and it leaves a
// lone question mark as plain text.
TEST_F(ParserFixture, HeaderDecoding)
{
    struct Case { const char16_t* in; const char16_t* out; } cases[] = {
        {u"  plain  ", u"plain"},
        {u"=?utf-8?B?R3LDvMOfZQ==?=", u"Grüße"},
        {u"Re: =?utf-8?Q?Gr=C3=BC=C3=9Fe?= und mehr", u"Re: Grüße und mehr"},
        {u"=?iso-8859-1?q?a?= =?iso-8859-1?q?b?=", u"ab"},
        {u"what?", u"what?"},
        {u"folded\r\n value", u"folded value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser.DecodeHeader(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

// A draft written by SmtpClient must parse back to the same sender, subject, body and attachments,
// including a zero-length file and one with a non-ASCII name.
TEST_F(ParserFixture, OurOwnDraftsOldAndNew)
{
    dir.write(QStringLiteral("a.txt"), "abc");
    dir.write(QStringLiteral("empty.bin"), "");
    // Since 31 is odd, i * 31 cycles through every byte value every 256 bytes. 11401 bytes encode
    // to 3801 * 4 = 15204 Base64 characters, which is 200 full lines of 76 plus a 4-character last
    // line.
    QByteArray big;
    for (int i = 0; i < 11401; ++i)
        big.append(char(i * 31));
    dir.write(QStringLiteral("Grüße.bin"), big);
    OutgoingMail m;
    m.fromAddress = QStringLiteral("ann@x.test");
    m.to = Mime::parseAddresses(QStringLiteral("Bea <b@y.test>, c@z.test"));
    m.senderName = QStringLiteral("Ann Müller");
    m.subject = QStringLiteral("Grüße");
    // The line starting with a dot must come back with a single dot, and the body gains CRLF line
    // ends and a final CRLF.
    m.body = QStringLiteral("Hi\n.dot line");
    m.attachments = {dir.file(QStringLiteral("a.txt")), dir.file(QStringLiteral("empty.bin")), dir.file(QStringLiteral("Grüße.bin"))};
    m.toFile = true;
    m.filePath = dir.file(QStringLiteral("d.eml"));
    ASSERT_TRUE(SmtpClient(codec).WriteMessage(m));

    const MailParser::Result res = parser.Parse(m.filePath);
    ASSERT_TRUE(std::holds_alternative<MailRecord>(res));
    const MailRecord r = std::get<MailRecord>(res);
    EXPECT_EQ(r.sender, QStringLiteral("Ann Müller <ann@x.test>"));
    EXPECT_EQ(r.subject, QStringLiteral("Grüße"));
    EXPECT_FALSE(r.date.isEmpty());
    EXPECT_EQ(r.bodyText, QStringLiteral("Hi\r\n.dot line\r\n"));
    EXPECT_EQ(r.attachments, (QStringList{QStringLiteral("a.txt"), QStringLiteral("empty.bin"), QStringLiteral("Grüße.bin")}));
    const QByteArray expected[] = {"abc", "", big};
    // Each attachment, the empty one included, must extract to its exact original bytes.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(parser.ExtractAttachment(m.filePath, k, dir.file(QStringLiteral("out"))));
        EXPECT_EQ(dir.read(QStringLiteral("out")), expected[k]) << k;
    }
    // A destination that cannot be created: the fallback file in the program directory.
    ASSERT_TRUE(parser.ExtractAttachment(m.filePath, 0, dir.file(QStringLiteral("no/such/dir/a.txt"))));
    // For index 0 the fallback is named file0, in the directory the parser was built with.
    EXPECT_EQ(dir.read(QStringLiteral("file0")), "abc");
    EXPECT_FALSE(dir.exists(MailParser::scratchName()));

    // A draft of the earlier layout: envelope lines, an empty boundary, bare file names,
    // text in the code page it names.
    const QByteArray old = "MAIL FROM:<ann@x.test>\r\nRCPT To:<b@y.test>\r\nRCPT To:<c@z.test>\r\n"
        "From:Ann<ann@x.test>\r\nTo:<b@y.test>,<c@z.test>\r\nCc:\r\nSubject:Test\r\nMIME-Version:1.0\r\nX-Mailer:\r\n"
        "Content-type:multipart/mixed;Boundary=\r\n\r\n\r\nContent-type:text/plain;Charset=gb2312\r\n"
        "Content-Transfer-Encoding:8bit\r\n\r\nHi \xc4\xe3\xba\xc3\r\n-- not a delimiter\r\n\r\n--\r\n"
        "Content-Type:application/octet-stream;Name=a.txt\r\nContent-Disposition:attachment;FileName=a.txt\r\n"
        "Content-Transfer-Encoding:Base64\r\n\r\nYWJj\r\n\r\n--\r\n"
        "Content-Type:application/octet-stream;Name=b c.txt\r\nContent-Disposition:attachment;FileName=b c.txt\r\n"
        "Content-Transfer-Encoding:Base64\r\n\r\n" + Base64Encode(big) + "\r\n\r\n----\r\n.\r\n";
    // With the empty boundary the delimiter is the bare "--" line and the close is "----"; "-- not
    // a delimiter" stays in the body because it is not exactly the delimiter, and the final dot
    // line is not part of any part.
    const MailRecord o = mail(old);
    EXPECT_EQ(o.sender, QStringLiteral("Ann<ann@x.test>"));
    EXPECT_EQ(o.subject, QStringLiteral("Test"));
    // There is no Date header, so the date stays empty.
    EXPECT_EQ(o.date, QString());
    // The line end before a delimiter line belongs to the delimiter.
    EXPECT_EQ(o.bodyText, QStringLiteral("Hi 你好\r\n-- not a delimiter\r\n"));
    EXPECT_EQ(o.attachments, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b c.txt")}));
    // mail(old) rewrote m.eml, so index 1 reads the second attachment of the old draft, which must
    // decode to the full 11401 bytes.
    ASSERT_TRUE(parser.ExtractAttachment(dir.file(QStringLiteral("m.eml")), 1, dir.file(QStringLiteral("out"))));
    EXPECT_EQ(dir.read(QStringLiteral("out")), big);
}

// htmlToText separates paragraphs by a blank line and breaks lines at br in any case and form. It
// collapses and trims whitespace and drops comments and script content regardless of tag case. It
// decodes named, decimal and hex entities while keeping an unknown one literally, and it joins
// table cells with a space.
TEST(MailParserHtml, TextOfHtml)
{
    struct Case { const char16_t* html; const char16_t* text; } cases[] = {
        {u"<p>a</p><p>b</p>", u"a\n\nb"},
        {u"x<br>y<BR/>z", u"x\ny\nz"},
        {u"  lots   of\n spaces ", u"lots of spaces"},
        {u"<!-- hidden --><SCRIPT>alert(1)</script>shown", u"shown"},
        {u"&lt;&amp;&gt;&quot;&#65;&#x42;&unknown;", u"<&>\"AB&unknown;"},
        {u"<table><tr><td>a</td><td>b</td></tr></table>", u"a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailParser::htmlToText(QString::fromUtf16(c.html)), QString::fromUtf16(c.text));
}

// Attachment names from received messages, as proposed when saving.
TEST(MailParserNames, PlainFileName)
{
    // plainFileName keeps only the last path component for either kind of slash, removes control
    // characters including tab and DEL, and trims surrounding spaces. When nothing usable is left,
    // as for "..", a trailing slash or an empty name, it falls back to "attachment".
    const struct { const char16_t* in; const char16_t* out; } cases[] = {
        {u"report.pdf", u"report.pdf"},
        {u"../../evil.txt", u"evil.txt"},
        {u"/etc/passwd", u"passwd"},
        {u"C:\\Windows\\win.ini", u"win.ini"},
        {u"a\u0001b\tc\u007f.txt", u"abc.txt"},
        {u"..", u"attachment"},
        {u"dir/", u"attachment"},
        {u"  spaced name.doc ", u"spaced name.doc"},
        {u"", u"attachment"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailParser::plainFileName(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}
