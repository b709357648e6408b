#pragma once
#include "platform/Files.h"

// Files on a POSIX file system.
class PosixFiles final : public Files
{
public:
    // Adds owner read and write to the permissions (a symbolic link itself is left alone);
    // false when the file is missing or its mode cannot be changed.
    bool resetAttributes(const QString& path) override;
    QString folder(Folder which) const override;
    QStringList trashFolders() const override;

    // The trash folders of user `uid` for the home trash and the given volume tops, as
    // trashFolders() finds them (the tops of the mounted volumes, from /proc/self/mountinfo).
    static QStringList trashFoldersFor(const QString& homeTrash, const QStringList& volumeTops, uint uid);
    // The mount points of the real (not virtual) file systems, from mountinfo text.
    static QStringList volumeTops(const QByteArray& mountInfo);
    // The documents folder named in user-dirs.dirs text ("$HOME/Documents" style), empty
    // when not named.
    static QString documentsFromUserDirs(const QByteArray& userDirs, const QString& home);
};
