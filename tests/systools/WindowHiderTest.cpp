// The window hider's lists, its hot-key window set and hot keys, and the mouse chord, on
// the fake desktop.
#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "systools/CTamblin.h"
#include "systools/WindowHider.h"

namespace {

using Row = WindowHider::Row;
using WindowType = Desktop::WindowType;
using Placement = Desktop::WindowPlacement;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class WindowHiderTest : public ::testing::Test
{
protected:
    FakePlatform fake;
    FakeDesktop& desktop = fake.desktop();
    WindowHider hider{fake.desktop(), fake.profile()};
    Desktop::WindowId a = desktop.addWindow(s("A"), s("XTerm"));
    Desktop::WindowId b = desktop.addWindow(s("B"), s("Gimp"));
    Desktop::WindowId c = desktop.addWindow(s("C"), s("Firefox"));
};

} // namespace

TEST_F(WindowHiderTest, HiddenWindowsMoveToTheHiddenListAndRenumberOnReveal)
{
    hider.refresh();
    EXPECT_EQ(hider.visibleRows(), (QList<Row>{{s("A"), s("XTerm"), 0}, {s("B"), s("Gimp"), 1}, {s("C"), s("Firefox"), 2}}));
    EXPECT_TRUE(hider.hiddenRows().isEmpty());

    // Hide the middle one: it leaves the visible list and is row 0 of the hidden list.
    ASSERT_TRUE(hider.hide(1));
    hider.refresh();
    EXPECT_EQ(hider.visibleRows(), (QList<Row>{{s("A"), s("XTerm"), 0}, {s("C"), s("Firefox"), 1}}));
    EXPECT_EQ(hider.hiddenRows(), (QList<Row>{{s("B"), s("Gimp"), 0}}));
    EXPECT_FALSE(desktop.isWindowVisible(b));

    ASSERT_TRUE(hider.hide(1)); // C
    ASSERT_TRUE(hider.hide(0)); // A, by the list of the refresh before: nothing was listed again
    hider.refresh();
    EXPECT_TRUE(hider.visibleRows().isEmpty());
    EXPECT_EQ(hider.hiddenRows(), (QList<Row>{{s("B"), s("Gimp"), 0}, {s("C"), s("Firefox"), 1}, {s("A"), s("XTerm"), 2}}));

    // Revealing the first of three renumbers the other two 0 and 1.
    ASSERT_TRUE(hider.reveal(0));
    hider.refresh();
    EXPECT_EQ(hider.hiddenRows(), (QList<Row>{{s("C"), s("Firefox"), 0}, {s("A"), s("XTerm"), 1}}));
    EXPECT_EQ(hider.visibleRows(), (QList<Row>{{s("B"), s("Gimp"), 0}}));
    EXPECT_TRUE(desktop.isWindowVisible(b));
    EXPECT_EQ(fake.journal(), (QStringList{s("hideWindow B"), s("hideWindow C"), s("hideWindow A"), s("showWindow B")}));
}

TEST_F(WindowHiderTest, NumbersBeyondTheListsDoNothing)
{
    hider.refresh();
    EXPECT_FALSE(hider.hide(3));
    EXPECT_FALSE(hider.hide(-1));
    EXPECT_FALSE(hider.reveal(0));
    // A window closed since the list was made is not hidden nor listed as hidden.
    desktop.destroyWindow(a);
    EXPECT_FALSE(hider.hide(0));
    EXPECT_FALSE(hider.addHotKeyWindow(3));
    EXPECT_TRUE(fake.journal().isEmpty());
    hider.refresh();
    EXPECT_TRUE(hider.hiddenRows().isEmpty());
    EXPECT_EQ(hider.visibleRows().size(), 2);
}

TEST_F(WindowHiderTest, TitlesAndClassesAreReadUpTo259Characters)
{
    const QString longTitle(300, QLatin1Char('t'));
    desktop.addWindow(longTitle, QString(400, QLatin1Char('c')));
    hider.refresh();
    EXPECT_EQ(hider.visibleRows().value(3).title, longTitle.left(259));
    EXPECT_EQ(hider.visibleRows().value(3).className.size(), 259);
}

TEST_F(WindowHiderTest, HotKey108TwiceHidesTheChosenWindowAndRestoresItsPlace)
{
    hider.refresh();
    hider.clearHotKeyWindows();
    ASSERT_TRUE(hider.addHotKeyWindow(1)); // B
    EXPECT_EQ(hider.hotKeyWindows(), QList<Desktop::WindowId>{b});
    EXPECT_EQ(hider.placements(), QList<Placement>(1));
    desktop.moveWindow(b, QRect(300, 200, 400, 300));

    hider.toggleHotKeyWindows();
    EXPECT_FALSE(desktop.isWindowVisible(b));
    EXPECT_EQ(hider.placements(), (QList<Placement>{{QRect(300, 200, 400, 300), Placement::Normal}}));
    // The window manager put it elsewhere meanwhile.
    desktop.moveWindow(b, QRect(0, 0, 400, 300));

    hider.toggleHotKeyWindows();
    EXPECT_TRUE(desktop.isWindowVisible(b));
    EXPECT_EQ(desktop.windowPlacement(b).frame, QRect(300, 200, 400, 300));
    EXPECT_EQ(desktop.activeWindow(), b);
    EXPECT_EQ(fake.journal(), (QStringList{s("hideWindow B"), s("showWindow B"), s("setWindowPlacement B 300,200"),
                                           s("activateWindow B")}));
}

TEST_F(WindowHiderTest, HotKey108ShowsAWindowWithNoStoredPlacementWhereItIs)
{
    // A window of the set that something else hid: hot key 108 first shows it, and with no
    // placement stored for it yet, it stays where it was instead of going to 0,0.
    hider.refresh();
    hider.clearHotKeyWindows();
    ASSERT_TRUE(hider.addHotKeyWindow(2)); // C
    desktop.hideWindow(c);
    fake.clearJournal();
    hider.toggleHotKeyWindows();
    EXPECT_EQ(fake.journal(), (QStringList{s("showWindow C"), s("setWindowPlacement C 0,0"), s("activateWindow C")}));
    EXPECT_TRUE(desktop.isWindowVisible(c));
    EXPECT_EQ(desktop.windowPlacement(c).frame, QRect(100, 100, 400, 300));
}

TEST_F(WindowHiderTest, SavingAHotKeyWritesTheProfileAndReleasesTheOldCombination)
{
    EXPECT_EQ(hider.hotKey(107), (HotKeyProfile::HotKey{0, 0}));
    EXPECT_EQ(hider.hotKey(108), (HotKeyProfile::HotKey{0, 0}));
    desktop.registerHotKey(108, Desktop::Control | Desktop::Alt, 'H');

    hider.saveHotKey(108, {1 | 4, 0x77}); // Shift + Alt + F8
    EXPECT_EQ(fake.profile().readInt(s("HotKeyWindow"), s("sk")), 5);
    EXPECT_EQ(fake.profile().readInt(s("HotKeyWindow"), s("vk")), 0x77);
    EXPECT_EQ(desktop.registration(108), (FakeDesktop::HotKey{108, Desktop::Shift | Desktop::Alt, 0x77}));
    EXPECT_EQ(desktop.unregisterCalls(), QList<int>{108});
    EXPECT_EQ(hider.hotKey(108), (HotKeyProfile::HotKey{5, 0x77}));

    // An empty combination stores zeros and leaves no hot key at all.
    hider.saveHotKey(108, {});
    EXPECT_FALSE(desktop.isRegistered(108));
    EXPECT_TRUE(fake.profile().contains(s("HotKeyWindow"), s("vk")));

    hider.saveHotKey(107, {2 | 4, 'K'});
    EXPECT_EQ(fake.profile().readInt(s("HotKey"), s("sk")), 6);
    EXPECT_EQ(desktop.registration(107), (FakeDesktop::HotKey{107, Desktop::Control | Desktop::Alt, 'K'}));
}

namespace {

class TamblinTest : public ::testing::Test
{
protected:
    FakePlatform fake;
    FakeDesktop& desktop = fake.desktop();
    Desktop::WindowId icons = desktop.addWindow(s("Desktop"), s("Pcmanfm"), WindowType::DesktopIcons);
    Desktop::WindowId a = desktop.addWindow(s("A"), s("XTerm"));
    Desktop::WindowId bar = desktop.addWindow(s("panel"), s("Trayer"), WindowType::TaskBar);
    Desktop::WindowId b = desktop.addWindow(s("B"), s("XTerm"));

    void chord()
    {
        desktop.pressMouse(1, true);
        desktop.pressMouse(3, true);
        desktop.pressMouse(3, false);
        desktop.pressMouse(1, false);
    }
};

} // namespace

TEST_F(TamblinTest, ChordHidesWhatTheChecksNameAndTheNextOneRestoresIt)
{
    CTamblin tamblin(desktop);
    EXPECT_EQ(tamblin.starthook(), 1);
    EXPECT_TRUE(desktop.watchingMouseButtons());

    // With every check 0 the chord does nothing.
    chord();
    EXPECT_EQ(desktop.visibleWindows().size(), 4);

    const struct
    {
        unsigned int desktop, task, windows;
        QList<Desktop::WindowId> hidden;
    } cases[] = {
        {1, 0, 0, {icons}},
        {0, 1, 0, {bar}},
        {0, 0, 1, {a, b}},
        {1, 1, 1, {icons, a, bar, b}},
    };
    for (const auto& c : cases) {
        tamblin.SetCheck1(c.desktop);
        tamblin.SetCheck2(c.task);
        tamblin.SetCheck3(c.windows);
        chord();
        EXPECT_EQ(tamblin.hidden(), c.hidden);
        for (Desktop::WindowId w : c.hidden)
            EXPECT_FALSE(desktop.isWindowVisible(w));
        // The next chord restores exactly that, whatever the checks say by then.
        tamblin.SetCheck1(0);
        chord();
        EXPECT_EQ(desktop.visibleWindows().size(), 4);
        EXPECT_TRUE(tamblin.hidden().isEmpty());
    }
}

TEST_F(TamblinTest, OnlyBothButtonsTogetherAreAChord)
{
    CTamblin tamblin(desktop);
    tamblin.starthook();
    tamblin.SetCheck3(1);
    // One button, the middle one, or the two one after the other: no chord.
    desktop.pressMouse(1, true);
    desktop.pressMouse(1, false);
    desktop.pressMouse(3, true);
    desktop.pressMouse(2, true);
    desktop.pressMouse(3, false);
    desktop.pressMouse(1, true);
    desktop.pressMouse(2, false);
    desktop.pressMouse(1, false);
    EXPECT_TRUE(tamblin.hidden().isEmpty());

    // Right first, then left: a chord, once, however long both stay down.
    desktop.pressMouse(3, true);
    desktop.pressMouse(1, true);
    EXPECT_EQ(tamblin.hidden().size(), 2);
    desktop.pressMouse(1, false);
    desktop.pressMouse(1, true);
    EXPECT_EQ(tamblin.hidden().size(), 2);
    desktop.pressMouse(1, false);
    desktop.pressMouse(3, false);

    // A minimised window is not on the screen: the chord leaves it.
    chord();
    desktop.setWindowPlacement(a, {QRect(100, 100, 400, 300), Placement::Minimized});
    chord();
    EXPECT_EQ(tamblin.hidden(), QList<Desktop::WindowId>{b});
}

TEST_F(TamblinTest, UseForExitShowsWhatTheChordHidAndStophookEndsTheWatch)
{
    {
        CTamblin tamblin(desktop);
        tamblin.starthook();
        tamblin.SetCheck2(1);
        tamblin.SetCheck3(1);
        chord();
        ASSERT_EQ(desktop.visibleWindows().size(), 1);
        fake.clearJournal();
        tamblin.UseForExit();
        EXPECT_EQ(desktop.visibleWindows().size(), 4);
        EXPECT_EQ(tamblin.stophook(), 1);
        EXPECT_FALSE(desktop.watchingMouseButtons());
        EXPECT_EQ(fake.journal(), (QStringList{s("showWindow A"), s("showWindow panel"), s("showWindow B"), s("watchMouseButtons 0")}));
        // Not watching: a chord does nothing.
        chord();
        EXPECT_EQ(desktop.visibleWindows().size(), 4);

        // Destroyed while the chord has windows hidden: they come back.
        tamblin.starthook();
        chord();
        ASSERT_EQ(desktop.visibleWindows().size(), 1);
    }
    EXPECT_EQ(desktop.visibleWindows().size(), 4);
    EXPECT_FALSE(desktop.watchingMouseButtons());

    // A desktop that cannot report buttons: the hook says 0.
    desktop.setNoMouseButtons(true);
    CTamblin tamblin(desktop);
    EXPECT_EQ(tamblin.starthook(), 0);
    EXPECT_EQ(tamblin.stophook(), 0);
}
