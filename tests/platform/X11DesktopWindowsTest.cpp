// Other programs' windows and the mouse buttons on a real X desktop (Xvfb + openbox +
// trayer), with xterm windows.
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/linux/X11Desktop.h"
#include "support/ChildProcess.h"
#include "support/DesktopTools.h"
#include "support/TestWait.h"
#include "support/XDisplayFixture.h"

namespace {

// xdotool prints window ids in decimal; toULongLong gives 0 for text it cannot parse.
Desktop::WindowId idOf(const QString& xdotoolId)
{
    return Desktop::WindowId(xdotoolId.toULongLong());
}

QRect frameOf(const X11Desktop& desktop, const QString& id)
{
    return desktop.windowPlacement(idOf(id)).frame;
}

} // namespace

TEST(X11DesktopWindows, ListsOtherProgramsWindowsWithTitleClassAndType)
{
    ChildProcess term;
    // startXterm yields the xterm's xdotool window id, or an empty string when none appeared.
    const QString id = startXterm(term, QStringLiteral("Sample one"));
    ASSERT_FALSE(id.isEmpty());
    QWidget own;
    own.setWindowTitle(QStringLiteral("Own window"));
    own.show();
    // Waits until the program's own window is mapped, so its absence from the list below is not
    // just a matter of timing.
    ASSERT_TRUE(waitUntil([&] { return !visibleWindowsTitled(QStringLiteral("Own window")).isEmpty(); }, 5000));

    X11Desktop desktop;
    const QList<Desktop::WindowId> windows = desktop.visibleWindows();
    EXPECT_TRUE(windows.contains(idOf(id)));
    // The program's own windows are not other programs' windows.
    EXPECT_FALSE(windows.contains(Desktop::WindowId(own.winId())));
    EXPECT_EQ(desktop.windowTitle(idOf(id)), QStringLiteral("Sample one"));
    EXPECT_EQ(desktop.windowClass(idOf(id)), QStringLiteral("XTerm"));
    EXPECT_EQ(desktop.windowType(idOf(id)), Desktop::WindowType::Normal);
    EXPECT_TRUE(desktop.isWindowVisible(idOf(id)));

    // trayer is the task bar.
    int taskBars = 0;
    // Counts the windows reported as the task bar; exactly one, trayer, is expected.
    for (Desktop::WindowId w : windows)
        if (desktop.windowType(w) == Desktop::WindowType::TaskBar)
            ++taskBars;
    EXPECT_EQ(taskBars, 1);

    // A window that went reads as nothing.
    term.stop();
    // Waits until the window has left the list once its process has stopped.
    ASSERT_TRUE(waitUntil([&] { return !desktop.visibleWindows().contains(idOf(id)); }, 5000));
    EXPECT_FALSE(desktop.isWindowVisible(idOf(id)));
    EXPECT_TRUE(desktop.windowTitle(idOf(id)).isEmpty());
    EXPECT_TRUE(desktop.windowPlacement(idOf(id)).isNull());
    // Hiding or showing a window that no longer exists must return without effect; the test only
    // requires that these calls come back.
    desktop.hideWindow(idOf(id));
    desktop.showWindow(idOf(id));
}

TEST(X11DesktopWindows, HiddenWindowLeavesTheListAndComesBackAtItsPlace)
{
    ChildProcess term;
    const QString id = startXterm(term, QStringLiteral("Sample two"), QPoint(300, 200));
    ASSERT_FALSE(id.isEmpty());
    X11Desktop desktop;
    // The window manager places the window asynchronously, so the frame is read only once it sits
    // at the requested spot.
    ASSERT_TRUE(waitUntil([&] { return frameOf(desktop, id).topLeft() == QPoint(300, 200); }, 5000)) << frameOf(desktop, id).x();
    const QRect frame = frameOf(desktop, id);

    desktop.hideWindow(idOf(id));
    EXPECT_TRUE(waitUntil([&] { return !desktop.visibleWindows().contains(idOf(id)); }, 5000));
    EXPECT_FALSE(desktop.isWindowVisible(idOf(id)));
    // Hiding unmaps the window on the server, not just in the desktop's own list.
    EXPECT_FALSE(isMapped(id));
    EXPECT_TRUE(visibleWindowsTitled(QStringLiteral("Sample two")).isEmpty());

    desktop.showWindow(idOf(id));
    // Checked right after showWindow without waiting, so the desktop lists the window again at
    // once.
    EXPECT_TRUE(desktop.visibleWindows().contains(idOf(id)));
    // The frame must come back exactly where it was before hiding.
    EXPECT_TRUE(waitUntil([&] { return frameOf(desktop, id) == frame; }, 5000)) << frameOf(desktop, id).x() << "," << frameOf(desktop, id).y();
    EXPECT_TRUE(isMapped(id));
}

TEST(X11DesktopWindows, PlacementMovesTheFrameAndKeepsTheState)
{
    ChildProcess term;
    const QString id = startXterm(term, QStringLiteral("Sample three"), QPoint(50, 60));
    ASSERT_FALSE(id.isEmpty());
    X11Desktop desktop;
    ASSERT_TRUE(waitUntil([&] { return frameOf(desktop, id).topLeft() == QPoint(50, 60); }, 5000));
    Desktop::WindowPlacement p = desktop.windowPlacement(idOf(id));
    EXPECT_EQ(p.state, Desktop::WindowPlacement::Normal);

    // xterm sizes itself in whole character cells: a size of whole cells is kept exactly.
    const int cell = (p.frame.width() - 2 * 2) / 40;
    // Moves the frame to (400, 300) and widens it by five cells.
    p.frame.moveTopLeft(QPoint(400, 300));
    p.frame.setWidth(p.frame.width() + 5 * cell);
    desktop.setWindowPlacement(idOf(id), p);
    EXPECT_TRUE(waitUntil([&] { return frameOf(desktop, id).topLeft() == p.frame.topLeft(); }, 5000)) << frameOf(desktop, id).x();
    // Allows less than one cell of difference, since xterm rounds its size to whole cells.
    EXPECT_TRUE(waitUntil([&] { return qAbs(frameOf(desktop, id).width() - p.frame.width()) < cell; }, 5000)) << frameOf(desktop, id).width();
    // Re-reads the placement, so later comparisons use the size xterm actually settled on.
    p = desktop.windowPlacement(idOf(id));

    // Minimised: still one of the visible windows; hidden and shown, it comes back restored.
    ASSERT_TRUE(xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), id}));
    // (openbox moves the frame while it animates the minimising: wait until it is back)
    EXPECT_TRUE(waitUntil([&] { return desktop.windowPlacement(idOf(id)) == Desktop::WindowPlacement{p.frame, Desktop::WindowPlacement::Minimized}; }, 5000));
    // A minimised window still counts as visible and stays in the list.
    EXPECT_TRUE(desktop.isWindowVisible(idOf(id)));
    EXPECT_TRUE(desktop.visibleWindows().contains(idOf(id)));
    // Hiding a minimised window and then showing it must bring it back in the Normal state at its
    // saved frame.
    desktop.hideWindow(idOf(id));
    EXPECT_TRUE(waitUntil([&] { return !desktop.visibleWindows().contains(idOf(id)); }, 5000));
    desktop.showWindow(idOf(id));
    EXPECT_TRUE(waitUntil([&] { return isMapped(id) && desktop.windowPlacement(idOf(id)).state == Desktop::WindowPlacement::Normal; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return frameOf(desktop, id) == p.frame; }, 5000)) << frameOf(desktop, id).x();
}

TEST(X11DesktopWindows, WindowsHiddenAreShownWhenTheDesktopGoes)
{
    ChildProcess a, b;
    const QString ida = startXterm(a, QStringLiteral("Sample four"), QPoint(100, 100));
    const QString idb = startXterm(b, QStringLiteral("Sample five"), QPoint(500, 300));
    ASSERT_FALSE(ida.isEmpty());
    ASSERT_FALSE(idb.isEmpty());
    QRect frameB;
    {
        X11Desktop desktop;
        ASSERT_TRUE(waitUntil([&] { return frameOf(desktop, idb).topLeft() == QPoint(500, 300); }, 5000));
        frameB = frameOf(desktop, idb);
        // Both windows are hidden; the first one is then shown and hidden again, so a second hide
        // of the same window must still leave it restored when the desktop goes.
        desktop.hideWindow(idOf(ida));
        desktop.hideWindow(idOf(idb));
        ASSERT_TRUE(waitUntil([&] { return !isMapped(ida) && !isMapped(idb); }, 5000));
        desktop.showWindow(idOf(ida));
        ASSERT_TRUE(waitUntil([&] { return isMapped(ida); }, 5000));
        desktop.hideWindow(idOf(ida));
        ASSERT_TRUE(waitUntil([&] { return !isMapped(ida); }, 5000));
    }
    // Once the desktop object is destroyed, both windows must be mapped again.
    EXPECT_TRUE(waitUntil([&] { return isMapped(ida) && isMapped(idb); }, 5000));
    X11Desktop later;
    // A fresh desktop object sees the second window back at its frame from before the hide.
    EXPECT_TRUE(waitUntil([&] { return frameOf(later, idb) == frameB; }, 5000));
}

TEST(X11DesktopWindows, ReportsMouseButtonsWhileWatching)
{
    X11Desktop desktop;
    QList<QPair<int, bool>> buttons;
    QObject::connect(&desktop, &Desktop::mouseButton, &desktop, [&](int b, bool down) { buttons.append({b, down}); });
    // Watching must be switched on before buttons are reported.
    ASSERT_TRUE(desktop.watchMouseButtons(true));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("500")}));
    // Buttons 1 and 3 are pressed nested and released in reverse order, so the expected list also
    // checks event order.
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("3")}));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("3")}));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // Waits for at least four events, then checks for exactly four; a surplus event fails the
    // comparison.
    ASSERT_TRUE(waitUntil([&] { return buttons.size() >= 4; }, 5000)) << buttons.size();
    EXPECT_EQ(buttons, (QList<QPair<int, bool>>{{1, true}, {3, true}, {3, false}, {1, false}}));

    // Once watching is off, the click below must produce nothing.
    ASSERT_TRUE(desktop.watchMouseButtons(false));
    buttons.clear();
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    // A hot key pressed afterwards is the marker that every earlier event was handled.
    QList<int> keys;
    QObject::connect(&desktop, &Desktop::hotKeyPressed, &desktop, [&](int id) { keys.append(id); });
    // Shift+F8, the same combination as in the hot-key test, is used only as an ordering marker.
    ASSERT_TRUE(desktop.registerHotKey(108, Desktop::Shift, 0x77));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift+F8")}));
    ASSERT_TRUE(waitUntil([&] { return !keys.isEmpty(); }, 5000));
    // The click was sent before the marker key, so it has been handled by now and must not have
    // been reported.
    EXPECT_TRUE(buttons.isEmpty());
}
