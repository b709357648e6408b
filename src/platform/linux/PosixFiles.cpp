/*
 * Answers the Files queries for a POSIX system: owner permissions through lstat and chmod, the
 * standard folders from XDG environment variables and user-dirs.dirs with fallbacks under the home
 * folder, and the user's trash folders. trashFolders reads /proc/self/mountinfo, volumeTops
 * reduces it to the mount points of non-virtual file systems, and trashFoldersFor checks each
 * candidate folder's type and owner and lists each folder once by device and inode. The static
 * parsers take text rather than files and keep no state.
 */
#include "platform/linux/PosixFiles.h"

#include "platform/linux/XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRealFolder(const QString& path, struct stat* st)
{
    // lstat does not follow links, so a symbolic link to a folder is not a real folder; st
    // receives the status for the caller's owner and mode checks.
    return lstat(QFile::encodeName(path).constData(), st) == 0 && S_ISDIR(st->st_mode);
}

// Undoes the octal escapes (\040 for a space) of mountinfo fields.
QString unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is decoded, e.g. "/mnt/my\040disk" gives
        // "/mnt/my disk"; any other backslash is copied as it stands.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}

} // namespace

bool PosixFiles::resetAttributes(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st{};
    // lstat examines a link itself, not its target, which the link check below relies on.
    if (lstat(native.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return true;
    // Keeps all permission, setuid, setgid and sticky bits and adds owner read and write, e.g.
    // 0444 becomes 0644.
    const mode_t wanted = (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
    // chmod runs only when a bit is missing, so a file that already has both owner bits succeeds
    // even where its mode could not be changed.
    return wanted == (st.st_mode & 07777) || chmod(native.constData(), wanted) == 0;
}

QString PosixFiles::folder(Folder which) const
{
    const QString home = XdgPaths::home();
    // An empty or relative variable is ignored and the fallback is appended to home, e.g.
    // "/.cache" gives "$HOME/.cache".
    auto xdg = [&](const char* name, const QString& fallback) {
        const QString value = qEnvironmentVariable(name);
        return (!value.isEmpty() && QDir::isAbsolutePath(value)) ? value : home + fallback;
    };
    switch (which) {
    case Folder::Home:
        return home;
    case Folder::Documents: {
        QFile dirs(XdgPaths::configHome() + QStringLiteral("/user-dirs.dirs"));
        QString named;
        if (dirs.open(QIODevice::ReadOnly))
            named = documentsFromUserDirs(dirs.readAll(), home);
        // A folder named in user-dirs.dirs is returned without checking that it exists; only the
        // ~/Documents fallback is checked, and home is used when that is not a folder.
        if (!named.isEmpty())
            return named;
        const QString documents = home + QStringLiteral("/Documents");
        return QFileInfo(documents).isDir() ? documents : home;
    }
    case Folder::Cache:
        return xdg("XDG_CACHE_HOME", QStringLiteral("/.cache"));
    case Folder::Config:
        return XdgPaths::configHome();
    case Folder::Data:
        return xdg("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    case Folder::Temp: {
        const QString tmp = qEnvironmentVariable("TMPDIR");
        return (!tmp.isEmpty() && QDir::isAbsolutePath(tmp)) ? QDir::cleanPath(tmp) : QStringLiteral("/tmp");
    }
    }
    return home;
}

QStringList PosixFiles::trashFolders() const
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    QStringList tops;
    if (mounts.open(QIODevice::ReadOnly))
        tops = volumeTops(mounts.readAll());
    // Without a readable mountinfo the list of tops is empty, so only the home trash is checked.
    return trashFoldersFor(folder(Folder::Data) + QStringLiteral("/Trash"), tops, getuid());
}

QStringList PosixFiles::trashFoldersFor(const QString& homeTrash, const QStringList& volumeTops, uint uid)
{
    QStringList found;
    QSet<QPair<quint64, quint64>> seen; // one entry per folder, however it is reached
    auto add = [&](const QString& path) {
        struct stat st{};
        // A candidate counts only when it is a real folder owned by uid; a link or another user's
        // folder is skipped.
        if (!isRealFolder(path, &st) || st.st_uid != uid)
            return;
        if (seen.contains({quint64(st.st_dev), quint64(st.st_ino)}))
            return;
        seen.insert({quint64(st.st_dev), quint64(st.st_ino)});
        found.append(path);
    };
    // The home trash is added first, so it always leads the list when it qualifies.
    add(homeTrash);
    for (const QString& top : volumeTops) {
        // Adds a slash only when missing, so the root "/" gives "/.Trash", not "//.Trash".
        const QString base = top.endsWith(u'/') ? top : top + u'/';
        // The shared $top/.Trash counts only as the specification allows: a real folder with
        // the sticky bit; the user's folder in it must be the user's own.
        struct stat shared{};
        if (isRealFolder(base + QStringLiteral(".Trash"), &shared) && (shared.st_mode & S_ISVTX))
            add(base + QStringLiteral(".Trash/%1").arg(uid));
        // The per-user $top/.Trash-uid folder is tried whether or not the shared folder qualified.
        add(base + QStringLiteral(".Trash-%1").arg(uid));
    }
    return found;
}

QStringList PosixFiles::volumeTops(const QByteArray& mountInfo)
{
    static const QSet<QByteArray> virtualTypes = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "pstore", "securityfs", "debugfs",
        "tracefs", "mqueue", "hugetlbfs", "configfs", "fusectl", "binfmt_misc", "autofs", "bpf", "nsfs",
        "rpc_pipefs", "efivarfs", "selinuxfs"};
    QStringList tops;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // The number of optional fields before the "-" separator varies, so the type is found
        // after the dash while the mount point is always field 4; e.g. "36 35 98:0 /mnt1
        // /mnt/parent rw master:1 - ext3 /dev/root rw" gives type ext3 and top /mnt/parent. Short
        // or empty lines fail the check below.
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        if (virtualTypes.contains(fields.at(dash + 1)))
            continue;
        const QString top = unescapeMountField(fields.at(4));
        // A mount point mounted more than once is listed once, in the order first seen.
        if (!tops.contains(top))
            tops.append(top);
    }
    return tops;
}

QString PosixFiles::documentsFromUserDirs(const QByteArray& userDirs, const QString& home)
{
    // Lines starting with "#" or another variable are skipped; the first XDG_DOCUMENTS_DIR line
    // decides, and a relative result gives empty instead of trying later lines.
    for (QByteArray line : userDirs.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith("XDG_DOCUMENTS_DIR="))
            continue;
        QString value = QString::fromUtf8(line.mid(int(qstrlen("XDG_DOCUMENTS_DIR="))));
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        if (value.startsWith(QStringLiteral("$HOME")))
            value = home + value.mid(5);
        value.remove(u'\\');
        return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
    }
    return {};
}
