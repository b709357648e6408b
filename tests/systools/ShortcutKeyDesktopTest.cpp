// The window hider on a real X desktop (Xvfb + openbox + trayer) with xterm windows: real
// unmapping and mapping, real key grabs, the mouse chord from XInput2 raw events; and the
// real program, whose hidden windows come back when it ends on SIGTERM.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/MessageBox.h"
#include "platform/Platform.h"
#include "platform/linux/X11Desktop.h"
#include "support/ChildProcess.h"
#include "support/DesktopTools.h"
#include "support/MemoryRegistry.h"
#include "support/TempDir.h"
#include "support/TestWait.h"
#include "support/XDisplayFixture.h"
#include "systools/CShortcutKeyDlg.h"
#include "systools/SysToolWindows.h"
#include "systools/HotKeyEdit.h"

// Stands in for the main panel, which dispatches hot key 108.
class TestShell : public QWidget
{
    Q_OBJECT
Q_SIGNALS:
    void windowHiderHotKey();
};

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

template <typename T>
T* child(QWidget* w, int id)
{
    T* c = w->findChild<T*>(QStringLiteral("id%1").arg(id));
    EXPECT_NE(c, nullptr) << id;
    return c;
}

// The row of `list` whose title is `title`; -1 when none.
int rowTitled(QTreeWidget* list, const QString& title)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == title)
            return i;
    return -1;
}

QStringList hiddenRows(QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(2);
    return out;
}

QRect frameOf(const QString& id)
{
    // xdotool reports the client's position; the frame is what the window hider keeps.
    return windowGeometry(id);
}

void chord()
{
    xdotool({s("mousedown"), s("1")});
    xdotool({s("mousedown"), s("3")});
    xdotool({s("mouseup"), s("3")});
    xdotool({s("mouseup"), s("1")});
}

class HiderDesktop : public ::testing::Test
{
protected:
    Platform platform;
    TestShell shell;
    QList<int> hotKeys;
    CShortcutKeyDlg* dlg = nullptr;

    void SetUp() override
    {
        MessageBox::setTestMode(true);
        platform.desktop = std::make_unique<X11Desktop>();
        platform.profile = std::make_unique<MemoryProfile>();
        // The panel's dispatch of the global hot keys.
        QObject::connect(platform.desktop.get(), &Desktop::hotKeyPressed, &shell, [this](int id) {
            hotKeys.append(id);
            if (id == 108)
                Q_EMIT shell.windowHiderHotKey();
        });
    }
    void TearDown() override
    {
        delete dlg;
        platform.desktop.reset();
        MessageBox::setTestMode(false);
    }

    void open()
    {
        dlg = qobject_cast<CShortcutKeyDlg*>(makeShortcutKeyWindow(WindowContext{s("/tmp/"), platform, &shell, nullptr, {}}));
        ASSERT_NE(dlg, nullptr);
        dlg->centreOnDesktop();
        dlg->show();
        ASSERT_TRUE(waitUntil([&] { return !visibleWindowsTitled(s("Shortcut Key Setting")).isEmpty(); }, 5000));
    }
    QTreeWidget* visible() { return child<QTreeWidget>(dlg, CShortcutKeyDlg::IdVisibleList); }
    QTreeWidget* hidden() { return child<QTreeWidget>(dlg, CShortcutKeyDlg::IdHiddenList); }
    void selectTitled(QTreeWidget* list, const QString& title)
    {
        const int row = rowTitled(list, title);
        ASSERT_GE(row, 0) << title.toStdString();
        list->setCurrentItem(list->topLevelItem(row));
    }
    // Moves the pointer onto a quiet spot of the dialog (a chord there clicks nothing).
    void pointAtDialog()
    {
        const QPoint p = dlg->mapToGlobal(QPoint(4, dlg->height() / 2));
        xdotool({s("mousemove"), QString::number(p.x()), QString::number(p.y())});
    }
};

} // namespace

TEST_F(HiderDesktop, HidesRevealsAndRenumbersRealWindows)
{
    ChildProcess t1, t2, t3;
    const QString id1 = startXterm(t1, s("Term one"), QPoint(40, 40));
    const QString id2 = startXterm(t2, s("Term two"), QPoint(360, 80));
    const QString id3 = startXterm(t3, s("Term three"), QPoint(200, 420));
    ASSERT_FALSE(id1.isEmpty() || id2.isEmpty() || id3.isEmpty());
    open();
    // The program's own window is not in the list; the xterms and the task bar are.
    EXPECT_EQ(rowTitled(visible(), s("Shortcut Key Setting")), -1);
    EXPECT_GE(rowTitled(visible(), s("Term two")), 0);
    const QRect place1 = frameOf(id1);

    for (const char* title : {"Term one", "Term two", "Term three"}) {
        selectTitled(visible(), s(title));
        child<QPushButton>(dlg, CShortcutKeyDlg::IdHide)->click();
        EXPECT_EQ(rowTitled(visible(), s(title)), -1);
    }
    EXPECT_TRUE(waitUntil([&] { return !isMapped(id1) && !isMapped(id2) && !isMapped(id3); }, 5000));
    EXPECT_EQ(hiddenRows(hidden()), (QStringList{s("Term one 0"), s("Term two 1"), s("Term three 2")}));
    EXPECT_TRUE(MessageBox::takeShown().isEmpty());

    // Revealing the first brings it back where it was; the others are renumbered.
    hidden()->setCurrentItem(hidden()->topLevelItem(0));
    child<QPushButton>(dlg, CShortcutKeyDlg::IdReveal)->click();
    EXPECT_EQ(hiddenRows(hidden()), (QStringList{s("Term two 0"), s("Term three 1")}));
    EXPECT_TRUE(waitUntil([&] { return isMapped(id1) && frameOf(id1) == place1; }, 5000)) << frameOf(id1).x() << "," << frameOf(id1).y();
    EXPECT_GE(rowTitled(visible(), s("Term one")), 0);

    // The refresh of "Update" finds a window that came meanwhile.
    ChildProcess t4;
    ASSERT_FALSE(startXterm(t4, s("Term four"), QPoint(600, 300)).isEmpty());
    child<QPushButton>(dlg, CShortcutKeyDlg::IdUpdate)->click();
    EXPECT_GE(rowTitled(visible(), s("Term four")), 0);

    // The window goes with the program: what it hid comes back.
    delete dlg;
    dlg = nullptr;
    platform.desktop.reset();
    EXPECT_TRUE(waitUntil([&] { return isMapped(id2) && isMapped(id3); }, 5000));
}

TEST_F(HiderDesktop, HotKey108TwiceRestoresThePlaceAndTheOldKeyIsFreed)
{
    ChildProcess term;
    const QString id = startXterm(term, s("Term five"), QPoint(100, 100));
    ASSERT_FALSE(id.isEmpty());
    // The user moved it since it started: its own position hint is out of date.
    xdotool({s("windowmove"), s("--sync"), id, s("420"), s("260")});
    ASSERT_TRUE(waitUntil([&] { return frameOf(id).topLeft() != QPoint(100, 100); }, 5000));
    const QRect place = frameOf(id);

    // As the panel did at start: Ctrl + Alt + H from the profile.
    ASSERT_TRUE(platform.desktop->registerHotKey(108, Desktop::Control | Desktop::Alt, 'H'));
    open();
    selectTitled(visible(), s("Term five"));
    child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdWindowHotKey)->setValue(1 * 256 + 0x77); // Shift + F8
    child<QPushButton>(dlg, CShortcutKeyDlg::IdWindowSave)->click();
    // Works with the window closed.
    dlg->reject();

    // The old combination does nothing any more (the new one, pressed after it, is the
    // marker that both were handled).
    xdotool({s("key"), s("ctrl+alt+h")});
    xdotool({s("key"), s("shift+F8")});
    ASSERT_TRUE(waitUntil([&] { return !hotKeys.isEmpty(); }, 5000));
    EXPECT_EQ(hotKeys, QList<int>{108});
    EXPECT_TRUE(waitUntil([&] { return !isMapped(id); }, 5000));

    xdotool({s("key"), s("shift+F8")});
    EXPECT_TRUE(waitUntil([&] { return isMapped(id) && frameOf(id) == place; }, 5000)) << isMapped(id) << " " << frameOf(id).x() << "," << frameOf(id).y() << " " << frameOf(id).width() << "x" << frameOf(id).height();
    EXPECT_EQ(hotKeys, (QList<int>{108, 108}));
    // And in front, with the focus.
    EXPECT_TRUE(waitUntil([&] { return runTool(s("xdotool"), {s("getactivewindow")}).out.trimmed() == id.toLatin1(); }, 5000));
}

TEST_F(HiderDesktop, MouseChordHidesAndRestoresWindowsAndTaskBar)
{
    ChildProcess a, b;
    const QString ida = startXterm(a, s("Term six"), QPoint(60, 300));
    const QString idb = startXterm(b, s("Term seven"), QPoint(500, 120));
    ASSERT_FALSE(ida.isEmpty() || idb.isEmpty());
    const QString trayer = QString::fromLatin1(
        runTool(s("xdotool"), {s("search"), s("--onlyvisible"), s("--class"), s("trayer")}).out.split('\n').value(0));
    ASSERT_FALSE(trayer.isEmpty());
    const QRect placeB = frameOf(idb);
    open();
    child<QCheckBox>(dlg, CShortcutKeyDlg::IdCloseWindows)->click();
    child<QCheckBox>(dlg, CShortcutKeyDlg::IdHideTask)->click();
    pointAtDialog();

    chord();
    EXPECT_TRUE(waitUntil([&] { return !isMapped(ida) && !isMapped(idb) && !isMapped(trayer); }, 5000));
    EXPECT_TRUE(dlg->isVisible()); // the program's own windows stay
    chord();
    EXPECT_TRUE(waitUntil([&] { return isMapped(ida) && isMapped(idb) && isMapped(trayer); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return frameOf(idb) == placeB; }, 5000));

    // Hidden by the chord when the program ends: shown again.
    chord();
    ASSERT_TRUE(waitUntil([&] { return !isMapped(ida) && !isMapped(trayer); }, 5000));
    delete dlg;
    dlg = nullptr;
    EXPECT_TRUE(waitUntil([&] { return isMapped(ida) && isMapped(idb) && isMapped(trayer); }, 5000));
}

TEST(HiderProgram, WindowsItHidIsShownAgainWhenItEndsOnSigterm)
{
    TempDir programDir;
    ASSERT_TRUE(prepareProgramDir(qEnvironmentVariable("QUILLORA_BIN_DIR") + QLatin1Char('/'), programDir.path()));
    ChildProcess a, b;
    const QString ida = startXterm(a, s("Term eight"), QPoint(40, 200));
    const QString idb = startXterm(b, s("Term nine"), QPoint(300, 380));
    ASSERT_FALSE(ida.isEmpty() || idb.isEmpty());

    ChildProcess program;
    ASSERT_TRUE(program.start(programDir.file(s("quillora")), {}, {}, programDir.file(s("out.log")), programDir.file(s("err.log"))));
    QString panel;
    ASSERT_TRUE(waitUntil([&] { return !(panel = visibleWindowsTitled(s("Quillora")).value(0)).isEmpty(); }, 20000));
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(panel).height() == 440; }, 5000));
    // The "Shortcut Key" tool button, the fifth at the bottom.
    const QRect p = windowGeometry(panel);
    xdotool({s("mousemove"), QString::number(p.x() + 136 + 14), QString::number(p.bottom() - 29 + 14)});
    xdotool({s("click"), s("1")});
    QString hider;
    ASSERT_TRUE(waitUntil([&] { return !(hider = visibleWindowsTitled(s("Shortcut Key Setting")).value(0)).isEmpty(); }, 10000));
    xdotool({s("windowactivate"), s("--sync"), hider});

    // The visible list has the focus: its last row is the last xterm; Tab to "Hide", Space.
    xdotool({s("key"), s("End"), s("Tab"), s("space")});
    EXPECT_TRUE(waitUntil([&] { return !isMapped(idb); }, 5000));
    // On to "Close Windows" (Update, the hot-key field, Save, the hidden list, Reveal,
    // HideDesktop, HideTask), Space, and the chord on the dialog.
    xdotool({s("key"), s("Tab"), s("Tab"), s("Tab"), s("Tab"), s("Tab"), s("Tab"), s("Tab"), s("Tab"), s("space")});
    const QRect h = windowGeometry(hider);
    xdotool({s("mousemove"), QString::number(h.x() + 4), QString::number(h.center().y())});
    chord();
    EXPECT_TRUE(waitUntil([&] { return !isMapped(ida); }, 5000));
    const QByteArray screenshot = qgetenv("QUILLORA_SCREENSHOT_DIR");
    if (!screenshot.isEmpty())
        runTool(s("import"), {s("-window"), s("root"), QString::fromLocal8Bit(screenshot) + s("/hider-chord.png")});

    program.stop(10000, 15);
    EXPECT_EQ(program.exitCode(), 0) << programDir.read(s("err.log")).constData();
    EXPECT_TRUE(waitUntil([&] { return isMapped(ida) && isMapped(idb); }, 5000));
}

#include "ShortcutKeyDesktopTest.moc"
