#include "systools/FolderWipe.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Closes a descriptor when it goes out of scope.
struct Fd
{
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// The entry names of an opened folder (without "." and ".."), read before anything is
// deleted so that deleting cannot disturb the listing. False when it cannot be listed.
bool listNames(int dirFd, std::vector<std::string>& names)
{
    const int copy = ::dup(dirFd);
    if (copy < 0)
        return false;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir);
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        names.emplace_back(n);
    }
    const bool ok = errno == 0;
    ::closedir(dir);
    return ok;
}

// A folder is shared when it is not the user's own or others may write into it.
bool isShared(const struct stat& st)
{
    return st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH));
}

bool looksLikeLock(const char* name)
{
    for (const char* p = name; *p; ++p)
        if (::strncasecmp(p, "lock", 4) == 0 || ::strncasecmp(p, ".lck", 4) == 0)
            return true;
    return false;
}

// True when no program holds the file open: a write lease is granted only then. The lease
// is kept on `fd` until it is closed. File systems without leases count as in use.
bool takeLease(int fd)
{
    return ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
}

} // namespace

struct FolderWipe::Folder
{
    dev_t device;  // the wiped folder's file system
    bool shared;   // this folder or one above it is shared
};

FolderWipe::Result& FolderWipe::Result::operator+=(const Result& other)
{
    opened = opened || other.opened;
    removed += other.removed;
    failed += other.failed;
    leftAlone += other.leftAlone;
    return *this;
}

int FolderWipe::unlinkAt(int dirFd, const char* name, int flags)
{
    return ::unlinkat(dirFd, name, flags);
}

FolderWipe::Result FolderWipe::wipe(const QString& folder)
{
    Result result;
    const Fd dir(::open(QFile::encodeName(folder).constData(), DirFlags));
    struct stat st{};
    if (dir.fd < 0 || ::fstat(dir.fd, &st) != 0)
        return result;
    wipeOpened(dir.fd, Folder{st.st_dev, isShared(st)}, result, 0);
    return result;
}

FolderWipe::Result FolderWipe::removeEntries(const QString& folder, const QStringList& names)
{
    Result result;
    const Fd dir(::open(QFile::encodeName(folder).constData(), DirFlags));
    struct stat st{};
    if (dir.fd < 0 || ::fstat(dir.fd, &st) != 0)
        return result;
    result.opened = true;
    const Folder here{st.st_dev, isShared(st)};
    for (const QString& name : names) {
        const QByteArray native = QFile::encodeName(name);
        // Only names of entries right inside the folder.
        if (native.isEmpty() || native.contains('/') || native == "." || native == "..")
            continue;
        struct stat entry{};
        if (::fstatat(dir.fd, native.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        removeEntry(dir.fd, here, native.constData(), result, 0);
    }
    return result;
}

QStringList FolderWipe::subfolders(const QString& folder)
{
    QStringList found;
    const Fd dir(::open(QFile::encodeName(folder).constData(), DirFlags));
    std::vector<std::string> names;
    if (dir.fd < 0 || !listNames(dir.fd, names))
        return found;
    for (const std::string& name : names) {
        struct stat st{};
        if (::fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)
            && st.st_uid == ::geteuid())
            found.append(QFile::decodeName(QByteArray(name.c_str())));
    }
    found.sort();
    return found;
}

int FolderWipe::wipeOpened(int dirFd, const Folder& folder, Result& result, int depth)
{
    std::vector<std::string> names;
    if (!listNames(dirFd, names))
        return 0;
    result.opened = true;
    int kept = 0;
    for (const std::string& name : names) {
        if (m_options.keepDesktopIni && ::strcasecmp(name.c_str(), "desktop.ini") == 0) {
            ++kept;
            continue;
        }
        removeEntry(dirFd, folder, name.c_str(), result, depth);
    }
    return kept;
}

void FolderWipe::removeEntry(int dirFd, const Folder& folder, const char* name, Result& result, int depth)
{
    struct stat st{};
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return; // gone already
    auto unlinked = [&](int flags) {
        if (unlinkAt(dirFd, name, flags) == 0) {
            ++result.removed;
            return true;
        }
        if (errno != ENOENT)
            ++result.failed;
        return false;
    };

    if (st.st_uid != ::geteuid()) {
        ++result.leftAlone; // another user's
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        // The link goes, its target stays; in a shared folder links stay as well.
        if (folder.shared)
            ++result.leftAlone;
        else
            unlinked(0);
        return;
    }
    if (S_ISREG(st.st_mode)) {
        if (folder.shared) {
            if (looksLikeLock(name)) {
                ++result.leftAlone;
                return;
            }
            // Hold a lease while deleting: it is only granted when nobody has the file open.
            const Fd file(::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            struct stat opened{};
            if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev
                || !takeLease(file.fd)) {
                ++result.leftAlone;
                return;
            }
            unlinked(0);
            ::fcntl(file.fd, F_SETLEASE, F_UNLCK);
            return;
        }
        if (m_options.wipeIndex && ::strcasecmp(name, "index.dat") == 0)
            zeroIndex(dirFd, name);
        unlinked(0);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        if (st.st_dev != folder.device) {
            ++result.leftAlone; // another file system mounted here
            return;
        }
        if (depth + 1 > MaxDepth) {
            ++result.failed;
            return;
        }
        // A read-only folder of the user's: give the owner the rights to empty it.
        if ((st.st_mode & S_IRWXU) != S_IRWXU)
            ::fchmodat(dirFd, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
        const Fd sub(::openat(dirFd, name, DirFlags));
        struct stat opened{};
        if (sub.fd < 0 || ::fstat(sub.fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
            ++result.failed;
            return;
        }
        Result inner;
        const int kept = wipeOpened(sub.fd, Folder{folder.device, folder.shared || isShared(opened)}, inner, depth + 1);
        result.removed += inner.removed;
        result.failed += inner.failed;
        result.leftAlone += inner.leftAlone;
        // A folder still holding what had to stay, or what could not go (counted already),
        // is no further failure.
        const bool holdsRest = kept > 0 || inner.leftAlone > 0 || inner.failed > 0;
        if (unlinkAt(dirFd, name, AT_REMOVEDIR) == 0)
            ++result.removed;
        else if (errno != ENOENT && !((errno == ENOTEMPTY || errno == EEXIST) && holdsRest))
            ++result.failed;
        return;
    }
    ++result.leftAlone; // sockets, FIFOs, device nodes
}

void FolderWipe::zeroIndex(int dirFd, const char* name)
{
    const Fd file(::openat(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st{};
    // Only a file of this folder alone: a hard link elsewhere would carry the zeros outside.
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1
        || st.st_uid != ::geteuid())
        return;
    static const char zeros[IndexBlock] = {};
    for (off_t at = IndexKeep; at < st.st_size;) {
        const size_t n = size_t(qMin<off_t>(IndexBlock, st.st_size - at));
        const ssize_t written = ::pwrite(file.fd, zeros, n, at);
        if (written <= 0)
            return;
        at += written;
    }
    ::fdatasync(file.fd);
}
