#pragma once
#include "mail/MailAccount.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

class TextCodec;

// Reads stored message files with GMime: any standard message (plain or multipart, nested
// multiparts, attached messages, encoded words, RFC 2231 names, any charset) and the
// program's own earlier layout (envelope lines first, an empty boundary). Content stays in
// the file while it is read; only the text shown is decoded into memory.
class MailParser
{
public:
    // Nothing (unopenable file), a message record or a non-message record.
    using Result = std::variant<std::monostate, MailRecord, NonMailRecord>;

    // `programDir` ends in "/": extraction's scratch and fallback files go there.
    MailParser(QString programDir, const TextCodec& codec);

    // Thread-safe: several files may be parsed at once.
    Result Parse(const QString& path) const;
    // Writes the k-th attachment (from 0, in the order of the record's attachments) to
    // `destination`; when that cannot be created, to "file0" in the program directory
    // (unless `fallback` is None: then nothing is written). False when the file holds no
    // such attachment or nothing could be written where asked.
    enum class Fallback { ProgramDir, None };
    bool ExtractAttachment(const QString& path, int k, const QString& destination,
                           Fallback fallback = Fallback::ProgramDir) const;
    // A header value as shown: unfolded, trimmed, its encoded words (B or Q, any charset)
    // decoded and the text around them kept.
    QString DecodeHeader(const QString& value) const;

    // Parse of bytes already read (the same result as for a file holding them).
    Result parseBytes(const char* data, qint64 size, const QString& path) const;

    // The text of an HTML body: tags and scripts removed, entities decoded, blocks on
    // lines of their own.
    static QString htmlToText(const QString& html);

    // A received attachment name reduced to a plain file name to propose when saving: its
    // last path component, without control characters; "attachment" when nothing is left.
    static QString plainFileName(const QString& name);

    static QString scratchName() { return QStringLiteral("1111111111111111111"); }

private:
    QString m_programDir;
    const TextCodec& m_codec;
};
