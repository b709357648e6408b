#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Files.h"

struct Platform;

// The seventeen privacy cleaners of the system tool list. Each empties keys and values of
// the emulated registry and, where this desktop keeps the same traces, their Linux
// counterparts: the browsers' caches, cookies, form and browsing history (Firefox, Chromium,
// Google Chrome), the recently-used list, the trash on every volume, the user's temporary
// files. The one table of what each cleaner does is cleanerSteps() (PrivacyCleaner.cpp); the
// help page lists the same counterparts.
class PrivacyCleaner
{
public:
    enum : int { FirstCleaner = 1, LastCleaner = 17 };

    // A browser whose files a step touches; its files stay while it runs.
    enum class Browser { None, Firefox, Chromium, Chrome };

    // One step of a cleaner.
    struct Step
    {
        enum class Kind {
            DeleteKey,        // `key` with all its subkeys
            DeleteValue,      // `value` under `key`
            ProtectedStorage, // the protected-storage keys of the current user
            WipeFolder,       // the contents of `path` under `base`
            RemoveEntries,    // the entries `names` of `path` under `base`
            EmptyTrash,       // every trash folder of the user
        };
        Kind kind;
        QString key;   // registry key path (HKEY_CURRENT_USER\... or HKEY_LOCAL_MACHINE\...)
        QString value; // registry value name
        Files::Folder base = Files::Folder::Home;
        QString path = {}; // below `base`, '/' separated; a "*" component stands for every subfolder
        QStringList names = {};
        Browser browser = Browser::None;
        bool keepDesktopIni = true;
        bool wipeIndex = false;
    };

    struct Cleaner
    {
        int number;          // 1..17
        QString caption;     // the list row's caption
        QList<Step> steps;
        QString onLinux;     // what it empties on this desktop, for the help page
    };

    // What one run did.
    struct Report
    {
        int removed = 0;
        int failed = 0;      // items that could not be removed
        int leftAlone = 0;   // kept for safety (other users' files, sockets, files in use, ...)
        QStringList runningBrowsers; // browsers whose files were left alone because they run
        // "The action is competed." when everything went; otherwise what did not.
        QString message() const;
    };

    explicit PrivacyCleaner(Platform& platform) : m_platform(platform) {}

    // Runs cleaner 1..17; other numbers do nothing.
    Report run(int number);

    static const QList<Cleaner>& cleaners();
    static const Cleaner* cleaner(int number);
    static QString browserName(Browser browser);
    // The process names under which a browser runs.
    static QStringList browserPrograms(Browser browser);
    // The text form of the user's security identifier: the Unix-user form S-1-22-1-<uid>.
    static QString userSid(uint uid);

private:
    void runStep(const Step& step, Report& report);
    // The folders `path` names under `base`, with each "*" expanded.
    QStringList expand(const Step& step) const;

    Platform& m_platform;
};
