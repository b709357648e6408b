/*
 * Tests Linux implementations of registry-style, profile, file, launcher and screen saver
 * services. IniRegistry is checked for exact round trips, case-insensitive key paths and names,
 * whole-subtree deletion, file mode, and the autostart desktop entry that its Run value drives.
 * IniProfile is checked for the layout it writes and the integers it parses from hand edits.
 * PosixFiles, DesktopLauncher and DbusSessionServices are fed prepared directories, mount tables
 * and user-dirs text. The IniStores fixture points XDG_CONFIG_HOME at a per-test directory, so the
 * stores write files that the tests read back through config() and readConfig().
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/linux/DbusSessionServices.h"
#include "platform/linux/DesktopLauncher.h"
#include "platform/linux/IniProfile.h"
#include "platform/linux/IniRegistry.h"
#include "platform/linux/PosixFiles.h"
#include "support/TempDir.h"

namespace {

// Written in capitals, so tests that use it also cover case-insensitive matching against
// mixed-case spellings.
const QString RunKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
const QString Desktop = QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Desktop");

// Each test gets its own XDG_CONFIG_HOME.
class IniStores : public ::testing::Test
{
protected:
    // Saves the old value so TearDown can put it back; every IniRegistry or IniProfile built
    // during the test resolves its files under this directory.
    void SetUp() override
    {
        m_saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("config")).toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_saved); }
    QString config(const QString& name) const { return m_dir.path() + QStringLiteral("config/") + name; }
    // A missing or unreadable file reads as an empty array, which makes contains() checks fail
    // instead of erroring.
    QByteArray readConfig(const QString& name) const
    {
        QFile f(config(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempDir m_dir;
    QByteArray m_saved;
};

} // namespace

// Each case stresses a different part of INI syntax: a colon, a backslash path, '=' in a name, a
// newline, CR, backslash and surrounding spaces in a value, a name starting with '[', an empty
// value, and a trailing NUL character.
TEST_F(IniStores, RegistryKeepsExactKeysNamesAndValuesAcrossInstances)
{
    // Values that an INI file would mangle unless escaped, written and read by separate objects.
    const struct { QString key, name, value; } cases[] = {
        {RunKey, QStringLiteral("Quillora"), QStringLiteral("zzz:")},
        {Desktop, QStringLiteral("ScreenSaveTimeOut"), QStringLiteral("600")},
        {Desktop, QStringLiteral("SCRNSAVE.EXE"), QStringLiteral("C:\\WINDOWS\\ssstars.scr")},
        {Desktop, QStringLiteral("a=b"), QStringLiteral(" two\nlines\r\\ and = sign ")},
        {Desktop, QStringLiteral("[odd"), QStringLiteral("")},
        {Desktop, QStringLiteral("WithZero"), QStringLiteral("value") + QChar(0)},
    };
    // Each write uses a new temporary instance and the reads use another, so every value must
    // survive the file rather than a cache.
    for (const auto& c : cases)
        ASSERT_TRUE(IniRegistry().writeString(c.key, c.name, c.value)) << c.name.toStdString();
    const IniRegistry reader;
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.hasValue(c.key, c.name)) << c.name.toStdString();
        EXPECT_EQ(reader.readString(c.key, c.name), c.value) << c.name.toStdString();
        // The system's registry ignores case in key paths and value names.
        EXPECT_EQ(reader.readString(c.key.toLower(), c.name.toUpper()), c.value) << c.name.toStdString();
    }
    // The section header keeps the key path with its original case and spaces.
    EXPECT_TRUE(readConfig(QStringLiteral("Quillora/registry.ini")).contains("[HKEY_CURRENT_USER\\Control Panel\\Desktop]"));

    IniRegistry r;
    // A lower-case name overwrites the existing mixed-case value instead of adding a second one.
    EXPECT_TRUE(r.writeString(Desktop, QStringLiteral("screensavetimeout"), QStringLiteral("60")));
    EXPECT_EQ(r.readString(Desktop, QStringLiteral("ScreenSaveTimeOut")), QStringLiteral("60"));
    // The first removal reports true and the second false, because the value is then gone.
    EXPECT_TRUE(r.removeValue(Desktop, QStringLiteral("ScreenSaveTimeOut")));
    EXPECT_FALSE(r.removeValue(Desktop, QStringLiteral("ScreenSaveTimeOut")));
    EXPECT_FALSE(r.hasValue(Desktop, QStringLiteral("ScreenSaveTimeOut")));
    // An unknown key reads as absent and as a null QString.
    EXPECT_FALSE(r.hasValue(QStringLiteral("HKEY_CURRENT_USER\\Nothing"), QStringLiteral("x")));
    EXPECT_EQ(r.readString(QStringLiteral("HKEY_CURRENT_USER\\Nothing"), QStringLiteral("x")), QString());
}

TEST_F(IniStores, RunValueDrivesTheAutostartEntry)
{
    const QString entry = config(QStringLiteral("autostart/quillora.desktop"));
    IniRegistry r;
    // A path with a space and a shell character, written with its terminating zero.
    const QString program = m_dir.path() + QStringLiteral("my apps/quillora$1");
    // The trailing NUL is kept in the stored value, but the Exec line checked below ends at the
    // path.
    ASSERT_TRUE(r.writeString(RunKey, QStringLiteral("Quillora"), program + QChar(0)));
    EXPECT_EQ(r.readString(RunKey, QStringLiteral("Quillora")), program + QChar(0));
    ASSERT_TRUE(QFile::exists(entry));
    const QByteArray text = readConfig(QStringLiteral("autostart/quillora.desktop"));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nType=Application\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nName=Quillora\n")) << text.constData();
    // Exec quoting, then the string escape of desktop files: \$ becomes \\$.
    const QString exec = QStringLiteral("\nExec=\"%1\"\n").arg(QString(program).replace(QStringLiteral("$"), QStringLiteral("\\\\$")));
    EXPECT_TRUE(text.contains(exec.toUtf8())) << text.constData();

    // Writing "zzz:" removes the entry file, while the registry still returns the value.
    ASSERT_TRUE(r.writeString(RunKey, QStringLiteral("Quillora"), QStringLiteral("zzz:")));
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(r.readString(RunKey, QStringLiteral("Quillora")), QStringLiteral("zzz:"));

    // A lower-case key with an upper-case name reaches the same value and rewrites the entry. A
    // path with no spaces or special characters appears in Exec unquoted.
    ASSERT_TRUE(r.writeString(RunKey.toLower(), QStringLiteral("QUILLORA"), QStringLiteral("/usr/bin/quillora")));
    EXPECT_TRUE(readConfig(QStringLiteral("autostart/quillora.desktop")).contains("\nExec=/usr/bin/quillora\n"));
    ASSERT_TRUE(r.removeValue(RunKey, QStringLiteral("Quillora")));
    EXPECT_FALSE(QFile::exists(entry));

    // Other values under the Run key leave the entry alone.
    ASSERT_TRUE(r.writeString(RunKey, QStringLiteral("Quillora"), QStringLiteral("/usr/bin/quillora")));
    ASSERT_TRUE(r.writeString(RunKey, QStringLiteral("Other"), QStringLiteral("zzz:")));
    EXPECT_TRUE(QFile::exists(entry));
}

TEST_F(IniStores, AutostartEntryIsValidForTheDesktopTools)
{
    // Skipped when the validator is not on PATH; its report is printed when validation fails.
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v desktop-file-validate >/dev/null")}) != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    ASSERT_TRUE(IniRegistry().writeString(RunKey, QStringLiteral("Quillora"), QStringLiteral("/opt/my apps/quillora")));
    QProcess p;
    p.start(QStringLiteral("desktop-file-validate"), {config(QStringLiteral("autostart/quillora.desktop"))});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().constData();
}

TEST_F(IniStores, ProfileReadsWhatItWritesAndTheLeadingIntegerOfHandEdits)
{
    IniProfile writer;
    // The expected file shows the layout: sections in writing order, a blank line between them,
    // and 'K' stored as 75.
    ASSERT_TRUE(writer.writeInt(QStringLiteral("HotKey"), QStringLiteral("sk"), 6));
    ASSERT_TRUE(writer.writeInt(QStringLiteral("HotKey"), QStringLiteral("vk"), 'K'));
    ASSERT_TRUE(writer.writeInt(QStringLiteral("HotKeyWindow"), QStringLiteral("vk"), -3));
    EXPECT_EQ(readConfig(QStringLiteral("quillora.ini")), QByteArray("[HotKey]\nsk=6\nvk=75\n\n[HotKeyWindow]\nvk=-3\n"));

    QFile f(config(QStringLiteral("quillora.ini")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // The hand-edited section uses CRLF line ends, padded numbers, trailing text, a word and an
    // out-of-range number.
    f.write("[Edited]\r\nplain=  42  \r\nsuffix=12abc\r\nword=abc\r\nhuge=99999999999\r\n");
    f.close();
    const IniProfile p;
    // Section and key match regardless of case. A missing key or section gives the fallback. "  42
    // " reads 42, "12abc" reads 12, "abc" falls back to 7, and 99999999999 is clamped to INT_MAX.
    const struct { const char* section; const char* key; int fallback; int expected; } cases[] = {
        {"HotKey", "sk", 0, 6},         {"hotkey", "VK", 0, 'K'},     {"HotKeyWindow", "vk", 0, -3},
        {"HotKeyWindow", "sk", 0, 0},   {"HotKeyWindow", "sk", 9, 9}, {"Missing", "vk", 0, 0},
        {"Edited", "plain", 0, 42},     {"Edited", "suffix", 0, 12},  {"Edited", "word", 7, 7},
        {"Edited", "huge", 0, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.readInt(QLatin1String(c.section), QLatin1String(c.key), c.fallback), c.expected)
            << c.section << "/" << c.key;
}

TEST_F(IniStores, ResetAttributesGivesTheOwnerReadAndWrite)
{
    m_dir.write(QStringLiteral("data.tmp"), "x");
    const QByteArray path = QFile::encodeName(m_dir.file(QStringLiteral("data.tmp")));
    // 0440 is read-only for owner and group; the reset must leave 0640, adding owner write and
    // keeping group read.
    ASSERT_EQ(chmod(path.constData(), 0440), 0);
    PosixFiles files;
    EXPECT_TRUE(files.resetAttributes(m_dir.file(QStringLiteral("data.tmp"))));
    struct stat st{};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A missing file makes resetAttributes report false.
    EXPECT_FALSE(files.resetAttributes(m_dir.file(QStringLiteral("missing"))));
}

TEST_F(IniStores, RegistryKeysWithSubkeysGoWholeAndTheFileIsPrivate)
{
    IniRegistry reg;
    const QString ie = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer");
    ASSERT_TRUE(reg.writeString(ie + QStringLiteral("\\TypedURLs"), QStringLiteral("url1"), QStringLiteral("http://a")));
    ASSERT_TRUE(reg.writeString(ie + QStringLiteral("\\TypedURLs\\Deeper"), QStringLiteral("x"), QStringLiteral("1")));
    ASSERT_TRUE(reg.writeString(ie + QStringLiteral("\\TypedURLsOther"), QStringLiteral("y"), QStringLiteral("2")));
    // A key holding only a subkey exists too.
    EXPECT_TRUE(reg.keyExists(ie));
    EXPECT_TRUE(reg.keyExists(ie.toUpper() + QStringLiteral("\\typedurls")));
    // Deleting TypedURLs in upper case also removes its subkey Deeper, but not TypedURLsOther,
    // which merely shares the prefix. A second delete then reports false.
    EXPECT_TRUE(reg.deleteKey(ie + QStringLiteral("\\TYPEDURLS")));
    EXPECT_FALSE(reg.keyExists(ie + QStringLiteral("\\TypedURLs")));
    EXPECT_FALSE(reg.hasValue(ie + QStringLiteral("\\TypedURLs\\Deeper"), QStringLiteral("x")));
    EXPECT_EQ(reg.readString(ie + QStringLiteral("\\TypedURLsOther"), QStringLiteral("y")), QStringLiteral("2"));
    EXPECT_FALSE(reg.deleteKey(ie + QStringLiteral("\\TypedURLs")));

    // The registry holds the auto-logon password: only its owner may read it.
    struct stat st{};
    ASSERT_EQ(stat(QFile::encodeName(reg.path()).constData(), &st), 0);
    // The registry file must be readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(IniStores, DeletingTheRunKeyTakesTheAutostartEntryAlong)
{
    IniRegistry reg;
    ASSERT_TRUE(reg.writeString(RunKey, QStringLiteral("Quillora"), QStringLiteral("/opt/q/quillora")));
    ASSERT_TRUE(QFile::exists(IniRegistry::autostartPath()));
    // Deleting a parent of the Run key removes the autostart entry as well.
    EXPECT_TRUE(reg.deleteKey(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION")));
    EXPECT_FALSE(QFile::exists(IniRegistry::autostartPath()));
}

TEST(PosixFilesPlaces, TrashFoldersOfEveryVolume)
{
    TempDir dir;
    const uint uid = getuid();
    const QString home = dir.file(QStringLiteral("home/Trash"));
    const QString volA = dir.file(QStringLiteral("volA"));
    const QString volB = dir.file(QStringLiteral("volB"));
    const QString volC = dir.file(QStringLiteral("volC"));
    QDir().mkpath(home);
    // volA: a proper shared .Trash (sticky) with the user's folder, and a .Trash-uid.
    QDir().mkpath(volA + QStringLiteral("/.Trash/%1").arg(uid));
    chmod(QFile::encodeName(volA + QStringLiteral("/.Trash")).constData(), 01777);
    QDir().mkpath(volA + QStringLiteral("/.Trash-%1").arg(uid));
    // volB: .Trash without the sticky bit is not to be used; .Trash-uid is a link elsewhere.
    QDir().mkpath(volB + QStringLiteral("/.Trash/%1").arg(uid));
    chmod(QFile::encodeName(volB + QStringLiteral("/.Trash")).constData(), 0777);
    symlink(QFile::encodeName(home).constData(), QFile::encodeName(volB + QStringLiteral("/.Trash-%1").arg(uid)).constData());
    QDir().mkpath(volC);
    // Home trash comes first. volA gives both its sticky .Trash/uid and its .Trash-uid. volB gives
    // neither, because its .Trash lacks the sticky bit and its .Trash-uid is a symlink. volC has
    // no trash, and the missing path is skipped.
    EXPECT_EQ(PosixFiles::trashFoldersFor(home, {volA, volB, volC, dir.file(QStringLiteral("missing"))}, uid),
              (QStringList{home, volA + QStringLiteral("/.Trash/%1").arg(uid), volA + QStringLiteral("/.Trash-%1").arg(uid)}));

    const QByteArray mountInfo =
        "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "23 22 0:21 / /proc rw,nosuid - proc proc rw\n"
        "24 22 0:5 / /dev rw,nosuid - devtmpfs udev rw\n"
        "30 22 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
        "31 22 0:40 / /tmp rw - tmpfs tmpfs rw\n";
    // The mount point is the fifth field, with \040 decoded to a space. The proc and devtmpfs
    // mounts are left out, while the tmpfs one is kept.
    EXPECT_EQ(PosixFiles::volumeTops(mountInfo), (QStringList{QStringLiteral("/"), QStringLiteral("/media/usb stick"), QStringLiteral("/tmp")}));
}

TEST(PosixFilesPlaces, StandardFoldersFollowTheEnvironment)
{
    // $HOME expands to the given home, an absolute path is kept as written, and text without a
    // documents line gives an empty string.
    EXPECT_EQ(PosixFiles::documentsFromUserDirs("# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                                                QStringLiteral("/home/ann")),
              QStringLiteral("/home/ann/Papers"));
    EXPECT_EQ(PosixFiles::documentsFromUserDirs("XDG_DOCUMENTS_DIR=\"/data/docs\"\n", QStringLiteral("/home/ann")), QStringLiteral("/data/docs"));
    EXPECT_TRUE(PosixFiles::documentsFromUserDirs("XDG_MUSIC_DIR=\"$HOME/Music\"\n", QStringLiteral("/home/ann")).isEmpty());

    const QByteArray saved = qgetenv("TMPDIR");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", "/var/tmp/mine/");
    qputenv("XDG_CACHE_HOME", "relative/not/used");
    PosixFiles files;
    // The trailing slash of TMPDIR is dropped, and a relative XDG_CACHE_HOME is ignored in favour
    // of ~/.cache.
    EXPECT_EQ(files.folder(Files::Folder::Temp), QStringLiteral("/var/tmp/mine"));
    EXPECT_EQ(files.folder(Files::Folder::Cache), files.folder(Files::Folder::Home) + QStringLiteral("/.cache"));
    qunsetenv("TMPDIR");
    EXPECT_EQ(files.folder(Files::Folder::Temp), QStringLiteral("/tmp"));
    // qputenv cannot restore an unset variable, so variables that were originally unset are
    // removed again afterwards.
    qputenv("TMPDIR", saved);
    qputenv("XDG_CACHE_HOME", savedCache);
    if (saved.isNull())
        qunsetenv("TMPDIR");
    if (savedCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
}

TEST(DesktopLauncherPlaces, ShellFoldersOpenTheirPlaces)
{
    using Kind = DesktopLauncher::ShellPlace::Kind;
    PosixFiles files;
    const struct
    {
        const char* id;
        Kind kind;
        QString value;
    } cases[] = {
        {"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", Kind::Folder, files.folder(Files::Folder::Home)},
        {"::{450d8fba-ad25-11d0-98a8-0800361b1103}", Kind::Folder, files.folder(Files::Folder::Documents)},
        {"::{208D2C60-3AEA-1069-A2D7-08002B30309D}", Kind::Url, QStringLiteral("network:///")},
        {"::{645FF040-5081-101B-9F08-00AA002F954E}", Kind::Folder, files.folder(Files::Folder::Data) + QStringLiteral("/Trash/files")},
        {"::{2227A280-3AEA-1069-A2DE-08002B30309D}", Kind::Program, QStringLiteral("system-config-printer")},
        {"/usr/bin/true", Kind::None, QString()},
    };
    // Expected folder values come from PosixFiles, so they follow the same environment as
    // shellPlace. An ordinary program path maps to Kind::None with an empty value.
    for (const auto& c : cases) {
        const DesktopLauncher::ShellPlace place = DesktopLauncher::shellPlace(QString::fromLatin1(c.id));
        EXPECT_EQ(place.kind, c.kind) << c.id;
        EXPECT_EQ(place.value, c.value) << c.id;
    }
}

TEST(ScreenSaverPrograms, ListedLikeSaverFilesWithTheirLabels)
{
    TempDir dir;
    const QString libexec = dir.file(QStringLiteral("libexec"));
    const QString lib = dir.file(QStringLiteral("lib"));
    const QString config = dir.file(QStringLiteral("config"));
    QDir().mkpath(libexec);
    QDir().mkpath(lib);
    QDir().mkpath(config);
    auto hack = [](const QString& path, bool executable) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    hack(libexec + QStringLiteral("/zoom"), true);
    hack(libexec + QStringLiteral("/anemone"), true);
    hack(libexec + QStringLiteral("/xscreensaver-getimage"), true); // a helper, not a saver
    hack(libexec + QStringLiteral("/notes.txt"), false);
    hack(lib + QStringLiteral("/anemone"), true);                   // the same name again
    hack(lib + QStringLiteral("/blaster"), true);
    auto describe = [&](const QString& name, const QByteArray& xml) {
        QFile f(config + u'/' + name + QStringLiteral(".xml"));
        f.open(QIODevice::WriteOnly);
        f.write(xml);
    };
    describe(QStringLiteral("zoom"), "<?xml version=\"1.0\"?>\n<screensaver name=\"zoom\" _label=\"Zoom\">\n</screensaver>\n");
    // This description lacks its closing tag, yet its label is still read.
    describe(QStringLiteral("anemone"), "<screensaver name=\"anemone\" _label=\"Anemone\">");
    describe(QStringLiteral("blaster"), "<screensaver name=\"blaster\">");
    // Only programs with a description count, which drops the helper and the non-executable
    // notes.txt. The first directory wins for the duplicate anemone. A description without _label
    // falls back to the name. The order puts "blaster" after "Zoom", so sorting is case-sensitive.
    const QList<SessionServices::ScreenSaverProgram> savers = DbusSessionServices::screenSaverProgramsIn({libexec, lib}, config);
    EXPECT_EQ(savers, (QList<SessionServices::ScreenSaverProgram>{{QStringLiteral("Anemone"), libexec + QStringLiteral("/anemone")},
                                                                 {QStringLiteral("Zoom"), libexec + QStringLiteral("/zoom")},
                                                                 {QStringLiteral("blaster"), lib + QStringLiteral("/blaster")}}));
    // Without the descriptions every program counts, by its file name.
    EXPECT_EQ(DbusSessionServices::screenSaverProgramsIn({lib}, dir.file(QStringLiteral("none"))).size(), 2);
}
