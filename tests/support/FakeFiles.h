#pragma once
#include <QMap>
#include <QStringList>

#include "platform/Files.h"

// Records the paths whose attributes are reset; answers `result()` (true unless told).
// The standard folders and trash folders are whatever the test sets (empty until then), so
// nothing reaches the real user's files.
class FakeFiles final : public Files
{
public:
    bool resetAttributes(const QString& path) override
    {
        m_resetPaths.append(path);
        return m_result;
    }
    QString folder(Folder which) const override { return m_folders.value(which); }
    QStringList trashFolders() const override { return m_trash; }

    void setResult(bool result) { m_result = result; }
    const QStringList& resetPaths() const { return m_resetPaths; }
    void setFolder(Folder which, const QString& path) { m_folders.insert(which, path); }
    // Points every standard folder into `root`: home = root, the XDG folders and the
    // temporary folder below it (root/.cache, root/.config, root/.local/share, root/tmp,
    // root/Documents), the way a real home lays them out.
    void setHome(const QString& root)
    {
        setFolder(Folder::Home, root);
        setFolder(Folder::Documents, root + QStringLiteral("/Documents"));
        setFolder(Folder::Cache, root + QStringLiteral("/.cache"));
        setFolder(Folder::Config, root + QStringLiteral("/.config"));
        setFolder(Folder::Data, root + QStringLiteral("/.local/share"));
        setFolder(Folder::Temp, root + QStringLiteral("/tmp"));
    }
    void setTrashFolders(const QStringList& trash) { m_trash = trash; }

private:
    QStringList m_resetPaths;
    bool m_result = true;
    QMap<Folder, QString> m_folders;
    QStringList m_trash;
};
