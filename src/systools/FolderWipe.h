#pragma once
#include <QString>
#include <QStringList>

// Empties a folder without ever reaching outside it. Everything works relative to the opened
// folder (openat, fstatat, unlinkat, never a path), so a folder swapped for a symbolic link
// during the wipe cannot redirect it, and:
// - a symbolic link is removed as a link; its target is never touched;
// - another user's files, sockets, FIFOs and device nodes stay; so do other file systems
//   mounted inside the folder;
// - in a shared folder (not the user's own, or writable by others, such as /tmp) and below
//   it, only the user's own regular files and the folders that end up empty go; lock files
//   and files that some program holds open stay;
// - a read-only folder of the user's is made writable so its entries can go.
// The folder itself stays.
class FolderWipe
{
public:
    struct Options
    {
        bool keepDesktopIni = true; // entries named desktop.ini (any case) stay
        bool wipeIndex = false;     // files named index.dat are zeroed from byte 64 before deletion
    };

    struct Result
    {
        bool opened = false; // the folder could be opened and listed
        int removed = 0;     // entries deleted
        int failed = 0;      // entries that were to go but could not be deleted
        int leftAlone = 0;   // entries kept for safety (see above)
        Result& operator+=(const Result& other);
    };

    explicit FolderWipe(Options options) : m_options(options) {}
    virtual ~FolderWipe() = default;

    // Deletes the contents of `folder`. The folder's own name must not be a symbolic link.
    Result wipe(const QString& folder);
    // Deletes the entries `names` of `folder` (files as they are, folders with everything in
    // them), under the same rules. Missing names are no failure.
    Result removeEntries(const QString& folder, const QStringList& names);

    // The names of the real (not linked) subfolders of `folder` that belong to the user, for
    // finding the folders to wipe (browser profiles).
    static QStringList subfolders(const QString& folder);

    // Deepest folder level that is entered; deeper folders count as failed.
    static constexpr int MaxDepth = 256;
    // Block size of the index.dat overwrite.
    static constexpr int IndexBlock = 10000;
    static constexpr int IndexKeep = 64;

protected:
    // unlinkat(2); tests override it to make deletions fail.
    virtual int unlinkAt(int dirFd, const char* name, int flags);

private:
    struct Folder;
    // Returns the number of desktop.ini entries kept.
    int wipeOpened(int dirFd, const Folder& folder, Result& result, int depth);
    void removeEntry(int dirFd, const Folder& folder, const char* name, Result& result, int depth);
    void zeroIndex(int dirFd, const char* name);

    Options m_options;
};
