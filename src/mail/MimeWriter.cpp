/*
 * Builds the pieces of an outgoing MIME message as bytes ready to send. Typed address text is
 * split at commas that sit outside quotes and angle brackets, and each piece is parsed into a name
 * and an address. Names and header values become tokens: bare atoms, one quoted string, or base64
 * encoded words. FoldedHeader joins these tokens with spaces and folds them before the
 * 78-character limit. Control characters become spaces before any header text is written, so no
 * value can add a line break. Dates, boundaries, Message-IDs, quoted-printable text and file-name
 * parameters come from separate functions that share no state.
 */
#include "mail/MimeWriter.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

namespace {

// Length at which FoldedHeader folds, counting "Name:" and not counting the CRLF.
constexpr int kLineLimit = 78;
// Bytes of UTF-8 per encoded word: 48 base64 characters, a word of 60.
constexpr int kWordBytes = 36;

bool isAscii(const QString& s)
{
    // DEL counts as non-ASCII here, but characters below 0x20 pass, so callers run sanitize first.
    for (QChar c : s)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// Line breaks and other controls in a header value would end the header or worse.
QString sanitize(const QString& s)
{
    QString out = s;
    // Each control character becomes exactly one space, so the length and character positions of
    // the text stay the same.
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return out;
}

bool isAtext(char c)
{
    // The RFC 5322 atext set: a name made only of these characters and spaces can go out as bare
    // atoms.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-/=?^_`{|}~").contains(c);
}

// RFC 2047 encoded words ("=?UTF-8?B?...?="), each whole characters of at most
// kWordBytes bytes.
QList<QByteArray> encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    // An empty chunk adds no word, so empty text gives an empty list.
    auto flush = [&] {
        if (!chunk.isEmpty())
            words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        // A surrogate pair is taken as one character, so its 4 UTF-8 bytes never split across two
        // words; a lone surrogate is taken by itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        // Example: with 33 bytes in the chunk, a 4-byte emoji makes 37 > 36, so the 33 bytes
        // become one word and the emoji starts the next.
        if (chunk.size() + bytes.size() > kWordBytes)
            flush();
        chunk += bytes;
        i += n - 1;
    }
    flush();
    return words;
}

// Writes "Name: token token ..." folding before a token that would pass the line limit.
class FoldedHeader
{
public:
    // m_start is the length of "Name:", so the first token never folds away from the header name,
    // even when it alone passes the limit.
    explicit FoldedHeader(const char* name) : m_out(QByteArray(name) + ":"), m_line(m_out.size()), m_start(m_line) {}

    void add(const QByteArray& token)
    {
        // A token longer than a line is still written whole. Example: after "Subject:" (8
        // characters) the line is at 72, and a 10-byte token gives 72+1+10 = 83 > 78, so it folds
        // and the new line length is 1+10 = 11.
        if (m_line > m_start && m_line + 1 + token.size() > kLineLimit) {
            m_out += "\r\n ";
            m_line = 1;
        } else {
            m_out += ' ';
            ++m_line;
        }
        m_out += token;
        m_line += int(token.size());
    }
    QByteArray finish() const { return m_out + "\r\n"; }

private:
    QByteArray m_out;
    int m_line;
    int m_start;
};

// Returns no tokens for a name that is empty or made only of spaces and controls; addressHeader
// then writes the bare address.
QList<QByteArray> phraseTokens(const QString& name)
{
    const QString n = sanitize(name).simplified();
    if (n.isEmpty())
        return {};
    if (!isAscii(n))
        return encodedWords(n);
    const QByteArray a = n.toLatin1();
    // Plain text holding "=?" would be read as an encoded word, so it is quoted instead.
    bool atoms = !a.contains("=?");
    for (char c : a)
        atoms = atoms && (c == ' ' || isAtext(c));
    // simplified() has left single spaces only, so the split yields no empty atoms.
    if (atoms)
        return a.split(' ');
    // Example: Doe, "Jr" becomes "Doe, \"Jr\"".
    QByteArray quoted = "\"";
    for (char c : a) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return {quoted + '"'};
}

// The typed pieces of an address text, split at commas outside quotes and angle brackets.
QStringList addressPieces(const QString& text)
{
    QStringList pieces;
    QString piece;
    bool quoted = false, escaped = false;
    int angle = 0;
    // Quote and bracket characters stay in the piece, and so does an escaped character; they only
    // decide where the commas split.
    for (QChar c : text) {
        if (escaped) {
            escaped = false;
        } else if (quoted && c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('<')) {
            ++angle;
        } else if (!quoted && c == QLatin1Char('>') && angle > 0) {
            --angle;
        } else if (!quoted && angle == 0 && c == QLatin1Char(',')) {
            // Example: `"Doe, J" <j@x>, k@y` yields `"Doe, J" <j@x>` and `k@y`.
            pieces.append(piece.trimmed());
            piece.clear();
            continue;
        }
        piece += c;
    }
    pieces.append(piece.trimmed());
    // Drops the empty pieces left by ",," or by a trailing comma.
    pieces.removeAll(QString());
    return pieces;
}

MailAddress parsePiece(const QString& piece)
{
    // The address is in the last angle brackets outside quotes, the name before them.
    qsizetype lt = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] == QLatin1Char('\\') && quoted) {
            ++i;
            continue;
        }
        if (piece[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && piece[i] == QLatin1Char('<'))
            lt = i;
    }
    // With no '>' after the last '<', the whole piece is taken as a bare address with no name.
    const qsizetype gt = lt < 0 ? -1 : piece.indexOf(QLatin1Char('>'), lt);
    if (gt < 0)
        return MailAddress(piece.trimmed());
    QString name = piece.left(lt).trimmed();
    // Only a name quoted from end to end is unquoted and unescaped; any other name is kept as
    // typed.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        const QString inner = name.mid(1, name.size() - 2);
        name.clear();
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
                ++i;
            name += inner[i];
        }
    }
    return MailAddress(name, piece.mid(lt + 1, gt - lt - 1).trimmed());
}

} // namespace

namespace Mime {

QList<MailAddress> parseAddresses(const QString& text)
{
    QList<MailAddress> out;
    for (const QString& piece : addressPieces(text))
        out.append(parsePiece(piece));
    return out;
}

bool usableAddress(const QString& address)
{
    // The length limit counts UTF-16 units.
    if (address.isEmpty() || address.size() > 254)
        return false;
    for (QChar c : address) {
        const char16_t u = c.unicode();
        // Every character at or below space, or at or above DEL, is refused, so a usable address
        // is always printable ASCII.
        if (u <= 0x20 || u >= 0x7f || QStringView(u"<>()[],;:\\\"").contains(c))
            return false;
    }
    return true;
}

QString unusableAddress(const QString& text)
{
    // The piece is returned as typed, not as parsed, so it can be shown to the user as they wrote
    // it.
    for (const QString& piece : addressPieces(text))
        if (!usableAddress(parsePiece(piece).address))
            return piece;
    return {};
}

QByteArray unstructuredHeader(const char* name, const QString& value)
{
    FoldedHeader h(name);
    const QString v = sanitize(value);
    // sanitize keeps the length, so only an empty input reaches this line; it yields "Name:" with
    // nothing after it.
    if (v.isEmpty())
        return QByteArray(name) + ":\r\n";
    if (isAscii(v) && !v.contains(QLatin1String("=?"))) {
        // Folding only where there is a space keeps the text as it was once unfolded.
        const QList<QByteArray> words = v.toLatin1().split(' ');
        QByteArray pending;
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Runs of spaces stay with the word after them.
            if (words[i].isEmpty() && i + 1 < words.size()) {
                pending += ' ';
                continue;
            }
            h.add(pending + words[i]);
            pending.clear();
        }
        return h.finish();
    }
    // A value that is non-ASCII or holds "=?" is encoded as a whole, and folds only between
    // encoded words.
    for (const QByteArray& w : encodedWords(v))
        h.add(w);
    return h.finish();
}

QByteArray phrase(const QString& name)
{
    return phraseTokens(name).join(' ');
}

QByteArray addressHeader(const char* name, const QList<MailAddress>& addresses)
{
    FoldedHeader h(name);
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        QList<QByteArray> tokens = phraseTokens(addresses[i].name);
        const QByteArray address = sanitize(addresses[i].address).trimmed().toUtf8();
        // With no name tokens, the bare address stands alone without angle brackets.
        tokens.append(tokens.isEmpty() ? address : "<" + address + ">");
        // The comma is joined to the last token of the mailbox, so a folded line never starts with
        // a comma.
        if (i + 1 < addresses.size())
            tokens.last() += ',';
        for (const QByteArray& t : tokens)
            h.add(t);
    }
    return h.finish();
}

QByteArray date(const QDateTime& when)
{
    // Example: an offset of -330 minutes gives a = 330 and the zone text "-0530".
    const int offset = when.offsetFromUtc() / 60;
    const int a = qAbs(offset);
    // The C locale keeps day and month names in English whatever the user's locale is.
    return QLocale::c().toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1()
        + (offset < 0 ? '-' : '+') + QByteArray::number(a / 60).rightJustified(2, '0')
        + QByteArray::number(a % 60).rightJustified(2, '0');
}

QByteArray newBoundary()
{
    // "=_" stands in no base64 text and no quoted-printable escape.
    QRandomGenerator* r = QRandomGenerator::system();
    // The random numbers are zero-padded to 16 and 8 hex digits, so every boundary has the same
    // length.
    return "=_Quillora_" + QByteArray::number(r->generate64(), 16).rightJustified(16, '0') + "_"
        + QByteArray::number(r->generate(), 16).rightJustified(8, '0');
}

QByteArray newMessageId(const QString& fromAddress)
{
    // With no '@', lastIndexOf returns -1 and mid(0) gives the whole address; the check below
    // catches this case.
    QString domain = fromAddress.mid(fromAddress.lastIndexOf(QLatin1Char('@')) + 1);
    // An address ending in '@' leaves an empty domain, which usableAddress refuses.
    if (!fromAddress.contains(QLatin1Char('@')) || !usableAddress(domain) || domain.contains(QLatin1Char('@')))
        domain = QStringLiteral("quillora.invalid");
    QRandomGenerator* r = QRandomGenerator::system();
    return "<" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "."
        + QByteArray::number(r->generate64(), 36) + "@" + domain.toLatin1() + ">";
}

QByteArray quotedPrintable(const QByteArray& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(text.size() + text.size() / 8 + 16);
    qsizetype start = 0;
    // The <= test also lets text that ends in CRLF end cleanly: the pass after the last CRLF finds
    // an empty final line and writes nothing for it. Empty input gives empty output.
    while (start <= text.size()) {
        qsizetype end = text.indexOf("\r\n", start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = text.size();
        int line = 0;
        for (qsizetype i = start; i < end; ++i) {
            const unsigned char c = uchar(text[i]);
            const bool atEnd = i + 1 == end;
            // A space or tab at the end of a line is encoded as =20 or =09, because transport may
            // strip it there. A CR or LF that is not part of a CRLF is encoded too.
            const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !atEnd);
            const int width = plain ? 1 : 3;
            // A soft break keeps every line within 76 characters, the "=" included.
            if (line + width > (atEnd ? 76 : 75)) {
                out += "=\r\n";
                line = 0;
            }
            if (plain) {
                out += char(c);
            } else {
                out += '=';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            line += width;
        }
        if (lastLine)
            break;
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

QByteArray asciiFileName(const QString& fileName)
{
    QByteArray out;
    for (QChar c : fileName) {
        const char16_t u = c.unicode();
        // The high surrogate of a pair has already become "_".
        if (c.isLowSurrogate())
            continue; // the pair counts once
        out += (u >= 0x20 && u < 0x7f && u != '"' && u != '\\') ? char(u) : '_';
    }
    // A name that is empty or made only of spaces becomes "attachment"; any other name keeps its
    // spaces.
    return out.trimmed().isEmpty() ? QByteArray("attachment") : out;
}

QByteArray dispositionParameters(const QString& fileName)
{
    QString name = fileName;
    // Control characters are removed here, not replaced, unlike in sanitize.
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    const QByteArray ascii = asciiFileName(name);
    // The two are equal only when every character is printable ASCII other than a quote or
    // backslash; any other name also gets filename*.
    if (isAscii(name) && ascii == name.toLatin1())
        return " filename=\"" + ascii + "\"";

    // RFC 2231: charset'language'percent-encoded UTF-8, in pieces of at most 60 characters
    // (a "%XX" is never split) when it does not fit one line.
    static const char hex[] = "0123456789ABCDEF";
    QList<QByteArray> pieces{"utf-8''"};
    for (const char ch : name.toUtf8()) {
        const unsigned char c = uchar(ch);
        QByteArray token;
        // The RFC 2231 attr-char set; every other UTF-8 byte is percent-encoded on its own.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || QByteArrayView("!#$&+-.^_`|~").contains(char(c)))
            token = QByteArray(1, char(c));
        else
            token = QByteArray("%") + hex[c >> 4] + hex[c & 15];
        // The 60-character limit counts the "utf-8''" prefix of the first piece.
        if (pieces.last().size() + token.size() > 60)
            pieces.append(QByteArray());
        pieces.last() += token;
    }
    QByteArray out;
    // Each parameter starts with CRLF and a space, so it continues the Content-Disposition line as
    // a folded line after "attachment;". The output always ends with the ASCII filename, with no
    // semicolon after it.
    if (pieces.size() == 1) {
        out = "\r\n filename*=" + pieces[0] + ";";
    } else {
        for (qsizetype i = 0; i < pieces.size(); ++i)
            out += "\r\n filename*" + QByteArray::number(i) + "*=" + pieces[i] + ";";
    }
    return out + "\r\n filename=\"" + ascii + "\"";
}

} // namespace Mime
