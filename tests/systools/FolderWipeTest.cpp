/*
 * Tests FolderWipe on real files in a temporary folder: what it deletes, what it keeps and what it
 * must never reach. A planted tree mixes files, links to files outside, special files and
 * read-only entries. HookedWipe overrides the per-entry deletion to make chosen names fail or to
 * change the tree in the middle of a wipe. The first constructor flag keeps desktop.ini and the
 * second zeroes index.dat, as the tests that flip them show.
 */
#include "systools/FolderWipe.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// lchown to this id works only with the privilege to change owners, so the tree holds another
// user's file only when that succeeds.
constexpr uid_t OtherUser = 65534;

void writeFile(const QString& path, const QByteArray& bytes)
{
    // An ASSERT here returns only from this helper, not from the test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool existsNoFollow(const QString& path)
{
    struct stat st{};
    return lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A UNIX socket bound at `path`; the descriptor stays open for the test.
int makeSocket(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = native(path);
    // A path too long for sun_path leaves the socket unbound, so no socket file appears.
    if (p.size() >= int(sizeof(addr.sun_path)))
        return fd;
    memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    return fd;
}

// A wipe whose deletions can be made to fail or to do something first.
class HookedWipe : public FolderWipe
{
public:
    using FolderWipe::FolderWipe;
    std::function<bool(const char* name)> failFor;
    std::function<void(const char* name)> before;

protected:
    // Every deletion passes here with the folder's descriptor and the bare entry name; before runs
    // first, then a name picked by failFor fails with EACCES without calling the real deletion.
    int unlinkAt(int dirFd, const char* name, int flags) override
    {
        if (before)
            before(name);
        if (failFor && failFor(name)) {
            errno = EACCES;
            return -1;
        }
        return FolderWipe::unlinkAt(dirFd, name, flags);
    }
};

class FolderWipeTest : public ::testing::Test
{
protected:
    QString root() const { return m_dir.path() + QStringLiteral("wiped"); }
    QString outside() const { return m_dir.path() + QStringLiteral("outside"); }
    QString at(const QString& name) const { return root() + u'/' + name; }

    // The tree every cleaner must get through: desktop.ini (top and nested), an index.dat,
    // read-only files and a read-only folder, nested folders, a symbolic link to a file
    // outside, a link to a folder outside, a FIFO, a socket and a file of another user.
    void plantTree()
    {
        writeFile(outside() + QStringLiteral("/target.txt"), "precious");
        writeFile(outside() + QStringLiteral("/folder/inner.txt"), "precious too");
        writeFile(at(QStringLiteral("desktop.ini")), "[.ShellClassInfo]");
        writeFile(at(QStringLiteral("a/b/desktop.INI")), "[.ShellClassInfo]");
        writeFile(at(QStringLiteral("index.dat")), QByteArray(30000, 'x'));
        writeFile(at(QStringLiteral("plain.txt")), "data");
        writeFile(at(QStringLiteral("a/b/c/deep.txt")), "data");
        writeFile(at(QStringLiteral("readonly.txt")), "data");
        chmod(native(at(QStringLiteral("readonly.txt"))).constData(), 0444);
        writeFile(at(QStringLiteral("locked/inside.txt")), "data");
        chmod(native(at(QStringLiteral("locked"))).constData(), 0555);
        symlink(native(outside() + QStringLiteral("/target.txt")).constData(), native(at(QStringLiteral("link.txt"))).constData());
        symlink(native(outside() + QStringLiteral("/folder")).constData(), native(at(QStringLiteral("a/folderlink"))).constData());
        mkfifo(native(at(QStringLiteral("fifo"))).constData(), 0600);
        m_socket = makeSocket(at(QStringLiteral("sock")));
        writeFile(at(QStringLiteral("a/theirs.txt")), "theirs");
        // m_canChown decides the expectations below: a file of another user exists only if the
        // chown worked.
        m_canChown = lchown(native(at(QStringLiteral("a/theirs.txt"))).constData(), OtherUser, OtherUser) == 0;
    }

    void expectOutsideUntouched() const
    {
        EXPECT_EQ(readFile(outside() + QStringLiteral("/target.txt")), "precious");
        EXPECT_EQ(readFile(outside() + QStringLiteral("/folder/inner.txt")), "precious too");
    }

    void TearDown() override
    {
        if (m_socket >= 0)
            close(m_socket);
        // Let the temporary folder go whatever the test left.
        chmod(native(at(QStringLiteral("locked"))).constData(), 0755);
    }

    TempDir m_dir;
    int m_socket = -1;
    bool m_canChown = false;
};

TEST_F(FolderWipeTest, EmptiesTheTreeAndKeepsWhatMustStay)
{
    plantTree();
    // Keeps desktop.ini and does not zero index.dat.
    const FolderWipe::Result r = FolderWipe({true, false}).wipe(root());

    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.failed, 0);
    expectOutsideUntouched();
    // Links go as links.
    EXPECT_FALSE(existsNoFollow(at(QStringLiteral("link.txt"))));
    EXPECT_FALSE(existsNoFollow(at(QStringLiteral("a/folderlink"))));
    // desktop.ini stays at every level, and so do the folders holding it.
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("desktop.ini"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("a/b/desktop.INI"))));
    // a/b stays because it holds desktop.INI, but a/b/c holds nothing kept and goes.
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("a/b/c"))));
    for (const char* gone : {"plain.txt", "readonly.txt", "index.dat", "locked"})
        EXPECT_FALSE(existsNoFollow(at(QString::fromLatin1(gone)))) << gone;
    // Special files stay, and so does another user's file.
    EXPECT_TRUE(existsNoFollow(at(QStringLiteral("fifo"))));
    EXPECT_TRUE(existsNoFollow(at(QStringLiteral("sock"))));
    EXPECT_EQ(existsNoFollow(at(QStringLiteral("a/theirs.txt"))), m_canChown);
    // Left alone are the FIFO and the socket, plus the other user's file when it could be planted:
    // 2 or 3.
    EXPECT_EQ(r.leftAlone, 2 + (m_canChown ? 1 : 0));
    // The folder itself stays.
    EXPECT_TRUE(QFileInfo(root()).isDir());
}

TEST_F(FolderWipeTest, DesktopIniGoesWhenNotKept)
{
    plantTree();
    const FolderWipe::Result r = FolderWipe({false, false}).wipe(root());
    EXPECT_EQ(r.failed, 0);
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("desktop.ini"))));
    // With desktop.ini not kept, the folder that held it has nothing left and goes too.
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("a/b"))));
    expectOutsideUntouched();
}

TEST_F(FolderWipeTest, IndexDatIsZeroedFromByte64EvenWhenItCannotBeDeleted)
{
    QByteArray content(25000, 'x');
    content.replace(0, 5, "HEAD!");
    writeFile(at(QStringLiteral("History/INDEX.DAT")), content);
    writeFile(at(QStringLiteral("other.dat")), content);
    HookedWipe wipe({true, true});
    // The match ignores case, so History/INDEX.DAT cannot be deleted while other.dat with the same
    // bytes can.
    wipe.failFor = [](const char* name) { return strcasecmp(name, "index.dat") == 0; };
    const FolderWipe::Result r = wipe.wipe(root());

    // The first 64 bytes survive and the other 25000 - 64 = 24936 become zeros.
    QByteArray expected = content.left(64) + QByteArray(content.size() - 64, '\0');
    EXPECT_EQ(readFile(at(QStringLiteral("History/INDEX.DAT"))), expected);
    EXPECT_EQ(r.failed, 1); // the index; its folder still holding it is no second failure
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("other.dat"))));

    // Without the switch an index.dat is deleted as it is.
    HookedWipe plain({true, false});
    writeFile(at(QStringLiteral("index.dat")), content);
    // This match is exact, so only the new index.dat fails; its content is unchanged since zeroing
    // is off.
    plain.failFor = [](const char* name) { return strcmp(name, "index.dat") == 0; };
    plain.wipe(root());
    EXPECT_EQ(readFile(at(QStringLiteral("index.dat"))), content);
}

TEST_F(FolderWipeTest, IndexDatWithAnotherHardLinkIsNotOverwritten)
{
    writeFile(outside() + QStringLiteral("/shared.dat"), QByteArray(200, 'y'));
    QDir().mkpath(root());
    // A hard link gives the file a second name outside; deleting the name inside must not change
    // the shared bytes.
    ASSERT_EQ(link(native(outside() + QStringLiteral("/shared.dat")).constData(), native(at(QStringLiteral("index.dat"))).constData()), 0);
    FolderWipe({true, true}).wipe(root());
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("index.dat"))));
    EXPECT_EQ(readFile(outside() + QStringLiteral("/shared.dat")), QByteArray(200, 'y'));
}

TEST_F(FolderWipeTest, FolderSwappedForALinkDuringTheWipeDoesNotRedirectIt)
{
    writeFile(at(QStringLiteral("sub/one.txt")), "1");
    writeFile(at(QStringLiteral("sub/two.txt")), "2");
    writeFile(outside() + QStringLiteral("/one.txt"), "keep 1");
    writeFile(outside() + QStringLiteral("/two.txt"), "keep 2");
    HookedWipe wipe({true, false});
    bool swapped = false;
    // Fires on the first deletion only, whichever entry that is.
    wipe.before = [&](const char*) {
        if (swapped)
            return;
        swapped = true;
        // Someone moves the folder away and puts a link to another folder in its place.
        rename(native(at(QStringLiteral("sub"))).constData(), native(at(QStringLiteral("moved"))).constData());
        symlink(native(outside()).constData(), native(at(QStringLiteral("sub"))).constData());
    };
    wipe.wipe(root());
    EXPECT_EQ(readFile(outside() + QStringLiteral("/one.txt")), "keep 1");
    EXPECT_EQ(readFile(outside() + QStringLiteral("/two.txt")), "keep 2");
    // The wipe went on in the folder it had opened.
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("moved/one.txt"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("moved/two.txt"))));
}

TEST_F(FolderWipeTest, ALinkAsTheFolderItselfIsNotOpened)
{
    writeFile(outside() + QStringLiteral("/target.txt"), "precious");
    QDir().mkpath(m_dir.path());
    // The folder to wipe is itself a link to outside; the wipe must refuse to open it.
    symlink(native(outside()).constData(), native(root()).constData());
    const FolderWipe::Result r = FolderWipe({true, false}).wipe(root());
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(readFile(outside() + QStringLiteral("/target.txt")), "precious");
    // A folder that does not exist also reports not opened.
    EXPECT_FALSE(FolderWipe({true, false}).wipe(m_dir.path() + QStringLiteral("missing")).opened);
}

TEST_F(FolderWipeTest, SharedFolderLosesOnlyOwnRegularFilesAndEmptyFolders)
{
    plantTree();
    // Mode 01777 is world-writable with the sticky bit, which switches the wipe to the narrower
    // rules checked here.
    chmod(native(root()).constData(), 01777); // like /tmp
    writeFile(at(QStringLiteral(".X99-lock")), "12345");
    writeFile(at(QStringLiteral("held.txt")), "open");
    writeFile(at(QStringLiteral("empty/inner/file.txt")), "x");
    QFile held(at(QStringLiteral("held.txt")));
    // The file is kept open for the whole wipe, and it is expected to stay.
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));

    const FolderWipe::Result r = FolderWipe({false, false}).wipe(root());
    EXPECT_EQ(r.failed, 0);
    expectOutsideUntouched();
    for (const char* gone : {"plain.txt", "readonly.txt", "index.dat", "desktop.ini", "empty", "a/b", "locked"})
        EXPECT_FALSE(existsNoFollow(at(QString::fromLatin1(gone)))) << gone;
    // Unlike the private-folder case, links stay here too, and so do the lock file and the open
    // file.
    for (const char* stays : {".X99-lock", "held.txt", "fifo", "sock", "link.txt", "a/folderlink"})
        EXPECT_TRUE(existsNoFollow(at(QString::fromLatin1(stays)))) << stays;
    EXPECT_EQ(existsNoFollow(at(QStringLiteral("a/theirs.txt"))), m_canChown);
}

TEST_F(FolderWipeTest, NamedEntriesGoUnderTheSameRules)
{
    writeFile(at(QStringLiteral("Cookies")), "c");
    writeFile(at(QStringLiteral("Cookies-journal")), "j");
    writeFile(at(QStringLiteral("Bookmarks")), "b");
    writeFile(at(QStringLiteral("History/Old/x")), "h");
    writeFile(outside() + QStringLiteral("/target.txt"), "precious");
    symlink(native(outside() + QStringLiteral("/target.txt")).constData(), native(at(QStringLiteral("Visited Links"))).constData());
    // Names outside the folder or not present must not count as failures; the relative path to
    // outside must leave the target unchanged.
    const FolderWipe::Result r = FolderWipe({true, false}).removeEntries(
        root(), {QStringLiteral("Cookies"), QStringLiteral("Cookies-journal"), QStringLiteral("History"),
                 QStringLiteral("Visited Links"), QStringLiteral("missing"), QStringLiteral("../outside/target.txt")});
    EXPECT_EQ(r.failed, 0);
    // 6 = Cookies, Cookies-journal, the Visited Links link, History, History/Old and the file x.
    EXPECT_EQ(r.removed, 6); // two files, the link, the folder with its folder and file
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("Bookmarks"))));
    EXPECT_FALSE(existsNoFollow(at(QStringLiteral("History"))));
    EXPECT_EQ(readFile(outside() + QStringLiteral("/target.txt")), "precious");
}

TEST_F(FolderWipeTest, SubfoldersAreTheRealOnesOnly)
{
    QDir().mkpath(at(QStringLiteral("abc.default")));
    QDir().mkpath(at(QStringLiteral("xyz.other")));
    writeFile(at(QStringLiteral("profiles.ini")), "[General]");
    QDir().mkpath(outside());
    symlink(native(outside()).constData(), native(at(QStringLiteral("linked"))).constData());
    // Only real folders are listed: the file profiles.ini and the link to a folder are not.
    EXPECT_EQ(FolderWipe::subfolders(root()), (QStringList{QStringLiteral("abc.default"), QStringLiteral("xyz.other")}));
}

} // namespace
