/*
 * Runs the Python MIME reading script on a file and parses its stdout as JSON, returning an empty
 * object on a 60 s timeout or nonzero exit.
 */
#include "mail/support/StandardReader.h"

#include <QJsonDocument>
#include <QProcess>

QJsonObject readWithStandardReader(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUILLORA_READ_MIME_SCRIPT), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
