#pragma once
#include <QJsonObject>
#include <QString>

// What a standard MIME reader (Python's email package with policy=default, run by Debian's
// /usr/bin/python3) sees in a message file: defects, From/To/Cc as [display name, address]
// pairs, subject, date, Message-ID, body text, attachments (name, type, base64 data) and
// the line facts ("longest_line", "longest_header_line", "bare_lf", "ends_in_crlf").
// An empty object when the reader could not run.
QJsonObject readWithStandardReader(const QString& path);
