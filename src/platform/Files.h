#pragma once
#include <QString>
#include <QStringList>

// File-system operations beyond plain reading and writing: attributes, the user's standard
// folders and the trash.
class Files
{
public:
    // The user's standard folders (the counterparts of the system's special folders).
    enum class Folder {
        Home,      // $HOME
        Documents, // the XDG documents folder, else the home folder
        Cache,     // $XDG_CACHE_HOME (~/.cache)
        Config,    // $XDG_CONFIG_HOME (~/.config)
        Data,      // $XDG_DATA_HOME (~/.local/share)
        Temp,      // $TMPDIR when set, else /tmp
    };

    virtual ~Files() = default;
    // "Reset the attributes to normal": gives the owner read and write permission.
    virtual bool resetAttributes(const QString& path) = 0;
    // The absolute path of a standard folder (it need not exist).
    virtual QString folder(Folder which) const = 0;
    // Every trash folder of the user (freedesktop trash specification): the home trash
    // $XDG_DATA_HOME/Trash, then each mounted volume's $top/.Trash/$uid and $top/.Trash-$uid,
    // those that exist and are safe to empty (real folders, not symbolic links, the shared
    // $top/.Trash with its sticky bit).
    virtual QStringList trashFolders() const = 0;
};
