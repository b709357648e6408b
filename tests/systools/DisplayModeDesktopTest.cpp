/*
 * Drives the display mode dialog against a real RandR screen: it reads the modes, switches to a
 * smaller one and lets the revert count-down bring the first mode back. It needs the Xvnc server
 * of the desktop fixture, since Xvfb offers only one mode.
 */
#include "systools/CDisplayModeDlg.h"
#include "controls/MessageBox.h"
#include "platform/linux/X11Desktop.h"
#include "support/ModalHelper.h"
#include "support/TestWait.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include <gtest/gtest.h>

// Runs on Xvnc, whose screen lists and switches display modes through RandR.
namespace {

QSize screenSize()
{
    // Qt updates the screen geometry only when the server's change arrives, so the checks below
    // poll it with waitUntil.
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

TEST(DisplayModeDesktop, ModesOfTheDisplayAndAChangeThatComesBack)
{
    X11Desktop desktop;
    const QList<Desktop::DisplayMode> modes = desktop.displayModes();
    // At least two modes are needed to have something to switch to.
    ASSERT_GE(modes.size(), 2);
    const std::optional<Desktop::DisplayMode> current = desktop.currentDisplayMode();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(QSize(current->width, current->height), QSize(1024, 768));
    EXPECT_EQ(current->bitsPerPixel, 24);
    EXPECT_TRUE(modes.contains(*current));

    MessageBox::setTestMode(true);
    CDisplayModeDlg dialog(desktop);
    QListWidget* list = child<QListWidget>(&dialog, CDisplayModeDlg::IdList);
    ASSERT_EQ(list->count(), modes.size());
    // The dialog preselects a row, which must be the current 1024 x 768 mode.
    ASSERT_GE(list->currentRow(), 0);
    EXPECT_TRUE(list->currentItem()->text().startsWith(QStringLiteral("1024 x 768, 24 bits ")));

    // Pick a smaller mode.
    int smaller = -1;
    // Takes the first mode smaller in both width and height; the loop stops once one is found.
    for (int i = 0; i < modes.size() && smaller < 0; ++i)
        if (modes.at(i).width < 1024 && modes.at(i).height < 768)
            smaller = i;
    ASSERT_GE(smaller, 0);
    const QSize wanted(modes.at(smaller).width, modes.at(smaller).height);
    list->setCurrentRow(smaller);
    // The next message box is answered yes, so the change goes ahead.
    MessageBox::setNextAnswer(true);
    click(&dialog, CDisplayModeDlg::IdChange);
    EXPECT_TRUE(waitUntil([&] { return screenSize() == wanted; }, 10000)) << screenSize().width();
    EXPECT_TRUE(dialog.settings().awaitingConfirmation());

    // Nobody keeps it: after the count-down the old mode is back.
    for (int i = 0; i < DisplayModeSettings::RevertSeconds && dialog.settings().awaitingConfirmation(); ++i)
        dialog.settings().tick();
    EXPECT_TRUE(waitUntil([&] { return screenSize() == QSize(1024, 768); }, 10000)) << screenSize().width();
    // The mode after the revert must equal the one read at the start, bit depth included.
    EXPECT_EQ(desktop.currentDisplayMode(), current);
    MessageBox::setTestMode(false);
}
