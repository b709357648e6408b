// "Shortcut Key Setting" on the offscreen platform with the fake desktop: the lists and
// their buttons, the two hot-key controls and their Save buttons, hot key 108 through the
// shell, the mouse chord's check boxes and the calls to CTamblin in their order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/HelpViewer.h"
#include "controls/MessageBox.h"
#include "support/FakePlatform.h"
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

QStringList rows(QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        out << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return out;
}

void select(QTreeWidget* list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

class ShortcutKeyWindow : public ::testing::Test
{
protected:
    FakePlatform fake;
    FakeDesktop& desktop = fake.desktop();
    TestShell shell;
    Desktop::WindowId a = desktop.addWindow(s("Term A"), s("XTerm"));
    Desktop::WindowId b = desktop.addWindow(s("Term B"), s("XTerm"));
    Desktop::WindowId c = desktop.addWindow(s("Editor"), s("Gedit"));
    Desktop::WindowId bar = desktop.addWindow(s("panel"), s("Trayer"), Desktop::WindowType::TaskBar);

    void SetUp() override
    {
        MessageBox::setTestMode(true);
        HelpViewer::setTestMode(true);
    }
    void TearDown() override
    {
        MessageBox::takeShown();
        MessageBox::setTestMode(false);
        HelpViewer::setTestMode(false);
    }

    CShortcutKeyDlg* open()
    {
        QWidget* w = makeShortcutKeyWindow(WindowContext{s("/tmp/"), fake.platform(), &shell, &shell, {}});
        auto* dlg = qobject_cast<CShortcutKeyDlg*>(w);
        EXPECT_NE(dlg, nullptr);
        dlg->show();
        return dlg;
    }
};

} // namespace

TEST_F(ShortcutKeyWindow, OpensWithItsControlsAndStartsTheHook)
{
    CShortcutKeyDlg* dlg = open();
    EXPECT_EQ(dlg->windowTitle(), s("Shortcut Key Setting"));
    auto* visible = child<QTreeWidget>(dlg, CShortcutKeyDlg::IdVisibleList);
    EXPECT_EQ(visible->headerItem()->text(0), s("Title"));
    EXPECT_EQ(visible->headerItem()->text(1), s("Class"));
    EXPECT_EQ(visible->headerItem()->text(2), s("Pos"));
    EXPECT_EQ(visible->columnWidth(0), 300);
    EXPECT_EQ(visible->columnWidth(1), 200);
    EXPECT_EQ(visible->columnWidth(2), 30);
    EXPECT_EQ(rows(visible), (QStringList{s("Term A|XTerm|0"), s("Term B|XTerm|1"), s("Editor|Gedit|2"), s("panel|Trayer|3")}));
    EXPECT_TRUE(rows(child<QTreeWidget>(dlg, CShortcutKeyDlg::IdHiddenList)).isEmpty());
    for (int id : {int(CShortcutKeyDlg::IdHide), int(CShortcutKeyDlg::IdUpdate), int(CShortcutKeyDlg::IdWindowSave),
                   int(CShortcutKeyDlg::IdReveal), int(CShortcutKeyDlg::IdPanelSave), int(CShortcutKeyDlg::IdCancel)})
        child<QPushButton>(dlg, id);
    EXPECT_EQ(child<QCheckBox>(dlg, CShortcutKeyDlg::IdHideDesktop)->text(), s("HideDesktop"));
    EXPECT_EQ(child<QCheckBox>(dlg, CShortcutKeyDlg::IdHideTask)->text(), s("HideTask"));
    EXPECT_EQ(child<QCheckBox>(dlg, CShortcutKeyDlg::IdCloseWindows)->text(), s("Close Windows"));

    // Without profile values the hot-key controls show no combination.
    EXPECT_TRUE(child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdWindowHotKey)->text().isEmpty());
    EXPECT_TRUE(child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdPanelHotKey)->text().isEmpty());
    EXPECT_EQ(child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdPanelHotKey)->value(), 0);

    // starthook, then SetCheck1 with HideDesktop's state; the list refreshes every 10 s.
    EXPECT_TRUE(dlg->tamblin().isHooked());
    EXPECT_EQ(dlg->tamblin().check(1), 0u);
    EXPECT_EQ(fake.journal(), QStringList{s("watchMouseButtons 1")});
    EXPECT_TRUE(dlg->refreshTimer().isActive());
    EXPECT_EQ(dlg->refreshTimer().interval(), 10000);

    // Help opens at 10018.
    pressKey(dlg, Qt::Key_F1);
    EXPECT_EQ(HelpViewer::lastContext(), 10018);
    delete dlg;
}

TEST_F(ShortcutKeyWindow, HotKeyControlsShowTheProfileAndTakeKeys)
{
    fake.profile().writeInt(s("HotKey"), s("sk"), 6);
    fake.profile().writeInt(s("HotKey"), s("vk"), 'K');
    fake.profile().writeInt(s("HotKeyWindow"), s("sk"), 1);
    fake.profile().writeInt(s("HotKeyWindow"), s("vk"), 0x77);
    CShortcutKeyDlg* dlg = open();
    auto* panel = child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdPanelHotKey);
    auto* window = child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdWindowHotKey);
    EXPECT_EQ(panel->text(), s("Ctrl + Alt + K"));
    EXPECT_EQ(panel->value(), 6 * 256 + 'K');
    EXPECT_EQ(window->text(), s("Shift + F8"));

    // A key with its modifiers replaces the combination; Backspace alone empties it.
    pressKey(window, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->text(), s("Ctrl + Shift + H"));
    EXPECT_EQ(window->value(), 3 * 256 + 'H');
    pressKey(window, Qt::Key_Exclam, Qt::ShiftModifier | Qt::AltModifier); // Shift + 1 on a US keyboard
    EXPECT_EQ(window->hotKey(), (HotKeyProfile::HotKey{5, '1'}));
    pressKey(window, Qt::Key_Backspace);
    EXPECT_TRUE(window->text().isEmpty());
    EXPECT_EQ(window->value(), 0);
    // A modifier alone shows until it is let go. (The state of a modifier's own event is
    // the one before it, as X11 reports it; QKeyEvent::modifiers() gives the one after.)
    window->setValue(6 * 256 + 'J');
    EXPECT_EQ(window->text(), s("Ctrl + Alt + J"));
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &ctrl);
    EXPECT_EQ(window->text(), s("Ctrl + "));
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(window, &ctrlUp);
    EXPECT_EQ(window->text(), s("Ctrl + Alt + J"));
    delete dlg;
}

TEST_F(ShortcutKeyWindow, HideRevealAndUpdateKeepTheListsAndTheirNumbers)
{
    CShortcutKeyDlg* dlg = open();
    auto* visible = child<QTreeWidget>(dlg, CShortcutKeyDlg::IdVisibleList);
    auto* hidden = child<QTreeWidget>(dlg, CShortcutKeyDlg::IdHiddenList);
    auto* hide = child<QPushButton>(dlg, CShortcutKeyDlg::IdHide);
    auto* reveal = child<QPushButton>(dlg, CShortcutKeyDlg::IdReveal);

    // Nothing selected: the tips, nothing hidden.
    hide->click();
    reveal->click();
    const QList<MessageBox::Shown> shown = MessageBox::takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].caption, s("Tip"));
    EXPECT_EQ(shown[0].text, s("Please select the item for the visible window."));
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[1].text, s("Please select the item for the hidden window."));

    // Hide Term B, then Term A, then Editor (each time the row at the top after the last).
    select(visible, 1);
    hide->click();
    EXPECT_EQ(rows(visible), (QStringList{s("Term A|XTerm|0"), s("Editor|Gedit|1"), s("panel|Trayer|2")}));
    EXPECT_EQ(rows(hidden), QStringList{s("Term B|XTerm|0")});
    EXPECT_FALSE(desktop.isWindowVisible(b));
    select(visible, 0);
    hide->click();
    // The selected row number stays selected after the refresh: Editor is row 0 now.
    ASSERT_FALSE(visible->selectedItems().isEmpty());
    EXPECT_EQ(visible->selectedItems().first()->text(0), s("Editor"));
    hide->click();
    EXPECT_EQ(rows(hidden), (QStringList{s("Term B|XTerm|0"), s("Term A|XTerm|1"), s("Editor|Gedit|2")}));
    EXPECT_TRUE(MessageBox::takeShown().isEmpty());

    // Revealing the first of three renumbers the other two 0 and 1.
    select(hidden, 0);
    reveal->click();
    EXPECT_EQ(rows(hidden), (QStringList{s("Term A|XTerm|0"), s("Editor|Gedit|1")}));
    EXPECT_TRUE(desktop.isWindowVisible(b));
    EXPECT_EQ(rows(visible), (QStringList{s("Term B|XTerm|0"), s("panel|Trayer|1")}));

    // Update lists what changed meanwhile; closing the window keeps the hidden list.
    desktop.addWindow(s("New one"), s("XTerm"));
    child<QPushButton>(dlg, CShortcutKeyDlg::IdUpdate)->click();
    EXPECT_EQ(rows(visible).size(), 3);
    child<QPushButton>(dlg, CShortcutKeyDlg::IdCancel)->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->refreshTimer().isActive());
    dlg->show();
    EXPECT_TRUE(dlg->refreshTimer().isActive());
    EXPECT_EQ(rows(hidden), (QStringList{s("Term A|XTerm|0"), s("Editor|Gedit|1")}));
    delete dlg;
}

TEST_F(ShortcutKeyWindow, UpperSaveChoosesTheWindowOfHotKey108)
{
    desktop.registerHotKey(108, Desktop::Control, 'Q'); // as the panel did at start
    CShortcutKeyDlg* dlg = open();
    auto* visible = child<QTreeWidget>(dlg, CShortcutKeyDlg::IdVisibleList);
    auto* save = child<QPushButton>(dlg, CShortcutKeyDlg::IdWindowSave);
    child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdWindowHotKey)->setValue(1 * 256 + 0x77);

    // No row: the tip, and the hot key is not saved.
    save->click();
    ASSERT_EQ(MessageBox::takeShown().size(), 1);
    EXPECT_FALSE(fake.profile().contains(s("HotKeyWindow"), s("vk")));
    EXPECT_EQ(desktop.registration(108).virtualKey, 'Q');

    select(visible, 2); // Editor
    desktop.moveWindow(c, QRect(320, 240, 300, 200));
    save->click();
    EXPECT_EQ(fake.profile().readInt(s("HotKeyWindow"), s("sk")), 1);
    EXPECT_EQ(fake.profile().readInt(s("HotKeyWindow"), s("vk")), 0x77);
    // The old combination is released; the new one is registered.
    EXPECT_EQ(desktop.registration(108), (FakeDesktop::HotKey{108, Desktop::Shift, 0x77}));
    EXPECT_EQ(dlg->hider().hotKeyWindows(), QList<Desktop::WindowId>{c});
    EXPECT_TRUE(dlg->isVisible());

    // Hot key 108 through the shell, twice: hidden, then back at its place and in front,
    // also with the window closed.
    dlg->reject();
    Q_EMIT shell.windowHiderHotKey();
    EXPECT_FALSE(desktop.isWindowVisible(c));
    desktop.moveWindow(c, QRect(0, 0, 300, 200));
    Q_EMIT shell.windowHiderHotKey();
    EXPECT_TRUE(desktop.isWindowVisible(c));
    EXPECT_EQ(desktop.windowPlacement(c).frame, QRect(320, 240, 300, 200));
    EXPECT_EQ(desktop.activeWindow(), c);
    delete dlg;
}

TEST_F(ShortcutKeyWindow, LowerSaveSetsThePanelHotKeyAndCloses)
{
    desktop.registerHotKey(107, Desktop::Control | Desktop::Alt, 'K');
    CShortcutKeyDlg* dlg = open();
    child<HotKeyEdit>(dlg, CShortcutKeyDlg::IdPanelHotKey)->setValue(4 * 256 + 'P');
    fake.clearJournal();
    child<QPushButton>(dlg, CShortcutKeyDlg::IdPanelSave)->click();
    EXPECT_EQ(fake.profile().readInt(s("HotKey"), s("sk")), 4);
    EXPECT_EQ(fake.profile().readInt(s("HotKey"), s("vk")), 'P');
    EXPECT_EQ(desktop.registration(107), (FakeDesktop::HotKey{107, Desktop::Alt, 'P'}));
    EXPECT_EQ(desktop.unregisterCalls(), QList<int>{107});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    // Closed as by OK: the chord keeps running.
    EXPECT_TRUE(dlg->tamblin().isHooked());
    delete dlg;
}

TEST_F(ShortcutKeyWindow, CheckBoxesDriveTheChordAndCancelAndTheEndShowItsWindows)
{
    CShortcutKeyDlg* dlg = open();
    auto* task = child<QCheckBox>(dlg, CShortcutKeyDlg::IdHideTask);
    auto* windows = child<QCheckBox>(dlg, CShortcutKeyDlg::IdCloseWindows);
    task->click();
    EXPECT_EQ(dlg->tamblin().check(2), 1u);
    windows->click();
    EXPECT_EQ(dlg->tamblin().check(3), 1u);
    child<QCheckBox>(dlg, CShortcutKeyDlg::IdHideDesktop)->click();
    EXPECT_EQ(dlg->tamblin().check(1), 1u);
    task->click();
    EXPECT_EQ(dlg->tamblin().check(2), 0u);

    desktop.pressMouse(1, true);
    desktop.pressMouse(3, true);
    EXPECT_EQ(desktop.visibleWindows(), QList<Desktop::WindowId>{bar});
    // Cancel: UseForExit shows them again; the hook stays.
    child<QPushButton>(dlg, CShortcutKeyDlg::IdCancel)->click();
    EXPECT_EQ(desktop.visibleWindows().size(), 4);
    EXPECT_TRUE(dlg->tamblin().isHooked());

    desktop.pressMouse(3, false);
    desktop.pressMouse(1, false);
    desktop.pressMouse(1, true);
    desktop.pressMouse(3, true);
    ASSERT_EQ(desktop.visibleWindows(), QList<Desktop::WindowId>{bar});
    // Destroyed with the program: UseForExit, then stophook.
    fake.clearJournal();
    delete dlg;
    EXPECT_EQ(fake.journal(), (QStringList{s("showWindow Term A"), s("showWindow Term B"), s("showWindow Editor"),
                                           s("watchMouseButtons 0")}));
}

#include "ShortcutKeyWindowTest.moc"
