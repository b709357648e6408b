/*
 * Holds the fixed tables the shell builds its panel from: the page categories, the tool windows
 * and the windows opened from pages. Each category and tool entry pairs a panel id with a skin
 * button, a label and a factory function, and each page-window entry pairs a page-window kind with
 * a factory and a flag. The three accessors hand the tables out as read-only spans over static
 * storage, so callers go through them in declaration order without copying.
 */
#include "app/ShellTables.h"

#include "alarms/AlarmWindows.h"
#include "app/CMarrowbyDlg.h"
#include "calc/CalcWindows.h"
#include "calendar/CalendarWindows.h"
#include "diary/DiaryWindows.h"
#include "games/gobang/GobangWindows.h"
#include "games/sameball/SameBallWindows.h"
#include "games/tetris/TetrisWindows.h"
#include "games/winlinez/WinlinezWindows.h"
#include "mail/MailWindows.h"
#include "panels/PanelPages.h"
#include "player/PlayerWindows.h"
#include "systools/SysToolWindows.h"

#include <vector>

namespace ShellTables {
namespace {

using Panel = CMarrowbyDlg;

// Entry order is the order callers see the categories in; the static_assert below ties their count
// to Panel::Game.
const Category kCategories[] = {
    {Panel::IdWork, Skin::WorkButton, u"Diary", makeWorkPage},
    {Panel::IdAlarm, Skin::AlarmButton, u"Alarm", makeAlarmPage},
    {Panel::IdFavorite, Skin::FavoriteButton, u"Favorite", makeFavoritePage},
    {Panel::IdSysTool, Skin::SysToolButton, u"System Tool", makeSysToolPage},
    {Panel::IdBoot, Skin::BootButton, u"Boot custom program at startup", makeBootPage},
    {Panel::IdPlayer, Skin::PlayerButton, u"Player", makePlayerPage},
    {Panel::IdGame, Skin::GameButton, u"Game", makeGamePage},
};
// Adding or removing a category without moving Panel::Game fails the build.
static_assert(std::size(kCategories) == Panel::Game);

// Same shape as the categories, each with a window factory in place of a page factory.
const Tool kTools[] = {
    {Panel::IdMetrology, Skin::MetrologyButton, u"Metrology", makeMetrologyWindow},
    {Panel::IdCalculator, Skin::CalculatorButton, u"Calculator", makeCalculatorWindow},
    {Panel::IdMail, Skin::MailButton, u"Mail", makeMailWindow}, // opened through the Mail menu
    {Panel::IdCalendar, Skin::CalendarButton, u"Calendar", makeCalendarWindow},
    {Panel::IdShortcutKey, Skin::ShortcutKeyButton, u"Shortcut Key", makeShortcutKeyWindow},
};

// The Game page's four games and the Work page's diary, one line each as they come:
const std::vector<PageWindowEntry> kPageWindows = {
    {PageWindow::SameGame, makeSameBallWindow, false},
    {PageWindow::Gobang, makeGobangWindow, false},
    {PageWindow::Winlinez, makeWinlinezWindow, false},
    {PageWindow::Diary, makeDiaryWindow, false},
    {PageWindow::Tetris, makeTetrisWindow, true},
};

} // namespace

// The spans refer to static arrays, so they stay valid for the life of the program.
std::span<const Category> categories() { return kCategories; }
std::span<const Tool> tools() { return kTools; }
std::span<const PageWindowEntry> pageWindows() { return kPageWindows; }

} // namespace ShellTables
