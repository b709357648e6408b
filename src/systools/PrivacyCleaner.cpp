/*
 * Keeps the table of the seventeen privacy cleaners and runs one of them by number.
 * buildCleaners() builds the table once, and cleaners() caches it. Each cleaner is an ordered list
 * of Steps made by the key(), value(), wipe() and entries() helpers. run() reads the running
 * programs once, then goes through the steps in order. It skips any step whose browser is running
 * and hands every other step to runStep(). runStep() dispatches on the step kind: registry
 * deletions are counted directly, while folder steps are expanded to real paths and given to
 * FolderWipe, whose counts are added into one shared Report.
 */
#include "systools/PrivacyCleaner.h"

#include "platform/Platform.h"
#include "systools/FolderWipe.h"

#include <pwd.h>
#include <unistd.h>

namespace {

using Step = PrivacyCleaner::Step;
using Kind = PrivacyCleaner::Step::Kind;
using Browser = PrivacyCleaner::Browser;
using Folder = Files::Folder;

// Both prefixes end in a backslash, so a relative key path appended to one forms a full key path.
const QString HKCU = QStringLiteral("HKEY_CURRENT_USER\\");
const QString HKLM = QStringLiteral("HKEY_LOCAL_MACHINE\\");
// Shared prefix of the search-bar MRU keys used by cleaners 13 and 14; its trailing backslash lets
// the subkey name be appended directly.
const QString SearchBar = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Explorer Bars\\{C4EE31F3-4768-11D2-BE5C-00A0C9A83DA1}\\");
// Protected-storage keys are assembled in runStep as prefix + this + user part +
// ProtectedStorageData; the user part is the SID under HKCU and the login name under HKLM.
const QString ProtectedStorageKey = QStringLiteral("Software\\Microsoft\\Protected Storage System Provider\\");
const QString ProtectedStorageData = QStringLiteral("\\Data\\e161255a-37c3-11d2-bcaa-00c04fd929db");

// A DeleteKey step sets only kind and key; every other field keeps the defaults from the Step
// declaration.
Step key(const QString& path) { return {Kind::DeleteKey, path, {}}; }
Step value(const QString& path, const QString& name) { return {Kind::DeleteValue, path, name}; }

// keepDesktopIni defaults to true; only cleaner 8 (the temporary folder) passes false. Both flags
// go unchanged into FolderWipe's options in runStep.
Step wipe(Folder base, const QString& path, Browser browser, bool keepDesktopIni = true, bool wipeIndex = false)
{
    Step s{Kind::WipeFolder, {}, {}};
    s.base = base;
    s.path = path;
    s.browser = browser;
    s.keepDesktopIni = keepDesktopIni;
    s.wipeIndex = wipeIndex;
    return s;
}

// keepDesktopIni is not set here, so RemoveEntries steps always carry the default true.
Step entries(Folder base, const QString& path, const QStringList& names, Browser browser, bool wipeIndex = false)
{
    Step s{Kind::RemoveEntries, {}, {}};
    s.base = base;
    s.path = path;
    s.names = names;
    s.browser = browser;
    s.wipeIndex = wipeIndex;
    return s;
}

// An SQLite database and its journals.
QStringList database(const QString& name)
{
    // database("Cookies") gives Cookies, Cookies-journal, Cookies-wal and Cookies-shm, so each
    // database is removed along with its side files.
    return {name, name + QStringLiteral("-journal"), name + QStringLiteral("-wal"), name + QStringLiteral("-shm")};
}

// Numbers run 1..17 in table order. cleaner() finds entries by number, and SysToolList shows their
// captions in this same order.
QList<PrivacyCleaner::Cleaner> buildCleaners()
{
    // Produces 27 DeleteValue steps: Machine, Service and TermType for n = 1..8 (for example
    // Machine2, Service2, TermType2), then the three Last* values.
    const QString telnet = HKCU + QStringLiteral("Software\\Microsoft\\Telnet");
    QList<Step> telnetSteps;
    for (int n = 1; n <= 8; ++n)
        for (const char16_t* name : {u"Machine%1", u"Service%1", u"TermType%1"})
            telnetSteps.append(value(telnet, QString::fromUtf16(name).arg(n)));
    for (const char16_t* name : {u"LastMachine", u"LastService", u"LastTermType"})
        telnetSteps.append(value(telnet, QString::fromUtf16(name)));

    // The browsers' profile folders: Firefox keeps its profiles in ~/.mozilla/firefox and
    // their caches in ~/.cache/mozilla/firefox; Chromium and Chrome keep theirs in
    // ~/.config/<browser>/<profile> and ~/.cache/<browser>/<profile>.
    const QString firefox = QStringLiteral(".mozilla/firefox/*");
    // These paths are relative to Folder::Config for cookies and history, and to Folder::Cache for
    // caches. Their "*" is expanded by expand() to every profile folder.
    const QString chromium = QStringLiteral("chromium/*");
    const QString chrome = QStringLiteral("google-chrome/*");
    const QStringList chromeCookies = database(QStringLiteral("Cookies"));
    // Four databases of four files each, so 16 names in total.
    QStringList chromeHistory = database(QStringLiteral("History"));
    chromeHistory += database(QStringLiteral("Visited Links"));
    chromeHistory += database(QStringLiteral("Top Sites"));
    chromeHistory += database(QStringLiteral("Shortcuts"));

    // The Cookie cleaner looks for the cookie files both directly in each Chromium/Chrome profile
    // and in its Network subfolder. Cleaner 15 has no steps, so running it counts nothing and
    // reports success.
    return {
        {1, QStringLiteral("Empty internet cache"),
         {wipe(Folder::Cache, QStringLiteral("mozilla/firefox/*/cache2"), Browser::Firefox),
          wipe(Folder::Cache, chromium + QStringLiteral("/Cache"), Browser::Chromium),
          wipe(Folder::Cache, chromium + QStringLiteral("/Code Cache"), Browser::Chromium),
          wipe(Folder::Cache, chrome + QStringLiteral("/Cache"), Browser::Chrome),
          wipe(Folder::Cache, chrome + QStringLiteral("/Code Cache"), Browser::Chrome)},
         QStringLiteral("the web caches of Firefox (~/.cache/mozilla/firefox/PROFILE/cache2), Chromium and Google Chrome "
                        "(~/.cache/chromium/PROFILE/Cache and Code Cache, the same under google-chrome)")},
        {2, QStringLiteral("Empty Cookie"),
         {entries(Folder::Home, firefox, database(QStringLiteral("cookies.sqlite")), Browser::Firefox),
          entries(Folder::Config, chromium, chromeCookies, Browser::Chromium),
          entries(Folder::Config, chromium + QStringLiteral("/Network"), chromeCookies, Browser::Chromium),
          entries(Folder::Config, chrome, chromeCookies, Browser::Chrome),
          entries(Folder::Config, chrome + QStringLiteral("/Network"), chromeCookies, Browser::Chrome)},
         QStringLiteral("the cookies of Firefox (cookies.sqlite in each profile), Chromium and Google Chrome "
                        "(Cookies in each profile of ~/.config/chromium and ~/.config/google-chrome)")},
        {3, QStringLiteral("Empty Internet Explorer URLs"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\Internet Explorer\\TypedURLs"))},
         QStringLiteral("only Quillora's own registry key of typed addresses")},
        {4, QStringLiteral("Empty Protected Storage System Provider"),
         {Step{Kind::ProtectedStorage, {}, {}}},
         QStringLiteral("only Quillora's own registry keys of stored form data (the browsers' saved passwords are "
                        "left alone)")},
        {5, QStringLiteral("Empty Internet Explorer IntelliForms"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\Internet Explorer\\IntelliForms")),
          entries(Folder::Home, firefox, database(QStringLiteral("formhistory.sqlite")), Browser::Firefox)},
         QStringLiteral("the form history of Firefox (formhistory.sqlite in each profile)")},
        {6, QStringLiteral("Empty Favorites"),
         {entries(Folder::Config, QStringLiteral("gtk-3.0"), {QStringLiteral("bookmarks")}, Browser::None)},
         QStringLiteral("the desktop's bookmarked places (~/.config/gtk-3.0/bookmarks); the browsers' bookmarks "
                        "are left alone")},
        {7, QStringLiteral("Empty RAS autodial addresses"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\RAS Autodial\\Addresses"))},
         QStringLiteral("only Quillora's own registry key")},
        {8, QStringLiteral("Empty the directory designated for temporary files"),
         {wipe(Folder::Temp, {}, Browser::None, false)},
         QStringLiteral("your own files in the temporary folder ($TMPDIR, else /tmp); in a shared folder such as /tmp "
                        "only your own regular files and the folders that end up empty, never files in use, lock "
                        "files, sockets or other users' files")},
        {9, QStringLiteral("Empty recycle bin"),
         {Step{Kind::EmptyTrash, {}, {}}},
         QStringLiteral("the trash: ~/.local/share/Trash and the trash folders of every mounted volume")},
        {10, QStringLiteral("Empty Run MRU"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU"))},
         QStringLiteral("only Quillora's own registry key")},
        {11, QStringLiteral("Empty recent docs"),
         {entries(Folder::Data, {}, {QStringLiteral("recently-used.xbel")}, Browser::None),
          entries(Folder::Home, {}, {QStringLiteral(".recently-used.xbel")}, Browser::None),
          key(HKCU + QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs"))},
         QStringLiteral("the desktop's list of recently used documents (~/.local/share/recently-used.xbel)")},
        {12, QStringLiteral("Empty win logon"),
         {value(HKCU + QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("DefaultUserName")),
          value(HKCU + QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"), QStringLiteral("AltDefaultUserName")),
          value(HKLM + QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Winlogon"), QStringLiteral("DefaultUserName"))},
         QStringLiteral("only Quillora's own registry values")},
        {13, QStringLiteral("Empty Doc Find-Spec-MRU"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Doc Find Spec MRU")),
          key(HKCU + SearchBar + QStringLiteral("ContainingTextMRU")),
          key(HKCU + SearchBar + QStringLiteral("FilesNamedMRU"))},
         QStringLiteral("only Quillora's own registry keys")},
        {14, QStringLiteral("Empty Find-Computer-MRU"),
         {key(HKCU + QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FindComputerMRU")),
          key(HKCU + SearchBar + QStringLiteral("ComputerNameMRU"))},
         QStringLiteral("only Quillora's own registry keys")},
        {15, QStringLiteral("Empty net hood"),
         {},
         QStringLiteral("nothing: this desktop keeps no folder of network places")},
        {16, QStringLiteral("Empty the telnet of the last machine and service"),
         telnetSteps,
         QStringLiteral("only Quillora's own registry values")},
        {17, QStringLiteral("Empty Url history"),
         {entries(Folder::Config, chromium, chromeHistory, Browser::Chromium, true),
          entries(Folder::Config, chrome, chromeHistory, Browser::Chrome, true)},
         QStringLiteral("the browsing history of Chromium and Google Chrome (History, Visited Links, Top Sites and "
                        "Shortcuts in each profile); Firefox keeps its history and bookmarks in one file, which is "
                        "left alone")},
    };
}

} // namespace

// Built on the first call through a function-local static, then returned unchanged. Pointers
// handed out by cleaner() therefore stay valid for the rest of the program.
const QList<PrivacyCleaner::Cleaner>& PrivacyCleaner::cleaners()
{
    static const QList<Cleaner> all = buildCleaners();
    return all;
}

// Linear search by number; any number not in the table, such as 0 or 18, gives nullptr.
const PrivacyCleaner::Cleaner* PrivacyCleaner::cleaner(int number)
{
    for (const Cleaner& c : cleaners())
        if (c.number == number)
            return &c;
    return nullptr;
}

// Browser::None gives an empty name.
QString PrivacyCleaner::browserName(Browser browser)
{
    switch (browser) {
    case Browser::Firefox: return QStringLiteral("Firefox");
    case Browser::Chromium: return QStringLiteral("Chromium");
    case Browser::Chrome: return QStringLiteral("Google Chrome");
    case Browser::None: break;
    }
    return {};
}

// Each name is compared exactly against the session's running-program list in run(); None gives an
// empty list, which never matches.
QStringList PrivacyCleaner::browserPrograms(Browser browser)
{
    switch (browser) {
    case Browser::Firefox: return {QStringLiteral("firefox"), QStringLiteral("firefox-esr"), QStringLiteral("firefox-bin")};
    // Process names are cut to 15 characters ("chromium-browse").
    case Browser::Chromium: return {QStringLiteral("chromium"), QStringLiteral("chromium-browser"), QStringLiteral("chromium-browse")};
    case Browser::Chrome: return {QStringLiteral("chrome"), QStringLiteral("google-chrome")};
    case Browser::None: break;
    }
    return {};
}

// For example, uid 1000 gives "S-1-22-1-1000".
QString PrivacyCleaner::userSid(uint uid)
{
    return QStringLiteral("S-1-22-1-%1").arg(uid);
}

// Only failures and running browsers are reported; removed and leftAlone never appear. Example:
// runningBrowsers {"Firefox"} with failed 3 gives the Firefox line, then "3 items could not be
// removed.".
QString PrivacyCleaner::Report::message() const
{
    if (failed == 0 && runningBrowsers.isEmpty())
        return QStringLiteral("The action is competed.");
    QStringList lines;
    for (const QString& browser : runningBrowsers)
        lines.append(QStringLiteral("%1 is running, so its files were left alone. Close it and try again.").arg(browser));
    if (failed == 1)
        lines.append(QStringLiteral("1 item could not be removed."));
    else if (failed > 1)
        lines.append(QStringLiteral("%1 items could not be removed.").arg(failed));
    return lines.join(u'\n');
}

// An unknown number returns an all-zero Report, whose message() is the success text.
PrivacyCleaner::Report PrivacyCleaner::run(int number)
{
    Report report;
    const Cleaner* c = cleaner(number);
    if (!c)
        return report;
    // Read once before any step runs, so a browser started during the run is not noticed.
    const QStringList running = m_platform.session->runningPrograms();
    for (const Step& step : c->steps) {
        // A matching program name makes the step be skipped without being counted. The browser's
        // display name is recorded only once, even when several of its steps are skipped, as with
        // the two Chromium steps of cleaner 2.
        if (step.browser != Browser::None) {
            bool runs = false;
            for (const QString& program : browserPrograms(step.browser))
                runs = runs || running.contains(program);
            if (runs) {
                const QString name = browserName(step.browser);
                if (!report.runningBrowsers.contains(name))
                    report.runningBrowsers.append(name);
                continue;
            }
        }
        runStep(step, report);
    }
    return report;
}

QStringList PrivacyCleaner::expand(const Step& step) const
{
    const QString base = m_platform.files->folder(step.base);
    // An unresolved base folder yields no paths, so the step does nothing and counts nothing.
    if (base.isEmpty())
        return {};
    QStringList found{base};
    // SkipEmptyParts makes an empty path return just the base folder.
    for (const QString& part : step.path.split(u'/', Qt::SkipEmptyParts)) {
        QStringList next;
        for (const QString& folder : std::as_const(found)) {
            if (part == u"*") {
                for (const QString& sub : FolderWipe::subfolders(folder))
                    next.append(folder + u'/' + sub);
            } else {
                next.append(folder + u'/' + part);
            }
        }
        found = next;
    }
    return found;
}

void PrivacyCleaner::runStep(const Step& step, Report& report)
{
    Registry& registry = *m_platform.registry;
    // Adds one FolderWipe result into the shared report.
    auto add = [&report](const FolderWipe::Result& r) {
        report.removed += r.removed;
        report.failed += r.failed;
        report.leftAlone += r.leftAlone;
    };
    auto deleteKey = [&](const QString& path) {
        // A missing key is nothing to do; one that stays is a failure.
        if (!registry.keyExists(path))
            return;
        if (registry.deleteKey(path))
            ++report.removed;
        else
            ++report.failed;
    };

    switch (step.kind) {
    case Kind::DeleteKey:
        deleteKey(step.key);
        break;
    case Kind::DeleteValue:
        // A value that is absent is skipped rather than counted as a failure.
        if (registry.hasValue(step.key, step.value)) {
            if (registry.removeValue(step.key, step.value))
                ++report.removed;
            else
                ++report.failed;
        }
        break;
    case Kind::ProtectedStorage: {
        // The access-list changes guard the key on the system; the emulated registry has
        // none, so the data key and everything below it simply go.
        deleteKey(HKCU + ProtectedStorageKey + userSid(::getuid()) + ProtectedStorageData);
        // getpwuid can return null, so the USER environment variable is the fallback. If both are
        // empty, the HKLM key is not touched.
        const struct passwd* pw = ::getpwuid(::getuid());
        const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : qEnvironmentVariable("USER");
        if (!user.isEmpty())
            deleteKey(HKLM + ProtectedStorageKey + user + ProtectedStorageData);
        break;
    }
    // A fresh FolderWipe is made for each expanded folder with the step's two flags, and all
    // results are summed through add().
    case Kind::WipeFolder:
        for (const QString& folder : expand(step)) {
            FolderWipe wiper({step.keepDesktopIni, step.wipeIndex});
            add(wiper.wipe(folder));
        }
        break;
    case Kind::RemoveEntries:
        for (const QString& folder : expand(step)) {
            FolderWipe wiper({step.keepDesktopIni, step.wipeIndex});
            add(wiper.removeEntries(folder, step.names));
        }
        break;
    // For each trash folder, the contents of files and info are wiped with keepDesktopIni off. The
    // directorysizes entry at the trash root is then removed.
    case Kind::EmptyTrash:
        for (const QString& trash : m_platform.files->trashFolders()) {
            FolderWipe wiper({false, false});
            add(wiper.wipe(trash + QStringLiteral("/files")));
            add(wiper.wipe(trash + QStringLiteral("/info")));
            add(wiper.removeEntries(trash, {QStringLiteral("directorysizes")}));
        }
        break;
    }
}
