/*
 * Reads a message file into a record and writes out its attachments, using GMime. Parse and
 * parseBytes wrap the bytes in a GMime stream (a file whole in memory up to 1 MiB, read from disk
 * beyond), parseStream skips any leading envelope lines and builds the message, and recordOf takes
 * From, Subject and Date from the headers while a Walker goes through the parts for the first
 * plain and HTML texts and the attachments. ExtractAttachment repeats the same parse and walk
 * without the texts, so its index k counts attachments in the same order as the record's list,
 * then decodes the chosen part through a scratch file into the destination. htmlToText and
 * plainFileName are standalone text helpers.
 */
#include "mail/MailParser.h"

#include "storage/DataFile.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <gmime/gmime.h>

#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files up to this size are read whole (fastest for the many small messages of a folder);
// larger ones are read from the file as GMime needs them, their content never held.
constexpr qint64 kReadWhole = 1 << 20;
// Attached messages and multiparts nested deeper than this are not walked.
constexpr int kMaxDepth = 32;

// g_mime_init has to run before any other GMime call; call_once runs it once even when several
// threads get here.
void initGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one reference of a GObject.
template <class T>
class Ref
{
public:
    // Takes over the reference it is given without adding one; the destructor or reset drops it.
    Ref(T* p = nullptr) : m_p(p) {} // NOLINT: takes the reference it is given
    ~Ref()
    {
        if (m_p)
            g_object_unref(m_p);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T* get() const { return m_p; }
    // Drops the old reference before holding the new one; passing null just releases.
    void reset(T* p)
    {
        if (m_p)
            g_object_unref(m_p);
        m_p = p;
    }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p;
};

// The parser options: raw 8-bit header text is read as UTF-8, else in the program's
// code page, else as Windows-1252.
class Options
{
public:
    explicit Options(const TextCodec& codec)
    {
        // Options can be built before any MailParser exists, so it starts GMime itself.
        initGMime();
        m_options = g_mime_parser_options_new();
        // Kept in a member rather than a local, so the data the charset list points at outlives
        // this constructor.
        m_fallback = codec.charsetName();
        // Trial order is UTF-8, then the codec's charset, then Windows-1252; a codec without a
        // name puts Windows-1252 in both later places.
        const char* charsets[] = {"UTF-8", m_fallback.isEmpty() ? "windows-1252" : m_fallback.constData(), "windows-1252",
                                  nullptr};
        g_mime_parser_options_set_fallback_charsets(m_options, charsets);
    }
    ~Options() { g_mime_parser_options_free(m_options); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    GMimeParserOptions* get() const { return m_options; }

private:
    GMimeParserOptions* m_options = nullptr;
    QByteArray m_fallback;
};

// A stream on the file: its bytes in memory when small, the file itself when large.
GMimeStream* openStream(const QString& path, qint64* size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    // Anything but a regular file, such as a folder, a device or a pipe, gives null just like a
    // file that cannot be opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    *size = st.st_size;
    // Above 1 MiB the content is read from the descriptor as GMime asks for it.
    if (st.st_size > kReadWhole)
        return g_mime_stream_fs_new(fd); // the stream owns the descriptor
    GByteArray* bytes = g_byte_array_sized_new(guint(st.st_size));
    g_byte_array_set_size(bytes, guint(st.st_size));
    qint64 got = 0;
    // read may return fewer bytes than asked, so the loop goes on until the size is reached and
    // stops early on end of file or an error.
    while (got < st.st_size) {
        const ssize_t n = ::read(fd, bytes->data + got, size_t(st.st_size - got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    // The array and *size shrink to what was actually read, so a file that got shorter after fstat
    // gives a shorter message instead of zero-filled bytes.
    g_byte_array_set_size(bytes, guint(got));
    *size = got;
    return g_mime_stream_mem_new_with_byte_array(bytes); // the stream owns the bytes
}

// Case-insensitive ASCII prefix test that never reads past n bytes.
bool startsWithNoCase(const char* p, qint64 n, const char* prefix)
{
    const qint64 len = qint64(strlen(prefix));
    return n >= len && g_ascii_strncasecmp(p, prefix, gsize(len)) == 0;
}

// The end of the envelope lines ("MAIL FROM:", "RCPT TO:") that open the drafts and sent
// files of the program's earlier layout; 0 for any other file.
gint64 envelopeEnd(GMimeStream* s)
{
    // Only the first 64 KiB is looked at; envelope lines beyond that are not skipped.
    QByteArray head(65536, Qt::Uninitialized);
    // Reset before and after, so both this scan and the caller's parse start at the stream's
    // beginning.
    g_mime_stream_reset(s);
    const ssize_t n = g_mime_stream_read(s, head.data(), size_t(head.size()));
    g_mime_stream_reset(s);
    gint64 pos = 0;
    // Skips consecutive envelope lines; e.g. "MAIL FROM:<a>\r\nRCPT TO:<b>\r\nFrom: ..." gives 15
    // + 13 = 28, the offset of "From:".
    while (n > 0 && pos < n) {
        const char* p = head.constData() + pos;
        if (!startsWithNoCase(p, n - pos, "MAIL FROM:") && !startsWithNoCase(p, n - pos, "RCPT TO:"))
            break;
        const void* lf = memchr(p, '\n', size_t(n - pos));
        // An envelope line with no line end inside the buffer ends the scan, leaving pos at its
        // start.
        if (!lf)
            break;
        pos = static_cast<const char*>(lf) - head.constData() + 1;
    }
    return pos;
}

struct Range
{
    gint64 start, end;
};

// The parts of the earlier layout's multipart with an empty boundary: the text part from
// the end of the header up to the first line "--", then one part after each such line, up
// to the closing line "----". The line end before a delimiter line belongs to it.
QList<Range> earlierLayoutParts(GMimeStream* s, gint64 bodyStart)
{
    QList<Range> parts;
    // Offsets are absolute stream positions, so the ranges go straight to g_mime_stream_substream.
    if (g_mime_stream_seek(s, bodyStart, GMIME_STREAM_SEEK_SET) < 0)
        return parts;
    char buf[65536];
    gint64 at = bodyStart;          // offset of buf[0]
    gint64 partStart = -1;          // a part starts at its first byte that is no line end
    QByteArray line;                // the first bytes of the current line
    qint64 lineLength = 0;
    gint64 lineEndBefore = bodyStart; // where the line end before the current line starts
    char prev = 0;
    bool closed = false;
    // E.g. body "hi\r\n--\r\nA\r\n----\r\n" at offset 0: the "--" line closes {0,2} ("hi"), and
    // the "----" line closes {8,9} ("A") and ends the scan.
    for (ssize_t n; !closed && (n = g_mime_stream_read(s, buf, sizeof buf)) > 0; at += n) {
        for (ssize_t i = 0; i < n && !closed; prev = buf[i], ++i) {
            const char c = buf[i];
            // Only the first part skips leading line ends; later parts start right after their
            // delimiter line.
            if (partStart < 0 && c != '\r' && c != '\n')
                partStart = at + i;
            if (c != '\n') {
                // Only the first six characters are kept, enough for "----" plus a CR; lineLength
                // still counts the rest, so longer lines never match.
                if (lineLength < 6)
                    line += c;
                ++lineLength;
                continue;
            }
            if (line.endsWith('\r') && lineLength <= 6)
                line.chop(1);
            // A delimiter line before any content byte, while partStart is still negative, is
            // ignored.
            if (lineLength <= 6 && (line == "--" || line == "----") && partStart >= 0) {
                // qMax keeps an empty part from ending before its start, e.g. for a "--" line
                // right after another one.
                parts.append({partStart, qMax(partStart, lineEndBefore)});
                closed = line == "----";
                partStart = at + i + 1;
            }
            // Notes where this line's end begins (at the CR of a CRLF), so the next delimiter can
            // leave it out of the part.
            lineEndBefore = prev == '\r' ? at + i - 1 : at + i;
            line.clear();
            lineLength = 0;
        }
    }
    // Without a closing "----" line the last part runs to the end of the stream.
    if (!closed && partStart >= 0) {
        const gint64 end = g_mime_stream_length(s);
        if (end > partStart)
            parts.append({partStart, end});
    }
    return parts;
}

// The default "*" accepts any subtype of the type.
bool isType(GMimeObject* o, const char* type, const char* subtype = "*")
{
    GMimeContentType* ct = g_mime_object_get_content_type(o);
    return ct && g_mime_content_type_is_type(ct, type, subtype);
}

// What the record is made of, gathered by walking the parts in reading order.
struct Gathered
{
    QString plain, html;
    // The flags mark the first plain and first HTML part met; later ones are ignored even when the
    // first was empty.
    bool havePlain = false, haveHtml = false;
    QStringList names;
    // Borrowed from the parsed message or from the Walker's own parts, so they are valid only
    // while the Parsed and the Walker that filled them exist.
    QList<GMimeObject*> attachments; // alive as long as the walk's objects
};

// Walks a parsed message's parts depth first in reading order and fills found; parts it builds
// itself for the earlier layout are held in m_owned and released with the Walker.
class Walker
{
public:
    Walker(const TextCodec& codec, GMimeParserOptions* options, GMimeStream* stream, bool wantText)
        : m_codec(codec), m_options(options), m_stream(stream), m_wantText(wantText)
    {
    }
    ~Walker()
    {
        for (GObject* o : m_owned)
            g_object_unref(o);
    }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    Gathered found;

    // bodyStart is where the top message's body begins; inner messages pass -1, so the
    // earlier-layout path only applies at the top level.
    void message(GMimeMessage* m, gint64 bodyStart, int depth)
    {
        GMimeObject* body = g_mime_message_get_mime_part(m);
        if (!body)
            return;
        // (The multipart's own getter makes up a boundary when there is none.)
        const char* boundary = g_mime_object_get_content_type_parameter(body, "boundary");
        // A multipart with no or an empty boundary cannot be split by GMime, so its body is split
        // by earlierLayoutParts instead.
        if (GMIME_IS_MULTIPART(body) && (!boundary || !*boundary) && bodyStart >= 0) {
            earlierLayout(bodyStart, depth);
            return;
        }
        visit(body, depth);
    }

private:
    void earlierLayout(gint64 bodyStart, int depth)
    {
        for (const Range& r : earlierLayoutParts(m_stream, bodyStart)) {
            // Each range is parsed on its own substream as a standalone part with its own headers.
            Ref<GMimeStream> sub(g_mime_stream_substream(m_stream, r.start, r.end));
            Ref<GMimeParser> parser(g_mime_parser_new_with_stream(sub.get()));
            GMimeObject* part = g_mime_parser_construct_part(parser.get(), m_options);
            if (!part)
                continue;
            // Kept alive until the Walker ends, since found.attachments may point at it.
            m_owned.append(G_OBJECT(part));
            visit(part, depth + 1);
        }
    }

    void visit(GMimeObject* o, int depth)
    {
        // Beyond depth 32 the walk stops, which bounds recursion on deeply nested input.
        if (!o || depth > kMaxDepth)
            return;
        if (GMIME_IS_MULTIPART(o)) {
            GMimeMultipart* mp = GMIME_MULTIPART(o);
            const int n = g_mime_multipart_get_count(mp);
            for (int i = 0; i < n; ++i)
                visit(g_mime_multipart_get_part(mp, i), depth + 1);
            return;
        }
        const QString name = nameOf(o);
        const char* disposition = g_mime_object_get_disposition(o);
        // An attachment is a part whose disposition says so, or a named part that is not text; a
        // named text part without that disposition stays body text.
        const bool attachment = (disposition && g_ascii_strcasecmp(disposition, "attachment") == 0)
            || (!name.isEmpty() && !isType(o, "text"));
        // Checked before message parts, so a named attached message is listed as an attachment
        // instead of being walked.
        if (attachment) {
            found.names.append(name.isEmpty() ? QStringLiteral("attachment") : name);
            found.attachments.append(o);
            return;
        }
        if (GMIME_IS_MESSAGE_PART(o)) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(o));
            if (inner)
                message(inner, -1, depth + 1);
            return;
        }
        // Only leaf parts are read as text, and none at all when the walk gathers attachments
        // only.
        if (!GMIME_IS_PART(o) || !m_wantText)
            return;
        if (!found.havePlain && isType(o, "text", "plain")) {
            found.plain = text(GMIME_PART(o));
            found.havePlain = true;
        } else if (!found.haveHtml && isType(o, "text", "html")) {
            found.html = text(GMIME_PART(o));
            found.haveHtml = true;
        }
    }

    QString nameOf(GMimeObject* o) const
    {
        // The name comes from GMime's filename getter first, then the disposition's filename
        // parameter, then the content type's name parameter.
        const char* name = GMIME_IS_PART(o) ? g_mime_part_get_filename(GMIME_PART(o)) : nullptr;
        if (!name)
            name = g_mime_object_get_content_disposition_parameter(o, "filename");
        if (!name)
            name = g_mime_object_get_content_type_parameter(o, "name");
        if (!name)
            return {};
        // Only values holding encoded words go through GMime's decoder; others are read as UTF-8.
        if (strstr(name, "=?")) {
            char* decoded = g_mime_utils_header_decode_text(m_options, name);
            const QString s = QString::fromUtf8(decoded).trimmed();
            g_free(decoded);
            return s;
        }
        return QString::fromUtf8(name).trimmed();
    }

    // The part's content decoded from its transfer encoding and charset.
    QString text(GMimePart* part) const
    {
        GMimeDataWrapper* content = g_mime_part_get_content(part);
        if (!content)
            return {};
        Ref<GMimeStream> mem(g_mime_stream_mem_new());
        // The wrapper writes the content decoded from its transfer encoding into the memory
        // stream.
        g_mime_data_wrapper_write_to_stream(content, mem.get());
        GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(mem.get()));
        const char* data = reinterpret_cast<const char*>(bytes->data);
        const gsize size = bytes->len;
        const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
        // UTF-8 and US-ASCII are used as they are; other declared charsets go through iconv, and
        // an unknown charset or a failed conversion falls through to the checks below.
        if (charset && g_ascii_strcasecmp(charset, "utf-8") != 0 && g_ascii_strcasecmp(charset, "us-ascii") != 0) {
            iconv_t cd = g_mime_iconv_open("UTF-8", charset);
            if (cd != iconv_t(-1)) {
                char* converted = g_mime_iconv_strndup(cd, data, size);
                g_mime_iconv_close(cd);
                if (converted) {
                    const QString s = QString::fromUtf8(converted);
                    g_free(converted);
                    return s;
                }
            }
        }
        // Valid UTF-8 is accepted whatever charset was declared.
        if (g_utf8_validate(data, gssize(size), nullptr))
            return QString::fromUtf8(data, qsizetype(size));
        // Undeclared 8-bit text: the program's code page, else Windows-1252.
        const QByteArray raw(data, qsizetype(size));
        const QString s = m_codec.toUnicode(raw);
        // A replacement character in the codec's result is taken to mean the code page did not
        // fit, and Windows-1252 is used instead.
        if (!s.contains(QChar::ReplacementCharacter))
            return s;
        return LocaleTextCodec("windows-1252").toUnicode(raw);
    }

    const TextCodec& m_codec;
    GMimeParserOptions* m_options;
    GMimeStream* m_stream;
    bool m_wantText;
    QList<GObject*> m_owned;
};

QString headerText(GMimeParserOptions* options, const char* raw)
{
    // Unfolded (line ends removed), trimmed, encoded words decoded.
    QByteArray v(raw);
    // CR and LF are removed rather than replaced, so folding keeps the whitespace that starts the
    // next line: "Re:\r\n hello" becomes "Re: hello".
    v.replace("\r", "");
    v.replace("\n", "");
    v = v.trimmed();
    char* decoded = g_mime_utils_header_decode_text(options, v.constData());
    QString s = QString::fromUtf8(decoded).trimmed();
    g_free(decoded);
    return s;
}

// The value of the last header of that name, as shown.
QString headerValue(GMimeParserOptions* options, GMimeObject* o, const char* name)
{
    // Goes through every header so that when a name repeats, the last one wins; names compare
    // case-insensitively.
    GMimeHeaderList* list = g_mime_object_get_header_list(o);
    const char* raw = nullptr;
    const int n = g_mime_header_list_get_count(list);
    for (int i = 0; i < n; ++i) {
        GMimeHeader* h = g_mime_header_list_get_header_at(list, i);
        if (g_ascii_strcasecmp(g_mime_header_get_name(h), name) == 0)
            raw = g_mime_header_get_raw_value(h);
    }
    return raw ? headerText(options, raw) : QString();
}

// One parse of a stream: the message (null for a file without any message header), its
// walk, and the record fields.
struct Parsed
{
    // Members are destroyed in reverse order: message first, then parser, then the substream they
    // read from.
    Ref<GMimeStream> sub;
    Ref<GMimeParser> parser;
    Ref<GMimeMessage> message;
};

bool parseStream(GMimeStream* stream, GMimeParserOptions* options, Parsed& p)
{
    // Envelope lines are cut off by starting a substream after them; offsets the parser reports
    // are relative to that substream.
    const gint64 skip = envelopeEnd(stream);
    p.sub.reset(g_mime_stream_substream(stream, skip, -1));
    p.parser.reset(g_mime_parser_new_with_stream(p.sub.get()));
    // With a persistent stream GMime refers part content back to the stream instead of copying it,
    // which keeps large attachments out of memory; the stream therefore has to outlive the
    // message, as Parsed's member order ensures.
    g_mime_parser_set_persist_stream(p.parser.get(), TRUE);
    p.message.reset(g_mime_parser_construct_message(p.parser.get(), options));
    // A file that GMime turns into a message with no headers at all counts as not a message.
    return p.message && g_mime_header_list_get_count(g_mime_object_get_header_list(GMIME_OBJECT(p.message.get()))) > 0;
}

} // namespace

MailParser::MailParser(QString programDir, const TextCodec& codec)
    : m_programDir(std::move(programDir)), m_codec(codec)
{
    // Sets GMime up for the process before any parsing.
    initGMime();
}

QString MailParser::DecodeHeader(const QString& value) const
{
    // Options are built per call, so the codec's charset is read each time.
    const Options options(m_codec);
    return headerText(options.get(), value.toUtf8().constData());
}

namespace {

MailParser::Result recordOf(GMimeStream* stream, qint64 size, const QString& path, const TextCodec& codec)
{
    // Sizes above 2^31 − 1 are clamped, e.g. a 3 GiB file records 2147483647.
    const qint32 size32 = qint32(qMin<qint64>(size, std::numeric_limits<qint32>::max()));
    const Options options(codec);
    Parsed p;
    if (!parseStream(stream, options.get(), p))
        return NonMailRecord{size32, path};
    MailRecord r;
    GMimeObject* top = GMIME_OBJECT(p.message.get());
    r.sender = headerValue(options.get(), top, "From");
    r.subject = headerValue(options.get(), top, "Subject");
    r.date = headerValue(options.get(), top, "Date");
    r.size = size32;
    r.path = path;
    Walker w(codec, options.get(), p.sub.get(), true);
    // The parser's end of headers gives where the top body starts, relative to the substream the
    // walker reads.
    w.message(p.message.get(), g_mime_parser_get_headers_end(p.parser.get()), 0);
    // Plain text is preferred; HTML is used only when no plain part exists, converted by
    // htmlToText; with neither, the body is empty.
    r.bodyText = w.found.havePlain ? w.found.plain : w.found.haveHtml ? MailParser::htmlToText(w.found.html) : QString();
    r.attachments = w.found.names;
    return r;
}

} // namespace

MailParser::Result MailParser::parseBytes(const char* data, qint64 size, const QString& path) const
{
    // The memory stream works on the caller's bytes, which must stay valid during this call.
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(data, size_t(size)));
    return recordOf(stream.get(), size, path, m_codec);
}

MailParser::Result MailParser::Parse(const QString& path) const
{
    DataFile::resetAttributes(path);
    qint64 size = 0;
    Ref<GMimeStream> stream(openStream(path, &size));
    // A file that cannot be opened or is not regular gives monostate, unlike a readable file that
    // is not a message, which gives NonMailRecord.
    if (!stream)
        return std::monostate{};
    return recordOf(stream.get(), size, path, m_codec);
}

bool MailParser::ExtractAttachment(const QString& path, int k, const QString& destination, Fallback fallback) const
{
    qint64 size = 0;
    Ref<GMimeStream> stream(openStream(path, &size));
    if (!stream || k < 0)
        return false;
    const Options options(m_codec);
    Parsed p;
    if (!parseStream(stream.get(), options.get(), p))
        return false;
    // Same parse and walk as recordOf but without text, so attachment k here matches the k-th name
    // in the record.
    Walker w(m_codec, options.get(), p.sub.get(), false);
    w.message(p.message.get(), g_mime_parser_get_headers_end(p.parser.get()), 0);
    if (k >= w.found.attachments.size())
        return false;
    GMimeObject* part = w.found.attachments[k];

    // Decode into the scratch file first, then copy it to the destination.
    const QString scratchPath = m_programDir + scratchName();
    QFile scratch(scratchPath);
    if (!scratch.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    bool written = true;
    {
        // The descriptor is duplicated because the GMime stream closes the one it owns, while the
        // QFile keeps using its own.
        Ref<GMimeStream> out(g_mime_stream_fs_new(::dup(scratch.handle())));
        if (GMIME_IS_PART(part)) {
            GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(part));
            // A part without content writes nothing and still counts as written.
            written = !content || g_mime_data_wrapper_write_to_stream(content, out.get()) >= 0;
        } else if (GMIME_IS_MESSAGE_PART(part)) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part));
            written = !inner || g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, out.get()) >= 0;
        }
        // The flush result is checked so that buffered write errors are not lost.
        written = g_mime_stream_flush(out.get()) == 0 && written;
    }

    QFile target(destination);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (fallback == Fallback::None) {
            scratch.close();
            scratch.remove();
            return false;
        }
        // With a fallback, a destination that cannot be opened is replaced by "file0" in the
        // program folder.
        target.setFileName(m_programDir + QStringLiteral("file") + QString::number(0));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            scratch.close();
            scratch.remove();
            return false;
        }
    }
    // The copy runs in 64 KiB blocks and stops at the first short write; once the scratch file is
    // open, every return path removes it.
    constexpr qint64 kChunk = 1 << 16;
    scratch.seek(0);
    QByteArray block;
    while (written && !(block = scratch.read(kChunk)).isEmpty())
        written = target.write(block) == block.size();
    written = target.flush() && written;
    target.close();
    scratch.close();
    scratch.remove();
    return written;
}

QString MailParser::htmlToText(const QString& html)
{
    static const QHash<QString, QChar> entities{
        {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},    {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QChar(0xa0)},
        {QStringLiteral("copy"), QChar(0xa9)},       {QStringLiteral("reg"), QChar(0xae)},
        {QStringLiteral("euro"), QChar(0x20ac)},     {QStringLiteral("hellip"), QChar(0x2026)},
        {QStringLiteral("mdash"), QChar(0x2014)},    {QStringLiteral("ndash"), QChar(0x2013)},
        {QStringLiteral("laquo"), QChar(0xab)},      {QStringLiteral("raquo"), QChar(0xbb)},
        {QStringLiteral("auml"), QChar(0xe4)},       {QStringLiteral("ouml"), QChar(0xf6)},
        {QStringLiteral("uuml"), QChar(0xfc)},       {QStringLiteral("Auml"), QChar(0xc4)},
        {QStringLiteral("Ouml"), QChar(0xd6)},       {QStringLiteral("Uuml"), QChar(0xdc)},
        {QStringLiteral("szlig"), QChar(0xdf)},      {QStringLiteral("eacute"), QChar(0xe9)},
        {QStringLiteral("egrave"), QChar(0xe8)},     {QStringLiteral("agrave"), QChar(0xe0)},
        {QStringLiteral("ccedil"), QChar(0xe7)},     {QStringLiteral("rsquo"), QChar(0x2019)},
        {QStringLiteral("lsquo"), QChar(0x2018)},    {QStringLiteral("rdquo"), QChar(0x201d)},
        {QStringLiteral("ldquo"), QChar(0x201c)},    {QStringLiteral("bull"), QChar(0x2022)},
    };
    static const QStringList blocks{QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("br"), QStringLiteral("tr"),
                                    QStringLiteral("li"), QStringLiteral("h1"),  QStringLiteral("h2"), QStringLiteral("h3"),
                                    QStringLiteral("h4"), QStringLiteral("table"), QStringLiteral("blockquote"),
                                    QStringLiteral("hr"), QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("pre")};
    QString out;
    out.reserve(html.size());
    bool space = false; // a run of white space waits to be written as one space
    // Trailing spaces are dropped and at most one blank line is kept between blocks; at the very
    // start nothing is added.
    auto newline = [&] {
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        if (!out.isEmpty() && !out.endsWith(QLatin1String("\n\n")))
            out += QLatin1Char('\n');
        space = false;
    };
    const qsizetype n = html.size();
    // E.g. "<p>a&amp;b</p>  <p>c</p>" gives "a&b\n\nc": the first <p> adds nothing, </p> adds one
    // newline, the second <p> a second, and the trailing newline from the last </p> is trimmed.
    for (qsizetype i = 0; i < n;) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                // An unclosed comment hides the rest of the text.
                i = end < 0 ? n : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            // A '<' with no '>' after it ends the conversion, and the text from there on is
            // dropped.
            if (end < 0)
                break;
            QString tag = html.mid(i + 1, end - i - 1).trimmed();
            const bool closing = tag.startsWith(QLatin1Char('/'));
            if (closing)
                tag.remove(0, 1);
            qsizetype nameEnd = 0;
            // The tag name is its leading letters and digits, so "<br/>" gives "br" and "<p
            // class=x>" gives "p".
            while (nameEnd < tag.size() && tag[nameEnd].isLetterOrNumber())
                ++nameEnd;
            const QString name = tag.left(nameEnd).toLower();
            i = end + 1;
            if (!closing && (name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("head")
                             || name == QLatin1String("title"))) {
                // The content of script, style, head and title is skipped up to the matching close
                // tag, or to the end when there is none.
                const qsizetype close = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
                const qsizetype closeEnd = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
                i = closeEnd < 0 ? n : closeEnd + 1;
                continue;
            }
            if (blocks.contains(name))
                newline();
            else if (name == QLatin1String("td") || name == QLatin1String("th"))
                space = true;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype semi = html.indexOf(QLatin1Char(';'), i);
            // An entity is looked for only when ';' comes within ten characters of the '&'; an
            // unknown name, a zero or an out-of-range code leaves the '&' as text.
            if (semi > i && semi - i <= 10) {
                const QString ent = html.mid(i + 1, semi - i - 1);
                char32_t code = 0;
                if (ent.startsWith(QLatin1String("#x")) || ent.startsWith(QLatin1String("#X")))
                    code = ent.mid(2).toUInt(nullptr, 16);
                else if (ent.startsWith(QLatin1Char('#')))
                    code = ent.mid(1).toUInt();
                else if (entities.contains(ent))
                    code = entities.value(ent).unicode();
                if (code > 0 && code <= 0x10ffff) {
                    // A pending space is written before the character, but never at the start of
                    // the text or of a line.
                    if (space && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
                        out += QLatin1Char(' ');
                    space = false;
                    // fromUcs4 builds a surrogate pair for codes above 0xFFFF.
                    out += QString::fromUcs4(&code, 1);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Runs of white space collapse into one pending space.
        if (c.isSpace()) {
            space = true;
            ++i;
            continue;
        }
        if (space && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char(' ');
        space = false;
        out += c;
        ++i;
    }
    while (out.endsWith(QLatin1Char('\n')) || out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    // Non-breaking spaces become plain spaces only at the end, so they were never collapsed with
    // the white space around them.
    out.replace(QChar(0xa0), QLatin1Char(' '));
    return out;
}

QString MailParser::plainFileName(const QString& name)
{
    QString last = name;
    // Both separators count, so "dir\\sub/report.pdf" yields "report.pdf".
    const qsizetype cut = qMax(last.lastIndexOf(QLatin1Char('/')), last.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        last = last.mid(cut + 1);
    QString out;
    out.reserve(last.size());
    // Drops C0 controls, DEL and any other control character.
    for (QChar c : std::as_const(last))
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c.category() != QChar::Other_Control)
            out.append(c);
    out = out.trimmed();
    // A name that is empty after trimming, or is "." or "..", becomes "attachment".
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("attachment");
    return out;
}
