#include "platform/linux/DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/linux/PosixFiles.h"

namespace {

bool hasScheme(const QString& target)
{
    // "mailto:", "http://...": a scheme of two or more letters (one letter is a drive).
    const qsizetype colon = target.indexOf(u':');
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = target.at(i);
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 127)
            return false;
    }
    return target.at(0).isLetter();
}

} // namespace

DesktopLauncher::ShellPlace DesktopLauncher::shellPlace(const QString& target)
{
    using Kind = ShellPlace::Kind;
    const QString id = target.trimmed().toUpper();
    PosixFiles files;
    if (id == u"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}") // My Computer
        return {Kind::Folder, files.folder(Files::Folder::Home), {}};
    if (id == u"::{450D8FBA-AD25-11D0-98A8-0800361B1103}") // My Documents
        return {Kind::Folder, files.folder(Files::Folder::Documents), {}};
    if (id == u"::{208D2C60-3AEA-1069-A2D7-08002B30309D}") // Network Neighborhood
        return {Kind::Url, QStringLiteral("network:///"), {}};
    if (id == u"::{645FF040-5081-101B-9F08-00AA002F954E}") // Recycle Bin: the home trash's files
        return {Kind::Folder, files.folder(Files::Folder::Data) + QStringLiteral("/Trash/files"), {}};
    if (id == u"::{2227A280-3AEA-1069-A2DE-08002B30309D}") // Printers and Faxes
        return {Kind::Program, QStringLiteral("system-config-printer"), QStringLiteral("http://localhost:631/printers/")};
    return {};
}

bool DesktopLauncher::open(const QString& target, const QString& verb)
{
    if (target.trimmed().isEmpty())
        return false;
    const ShellPlace place = shellPlace(target);
    switch (place.kind) {
    case ShellPlace::Kind::Folder:
        // The trash's folder is made when it is missing, as the trash specification allows.
        QDir().mkpath(place.value);
        return QDesktopServices::openUrl(QUrl::fromLocalFile(place.value));
    case ShellPlace::Kind::Url:
        return QDesktopServices::openUrl(QUrl(place.value));
    case ShellPlace::Kind::Program:
        if (!QStandardPaths::findExecutable(place.value).isEmpty() && QProcess::startDetached(place.value, {}))
            return true;
        return QDesktopServices::openUrl(QUrl(place.fallbackUrl));
    case ShellPlace::Kind::None:
        break;
    }
    if (hasScheme(target)) {
        const QUrl url(target);
        if (url.isLocalFile())
            return open(url.toLocalFile(), verb);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    QString path = target;
    if (path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // "explore" and folders go to the file manager; executable files are started, with
    // their own folder as the working folder; everything else goes to its default handler.
    if (verb.compare(u"explore", Qt::CaseInsensitive) != 0 && info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool DesktopLauncher::runCommand(const QString& commandLine)
{
    QStringList args = QProcess::splitCommand(commandLine);
    if (args.isEmpty())
        return false;
    const QString program = args.takeFirst();
    return QProcess::startDetached(program, args);
}
