/*
 * Drives the system-tool widgets on a FakePlatform and checks what each one changes in the fake
 * launcher, session, sound, desktop and in-memory registry, and which message boxes it shows. The
 * fixture puts MessageBox into test mode, drops any boxes left over from earlier tests, and gives
 * the fake file system a home inside a temporary directory. shownTexts drains the recorded boxes
 * as caption|text strings, so each check sees only the boxes since the last call. Answers to
 * questions, menus and modal dialogs are queued before the click that opens them (setNextAnswer,
 * setNextChoice, whenModal), so their order matters.
 */
#include "systools/AutoLogon.h"
#include "systools/CAutoLogonDlg.h"
#include "systools/CDeskPaintBrush.h"
#include "systools/CDisplayModeDlg.h"
#include "systools/CMagnifierWnd.h"
#include "systools/CScreenSaverDlg.h"
#include "systools/ScreenSaverSettings.h"
#include "systools/SysToolPage.h"
#include "controls/ItemListView.h"
#include "controls/MessageBox.h"
#include "controls/PopupMenu.h"
#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDir.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Mode = Desktop::DisplayMode;

class SysToolGui : public ::testing::Test
{
protected:
    // takeShown is called once here so the boxes of an earlier test never reach this test's first
    // shownTexts.
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        MessageBox::takeShown();
        // Points the fake file system's home into the per-test temporary directory.
        fake.files().setHome(home.path() + QStringLiteral("home"));
    }
    // Test mode is switched off again so code run after this fixture gets ordinary boxes.
    void TearDown() override { MessageBox::setTestMode(false); }

    // Row texts all start with one space, so the caption is searched with that space added; for
    // example "My Computer" matches " My Computer" at row 0, and an unknown caption gives -1.
    int row(const QString& caption) const
    {
        return int(SysToolList::rowTexts().indexOf(u' ' + caption));
    }
    // Taking the boxes also clears them, so calling this twice in a row gives an empty list the
    // second time.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const MessageBox::Shown& s : MessageBox::takeShown())
            texts.append(s.caption + u'|' + s.text);
        return texts;
    }

    // The platform the page and dialogs are built on; tests read its fakes afterwards to see what
    // a tool did.
    FakePlatform fake;
    TempDir home;
};

TEST_F(SysToolGui, ThePageListsTheToolsAndRunsThem)
{
    // Built on the fake platform, so running a row only records calls in fake and launches nothing
    // real.
    SysToolPage page(home.path(), fake.platform());
    page.resize(180, 300);
    ItemListView* list = page.listView();
    ASSERT_EQ(list->count(), 29);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral(" My Computer"));
    EXPECT_EQ(list->item(28)->text(), QStringLiteral(" Empty Url history"));

    // Each run is checked against the fake right after it, so the order of rows matters for the
    // counts.
    page.runRow(row(QStringLiteral("Recycle Bin")));
    ASSERT_EQ(fake.launcher().opened().size(), 1);
    EXPECT_EQ(fake.launcher().opened().first().target, QStringLiteral("::{645FF040-5081-101B-9F08-00AA002F954E}"));
    page.runRow(row(QStringLiteral("LockWorkStation")));
    EXPECT_EQ(fake.session().count(QStringLiteral("lockSession")), 1);
    // Two runs of the same row toggle the door: the sound fake records true, then false.
    page.runRow(row(QStringLiteral("Open/Close the CD door")));
    page.runRow(row(QStringLiteral("Open/Close the CD door")));
    EXPECT_EQ(fake.sound().cdDoorCalls(), (QList<bool>{true, false}));

    // A cleaner ends with its message.
    page.runRow(row(QStringLiteral("Empty Run MRU")));
    // The cleaner's box comes with the caption Tip.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Tip|The action is competed.")});

    // A right click only records the row: no menu.
    PopupMenu::setNextChoice(-1);
    rightClick(list, 3, 0);
    EXPECT_EQ(page.lastRightClickedRow(), 3);
    // Still the one earlier open: the right click launched nothing.
    EXPECT_TRUE(fake.launcher().opened().size() == 1);
}

TEST_F(SysToolGui, DisplayModeChangeAsksAndComesBackUnlessKept)
{
    // Three modes with the first one current; the last field differs in each mode.
    const QList<Mode> modes = {{1024, 768, 24, 60, 1}, {800, 600, 24, 60, 2}, {640, 480, 24, 60, 3}};
    fake.desktop().setDisplayModes(modes, modes.at(0));
    {
        CDisplayModeDlg dialog(fake.desktop());
        QListWidget* list = child<QListWidget>(&dialog, CDisplayModeDlg::IdList);
        ASSERT_EQ(list->count(), 3);
        // Row text is width x height, depth bits, rate htz.
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("800 x 600, 24 bits 60htz"));
        // The current mode's row starts selected.
        EXPECT_EQ(list->currentRow(), 0);

        // "Change" without a row: the question, then nothing.
        list->clearSelection();
        // Yes is queued, so the question is answered, but with no row selected nothing is changed;
        // captionFor({}) gives the caption the question box is expected to carry.
        MessageBox::setNextAnswer(true);
        click(&dialog, CDisplayModeDlg::IdChange);
        EXPECT_EQ(shownTexts(), QStringList{MessageBox::captionFor({}) + u'|' + CDisplayModeDlg::question()});
        EXPECT_TRUE(fake.desktop().modeChanges().isEmpty());

        // Answered No: nothing.
        list->setCurrentRow(2);
        MessageBox::setNextAnswer(false);
        click(&dialog, CDisplayModeDlg::IdChange);
        EXPECT_TRUE(fake.desktop().modeChanges().isEmpty());

        // Yes with row 2: the switch happens at once, and the Keep button and a countdown label
        // showing 15 seconds appear.
        MessageBox::setNextAnswer(true);
        click(&dialog, CDisplayModeDlg::IdChange);
        EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(2));
        EXPECT_FALSE(child<QPushButton>(&dialog, CDisplayModeDlg::IdKeep)->isHidden());
        EXPECT_TRUE(child<QLabel>(&dialog, CDisplayModeDlg::IdCountdown)->text().contains(QStringLiteral("15 seconds")));
        // Closed without keeping it: the old mode comes back.
        dialog.reject();
    }
    // Checked after the inner scope ends, so the first dialog has been destroyed before the mode
    // is read.
    EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(0));

    CDisplayModeDlg dialog(fake.desktop());
    child<QListWidget>(&dialog, CDisplayModeDlg::IdList)->setCurrentRow(1);
    MessageBox::setNextAnswer(true);
    click(&dialog, CDisplayModeDlg::IdChange);
    // Keep hides its own button, and the reject that follows leaves mode 1 in place.
    click(&dialog, CDisplayModeDlg::IdKeep);
    EXPECT_TRUE(child<QPushButton>(&dialog, CDisplayModeDlg::IdKeep)->isHidden());
    dialog.reject();
    EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(1));
}

TEST_F(SysToolGui, ScreenSaverDialogFollowsTheStoredSettings)
{
    // One saver program, so the list is "(No)" and then Anemone at row 1, as the Browse check
    // below shows.
    fake.session().setScreenSaverPrograms({{QStringLiteral("Anemone"), QStringLiteral("/savers/anemone")}});
    MemoryRegistry& reg = fake.registry();
    const QString k = ScreenSaverSettings::key();
    // Stored as off with a 600-second time-out, which the dialog shows as 10 minutes.
    reg.writeString(k, QStringLiteral("ScreenSaveActive"), QStringLiteral("0"));
    reg.writeString(k, QStringLiteral("ScreenSaveTimeOut"), QStringLiteral("600"));
    reg.writeString(k, QStringLiteral("ScreenSaverIsSecure"), QStringLiteral("0"));

    CScreenSaverDlg dialog(fake.platform());
    ASSERT_TRUE(dialog.isReady());
    QListWidget* list = child<QListWidget>(&dialog, CScreenSaverDlg::IdList);
    auto* time = child<QSpinBox>(&dialog, CScreenSaverDlg::IdTime);
    auto* apply = child<QPushButton>(&dialog, CScreenSaverDlg::IdApply);
    // Off: "(No)" alone selected, the time, Browse and Set disabled, Apply too.
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().first()->text(), QStringLiteral("(No)"));
    EXPECT_EQ(time->value(), 10);
    // Each control is found by the object name "id" followed by its id number.
    for (int id : {int(CScreenSaverDlg::IdTime), int(CScreenSaverDlg::IdBrowse), int(CScreenSaverDlg::IdSet), int(CScreenSaverDlg::IdApply)})
        EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("id%1").arg(id))->isEnabled()) << id;

    // Choosing a saver enables the time and Apply.
    list->setCurrentRow(1);
    EXPECT_TRUE(time->isEnabled());
    EXPECT_TRUE(apply->isEnabled());
    // 15 minutes, which Apply writes as 900 seconds.
    time->setValue(15);
    child<QCheckBox>(&dialog, CScreenSaverDlg::IdCheckPassword)->setChecked(true);
    // Browse launches the selected saver's program as one quoted command.
    click(&dialog, CScreenSaverDlg::IdBrowse);
    EXPECT_EQ(fake.launcher().commands(), QStringList{QStringLiteral("\"/savers/anemone\"")});
    click(&dialog, CScreenSaverDlg::IdApply);
    // Apply disables itself once saved and switches the session saver on with the same 900
    // seconds.
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(reg.readString(k, QStringLiteral("ScreenSaveTimeOut")), QStringLiteral("900"));
    EXPECT_EQ(reg.readString(k, QStringLiteral("ScreenSaveActive")), QStringLiteral("1"));
    EXPECT_EQ(reg.readString(k, QStringLiteral("ScreenSaverIsSecure")), QStringLiteral("1"));
    EXPECT_EQ(fake.session().screenSaver(), (SessionServices::ScreenSaverState{true, 900}));
    EXPECT_TRUE(shownTexts().isEmpty());

    // A registry that cannot be read: "Error in HKEY." and no dialog.
    FakePlatform broken;
    // Writes are made to fail, so opening the key fails: the dialog shows the Error box and
    // reports not ready.
    broken.registry().setFailWrites(true);
    CScreenSaverDlg refused(broken.platform());
    EXPECT_FALSE(refused.isReady());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error|Error in HKEY.")});
}

TEST_F(SysToolGui, AutoLogonAsksThePasswordAndReports)
{
    CAutoLogonDlg dialog(fake.registry());
    // The handler runs on the next modal dialog, the password prompt that Enable opens, typing the
    // password and pressing OK.
    whenModal([](QDialog* d) {
        setText(d, CPasswordDlg::IdPassword, QStringLiteral("pa55"));
        click(d, CPasswordDlg::IdOk);
    });
    click(&dialog, CAutoLogonDlg::IdEnable);
    // The success text comes with the caption Error.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error|Succeeding in setting.")});
    EXPECT_EQ(fake.registry().readString(AutoLogon::key(), QStringLiteral("DefaultPassword")), QStringLiteral("pa55"));

    // Cancel changes nothing.
    whenModal([](QDialog* d) { click(d, CPasswordDlg::IdCancel); });
    // The value is removed first, so finding it still absent proves Cancel wrote nothing.
    fake.registry().removeValue(AutoLogon::key(), QStringLiteral("DefaultPassword"));
    click(&dialog, CAutoLogonDlg::IdEnable);
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_FALSE(fake.registry().hasValue(AutoLogon::key(), QStringLiteral("DefaultPassword")));

    // Disable asks no password; it writes AutoAdminLogon as "0" and shows the same success box.
    click(&dialog, CAutoLogonDlg::IdDisable);
    EXPECT_EQ(fake.registry().readString(AutoLogon::key(), QStringLiteral("AutoAdminLogon")), QStringLiteral("0"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error|Succeeding in setting.")});
}

TEST_F(SysToolGui, PaintBrushPenMenuAndExit)
{
    // Made with new and watched through a QPointer, because IdExit is expected to delete it, seen
    // as alive turning null.
    auto* brush = new CDeskPaintBrush(fake.desktop());
    QPointer<CDeskPaintBrush> alive(brush);
    // start hides the fake task bar; the pen starts at width 6 in red.
    brush->start();
    EXPECT_FALSE(fake.desktop().taskBarVisible());
    EXPECT_EQ(brush->penWidth(), 6);
    EXPECT_EQ(brush->penColour(), QColor(255, 0, 0));

    // A stroke with the left button, in the pen's colour.
    QTest::mousePress(brush, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Press, move and release draw from (100, 100) to (200, 100), so (150, 100) on the stroke
    // layer is red.
    QTest::mouseMove(brush, QPoint(200, 100));
    QTest::mouseRelease(brush, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(brush->strokes().pixelColor(150, 100), QColor(255, 0, 0));
    // A move with no button held draws nothing: (250, 200) on the stroke layer stays fully
    // transparent.
    QTest::mouseMove(brush, QPoint(300, 300));
    EXPECT_EQ(brush->strokes().pixelColor(250, 200).alpha(), 0);

    // Each menu id with the pen colour it should give; red comes last, so the pen ends as it
    // started.
    const struct
    {
        int id;
        QColor colour;
    } colours[] = {{CDeskPaintBrush::IdGreen, QColor(0, 255, 0)}, {CDeskPaintBrush::IdBlue, QColor(0, 0, 255)},
                   {CDeskPaintBrush::IdYellow, QColor(255, 255, 0)}, {CDeskPaintBrush::IdRed, QColor(255, 0, 0)}};
    for (const auto& c : colours) {
        // The choice is queued before the context-menu event, which opens the menu and applies
        // what it returns.
        PopupMenu::setNextChoice(c.id);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), brush->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(brush, &event);
        EXPECT_EQ(brush->penColour(), c.colour);
    }
    // Add raises the width by one, 6 to 7; ten Decs from 7 reach 1 after six and stay there.
    brush->command(CDeskPaintBrush::IdAdd);
    EXPECT_EQ(brush->penWidth(), 7);
    for (int i = 0; i < 10; ++i)
        brush->command(CDeskPaintBrush::IdDec);
    EXPECT_EQ(brush->penWidth(), 1); // "Dec" at width 1 leaves it at 1

    // Exit shows the task bar again at once, but the window is deleted later, so the test waits
    // for the pointer to clear.
    brush->command(CDeskPaintBrush::IdExit);
    EXPECT_TRUE(fake.desktop().taskBarVisible());
    EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }, 3000));
}

TEST_F(SysToolGui, MagnifierIsTheXtpWindowAndShowsTwiceWhatIsUnderIt)
{
    CMagnifierWnd magnifier(fake.desktop());
    // A 300 by 180 window whose source is the 150 by 90 area at its own position, half its size
    // each way.
    EXPECT_EQ(magnifier.size(), QSize(300, 180));
    // The fake desktop records XTPWnd as the class set on the window's id.
    EXPECT_EQ(fake.desktop().ownWindowClass(magnifier.winId()), QByteArray("XTPWnd"));
    magnifier.move(40, 30);
    EXPECT_EQ(magnifier.sourceRect(), QRect(40, 30, 150, 90));
}

} // namespace
