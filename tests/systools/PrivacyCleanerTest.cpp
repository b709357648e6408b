/*
 * Checks the privacy cleaner against a fake platform and a temporary home: the folder cleaners on
 * a planted tree of awkward entries, the browser and desktop files they remove or keep, a running
 * browser being skipped, the registry keys and values they delete, the wording of the report, and
 * the help page listing every cleaner. Each cleaner is picked by its number through `run`, which
 * returns a `Report` whose `failed` count and `runningBrowsers` list feed `message()`. The
 * fixture's `SetUp` points the fake home at `home()` before any test plants files there.
 */
#include "systools/PrivacyCleaner.h"
#include "systools/SysToolList.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Folder = Files::Folder;

// Creates the parent folders first so callers can name deep paths. A failed `ASSERT_TRUE` here
// only returns from this helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes = "data")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Uses `lstat` so a symbolic link counts as present even when its target is not, and a link is
// never judged by what it points to.
bool exists(const QString& path)
{
    struct stat st{};
    return lstat(QFile::encodeName(path).constData(), &st) == 0;
}

class PrivacyCleanerTest : public ::testing::Test
{
protected:
    // The target file outside the home is what the planted links point at; `expectWiped` later
    // reads it back to prove that no link was followed.
    void SetUp() override
    {
        fake.files().setHome(home());
        writeFile(outside() + QStringLiteral("/target.txt"), "precious");
    }
    QString home() const { return m_dir.path() + QStringLiteral("home"); }
    // `outside()` is not below `home()`, so anything reached through the planted links lies beyond
    // the tree that is cleaned.
    QString outside() const { return m_dir.path() + QStringLiteral("outside"); }

    // The awkward tree in a folder a cleaner wipes.
    void plant(const QString& folder)
    {
        writeFile(folder + QStringLiteral("/desktop.ini"), "[.ShellClassInfo]");
        writeFile(folder + QStringLiteral("/index.dat"), QByteArray(200, 'i'));
        writeFile(folder + QStringLiteral("/ro.txt"));
        // A read-only file, which the cleaner must still remove.
        chmod(QFile::encodeName(folder + QStringLiteral("/ro.txt")).constData(), 0444);
        writeFile(folder + QStringLiteral("/n1/n2/deep.bin"));
        // A link to a file outside the home: the link must go while the target keeps its content.
        symlink(QFile::encodeName(outside() + QStringLiteral("/target.txt")).constData(),
                QFile::encodeName(folder + QStringLiteral("/out.lnk")).constData());
        // A link to a folder outside the home: removing it must not descend into that folder.
        symlink(QFile::encodeName(outside()).constData(), QFile::encodeName(folder + QStringLiteral("/dir.lnk")).constData());
        // A named pipe, which `expectWiped` expects to be left in place.
        mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600);
        writeFile(folder + QStringLiteral("/theirs"));
        // Changing the owner works only as root; for any other user the file keeps the tester as
        // owner, which is why `expectWiped` checks it only when the uid is 0.
        lchown(QFile::encodeName(folder + QStringLiteral("/theirs")).constData(), 65534, 65534);
    }
    // After a wipe: what had to go went, what had to stay stayed.
    void expectWiped(const QString& folder, bool keepDesktopIni)
    {
        // Browser cache cleaners keep `desktop.ini`, while the temp and trash cleaners remove it;
        // the case table sets which is expected.
        EXPECT_EQ(exists(folder + QStringLiteral("/desktop.ini")), keepDesktopIni) << folder.toStdString();
        // `/n1` being gone means the nested folders were removed with their content, down to
        // `n1/n2/deep.bin`.
        for (const char* gone : {"/index.dat", "/ro.txt", "/n1", "/out.lnk", "/dir.lnk"})
            EXPECT_FALSE(exists(folder + QString::fromLatin1(gone))) << folder.toStdString() << gone;
        EXPECT_TRUE(exists(folder + QStringLiteral("/fifo")));
        if (getuid() == 0) {
            EXPECT_TRUE(exists(folder + QStringLiteral("/theirs")));
        }
        // Reading the original bytes back shows that neither `out.lnk` nor `dir.lnk` was followed
        // into `outside()`.
        QFile target(outside() + QStringLiteral("/target.txt"));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), "precious");
    }

    FakePlatform fake;
    TempDir m_dir;
};

TEST_F(PrivacyCleanerTest, FolderCleanersWipeTheirPlacesSafely)
{
    // `cleaner` is the number passed to `run`; the three cleaner-1 rows are the caches of three
    // different browser profiles.
    struct Case
    {
        int cleaner;
        QString folder; // below the home
        bool keepsDesktopIni;
    };
    const Case cases[] = {
        {1, QStringLiteral(".cache/mozilla/firefox/abc.default-esr/cache2"), true},
        {1, QStringLiteral(".cache/chromium/Default/Cache"), true},
        {1, QStringLiteral(".cache/google-chrome/Profile 1/Code Cache"), true},
        {8, QStringLiteral("tmp"), false},
        {9, QStringLiteral(".local/share/Trash/files"), false},
        {9, QStringLiteral(".local/share/Trash/info"), false},
    };
    // The trash cleaner only reaches the trash folders the platform reports, so they must be set
    // before cleaner 9 runs.
    fake.files().setTrashFolders({home() + QStringLiteral("/.local/share/Trash")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const QString folder = home() + u'/' + c.folder;
        plant(folder);
        // A fresh cleaner for each case, so no state carries over from an earlier row.
        PrivacyCleaner cleaner(fake.platform());
        const PrivacyCleaner::Report report = cleaner.run(c.cleaner);
        expectWiped(folder, c.keepsDesktopIni);
        EXPECT_EQ(report.failed, 0);
        EXPECT_EQ(report.message(), QStringLiteral("The action is competed."));
    }
}

TEST_F(PrivacyCleanerTest, BrowserFilesOfEachProfileGoAndTheRestStays)
{
    // One profile folder each for Firefox, Chromium and Chrome; the cleaners must find files in
    // any profile name, including one with a space.
    const QString ff = home() + QStringLiteral("/.mozilla/firefox/abc.default-esr/");
    const QString cr = home() + QStringLiteral("/.config/chromium/Default/");
    const QString gc = home() + QStringLiteral("/.config/google-chrome/Profile 2/");
    for (const QString& f : {ff + QStringLiteral("cookies.sqlite"), ff + QStringLiteral("cookies.sqlite-wal"),
                             ff + QStringLiteral("formhistory.sqlite"), ff + QStringLiteral("places.sqlite"),
                             cr + QStringLiteral("Cookies"), cr + QStringLiteral("Network/Cookies"), cr + QStringLiteral("History"),
                             cr + QStringLiteral("Bookmarks"), gc + QStringLiteral("Visited Links"), gc + QStringLiteral("Login Data"),
                             home() + QStringLiteral("/.local/share/recently-used.xbel"),
                             home() + QStringLiteral("/.config/gtk-3.0/bookmarks")})
        writeFile(f);
    PrivacyCleaner cleaner(fake.platform());
    // The same cleaner object runs several cleaners in a row, and each run must report success on
    // its own.
    for (int n : {2, 5, 6, 11, 17})
        EXPECT_EQ(cleaner.run(n).message(), QStringLiteral("The action is competed.")) << n;
    for (const QString& gone : {ff + QStringLiteral("cookies.sqlite"), ff + QStringLiteral("cookies.sqlite-wal"),
                                ff + QStringLiteral("formhistory.sqlite"), cr + QStringLiteral("Cookies"),
                                cr + QStringLiteral("Network/Cookies"), cr + QStringLiteral("History"),
                                gc + QStringLiteral("Visited Links"), home() + QStringLiteral("/.local/share/recently-used.xbel"),
                                home() + QStringLiteral("/.config/gtk-3.0/bookmarks")})
        EXPECT_FALSE(exists(gone)) << gone.toStdString();
    // Files beside the cleaned ones (bookmarks, saved logins, the places database) must survive
    // every cleaner run above.
    for (const QString& stays : {ff + QStringLiteral("places.sqlite"), cr + QStringLiteral("Bookmarks"), gc + QStringLiteral("Login Data")})
        EXPECT_TRUE(exists(stays)) << stays.toStdString();
}

TEST_F(PrivacyCleanerTest, ARunningBrowserIsLeftAloneAndNamed)
{
    const QString ffCache = home() + QStringLiteral("/.cache/mozilla/firefox/p.default/cache2/entries/A1");
    const QString crCache = home() + QStringLiteral("/.cache/chromium/Default/Cache/data_1");
    writeFile(ffCache);
    writeFile(crCache);
    // With `firefox-esr` listed as running, cleaner 1 skips Firefox's cache but still wipes
    // Chromium's, and the report names the browser as "Firefox".
    fake.session().setRunningPrograms({QStringLiteral("bash"), QStringLiteral("firefox-esr")});
    const PrivacyCleaner::Report report = PrivacyCleaner(fake.platform()).run(1);
    EXPECT_TRUE(exists(ffCache));
    EXPECT_FALSE(exists(crCache));
    EXPECT_EQ(report.runningBrowsers, QStringList{QStringLiteral("Firefox")});
    EXPECT_EQ(report.message(), QStringLiteral("Firefox is running, so its files were left alone. Close it and try again."));
}

TEST_F(PrivacyCleanerTest, RegistryCleanersDeleteTheirKeysAndValuesOnly)
{
    const QString cu = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\");
    const QString lm = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\");
    const QString bar = cu + QStringLiteral("Internet Explorer\\Explorer Bars\\{C4EE31F3-4768-11D2-BE5C-00A0C9A83DA1}\\");
    // The protected storage key for cleaner 4 lies below the user's SID, which is derived from the
    // uid.
    const QString sid = PrivacyCleaner::userSid(getuid());
    struct Case
    {
        int cleaner;
        QStringList keysGone;             // keys (with a value and a subkey) that go
        QList<QPair<QString, QString>> valuesGone;
    };
    // Telnet history is 8 × 3 numbered values plus the three `Last` values, 27 in all; `Machine9`
    // is set below as a neighbour that must stay.
    QList<QPair<QString, QString>> telnet;
    for (int n = 1; n <= 8; ++n)
        for (const QString& v : {QStringLiteral("Machine%1"), QStringLiteral("Service%1"), QStringLiteral("TermType%1")})
            telnet.append({cu + QStringLiteral("Telnet"), v.arg(n)});
    for (const QString& v : {QStringLiteral("LastMachine"), QStringLiteral("LastService"), QStringLiteral("LastTermType")})
        telnet.append({cu + QStringLiteral("Telnet"), v});
    const Case cases[] = {
        {3, {cu + QStringLiteral("Internet Explorer\\TypedURLs")}, {}},
        {4, {cu + QStringLiteral("Protected Storage System Provider\\") + sid + QStringLiteral("\\Data\\e161255a-37c3-11d2-bcaa-00c04fd929db")}, {}},
        {5, {cu + QStringLiteral("Internet Explorer\\IntelliForms")}, {}},
        {7, {cu + QStringLiteral("RAS Autodial\\Addresses")}, {}},
        {10, {cu + QStringLiteral("Windows\\CurrentVersion\\Explorer\\RunMRU")}, {}},
        {11, {cu + QStringLiteral("Windows\\CurrentVersion\\Explorer\\RecentDocs")}, {}},
        {12, {}, {{cu + QStringLiteral("Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("DefaultUserName")},
                  {cu + QStringLiteral("Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("AltDefaultUserName")},
                  {lm + QStringLiteral("Windows\\CurrentVersion\\Winlogon"), QStringLiteral("DefaultUserName")}}},
        {13, {cu + QStringLiteral("Windows\\CurrentVersion\\Explorer\\Doc Find Spec MRU"), bar + QStringLiteral("ContainingTextMRU"),
              bar + QStringLiteral("FilesNamedMRU")}, {}},
        {14, {cu + QStringLiteral("Windows\\CurrentVersion\\Explorer\\FindComputerMRU"), bar + QStringLiteral("ComputerNameMRU")}, {}},
        {16, {}, telnet},
    };
    MemoryRegistry& reg = fake.registry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleaner);
        // Each key gets a value and a subkey, so the check at the end only passes if the whole
        // subtree is deleted.
        for (const QString& k : c.keysGone) {
            reg.writeString(k, QStringLiteral("a"), QStringLiteral("1"));
            reg.writeString(k + QStringLiteral("\\Sub"), QStringLiteral("b"), QStringLiteral("2"));
        }
        for (const auto& [k, v] : c.valuesGone)
            reg.writeString(k, v, QStringLiteral("x"));
        // Neighbours that stay: a sibling key and another value beside the deleted ones.
        reg.writeString(cu + QStringLiteral("Internet Explorer\\Main"), QStringLiteral("Start Page"), QStringLiteral("about:blank"));
        reg.writeString(cu + QStringLiteral("Telnet"), QStringLiteral("Machine9"), QStringLiteral("kept"));
        reg.writeString(cu + QStringLiteral("Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("Shell"), QStringLiteral("kept"));

        const PrivacyCleaner::Report report = PrivacyCleaner(fake.platform()).run(c.cleaner);
        EXPECT_EQ(report.message(), QStringLiteral("The action is competed."));
        for (const QString& k : c.keysGone)
            EXPECT_FALSE(reg.keyExists(k)) << k.toStdString();
        for (const auto& [k, v] : c.valuesGone)
            EXPECT_FALSE(reg.hasValue(k, v)) << v.toStdString();
        EXPECT_EQ(reg.readString(cu + QStringLiteral("Internet Explorer\\Main"), QStringLiteral("Start Page")), QStringLiteral("about:blank"));
        EXPECT_EQ(reg.readString(cu + QStringLiteral("Telnet"), QStringLiteral("Machine9")), QStringLiteral("kept"));
        EXPECT_EQ(reg.readString(cu + QStringLiteral("Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("Shell")), QStringLiteral("kept"));
    }
}

TEST_F(PrivacyCleanerTest, TheMessageSaysWhatCouldNotBeRemoved)
{
    const QString typed = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\TypedURLs");
    // Nothing to remove is success.
    EXPECT_EQ(PrivacyCleaner(fake.platform()).run(3).message(), QStringLiteral("The action is competed."));
    fake.registry().writeString(typed, QStringLiteral("url1"), QStringLiteral("http://a"));
    // With writes failing, the one key present cannot be deleted: `failed` is 1 and the message
    // uses the singular "item".
    fake.registry().setFailWrites(true);
    const PrivacyCleaner::Report report = PrivacyCleaner(fake.platform()).run(3);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(report.message(), QStringLiteral("1 item could not be removed."));
    // A report built by hand shows how `message()` joins its parts: the running-browser line
    // first, then the count line with the plural, separated by a newline.
    PrivacyCleaner::Report many;
    many.failed = 3;
    many.runningBrowsers = {QStringLiteral("Chromium")};
    EXPECT_EQ(many.message(), QStringLiteral("Chromium is running, so its files were left alone. Close it and try again.\n"
                                             "3 items could not be removed."));
}

TEST_F(PrivacyCleanerTest, TheHelpPageListsEveryCleanerAndItsCounterpart)
{
    // The page is read from the source tree named by `QUILLORA_SOURCE_DIR`, so this test needs
    // that variable set.
    QFile page(qEnvironmentVariable("QUILLORA_SOURCE_DIR") + QStringLiteral("/help/systool.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    // The page's text with tags dropped and white space folded.
    QString text = QString::fromUtf8(page.readAll());
    // Tags are dropped, `&amp;` is turned back into `&`, and white space is folded, so a caption
    // that wraps across lines in the HTML still matches.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text = text.simplified();
    // Guards the count, so a cleaner added or removed without updating the help page fails here.
    ASSERT_EQ(PrivacyCleaner::cleaners().size(), 17);
    for (const PrivacyCleaner::Cleaner& c : PrivacyCleaner::cleaners()) {
        EXPECT_TRUE(text.contains(c.caption)) << c.caption.toStdString();
        // `onLinux` is folded the same way as the page text before the search.
        EXPECT_TRUE(text.contains(c.onLinux.simplified())) << c.onLinux.toStdString();
    }
    // The system tool list's captions must appear on the same page too.
    for (const SysToolList::Entry& e : SysToolList::entries())
        EXPECT_TRUE(text.contains(e.caption)) << e.caption.toStdString();
}

} // namespace
