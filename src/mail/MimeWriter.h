#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The pieces of a standard MIME message (RFC 5322, 2045-2047, 2231) that the message
// writer puts together: addresses with display names, encoded words, folded header lines,
// quoted-printable text and attachment names.

// One receiver: the address alone goes into the envelope, the name only into the header.
struct MailAddress
{
    QString name;
    QString address;

    MailAddress() = default;
    MailAddress(QString bare) : address(std::move(bare)) {} // NOLINT: a bare address reads as one
    MailAddress(QString n, QString a) : name(std::move(n)), address(std::move(a)) {}
    bool operator==(const MailAddress&) const = default;
};

namespace Mime {

// The receivers typed into "Receiver" or "Copy to": bare addresses, `Name <address>` or
// `"Name, Jr." <address>`, separated by commas (commas inside quotes or angle brackets
// belong to the name or address), spaces around them ignored, empty pieces dropped.
QList<MailAddress> parseAddresses(const QString& text);
// Whether an address can stand in "RCPT TO:<...>": not empty, no spaces, controls, angle
// brackets or other characters that would break the command or the header.
bool usableAddress(const QString& address);
// The first typed piece of `text` that yields no usable address, or empty.
QString unusableAddress(const QString& text);

// "Name: value" folded at 78 characters: the value as words when it is plain ASCII, else
// as RFC 2047 encoded words (UTF-8, base64). Controls (line breaks included) become spaces.
QByteArray unstructuredHeader(const char* name, const QString& value);
// "Name: a, b" with each mailbox as `phrase <address>` or a bare address, folded between
// mailboxes and encoded words.
QByteArray addressHeader(const char* name, const QList<MailAddress>& addresses);
// A display name as a phrase: atoms as they are, quoted when it holds specials, encoded
// words when it is not ASCII.
QByteArray phrase(const QString& name);

// RFC 5322 date ("Tue, 05 Mar 2024 10:12:00 +0100"), always in English.
QByteArray date(const QDateTime& when);
// A fresh, unique boundary that cannot occur in base64 or quoted-printable text.
QByteArray newBoundary();
// A fresh Message-ID value "<unique@domain>" for the sender's address.
QByteArray newMessageId(const QString& fromAddress);

// Quoted-printable of text whose lines end in CRLF; lines at most 76 characters.
QByteArray quotedPrintable(const QByteArray& text);
// The Content-Disposition parameters for a file name: filename* in RFC 2231 (continued
// over folded lines when long) first, as readers take the first, then a plain-ASCII
// filename fallback. A plain ASCII name gets only the quoted filename.
QByteArray dispositionParameters(const QString& fileName);
// The plain-ASCII stand-in for a file name: other characters become "_".
QByteArray asciiFileName(const QString& fileName);

} // namespace Mime
