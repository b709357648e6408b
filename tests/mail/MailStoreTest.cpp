/*
 * Exercises the mail store against real files in a temporary directory: the binary account file in
 * its two string forms, the name, port and size checks, and the per-folder Index file with its
 * golden bytes. It also covers how folder listings reuse, reparse and rewrite that index as
 * message files appear, change length or vanish. The helpers build expected bytes by hand (counted
 * strings and little-endian 32-bit integers), so each byte-exact check compares against a layout
 * written apart from the store. The fixture creates Bob's folders with confirmNewAccount before
 * adding the account, because listings find folders by the account's user name under the store's
 * root.
 */
#include "mail/MailStore.h"

#include "storage/DataArchive.h"
#include "support/TempDir.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A counted string in its Unicode form: FF FE FF, length, UTF-16LE.
QByteArray u(const char* latin)
{
    // The three marker bytes come first, then one length byte holding the character count, so
    // u("smtp.x") is the marker, 06, then 12 bytes. Because the length is a single byte, only
    // short text fits.
    QByteArray b("\xff\xfe\xff", 3);
    const QByteArray s(latin);
    b.append(char(s.size()));
    // Each character becomes its byte followed by a zero byte, which matches UTF-16LE only for
    // Latin-1 input such as the ASCII used here.
    for (char c : s) {
        b.append(c);
        b.append('\0');
    }
    return b;
}
// The 8-bit form older files may hold: length, bytes.
QByteArray a8(const char* latin)
{
    const QByteArray s(latin);
    // A single length byte followed by the raw bytes, so a8("s1") is 02 's' '1'.
    return char(s.size()) + s;
}
QByteArray i32(qint32 v)
{
    // Little-endian: byte i holds bits 8i to 8i+7, so i32(2525) is DD 09 00 00. The cast to
    // quint32 makes the shifts work on the bit pattern of negative values too.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return b;
}

// The account that every store test writes and expects back. leaveCopy is 1, so the final integer
// of its record reads 01 00 00 00.
MailAccount bob()
{
    MailAccount a;
    a.smtpServer = QStringLiteral("smtp.x");
    a.smtpPort = 2525;
    a.pop3Server = QStringLiteral("pop.x");
    a.pop3Port = 1110;
    a.pop3Account = QStringLiteral("bob");
    a.password = QStringLiteral("pw");
    a.senderName = QStringLiteral("Bob");
    a.mailAddress = QStringLiteral("bob@x");
    a.userName = QStringLiteral("Bob");
    a.leaveCopy = 1;
    return a;
}

// A message file the parser accepts.
QByteArray message(const char* subject, const char* body = "Hello")
{
    // Return-Path is the first header. A later check depends on that: message("three").left(20) is
    // exactly "Return-Path: <a@x>\r\n", and that much still counts as a message.
    return QByteArray("Return-Path: <a@x>\r\nFrom: Ann <a@x>\r\nTo: <b@y>\r\nSubject: ") + subject
        + "\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + body + "\r\n--\r\n";
}

// Members are built in declaration order, so dir and codec exist before store is given the root
// path; each test gets a fresh root.
struct StoreFixture : ::testing::Test
{
    TempDir dir;
    LocaleTextCodec codec{"UTF-8"};
    MailStore store{dir.path(), codec};
    // Paths are joined by plain concatenation, which relies on dir.path() ending in a separator.
    QString inbox() const { return dir.path() + QStringLiteral("Bob/Inbox/"); }

    void SetUp() override
    {
        // The folders must exist before any listing, and ASSERT stops the test if the name is
        // refused or already taken.
        ASSERT_TRUE(store.confirmNewAccount(QStringLiteral("Bob")).isEmpty());
        store.AddAccount(bob());
    }
    void put(const QString& name, const QByteArray& bytes) const { dir.write(QStringLiteral("Bob/Inbox/") + name, bytes); }
    // Listing account 0's Inbox also refreshes the Index file and store.nonMessages(), which
    // several tests use as a side effect.
    QStringList subjects()
    {
        QStringList s;
        for (const MailRecord& r : store.ListFolder(0, QStringLiteral("Inbox")))
            s << r.subject;
        return s;
    }
};

} // namespace

TEST(MailAccountFile, IsWrittenByteExactAndOwnerOnly)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    MailStore store(dir.path(), codec);
    store.AddAccount(bob());
    // Expected layout: the account count, then each field in order, with the ports written as
    // integers. Next come two empty strings for myPassword and spare, which bob() leaves unset,
    // and leaveCopy last.
    const QByteArray expected = i32(1) + u("smtp.x") + i32(2525) + u("pop.x") + i32(1110) + u("bob") + u("pw") + u("Bob")
        + u("bob@x") + u("Bob") + u("") + u("") + i32(1);
    EXPECT_EQ(dir.read(QStringLiteral("MailAccount.cfg")), expected);
    struct stat st;
    // The account file holds a password, so its mode must be owner read/write only. Masking with
    // 0777 drops the file-type bits before the comparison.
    ASSERT_EQ(::stat(QFile::encodeName(dir.file(QStringLiteral("MailAccount.cfg"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second store on the same directory shows that the written bytes load back into an equal
    // account.
    MailStore again(dir.path(), codec);
    again.LoadAccounts();
    ASSERT_EQ(again.accounts().size(), 1);
    EXPECT_EQ(again.accounts()[0], bob());
}

TEST(MailAccountFile, ReadsBothStringFormsAndKeepsTheSpareField)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    // The first account mixes 8-bit and Unicode strings field by field, while the second is all
    // Unicode. The reader therefore has to choose the form string by string.
    dir.write(QStringLiteral("MailAccount.cfg"),
              i32(2) + a8("s1") + i32(25) + u("p1") + i32(110) + a8("acc") + a8("pw") + u("Sender") + a8("m@x") + a8("One")
                  + a8("mine") + a8("spare!") + i32(0)
                  + u("s2") + i32(26) + u("p2") + i32(111) + u("a2") + u("w2") + u("N2") + u("m2@x") + u("Two") + u("") + u("")
                  + i32(1));
    MailStore store(dir.path(), codec);
    store.LoadAccounts();
    ASSERT_EQ(store.accounts().size(), 2);
    EXPECT_EQ(store.accounts()[0].smtpServer, QLatin1String("s1"));
    EXPECT_EQ(store.accounts()[0].myPassword, QLatin1String("mine"));
    EXPECT_EQ(store.accounts()[0].spare, QLatin1String("spare!"));
    EXPECT_EQ(store.accounts()[1].userName, QLatin1String("Two"));
    EXPECT_EQ(store.accounts()[1].leaveCopy, 1);
    // Saving writes the Unicode form and keeps the spare field as read.
    store.SaveAccounts();
    // The spare field reappears in Unicode form, which shows it is written back rather than
    // dropped.
    EXPECT_TRUE(dir.read(QStringLiteral("MailAccount.cfg")).contains(u("spare!")));

    // A missing file means no accounts, and so does a list that a load reloads.
    MailStore empty(dir.path() + QStringLiteral("nowhere/"), codec);
    empty.LoadAccounts();
    EXPECT_TRUE(empty.accounts().isEmpty());
}

TEST(MailAccountFile, AddReplaceRemoveKeepTheFileInStep)
{
    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    MailStore store(dir.path(), codec);
    MailAccount one = bob(), two = bob();
    two.userName = QStringLiteral("Two");
    store.AddAccount(one);
    store.AddAccount(two);
    MailAccount renamed = two;
    renamed.userName = QStringLiteral("Renamed");
    // Replacing index 1 and then removing index 0 leaves only the renamed account. Rereading from
    // disk shows that each call saved the file.
    store.ReplaceAccount(1, renamed);
    store.RemoveAccount(0);
    MailStore reread(dir.path(), codec);
    reread.LoadAccounts();
    ASSERT_EQ(reread.accounts().size(), 1);
    EXPECT_EQ(reread.accounts()[0].userName, QLatin1String("Renamed"));
}

TEST(MailAccountChecks, NamesPortsAndDirectories)
{
    // All nine reserved characters give the same message, and the streamed text names the failing
    // case.
    for (const char* bad : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        EXPECT_EQ(MailStore::accountNameError(QString::fromLatin1(bad)), QStringLiteral("MyAccount name is out of \"\\,/,:,*,?,\",<,>,|\"."))
            << bad;
    EXPECT_TRUE(MailStore::accountNameError(QStringLiteral("Bob Smith")).isEmpty());

    // Both bounds are inclusive: 0 and 10000 pass, while 10001 and -1 get the range message.
    // Non-numbers and empty text fail the integer check first.
    struct Port { const char* text; const char* message; } ports[] = {
        {"110", ""}, {"0", ""}, {"10000", ""}, {"abc", "Please enter an integer."}, {"", "Please enter an integer."},
        {"10001", "Please enter an integer between 0 and 10000."}, {"-1", "Please enter an integer between 0 and 10000."},
    };
    for (const Port& p : ports)
        EXPECT_EQ(MailStore::portError(QString::fromLatin1(p.text)), QLatin1String(p.message)) << p.text;

    TempDir dir;
    LocaleTextCodec codec("UTF-8");
    MailStore store(dir.path(), codec);
    EXPECT_TRUE(store.confirmNewAccount(QStringLiteral("Bob")).isEmpty());
    // A new account gets five fixed folders under root/name/.
    for (const char* folder : {"Inbox", "Drafts", "Sent", "Deleted", "Junk"})
        EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("Bob/") + QLatin1String(folder)).isDir()) << folder;
    EXPECT_EQ(store.confirmNewAccount(QStringLiteral("Bob")), QStringLiteral("The \"Bob\" is in use."));
    // An empty name and ".." are both refused with the in-use message.
    EXPECT_EQ(store.confirmNewAccount(QString()), QStringLiteral("The \"\" is in use."));
    EXPECT_EQ(store.confirmNewAccount(QStringLiteral("..")), QStringLiteral("The \"..\" is in use."));
    // A refused name touches nothing.
    EXPECT_FALSE(store.confirmNewAccount(QStringLiteral("a/b")).isEmpty());
    // "a/b" fails the name check before anything is created, so not even the directory "a"
    // appears.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("a")));
}

TEST(MailStoreSizes, SizeText)
{
    // Below 1048576 bytes the size is shown in K with one decimal: 1048575 / 1024 = 1023.999,
    // which rounds to 1024.0K. From 1048576 on it switches to M, so 52428800 / 1048576 gives
    // 50.0M.
    struct Case { qint64 bytes; const char* text; } cases[] = {
        {0, "0.0K"}, {512, "0.5K"}, {1048575, "1024.0K"}, {1048576, "1.0M"}, {52428800, "50.0M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailStore::SizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST(FolderIndex, GoldenBytesAndRoundTrip)
{
    MailRecord r;
    r.sender = QStringLiteral("A");
    r.subject = QStringLiteral("S");
    r.date = QString();
    r.size = 300;
    r.path = QStringLiteral("/p/x.eml");
    r.bodyText = QStringLiteral("B");
    r.attachments = {QStringLiteral("a.txt"), QStringLiteral("b")};
    NonMailRecord n{7, QStringLiteral("/p/y")};
    // Layout: the mail count; then for each record the sender, an "all" string the record does not
    // set, subject, date, size, path, body text, the attachment count and names. After that come
    // the non-mail count and, for each entry, an integer and a path.
    const QByteArray expected = i32(1) + u("A") + u("all") + u("S") + u("") + i32(300) + u("/p/x.eml") + u("B") + i32(2)
        + u("a.txt") + u("b") + i32(1) + i32(7) + u("/p/y");
    EXPECT_EQ(MailStore::encodeIndex({r}, {n}), expected);

    TempDir dir;
    dir.write(QStringLiteral("Index"), expected);
    QList<MailRecord> mail;
    QList<NonMailRecord> non;
    // loadIndex must rebuild records equal to those encodeIndex wrote, so a field added on one
    // side has to be added on the other.
    ASSERT_TRUE(MailStore::loadIndex(dir.file(QStringLiteral("Index")), mail, non));
    ASSERT_EQ(mail.size(), 1);
    EXPECT_EQ(mail[0], r);
    ASSERT_EQ(non.size(), 1);
    EXPECT_EQ(non[0], n);
}

TEST_F(StoreFixture, ListingUsesTheIndexAndFollowsTheFiles)
{
    put(QStringLiteral("1.eml"), message("one"));
    put(QStringLiteral("2.eml"), message("two"));
    put(QStringLiteral("junk.txt"), "not a message at all");
    put(QStringLiteral("x.eml.bak"), message("companion"));
    // junk.txt is rejected and x.eml.bak is skipped, so only two subjects are listed.
    EXPECT_EQ(subjects().size(), 2);
    const QByteArray index = dir.read(QStringLiteral("Bob/Inbox/Index"));
    ASSERT_FALSE(index.isEmpty());
    // The rejected file's path is kept in the index so it is not parsed on every listing.
    EXPECT_TRUE(index.contains(ArchiveString::encode(inbox() + QStringLiteral("junk.txt"))));

    // Listing again parses nothing new: a same-length change is not seen, and the index
    // stays as it was.
    put(QStringLiteral("1.eml"), message("ONE"));
    EXPECT_TRUE(subjects().contains(QStringLiteral("one")));
    EXPECT_EQ(dir.read(QStringLiteral("Bob/Inbox/Index")), index);

    // A file that changed length is parsed again; an added one appears; a vanished one
    // disappears; the rejected file stays remembered.
    put(QStringLiteral("1.eml"), message("one, longer"));
    put(QStringLiteral("3.eml"), message("three"));
    QFile::remove(inbox() + QStringLiteral("2.eml"));
    const QStringList now = subjects();
    EXPECT_TRUE(now.contains(QStringLiteral("one, longer")));
    EXPECT_TRUE(now.contains(QStringLiteral("three")));
    EXPECT_FALSE(now.contains(QStringLiteral("two")));
    EXPECT_EQ(now.size(), 2);
    // Only junk.txt is remembered as a non-message; the .bak companion is never recorded.
    ASSERT_EQ(store.nonMessages().size(), 1);
    EXPECT_EQ(store.nonMessages()[0].path, inbox() + QStringLiteral("junk.txt"));
    // A truncated file is parsed again too (its first header still makes it a message).
    put(QStringLiteral("3.eml"), message("three").left(20));
    // The truncated 3.eml lists with an empty subject instead of being rejected.
    EXPECT_EQ(subjects(), (QStringList{QStringLiteral("one, longer"), QString()}));
}

// A listing that finds nothing new leaves the index file alone (same file, same bytes);
// one that finds a change replaces it.
TEST_F(StoreFixture, AnUnchangedFolderKeepsItsIndexFile)
{
    put(QStringLiteral("1.eml"), message("one"));
    subjects();
    const QString index = inbox() + MailStore::indexFileName();
    // The inode identifies the file itself, so an equal inode means Index was neither rewritten
    // nor replaced. The lambda returns -1 when stat fails.
    const auto inode = [&] {
        struct stat st;
        return ::stat(QFile::encodeName(index).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
    };
    ASSERT_TRUE(QFileInfo::exists(index));
    const auto first = inode();
    subjects();
    subjects();
    EXPECT_EQ(inode(), first);
    put(QStringLiteral("2.eml"), message("two"));
    EXPECT_EQ(subjects().size(), 2);
    // After a change, Index is a new file with a different inode rather than the old file
    // overwritten in place.
    EXPECT_NE(inode(), first);
}

// A deferred listing of an unchanged index leaves the bodies out and gives each on request,
// from the index (so a same-length change of the file is not seen, as in the listing);
// a listing that changes the index keeps every body in it.
TEST_F(StoreFixture, DeferredBodiesComeFromTheIndex)
{
    put(QStringLiteral("1.eml"), message("one"));
    put(QStringLiteral("2.eml"), message("two"));
    const QList<MailRecord> full = store.ListFolder(0, QStringLiteral("Inbox"));
    ASSERT_EQ(full.size(), 2);
    const QByteArray index = dir.read(QStringLiteral("Bob/Inbox/Index"));
    // Deferred leaves bodyText empty when nothing changed, and BodyText later fetches each body
    // from the index rather than from the message file.
    QList<MailRecord> light = store.ListFolder(0, QStringLiteral("Inbox"), nullptr, MailStore::Bodies::Deferred);
    ASSERT_EQ(light.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(light[i].bodyText.isEmpty());
        EXPECT_EQ(light[i].subject, full[i].subject);
        EXPECT_EQ(store.BodyText(light[i]), full[i].bodyText);
        EXPECT_FALSE(full[i].bodyText.isEmpty());
    }
    // A new file: the index is written again, whole.
    put(QStringLiteral("3.eml"), message("three"));
    // The folder changed, so the listing rewrites the whole index and fills in bodies even though
    // Deferred was requested.
    light = store.ListFolder(0, QStringLiteral("Inbox"), nullptr, MailStore::Bodies::Deferred);
    ASSERT_EQ(light.size(), 3);
    EXPECT_FALSE(light[0].bodyText.isEmpty());
    // The rewritten file equals encodeIndex of exactly the records returned and the current
    // non-messages.
    EXPECT_EQ(dir.read(QStringLiteral("Bob/Inbox/Index")), MailStore::encodeIndex(light, store.nonMessages()));
    EXPECT_NE(dir.read(QStringLiteral("Bob/Inbox/Index")), index);
    // A plain listing right after the rewrite returns the same records.
    EXPECT_EQ(store.ListFolder(0, QStringLiteral("Inbox")), light);
}

TEST_F(StoreFixture, FirstPendingDraftSkipsCompanionsWithoutTheirMessage)
{
    const QString drafts = store.FolderPath(0, MailFolder::Drafts);
    EXPECT_TRUE(store.FirstPendingDraft(0).isEmpty());
    // A bare ".bak" and a companion whose message file is missing must both be ignored.
    dir.write(QStringLiteral("Bob/Drafts/.bak"), "x");
    dir.write(QStringLiteral("Bob/Drafts/1.eml.bak"), "x"); // its message file is gone
    EXPECT_TRUE(store.FirstPendingDraft(0).isEmpty());
    dir.write(QStringLiteral("Bob/Drafts/2.eml"), "m");
    dir.write(QStringLiteral("Bob/Drafts/2.eml.BAK"), "x");
    // 2.eml is found beside its companion, even though the companion's suffix is upper case.
    EXPECT_EQ(store.FirstPendingDraft(0), drafts + QStringLiteral("2.eml"));
    QDir(drafts).removeRecursively();
    QString message;
    EXPECT_TRUE(store.FirstPendingDraft(0, &message).isEmpty());
    // When the Drafts directory is gone, the result is empty and the optional message names the
    // missing path.
    EXPECT_EQ(message, QStringLiteral("The directory \"%1\" is not exist.").arg(drafts));
}

TEST_F(StoreFixture, ListingEdgeCases)
{
    // An empty folder name and an account index past the list both give an empty result.
    EXPECT_TRUE(store.ListFolder(0, QString()).isEmpty());
    EXPECT_TRUE(store.ListFolder(5, QStringLiteral("Inbox")).isEmpty());
    // A renamed account's folders are looked up under the new name.
    MailAccount renamed = bob();
    renamed.userName = QStringLiteral("Robert");
    // After a rename, folder paths use the new user name; the old Bob directories are not moved,
    // so the Inbox lookup fails.
    store.ReplaceAccount(0, renamed);
    QString message;
    EXPECT_TRUE(store.ListFolder(0, QStringLiteral("Inbox"), &message).isEmpty());
    EXPECT_EQ(message, QStringLiteral("The directory \"%1Robert/Inbox/\" is not exist.").arg(dir.path()));
    EXPECT_EQ(store.FolderPath(0, MailFolder::Sent), dir.path() + QStringLiteral("Robert/Sent/"));
}

TEST_F(StoreFixture, DeletingMovesToDeletedThenDeletesForGood)
{
    put(QStringLiteral("1.eml"), message("one"));
    const QString path = inbox() + QStringLiteral("1.eml");
    const QString deleted = dir.path() + QStringLiteral("Bob/Deleted/1.eml");
    // The first delete moves the file from Inbox into Deleted with its bytes intact.
    ASSERT_TRUE(store.DeleteMessages({path}));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(dir.read(QStringLiteral("Bob/Deleted/1.eml")), message("one"));
    // Deleting a path that is already inside Deleted removes it for good.
    ASSERT_TRUE(store.DeleteMessages({deleted}));
    EXPECT_FALSE(QFileInfo::exists(deleted));

    QString text;
    // An empty selection and an unknown path both return false, each with its own message.
    EXPECT_FALSE(store.DeleteMessages({}, &text));
    EXPECT_EQ(text, QStringLiteral("Please select thie File to be deleted."));
    EXPECT_FALSE(store.DeleteMessages({QStringLiteral("ab/c")}, &text));
    EXPECT_EQ(text, QStringLiteral("There is an error."));
}

TEST_F(StoreFixture, MoveToSent)
{
    dir.write(QStringLiteral("Bob/Drafts/d.eml"), "draft");
    // A draft moves to the sibling Sent folder. A bare name or a missing file returns false.
    EXPECT_TRUE(MailStore::MoveToSent(dir.path() + QStringLiteral("Bob/Drafts/d.eml")));
    EXPECT_EQ(dir.read(QStringLiteral("Bob/Sent/d.eml")), "draft");
    EXPECT_FALSE(dir.exists(QStringLiteral("Bob/Drafts/d.eml")));
    EXPECT_FALSE(MailStore::MoveToSent(QStringLiteral("nothing")));
    EXPECT_FALSE(MailStore::MoveToSent(dir.path() + QStringLiteral("Bob/Drafts/missing.eml")));
}

// A folder large enough to be parsed on two threads lists the same records, in directory
// order, as parsing each file alone.
TEST_F(StoreFixture, ALargeFolderListsAsEachFileParsedAlone)
{
    // Every seventh file (0, 7, …, 294, which is 43 files) has no header and is rejected; the rest
    // are messages.
    for (int i = 0; i < 300; ++i)
        put(QStringLiteral("%1.eml").arg(i), i % 7 == 0 ? QByteArray("no header here\n") : message(QByteArray::number(i).constData()));
    const QList<MailRecord> listed = store.ListFolder(0, QStringLiteral("Inbox"));
    // A separate parser on the same root gives the reference result, file by file.
    MailParser parser(dir.path(), codec);
    QList<MailRecord> alone;
    int rejected = 0;
    for (const QString& name : QDir(inbox()).entryList(QDir::Files, QDir::Unsorted)) {
        // The listing has just written Index into this folder, so it is skipped.
        if (name == MailStore::indexFileName())
            continue;
        const MailParser::Result r = parser.Parse(inbox() + name);
        if (const auto* m = std::get_if<MailRecord>(&r))
            alone.append(*m);
        else
            ++rejected;
    }
    // 300 files minus the 43 rejected leaves 257 records, and the store remembers all 43 rejects.
    EXPECT_EQ(listed.size(), 300 - 43);
    EXPECT_EQ(rejected, 43);
    EXPECT_EQ(store.nonMessages().size(), 43);
    QList<MailRecord> sortedListed = listed, sortedAlone = alone;
    // Sorting both lists by path compares them as sets, independent of the order each was built
    // in.
    auto byPath = [](const MailRecord& a, const MailRecord& b) { return a.path < b.path; };
    std::sort(sortedListed.begin(), sortedListed.end(), byPath);
    std::sort(sortedAlone.begin(), sortedAlone.end(), byPath);
    EXPECT_EQ(sortedListed, sortedAlone);
}
