#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct Platform;

// The fixed list of the SysTool page: 29 tools in display order, each run by a double click.
namespace SysToolList {

// What a row does, chosen by its caption.
enum class Action {
    Open,        // open the row's file with its operation (the shell folders)
    DisplayMode, // the display-mode dialog
    ScreenSaver, // the screen-saver dialog
    AutoLogon,   // the auto-logon dialog
    Lock,        // lock the session
    CdDoor,      // open or close the CD door
    Magnifier,   // the screen magnifier
    PaintBrush,  // hide the task bar and show the desk paint brush
    Cleaner,     // one of the privacy cleaners
};

struct Entry
{
    QString caption;
    QString file;      // a shell target, or empty
    QString operation; // a shell verb, or empty
};

const QList<Entry>& entries();
// The list's rows: each caption after one space.
QStringList rowTexts();
// The action of a caption; a caption that names no action opens its file.
Action actionFor(const QString& caption);
// The cleaner (1..17) a caption runs, 0 for none.
int cleanerFor(const QString& caption);

} // namespace SysToolList

// The actions of the list that need no window: the shell folders, the lock, the CD door.
class SysToolActions
{
public:
    explicit SysToolActions(Platform& platform) : m_platform(platform) {}

    // Opens a row's file with its operation through the desktop; false when it cannot.
    bool open(const SysToolList::Entry& entry);
    bool lock();
    // Flips the process-wide door state (closed at start) and asks the drive to follow;
    // true when the door is open afterwards.
    bool toggleCdDoor();
    static bool cdDoorOpen();

private:
    Platform& m_platform;
};
