/*
 * Exercises the X11 desktop, the D-Bus session services, the launcher and the Linux platform
 * factory against a live X display that has a 1024x768 screen and a trayer task bar. Input is
 * driven from outside with xdotool. State is read back either through the class under test or
 * through raw xcb queries, so each check sees what the server holds. Most checks poll with
 * waitUntil, because the server handles events asynchronously. Tests that toggle NumLock/CapsLock,
 * the task bar or screen saver settings put them back before they finish.
 */
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <gtest/gtest.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include "support/ChildProcess.h"
#include "platform/linux/DbusSessionServices.h"
#include "platform/linux/DesktopLauncher.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/TempDir.h"
#include "support/TestWait.h"
#include "platform/linux/X11Desktop.h"
#include "support/XDisplayFixture.h"

namespace {

bool xdotool(const QStringList& args)
{
    // Succeeds only when the xdotool process reports success, so ASSERTs on it catch a missing
    // tool as well as a failed command.
    return runTool(QStringLiteral("xdotool"), args).ok();
}

// The lock modifiers now in effect (Lock, Mod2 = NumLock on the default keymap).
quint16 lockState()
{
    // A null display name connects to the display named by the DISPLAY environment variable.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    quint16 mask = 0;
    if (!xcb_connection_has_error(c)) {
        // Uses the root window of the first screen in the setup data.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        if (xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr)) {
            // Only the lock bits are kept: with NumLock and CapsLock both on, this yields
            // LOCK|MOD2 whatever Shift or Control are doing.
            mask = r->mask & (XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
            free(r);
        }
    }
    // xcb_connect returns a connection object even when connecting fails, so it is released on
    // both paths; a failed connection reports 0.
    xcb_disconnect(c);
    return mask;
}

} // namespace

TEST(X11Desktop, GeometryAndPointerComeFromTheDisplay)
{
    X11Desktop desktop;
    EXPECT_EQ(desktop.screenGeometry(), QRect(0, 0, 1024, 768));
    // trayer docks at the bottom and reserves its strip.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(desktop.workArea()));
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("321"), QStringLiteral("123")}));
    // Polled, not read once, because the move reaches the server asynchronously; the x coordinate
    // is printed when the wait times out.
    EXPECT_TRUE(waitUntil([&] { return desktop.cursorPos() == QPoint(321, 123); }, 3000)) << desktop.cursorPos().x();
}

TEST(X11Desktop, GrabbedHotKeyFiresWithAndWithoutNumLock)
{
    X11Desktop desktop;
    QList<int> fired;
    QObject::connect(&desktop, &Desktop::hotKeyPressed, &desktop, [&](int id) { fired.append(id); });
    // Id 107 is bound to Control+Alt+K; the ids are arbitrary and only come back through
    // hotKeyPressed.
    ASSERT_TRUE(desktop.registerHotKey(107, Desktop::Control | Desktop::Alt, 'K'));
    ASSERT_TRUE(desktop.registerHotKey(108, Desktop::Shift, 0x77)); // F8

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
    // Each press is awaited before the next one is sent, so the order in `fired` follows the order
    // of the presses.
    ASSERT_TRUE(waitUntil([&] { return fired.size() == 1; }, 5000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift+F8")}));
    ASSERT_TRUE(waitUntil([&] { return fired.size() == 2; }, 5000));
    EXPECT_EQ(fired, (QList<int>{107, 108}));

    // Other modifiers on the same key are not the hot key.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+k")}));
    // With NumLock (and CapsLock) on, the grab still matches.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}));
    // Waits for both locks to be on, so the next press really carries the extra lock modifiers
    // that the grab has to ignore.
    ASSERT_TRUE(waitUntil([] { return lockState() == (XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
    ASSERT_TRUE(waitUntil([&] { return fired.size() == 3; }, 5000));
    EXPECT_EQ(fired, (QList<int>{107, 108, 107}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}));
    // Turns both locks off again, so later key presses and tests start without lock modifiers.
    ASSERT_TRUE(waitUntil([] { return lockState() == 0; }, 3000));

    // Unregistered keys are released: another client can take them now.
    desktop.unregisterHotKey(107);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift+F8")}));
    // The shift+F8 press is awaited as a marker: once it arrives, the earlier ctrl+alt+k has been
    // handled, and it must not have added 107.
    ASSERT_TRUE(waitUntil([&] { return fired.size() == 4; }, 5000));
    EXPECT_EQ(fired, (QList<int>{107, 108, 107, 108}));
}

TEST(X11Desktop, KeyZeroUnmappableAndTakenKeysRegisterNothing)
{
    X11Desktop desktop;
    // Virtual key 0 is refused before any grab is tried.
    EXPECT_FALSE(desktop.registerHotKey(107, Desktop::Control, 0));
    EXPECT_FALSE(desktop.registerHotKey(107, Desktop::Control, 0x07)); // no such virtual key
    EXPECT_FALSE(desktop.registerHotKey(107, Desktop::Control, 0xE5)); // IME process key: no keysym
    // A key held by another X client gives BadAccess: refused, quietly.
    ChildProcess holder;
    // Holds the helper script and its output files; the directory goes away with the test.
    TempDir dir;
    const QString script = dir.file(QStringLiteral("hold.py"));
    // The script grabs 'j' with Control+Alt on the root window of the same display, then syncs so
    // the grab is in place on the server before it prints "held".
    dir.write(QStringLiteral("hold.py"),
              "import sys, ctypes\n"
              "x = ctypes.CDLL('libX11.so.6')\n"
              "x.XOpenDisplay.restype = ctypes.c_void_p\n"
              "x.XDefaultRootWindow.restype = ctypes.c_ulong\n"
              "x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]\n"
              "d = x.XOpenDisplay(None)\n"
              "root = x.XDefaultRootWindow(d)\n"
              "x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]\n"
              "code = x.XKeysymToKeycode(d, 0x6a)\n" // 'j'
              "x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int]\n"
              "x.XGrabKey(d, code, 4 | 8, root, 1, 1, 1)\n" // Control+Alt
              "x.XSync(ctypes.c_void_p(d), 0)\n"
              "print('held', flush=True)\n"
              "__import__('time').sleep(600)\n");
    const QString out = dir.file(QStringLiteral("hold.out"));
    // Runs the script under python3, with stdout in hold.out (watched for "held") and stderr in
    // hold.err (shown if the wait fails).
    ASSERT_TRUE(holder.start(QStringLiteral("/usr/bin/python3"), {script}, {}, out, dir.file(QStringLiteral("hold.err"))));
    ASSERT_TRUE(waitUntil([&] { return dir.read(QStringLiteral("hold.out")).contains("held"); }, 10000))
        << dir.read(QStringLiteral("hold.err")).constData();
    // The combination the other client holds is refused.
    EXPECT_FALSE(desktop.registerHotKey(107, Desktop::Control | Desktop::Alt, 'J'));
    // The same key with different modifiers still registers, so the refusal is per combination and
    // not per key.
    EXPECT_TRUE(desktop.registerHotKey(107, Desktop::Control | Desktop::Shift, 'J'));
    // Stopping the holder closes its X connection, which releases its grab.
    holder.stop();
}

TEST(X11Desktop, VirtualKeysMapToKeysyms)
{
    // Maps virtual-key codes to the keysyms X11Desktop must produce. Letters map to their
    // lowercase keysym, and digits and punctuation to their ASCII keysym. The last row lists codes
    // that must yield 0, meaning no keysym, including 0x100, which is past the single-byte range.
    const struct { int vk; quint32 keysym; } cases[] = {
        {'A', 'a'}, {'Z', 'z'}, {'0', '0'}, {'9', '9'}, {0x70, 0xffbe /* F1 */}, {0x87, 0xffd5 /* F24 */},
        {0x25, 0xff51 /* Left */}, {0x28, 0xff54 /* Down */}, {0x21, 0xff55 /* Prior */}, {0x22, 0xff56 /* Next */},
        {0x24, 0xff50 /* Home */}, {0x23, 0xff57 /* End */}, {0x2d, 0xff63 /* Insert */}, {0x2e, 0xffff /* Delete */},
        {0x60, 0xffb0 /* KP_0 */}, {0x69, 0xffb9 /* KP_9 */}, {0x6a, 0xffaa /* KP_Multiply */}, {0x6f, 0xffaf /* KP_Divide */},
        {0x20, ' '}, {0xba, ';'}, {0xbb, '='}, {0xbc, ','}, {0xbd, '-'}, {0xbe, '.'}, {0xbf, '/'}, {0xc0, '`'},
        {0xdb, '['}, {0xdc, '\\'}, {0xdd, ']'}, {0xde, '\''},
        {0, 0}, {0x07, 0}, {0x5b /* left Windows key */, 0}, {0xe5, 0}, {0x100, 0},
    };
    // On failure the virtual key is printed in hex so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(X11Desktop::keysymForVirtualKey(c.vk), c.keysym) << std::hex << c.vk;
}

// The X server's own screen saver state.
int screenSaverState()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // -1 marks "no connection or no reply", which is distinct from every state the server reports.
    int state = -1;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        if (auto* r = xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr)) {
            state = r->state;
            free(r);
        }
    }
    xcb_disconnect(c);
    return state;
}

TEST(DbusSessionServices, ScreenSaverStartsOnTheDisplay)
{
    // The saver must be off at the start, or the ON check that follows would prove nothing.
    ASSERT_EQ(screenSaverState(), XCB_SCREENSAVER_STATE_OFF);
    EXPECT_TRUE(DbusSessionServices().startScreenSaver());
    EXPECT_TRUE(waitUntil([] { return screenSaverState() == XCB_SCREENSAVER_STATE_ON; }, 5000));
    // The test expects pointer motion to count as activity and switch the saver off again.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_TRUE(waitUntil([] { return screenSaverState() == XCB_SCREENSAVER_STATE_OFF; }, 5000));
}

TEST(DesktopLauncher, StartsAProgramAndFailsCleanlyForAMissingTarget)
{
    TempDir dir;
    const QString marker = dir.file(QStringLiteral("ran"));
    // The script writes its working directory into the marker, which shows both that it ran and
    // where.
    dir.write(QStringLiteral("touch.sh"), QStringLiteral("#!/bin/sh\necho \"$PWD\" > '%1'\n").arg(marker).toUtf8());
    // Owner read, write and execute are needed so the file can be launched as a program.
    QFile::setPermissions(dir.file(QStringLiteral("touch.sh")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DesktopLauncher launcher;
    ASSERT_TRUE(launcher.open(dir.file(QStringLiteral("touch.sh"))));
    // Launching is asynchronous, so the test waits for the marker to be written.
    ASSERT_TRUE(waitUntil([&] { return !dir.read(QStringLiteral("ran")).isEmpty(); }, 10000));
    // Programs start in their own folder.
    EXPECT_EQ(dir.read(QStringLiteral("ran")).trimmed(), QFileInfo(dir.path()).canonicalFilePath().toUtf8());

    const QString marker2 = dir.file(QStringLiteral("ran 2"));
    // The marker's file name contains a space, so the command line's quoting must survive
    // splitting for "ok" to land in the right file.
    ASSERT_TRUE(launcher.runCommand(QStringLiteral("/bin/sh -c \"echo ok > '%1'\"").arg(marker2)));
    ASSERT_TRUE(waitUntil([&] { return dir.read(QStringLiteral("ran 2")).trimmed() == "ok"; }, 10000));

    // A missing file, an empty path, a nonexistent program and a blank command line must all be
    // refused rather than reported as started.
    EXPECT_FALSE(launcher.open(dir.file(QStringLiteral("missing.exe"))));
    EXPECT_FALSE(launcher.open(QString()));
    EXPECT_FALSE(launcher.runCommand(QStringLiteral("/nonexistent/program --flag")));
    EXPECT_FALSE(launcher.runCommand(QStringLiteral("   ")));
}

TEST(LinuxPlatform, FactoryFillsEverySeam)
{
    const auto p = makeLinuxPlatform();
    // Every member of the platform must be filled; a null one fails here before any of them is
    // used.
    ASSERT_TRUE(p->clock && p->launcher && p->sound && p->session && p->desktop && p->registry && p->profile
                && p->files && p->codec && p->network);
    // The factory's desktop is expected to talk to the same display as the other tests.
    EXPECT_EQ(p->desktop->screenGeometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(p->codec->charsetName().isEmpty());
}

namespace {

// The viewable windows whose WM_CLASS names trayer.
int viewableTrayers()
{
    // --onlyvisible limits the search to viewable windows; xdotool prints one window id per line.
    const ToolResult r = runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                              QStringLiteral("--class"), QStringLiteral("trayer")});
    // A failed search, which xdotool also reports when nothing matches, counts as zero windows.
    return r.ok() ? int(r.out.trimmed().split('\n').size()) : 0;
}

} // namespace

TEST(X11Desktop, TaskBarHidesAndComesBackAlsoWhenTheDesktopObjectGoes)
{
    // The task bar must be showing to begin with, or the "comes back" check at the end would pass
    // for the wrong reason.
    ASSERT_TRUE(waitUntil([] { return viewableTrayers() > 0; }, 5000));
    {
        // Scoped, so the destructor runs while the bar is hidden.
        X11Desktop desktop;
        desktop.setTaskBarVisible(false);
        EXPECT_TRUE(waitUntil([] { return viewableTrayers() == 0; }, 5000));
        desktop.setTaskBarVisible(true);
        EXPECT_TRUE(waitUntil([] { return viewableTrayers() > 0; }, 5000));
        desktop.setTaskBarVisible(false);
        // ASSERT, so the scope ends only with the bar really hidden.
        ASSERT_TRUE(waitUntil([] { return viewableTrayers() == 0; }, 5000));
    }
    // The program ended with the task bar hidden: it is back.
    EXPECT_TRUE(waitUntil([] { return viewableTrayers() > 0; }, 5000));
}

TEST(X11Desktop, ScreenSaverSettingsReachTheServerAndNoCompositorRuns)
{
    DbusSessionServices session;
    // The current settings are saved so they can be put back at the end.
    const std::optional<SessionServices::ScreenSaverState> before = session.screenSaver();
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(session.setScreenSaver({true, 900}));
    EXPECT_EQ(session.screenSaver(), (SessionServices::ScreenSaverState{true, 900}));
    ASSERT_TRUE(session.setScreenSaver({false, 0}));
    EXPECT_EQ(session.screenSaver(), (SessionServices::ScreenSaverState{false, 0}));
    // Restores the saved settings so later tests see the display as it was.
    session.setScreenSaver(*before);

    X11Desktop desktop;
    // The test display runs no compositor, so the desktop must not report one.
    EXPECT_FALSE(desktop.hasCompositor());
}
