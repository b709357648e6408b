/*
 * Checks the logic behind the system tools without widgets: the fixed tool list and its actions, a
 * display-mode change with its timed revert, the screen-saver values kept in the registry, and
 * auto-logon. Each test builds its objects on a FakePlatform and reads the effects back from the
 * fake desktop, session, sound, launcher and in-memory registry. The fixtures prepare the fake
 * before each test: DisplayModeTest sets four modes with the second current, and ScreenSaverTest
 * installs two saver programs and offers store to write the registry values a test starts from.
 */
#include "systools/AutoLogon.h"
#include "systools/DisplayModeSettings.h"
#include "systools/ScreenSaverSettings.h"
#include "systools/SysToolList.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace {

using Action = SysToolList::Action;
using Mode = Desktop::DisplayMode;

TEST(SysToolListTest, TwentyNineRowsInOrderWithTheirActions)
{
    const QStringList rows = SysToolList::rowTexts();
    ASSERT_EQ(rows.size(), 29);
    EXPECT_EQ(rows.first(), QStringLiteral(" My Computer"));
    EXPECT_EQ(rows.at(2), QStringLiteral(" Network Neiborhood"));
    EXPECT_EQ(rows.at(11), QStringLiteral(" Desk PaintBrush"));
    EXPECT_EQ(rows.at(12), QStringLiteral(" Empty internet cache"));
    EXPECT_EQ(rows.last(), QStringLiteral(" Empty Url history"));

    // The actions of the first twelve rows; every row from 12 on is a cleaner.
    const Action expected[12] = {Action::Open, Action::Open, Action::Open, Action::Open, Action::Open, Action::DisplayMode,
                                 Action::ScreenSaver, Action::AutoLogon, Action::Lock, Action::CdDoor, Action::Magnifier,
                                 Action::PaintBrush};
    const QList<SysToolList::Entry>& entries = SysToolList::entries();
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(SysToolList::actionFor(entries.at(i).caption), i < 12 ? expected[i] : Action::Cleaner) << i;
        // cleanerFor numbers the cleaners from 1 and gives 0 to every other row: row 12 gives 1,
        // row 28 gives 17.
        EXPECT_EQ(SysToolList::cleanerFor(entries.at(i).caption), i < 12 ? 0 : i - 11) << i;
        // Only the shell folders carry a file and an operation.
        EXPECT_EQ(entries.at(i).file.isEmpty(), i >= 5) << i;
        // The operation "explore" belongs to rows 0 to 4, the same rows that carry a file.
        EXPECT_EQ(entries.at(i).operation, i < 5 ? QStringLiteral("explore") : QString()) << i;
    }
    // Row 3's file is the target the page test sees opened for the Recycle Bin row.
    EXPECT_EQ(entries.at(3).file, QStringLiteral("::{645FF040-5081-101B-9F08-00AA002F954E}"));
}

TEST(SysToolActionsTest, ShellFoldersLockAndTheCdDoorToggle)
{
    FakePlatform fake;
    SysToolActions actions(fake.platform());
    // Row 1 opens its file with the explore verb, one launcher call.
    actions.open(SysToolList::entries().at(1));
    ASSERT_EQ(fake.launcher().opened().size(), 1);
    EXPECT_EQ(fake.launcher().opened().first().target, QStringLiteral("::{450D8FBA-AD25-11D0-98A8-0800361B1103}"));
    EXPECT_EQ(fake.launcher().opened().first().verb, QStringLiteral("explore"));

    // lock returns true and makes a single lockSession call on the session fake.
    EXPECT_TRUE(actions.lock());
    EXPECT_EQ(fake.session().calls(), QStringList{QStringLiteral("lockSession")});

    // First use opens the door, the second closes it; without a drive the state still flips.
    ASSERT_FALSE(SysToolActions::cdDoorOpen());
    // toggleCdDoor returns the new state: true once opened.
    EXPECT_TRUE(actions.toggleCdDoor());
    fake.sound().setHasCdDrive(false);
    // Without a drive the second toggle still flips to closed and still reaches the sound fake,
    // which records false.
    EXPECT_FALSE(actions.toggleCdDoor());
    EXPECT_EQ(fake.sound().cdDoorCalls(), (QList<bool>{true, false}));
}

class DisplayModeTest : public ::testing::Test
{
protected:
    // Row 1, 1024 x 768 at 60, is current.
    void SetUp() override { fake.desktop().setDisplayModes(modes, modes.at(1)); }
    // Two modes share a size and differ only in rate, so their row texts differ only in the rate.
    const QList<Mode> modes = {{1280, 1024, 24, 60, 11}, {1024, 768, 24, 60, 12}, {1024, 768, 24, 75, 13}, {800, 600, 24, 60, 14}};
    FakePlatform fake;
};

TEST_F(DisplayModeTest, RowsAndTheCurrentRow)
{
    DisplayModeSettings settings(fake.desktop());
    EXPECT_EQ(settings.load(), (QStringList{QStringLiteral("1280 x 1024, 24 bits 60htz"), QStringLiteral("1024 x 768, 24 bits 60htz"),
                                            QStringLiteral("1024 x 768, 24 bits 75htz"), QStringLiteral("800 x 600, 24 bits 60htz")}));
    EXPECT_EQ(settings.currentRow(), 1);
    // A current mode that is not in the list gives -1, and currentRow sees the new mode without
    // another load.
    fake.desktop().setDisplayModes(modes, Mode{640, 480, 24, 60, 99});
    EXPECT_EQ(settings.currentRow(), -1);
}

TEST_F(DisplayModeTest, ChangeWithoutARowDoesNothing)
{
    DisplayModeSettings settings(fake.desktop());
    settings.load();
    // With four modes, -1 and 4 are both out of range; both are refused and nothing reaches the
    // desktop.
    EXPECT_FALSE(settings.change(-1));
    EXPECT_FALSE(settings.change(4));
    EXPECT_TRUE(fake.desktop().modeChanges().isEmpty());
}

TEST_F(DisplayModeTest, AChangeIsRevertedAfterFifteenSecondsUnlessKept)
{
    DisplayModeSettings settings(fake.desktop());
    settings.load();
    // Row 3 is applied at once and the countdown starts.
    ASSERT_TRUE(settings.change(3));
    EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(3));
    EXPECT_TRUE(settings.awaitingConfirmation());
    // Every tick but the last returns false (fourteen for fifteen seconds); secondsLeft is then 1
    // and the next tick restores row 1, the mode current before the change, and returns true.
    for (int i = 1; i < DisplayModeSettings::RevertSeconds; ++i)
        EXPECT_FALSE(settings.tick()) << i;
    EXPECT_EQ(settings.secondsLeft(), 1);
    EXPECT_TRUE(settings.tick());
    EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(1));
    EXPECT_FALSE(settings.awaitingConfirmation());

    // Kept: the count-down stops and the mode stays.
    ASSERT_TRUE(settings.change(0));
    // confirm stops the countdown, so twenty further ticks change nothing.
    settings.confirm();
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(settings.tick());
    EXPECT_EQ(fake.desktop().currentDisplayMode(), modes.at(0));

    // A refused change starts no count-down.
    fake.desktop().setRefuseModes(true);
    // The fake desktop refuses the switch, so change returns false.
    EXPECT_FALSE(settings.change(2));
    EXPECT_FALSE(settings.awaitingConfirmation());
}

class ScreenSaverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two programs; the entries are "(No)" and then these, so Abstractile is row 1 and Anemone
        // row 2.
        fake.session().setScreenSaverPrograms({{QStringLiteral("Abstractile"), QStringLiteral("/usr/libexec/xscreensaver/abstractile")},
                                               {QStringLiteral("Anemone"), QStringLiteral("/usr/libexec/xscreensaver/anemone")}});
    }
    // Writes the three values as strings, and the program value only when one is given, so a test
    // can leave it absent.
    void store(const QString& active, const QString& timeout, const QString& secure, const QString& program = {})
    {
        reg().writeString(ScreenSaverSettings::key(), QStringLiteral("ScreenSaveActive"), active);
        reg().writeString(ScreenSaverSettings::key(), QStringLiteral("ScreenSaveTimeOut"), timeout);
        reg().writeString(ScreenSaverSettings::key(), QStringLiteral("ScreenSaverIsSecure"), secure);
        if (!program.isEmpty())
            reg().writeString(ScreenSaverSettings::key(), QStringLiteral("SCRNSAVE.EXE"), program);
    }
    QString value(const QString& name) { return reg().readString(ScreenSaverSettings::key(), name); }
    MemoryRegistry& reg() { return fake.registry(); }
    FakePlatform fake;
};

TEST_F(ScreenSaverTest, OffShowsNoAloneSelected)
{
    // Active "0" wins over the stored program: the selection is "(No)" at row 0, 600 seconds reads
    // as 10 minutes, and secure "1" reads as true.
    store(QStringLiteral("0"), QStringLiteral("600"), QStringLiteral("1"), QStringLiteral("/usr/libexec/xscreensaver/anemone"));
    ScreenSaverSettings s(fake.registry(), fake.session());
    // open returns its messages; an empty list means it went well.
    EXPECT_TRUE(s.open().isEmpty());
    ASSERT_EQ(s.entries().size(), 3);
    EXPECT_EQ(s.entries().first().name, QStringLiteral("(No)"));
    EXPECT_EQ(s.selected(), 0);
    EXPECT_EQ(s.minutes(), 10);
    EXPECT_TRUE(s.secure());
}

TEST_F(ScreenSaverTest, OnSelectsTheStoredSaverAndAppliesMinutesAsSeconds)
{
    store(QStringLiteral("1"), QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("/usr/libexec/xscreensaver/anemone"));
    ScreenSaverSettings s(fake.registry(), fake.session());
    s.open();
    // Active with the Anemone path selects row 2, the third entry.
    EXPECT_EQ(s.selected(), 2);
    EXPECT_EQ(s.minutes(), 10);
    // apply takes row, minutes and secure: row 1 stores Abstractile's path, 15 minutes as 900
    // seconds and secure as "1", and turns the session saver on for 900 seconds.
    EXPECT_TRUE(s.apply(1, 15, true).isEmpty());
    EXPECT_EQ(value(QStringLiteral("ScreenSaveTimeOut")), QStringLiteral("900"));
    EXPECT_EQ(value(QStringLiteral("SCRNSAVE.EXE")), QStringLiteral("/usr/libexec/xscreensaver/abstractile"));
    EXPECT_EQ(value(QStringLiteral("ScreenSaverIsSecure")), QStringLiteral("1"));
    EXPECT_EQ(fake.session().screenSaver(), (SessionServices::ScreenSaverState{true, 900}));

    // "(No)": off, the program value goes, the display server's saver stops.
    EXPECT_TRUE(s.apply(0, 15, true).isEmpty());
    EXPECT_EQ(value(QStringLiteral("ScreenSaveActive")), QStringLiteral("0"));
    EXPECT_FALSE(reg().hasValue(ScreenSaverSettings::key(), QStringLiteral("SCRNSAVE.EXE")));
    // The session saver goes off with time 0, whatever minutes were passed.
    EXPECT_EQ(fake.session().screenSaver(), (SessionServices::ScreenSaverState{false, 0}));
}

TEST_F(ScreenSaverTest, MessagesOfTheRegistry)
{
    // The first opening starts from the display server's settings.
    fake.session().setScreenSaverState(SessionServices::ScreenSaverState{true, 300});
    // With no key yet, open starts from the session's 300 seconds, shown as 5 minutes.
    ScreenSaverSettings s(fake.registry(), fake.session());
    EXPECT_TRUE(s.open().isEmpty());
    EXPECT_EQ(s.minutes(), 5);
    EXPECT_EQ(s.selected(), -1); // on, but no saver named

    // Values missing from an existing key.
    reg().removeValue(ScreenSaverSettings::key(), QStringLiteral("ScreenSaverIsSecure"));
    // Two missing values give two messages, in a fixed order, yet the dialog stays open.
    reg().removeValue(ScreenSaverSettings::key(), QStringLiteral("ScreenSaveTimeOut"));
    EXPECT_EQ(s.open(), (QStringList{QStringLiteral("Error in HKEY1."), QStringLiteral("Error in HKEY2.")}));
    EXPECT_FALSE(s.closes());

    // A key that cannot be made closes the dialog; writes that fail say so.
    FakePlatform other;
    // With writes failing the key cannot be made: a single message, and closes() is true.
    other.registry().setFailWrites(true);
    ScreenSaverSettings failing(other.registry(), other.session());
    EXPECT_EQ(failing.open(), QStringList{QStringLiteral("Error in HKEY.")});
    EXPECT_TRUE(failing.closes());
    // Reopened while writes still work; once they fail, apply returns the one message text rather
    // than a list.
    s.open();
    reg().setFailWrites(true);
    EXPECT_EQ(s.apply(1, 3, false), QStringLiteral("Error in HKEY."));
}

TEST(AutoLogonTest, EnableDisableAndFailures)
{
    FakePlatform fake;
    MemoryRegistry& reg = fake.registry();
    AutoLogon logon(reg);
    // enable writes AutoAdminLogon "1" and the password, and returns the text shown to the user.
    EXPECT_EQ(logon.enable(QStringLiteral("s3cret")), QStringLiteral("Succeeding in setting."));
    EXPECT_EQ(reg.readString(AutoLogon::key(), QStringLiteral("AutoAdminLogon")), QStringLiteral("1"));
    EXPECT_EQ(reg.readString(AutoLogon::key(), QStringLiteral("DefaultPassword")), QStringLiteral("s3cret"));
    EXPECT_EQ(logon.disable(), QStringLiteral("Succeeding in setting."));
    // "0" as a 2-byte value: the one character, no terminating zero.
    const QString off = reg.readString(AutoLogon::key(), QStringLiteral("AutoAdminLogon"));
    EXPECT_EQ(off, QStringLiteral("0"));
    EXPECT_EQ(off.size() * int(sizeof(char16_t)), 2);
    // Once writes fail, enable and disable both return the failure text.
    reg.setFailWrites(true);
    EXPECT_EQ(logon.enable(QStringLiteral("x")), QStringLiteral("Failing in setting."));
    EXPECT_EQ(logon.disable(), QStringLiteral("Failing in setting."));
}

} // namespace
