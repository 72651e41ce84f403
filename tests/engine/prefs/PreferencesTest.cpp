/*
 * Exercises the preference store on real files in temporary folders: saving and reading back,
 * recovery from damaged or unreadable files, ownership of the folder, and failing system calls.
 * Most tests open a store, set values and flush, then judge the result by the bytes on disk or
 * through a second store. The fixture shares one folder and one log, and saveTwice() gives the
 * usual start of a file with a backup behind it. Tests that need missing rights run the store in a
 * forked child that answers by exit code, while disk failures are injected through a DiskOps
 * subclass handed to the store.
 */
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/PrefsFormat.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;

// Looks at lines that begin with "E " and ignores the rest. An empty needle is found in every
// string, so loggedError(log, "") asks whether an error was logged at all.
bool loggedError(const Log& log, std::string_view needle) {
    const auto lines = log.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with("E ") && l.find(needle) != std::string::npos; });
}

/// Names in the folder that start with `prefix`.
std::vector<std::string> filesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) out.push_back(name);
    }
    // A directory iterator gives entries in no fixed order; sorting makes the result the same from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { log.setEchoToStderr(false); }

    /// A store holding {key: value} on disk, flushed twice so that the backup holds {key: first}.
    void saveTwice(const std::string& key, int first, int second) {
        // The store lives only as long as this call, so the folder is free again for the store a
        // test opens next. A failed ASSERT in here leaves this helper but not the test that called
        // it.
        Preferences prefs(log);
        prefs.open(file);
        prefs.setInt(key, first);
        ASSERT_TRUE(prefs.flush());
        prefs.setInt(key, second);
        ASSERT_TRUE(prefs.flush());
    }
    std::vector<std::string> temporaries() const {
        std::vector<std::string> out;
        for (const std::string& name : filesStartingWith(folder.path(), "prefs.txt")) {
            // Both targets have to be asked, since a name such as prefs.txt.bak.tmp does not count
            // as a temporary of prefs.txt.
            if (isTemporaryOf(file, name) || isTemporaryOf(backup, name)) out.push_back(name);
        }
        return out;
    }

    // Comes before the two paths because they are built from it, and members are initialised in
    // the order of declaration.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.txt";
    std::filesystem::path backup = folder / "prefs.txt.bak";
    Log log;
};

TEST_F(PreferencesTest, RoundTripsThroughTheFile) {
    // The keys hold characters that could break a text format of key=value lines: a newline, the
    // equals sign, the percent sign used for escaping, a space and text outside ASCII. INT32_MIN
    // covers the lowest value an int can hold.
    const std::vector<std::pair<std::string, int>> entries{
        {"saveScence", 21}, {"with space", -1}, {"new\nline", 2}, {"a=b", 3}, {"ключ 🔥", 4}, {"100%", INT32_MIN}};
    {
        Preferences prefs(log);
        prefs.open(file);
        for (const auto& [key, value] : entries) prefs.setInt(key, value);
        prefs.setInt("gone", 9);
        prefs.deleteKey("gone");
        ASSERT_TRUE(prefs.flush());
    }
    // The block above has ended the first store, so this one gets the folder to itself. With the
    // first still open, an error about another instance would be logged and the check for an empty
    // log below would fail.
    Preferences reopened(log);
    reopened.open(file);
    EXPECT_EQ(reopened.all().size(), entries.size());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reopened.hasKey(key)) << key;
        // The fallback is a number that no entry uses, so a lost key cannot pass for a stored one.
        EXPECT_EQ(reopened.getInt(key, 12345), value) << key;
    }
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(reopened.getInt("gone", 77), 77);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(PreferencesTest, FlushWritesOnlyWhenSomethingChanged) {
    Preferences prefs(log);
    prefs.open(file);
    prefs.setInt("a", 1);
    ASSERT_TRUE(prefs.flush());
    // A save renames a fresh file into place, so the inode number tells a rewritten file from an
    // untouched one even when the bytes are the same.
    auto inode = [&] {
        struct stat st{};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        return st.st_ino;
    };
    const auto written = inode();
    prefs.setInt("a", 1);     // same value
    prefs.deleteKey("never"); // no such key
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(inode(), written) << "an unchanged store was written again";
    prefs.setInt("a", 2);
    ASSERT_TRUE(prefs.flush());
    EXPECT_NE(inode(), written);
}

TEST_F(PreferencesTest, BackupHoldsThePreviousContents) {
    saveTwice("saveScence", 5, 6);
    const PrefsDecoded previous = decodePreferences(readBytes(backup));
    ASSERT_TRUE(previous.valid) << previous.problem;
    EXPECT_EQ(previous.values.at("saveScence"), 5);
    EXPECT_EQ(decodePreferences(readBytes(file)).values.at("saveScence"), 6);
}

TEST_F(PreferencesTest, TemporaryLeftByACrashIsIgnoredAndRemoved) {
    saveTwice("saveScence", 5, 6);
    // A crash between writing the temporary and renaming it: half a file, never renamed.
    writeBytes(folder / "prefs.txt.tmp", "emberfrost-prefs 1\nsaveScence=7\ncrc3");
    writeBytes(folder / "prefs.txt.bak.tmp", "emberfrost-prefs 1\nsave");
    Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.getInt("saveScence"), 6);
    // Nothing has been flushed since the leftovers were planted, so open() alone must have removed
    // them. It also has to do so without logging an error, as the real file is intact.
    EXPECT_TRUE(temporaries().empty());
    EXPECT_FALSE(loggedError(log, ""));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndTheBackupLoaded) {
    // One way to spoil a good file: `what` labels the failure output, and `apply` changes the file
    // at the given path in place.
    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // The junk string is given its length of 8 because it contains zero bytes, at which a plain C
    // string would end. The oversized case is ten bytes above the limit.
    const Damage damages[] = {
        {"torn in a line", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 12); }},
        {"checksum line lost", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 15); }},
        {"a digit changed", [](const auto& f) {
             // Turns "=6" into "=9", which leaves a well-formed entry with a believable value. The
             // line still parses, so it takes the checksum to notice the change.
             std::string bytes = readBytes(f);
             bytes[bytes.find("=6") + 1] = '9';
             writeBytes(f, bytes);
         }},
        {"empty", [](const auto& f) { writeBytes(f, ""); }},
        {"binary junk", [](const auto& f) { writeBytes(f, std::string("\x7f" "ELF\0\0\xff\xfe", 8)); }},
        {"oversized", [](const auto& f) { writeBytes(f, std::string(kPrefsMaxFileBytes + 10, 'x')); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A folder and a log for each case, so that files set aside and errors logged by one case
        // are not counted in the next.
        TempFolder own;
        const auto ownFile = own / "prefs.txt";
        Log ownLog;
        ownLog.setEchoToStderr(false);
        {
            Preferences prefs(ownLog);
            prefs.open(ownFile);
            prefs.setInt("saveScence", 5);
            ASSERT_TRUE(prefs.flush());
            prefs.setInt("saveScence", 6);
            ASSERT_TRUE(prefs.flush());
        }
        damage.apply(ownFile);
        // Read before the store is opened, because opening moves the damaged file to another name.
        // The copy set aside must match these bytes exactly.
        const std::string damagedBytes = readBytes(ownFile);

        Preferences prefs(ownLog);
        prefs.open(ownFile);
        EXPECT_EQ(prefs.getInt("saveScence"), 5);
        EXPECT_TRUE(loggedError(ownLog, "unusable"));
        const auto aside = filesStartingWith(own.path(), "prefs.txt.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(own / aside.front()), damagedBytes);
    }
}

TEST_F(PreferencesTest, FlushAfterRecoveryKeepsTheBackupUntilTheNewFileIsInPlace) {
    saveTwice("saveScence", 5, 6);
    writeBytes(file, "garbage\n");
    const std::string goodBackup = readBytes(backup);

    Preferences prefs(log);
    prefs.open(file);
    ASSERT_EQ(prefs.getInt("saveScence"), 5);
    ASSERT_TRUE(prefs.flush()); // nothing changed: nothing written, nothing moved
    EXPECT_EQ(readBytes(backup), goodBackup);

    prefs.setInt("saveScenceEasy", 22);
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(readBytes(backup), goodBackup) << "the only good copy was replaced";
    const PrefsDecoded now = decodePreferences(readBytes(file));
    ASSERT_TRUE(now.valid);
    // The value recovered from the backup is written along with the new one, so the new file is
    // complete without the backup.
    EXPECT_EQ(now.values, (PrefsValues{{"saveScence", 5}, {"saveScenceEasy", 22}}));
}

TEST_F(PreferencesTest, BothCopiesDamagedStartsEmptyAndDeletesNothing) {
    // Header and entry are well formed, but the checksum line is missing, so the 9 must not be
    // loaded.
    writeBytes(file, "emberfrost-prefs 1\nsaveScence=9\n");
    writeBytes(backup, "not even close");
    Preferences prefs(log);
    prefs.open(file);
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_TRUE(loggedError(log, "starting with empty preferences"));
    // The dot at the end of the prefix leaves out prefs.txt itself. The test does not care which
    // names the two damaged files end up with, so their contents are sorted before they are
    // compared.
    const auto aside = filesStartingWith(folder.path(), "prefs.txt.");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{readBytes(folder / aside[0]), readBytes(folder / aside[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"emberfrost-prefs 1\nsaveScence=9\n", "not even close"}));
}

/// Runs `body` in a child process without root's rights (root reads and writes anything) and
/// gives its exit code; 90 when root could not be given up.
int unprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // The group has to go first: once the user is no longer root, the process may not change
        // its group. If either call fails the child stops, as the body would prove nothing with
        // root's rights.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit skips destructors and exit handlers, so the child does not delete the temporary
        // folder that the parent still needs, nor print output buffered before the fork a second
        // time.
        _exit(body());
    }
    int status = 0;
    // Stands for a failed fork, a failed wait or a child ended by a signal. Exit codes run from 0
    // to 255, so -1 cannot be mistaken for one.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverSavedOverNorSetAside) {
    saveTwice("saveScence", 5, 6); // the file holds 6, the backup 5
    const std::string newest = readBytes(file);
    // As after a run with sudo: the file is there, whole, but this user may not read it. The
    // folder stays writable, so only the rule can keep a save from replacing the file.
    // The file belongs to the user who runs the child, so that it can make the file readable again.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    const int code = unprivileged([&] {
        if (::access(file.c_str(), R_OK) == 0) return 91; // still readable: the test proves nothing
        Log childLog;
        childLog.setEchoToStderr(false);
        Preferences prefs(childLog);
        prefs.open(file);
        if (prefs.getInt("saveScence") != 5) return 92; // the backup is read, for playing on
        if (!loggedError(childLog, "cannot be read (cannot open it for reading: Permission denied)")) return 93;
        // Readable again later in the run: what was loaded is still older than the file.
        if (::chmod(file.c_str(), 0644) != 0) return 94;
        prefs.setInt("saveScence", 1);
        if (prefs.flush()) return 95;
        return loggedError(childLog, "cannot save preferences") ? 0 : 96;
    });
    EXPECT_EQ(code, 0) << "90: cannot drop root, 91: still readable, 92: backup not loaded, 93: not reported, "
                          "94: cannot make it readable, 95: saved over it, 96: refusal not logged";
    // The child may have stopped before its chmod, so the rights are restored here before the
    // parent reads the file. After the second child this is needed again, because that one takes
    // the rights away on purpose.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readBytes(file), newest);
    EXPECT_TRUE(filesStartingWith(folder.path(), "prefs.txt.corrupt").empty()) << "an intact file was set aside";

    // Made unreadable while the game runs (another tool's doing): not saved over either.
    const int later = unprivileged([&] {
        Log childLog;
        childLog.setEchoToStderr(false);
        Preferences prefs(childLog);
        prefs.open(file);
        if (prefs.getInt("saveScence") != 6) return 91;
        if (::chmod(file.c_str(), 0) != 0) return 92;
        prefs.setInt("saveScence", 1);
        return prefs.flush() ? 93 : 0;
    });
    EXPECT_EQ(later, 0) << "91: not loaded, 92: cannot take the rights away, 93: saved over it";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readBytes(file), newest);
}

TEST_F(PreferencesTest, ALinkToARegularFileIsFollowed) {
    TempFolder elsewhere;
    const auto real = elsewhere / "prefs.txt";
    {
        Preferences prefs(log);
        prefs.open(real);
        prefs.setInt("saveScence", 8);
        ASSERT_TRUE(prefs.flush());
    }
    std::filesystem::create_symlink(real, file);
    Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.getInt("saveScence"), 8);
    prefs.setInt("saveScence", 9);
    ASSERT_TRUE(prefs.flush());
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link was replaced by a file";
    EXPECT_EQ(decodePreferences(readBytes(real)).values.at("saveScence"), 9);
    // The backup belongs beside the real file, not beside the link. The folder with the link must
    // gain no backup, temporary or copy set aside.
    EXPECT_EQ(decodePreferences(readBytes(elsewhere / "prefs.txt.bak")).values.at("saveScence"), 8);
    EXPECT_TRUE(filesStartingWith(folder.path(), "prefs.txt.").empty());
    EXPECT_FALSE(loggedError(log, ""));
}

TEST_F(PreferencesTest, FoldersAtTheBackupAndTemporaryPathsDoNotStopSaving) {
    // These names are ones the store would use or clear away itself: the backup's own path and
    // names that count as temporaries. Being folders, they can be neither replaced by a file nor
    // treated as leftovers.
    for (const char* name : {"prefs.txt.bak", "prefs.txt.tmp", "prefs.txt.tmp-abcdef", "prefs.txt.bak.tmp"}) {
        std::filesystem::create_directory(folder / name);
    }
    // Both flushes inside must succeed although a folder blocks the backup's path; losing the
    // backup is reported but does not stop the save.
    saveTwice("saveScence", 5, 6);
    Preferences prefs(log);
    prefs.open(file);
    EXPECT_EQ(prefs.getInt("saveScence"), 6);
    EXPECT_TRUE(loggedError(log, "saving without a new backup"));
    // Not ours: left where they are.
    for (const char* name : {"prefs.txt.bak", "prefs.txt.tmp", "prefs.txt.tmp-abcdef", "prefs.txt.bak.tmp"}) {
        EXPECT_TRUE(std::filesystem::is_directory(folder / name)) << name;
    }
}

TEST_F(PreferencesTest, OneStoreOwnsTheFolderAndASecondNeitherSavesNorCleans) {
    // Stays open to the end of the test, which is what keeps the folder taken while the second
    // store tries it.
    Preferences first(log);
    first.open(file);
    first.setInt("saveScence", 3);
    ASSERT_TRUE(first.flush());
    // What the owner is writing at this moment.
    writeBytes(folder / "prefs.txt.tmp-inflig", "emberfrost-prefs 1\nsaveScence=4\n");

    Log secondLog;
    secondLog.setEchoToStderr(false);
    Preferences second(secondLog);
    second.open(file);
    EXPECT_EQ(second.getInt("saveScence"), 3) << "the second still reads the progress";
    EXPECT_TRUE(loggedError(secondLog, "another instance of the game is using " + folder.path().string() +
                                           "; this one runs without saving"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.txt.tmp-inflig")) << "the owner's temporary was removed";
    second.setInt("saveScence", 99);
    // The change stays in the second store's memory. cannotSave() gives the reason as text, and an
    // empty text means that the store may save.
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.cannotSave().empty());

    first.setInt("saveScence", 4);
    EXPECT_TRUE(first.flush());
    EXPECT_EQ(decodePreferences(readBytes(file)).values.at("saveScence"), 4);
    first.open(file); // opened again, the owner keeps its folder
    EXPECT_TRUE(first.cannotSave().empty()) << first.cannotSave();
}

TEST_F(PreferencesTest, TheFolderIsFreeAgainOnceItsOwnerIsGone) {
    {
        Preferences first(log);
        first.open(file);
    }
    // Planted while no store is open. The next store becomes the owner, so nobody can still be
    // writing this file and it may be removed, unlike the one in the test above.
    writeBytes(folder / "prefs.txt.tmp-xY12zz", "torn");
    Preferences next(log);
    next.open(file);
    EXPECT_TRUE(next.cannotSave().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.txt.tmp-xY12zz")) << "an interrupted save's leftover stays";
    next.setInt("a", 1);
    EXPECT_TRUE(next.flush());
}

TEST_F(PreferencesTest, UnwritableFolderFailsTheFlushAndKeepsTheOldFile) {
    saveTwice("saveScence", 5, 6);
    const std::string before = readBytes(file);
    // Root writes anywhere, so the attempt runs in a child that has given root up.
    if (geteuid() != 0) std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                                     std::filesystem::perm_options::remove);
    // Each path through the child's branch ends in _exit, so the child cannot run on into the
    // parent's checks or the fixture's clean-up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        if (::access(folder.path().c_str(), W_OK) == 0) _exit(91); // still writable: the test proves nothing
        Log childLog;
        childLog.setEchoToStderr(false);
        Preferences prefs(childLog);
        prefs.open(file);
        // Loading must work without write access to the folder; it is the flush that has to fail.
        if (prefs.getInt("saveScence") != 6) _exit(92);
        prefs.setInt("saveScence", 7);
        if (prefs.flush()) _exit(93);
        _exit(loggedError(childLog, "Permission denied") ? 0 : 94);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "90: cannot drop root, 91: folder writable, 92: not loaded, "
                                         "93: flush succeeded, 94: not logged";
    EXPECT_EQ(readBytes(file), before);
    EXPECT_TRUE(temporaries().empty());
}

/// System calls that fail on purpose, one kind at a time.
class FailingDisk : public DiskOps {
public:
    // The selected kind decides which call fails; the other calls go through to the real disk. A
    // flush therefore does its true work up to the chosen point. The kind can be switched between
    // two flushes of one store.
    enum class Fail { None, CreateTemp, DiskFullWhileWriting, DiskFullAtSync, RenameOverFile, RenameBackup, NoLinks,
                      FolderSync };
    Fail fail = Fail::None;
    std::size_t room = 20; ///< bytes that fit before the disk is full

    int open(const char* path, int flags, unsigned mode) override {
        // Opens that may create a file fail, while plain opens of existing files still work.
        if (fail == Fail::CreateTemp && (flags & O_CREAT)) return failWith(EACCES);
        return DiskOps::open(path, flags, mode);
    }
    long write(int fd, const void* data, std::size_t size) override {
        if (fail != Fail::DiskFullWhileWriting) return DiskOps::write(fd, data, size);
        if (written_ >= room) return failWith(ENOSPC);
        // With room for 20 bytes, a write of 50 puts 20 on disk and returns 20; the next call then
        // fails with ENOSPC. The caller has to carry on after a short write to meet the error. The
        // count grows over the life of the object and is not reset.
        const long n = DiskOps::write(fd, data, std::min(size, room - written_)); // a short write first
        if (n > 0) written_ += static_cast<std::size_t>(n);
        return n;
    }
    int fsync(int fd) override {
        // fsync gets just a descriptor, so the file type is looked up to tell the sync of a file
        // from the sync of its folder.
        struct stat st{};
        ::fstat(fd, &st);
        if (fail == Fail::DiskFullAtSync && S_ISREG(st.st_mode)) return failWith(ENOSPC);
        if (fail == Fail::FolderSync && S_ISDIR(st.st_mode)) return failWith(EIO);
        return DiskOps::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        const std::string target = to;
        // Matches the end of the target name, so a rename to prefs.txt.bak gets through here and
        // is left to the check below.
        if (fail == Fail::RenameOverFile && target.ends_with("prefs.txt")) return failWith(EIO);
        if (fail == Fail::RenameBackup && target.ends_with(".bak")) return failWith(EIO);
        return DiskOps::rename(from, to);
    }
    int link(const char* from, const char* to) override {
        // EPERM is what Linux gives for link() on a file system without hard links.
        if (fail == Fail::NoLinks) return failWith(EPERM);
        return DiskOps::link(from, to);
    }

private:
    // Fails the way a system call does, with errno set and -1 returned, so that the store can log
    // the matching reason.
    static int failWith(int err) {
        errno = err;
        return -1;
    }
    std::size_t written_ = 0;
};

TEST_F(PreferencesTest, FailedFlushLeavesBothCopiesAsTheyWereAndRetries) {
    using Fail = FailingDisk::Fail;
    // Pairs each failing step with the system's text for the errno that FailingDisk sets. NoLinks
    // and FolderSync are absent because the new file does get into place there; they have tests of
    // their own.
    const std::pair<Fail, const char*> cases[] = {
        {Fail::CreateTemp, "Permission denied"},
        {Fail::DiskFullWhileWriting, "No space left on device"},
        {Fail::DiskFullAtSync, "No space left on device"},
        {Fail::RenameOverFile, "Input/output error"},
        {Fail::RenameBackup, "Input/output error"},
    };
    for (const auto& [fail, reason] : cases) {
        SCOPED_TRACE(reason + std::string(" / case ") + std::to_string(static_cast<int>(fail)));
        TempFolder own;
        const auto ownFile = own / "prefs.txt";
        Log ownLog;
        ownLog.setEchoToStderr(false);
        FailingDisk disk;
        Preferences prefs(ownLog, disk);
        prefs.open(ownFile);
        prefs.setInt("saveScence", 5);
        ASSERT_TRUE(prefs.flush());
        prefs.setInt("saveScence", 6);
        ASSERT_TRUE(prefs.flush());
        const std::string fileBefore = readBytes(ownFile);
        const std::string backupBefore = readBytes(own / "prefs.txt.bak");

        prefs.setInt("saveScence", 7);
        // Switched on after two good saves, so that a file with 6 and a backup with 5 are there to
        // be harmed.
        disk.fail = fail;
        EXPECT_FALSE(prefs.flush());
        EXPECT_TRUE(loggedError(ownLog, reason));
        EXPECT_EQ(readBytes(ownFile), fileBefore);
        // The backup may already have taken the file's place; either way it is a valid old copy.
        const std::string backupAfter = readBytes(own / "prefs.txt.bak");
        EXPECT_TRUE(backupAfter == backupBefore || backupAfter == fileBefore) << backupAfter;
        for (const std::string& name : filesStartingWith(own.path(), "prefs.txt")) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
        }

        disk.fail = Fail::None;
        EXPECT_TRUE(prefs.flush()) << "the failed change was dropped instead of retried";
        // The first store still holds the folder, so this one can read but not save, which is
        // enough to see the 7 on disk.
        Preferences reopened(ownLog);
        reopened.open(ownFile);
        EXPECT_EQ(reopened.getInt("saveScence"), 7);
    }
}

TEST_F(PreferencesTest, WithoutHardLinksTheBackupIsACopy) {
    FailingDisk disk;
    // Refusing links must not fail the flush: the store has to fall back on copying the old bytes
    // to the backup.
    disk.fail = FailingDisk::Fail::NoLinks;
    Preferences prefs(log, disk);
    prefs.open(file);
    prefs.setInt("a", 1);
    ASSERT_TRUE(prefs.flush());
    const std::string first = readBytes(file);
    prefs.setInt("a", 2);
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(readBytes(backup), first);
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(PreferencesTest, FolderSyncFailureIsReportedAndTheFlushRetried) {
    FailingDisk disk;
    Preferences prefs(log, disk);
    prefs.open(file);
    prefs.setInt("a", 1);
    disk.fail = FailingDisk::Fail::FolderSync;
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(loggedError(log, "power cut"));
    // The rename went through; only its durability is in doubt, so the next flush writes again.
    EXPECT_TRUE(decodePreferences(readBytes(file)).valid);
    disk.fail = FailingDisk::Fail::None;
    struct stat before{};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // No value was set since the failed flush, so this writes only if the store still counts
    // itself as unsaved. The changed inode shows that a new file was put in place.
    EXPECT_TRUE(prefs.flush());
    struct stat after{};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
}

TEST_F(PreferencesTest, SizeLimitsAreEnforcedOnTheWayIn) {
    Preferences prefs(log);
    prefs.open(file);
    // One byte above the limit: the key is refused when it is set, and does not wait for a flush
    // to fail.
    prefs.setInt(std::string(kPrefsMaxKeyBytes + 1, 'k'), 1);
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_TRUE(loggedError(log, "refused"));

    prefs.setInt("kept", 1);
    ASSERT_TRUE(prefs.flush());
    const std::string before = readBytes(file);
    // Keys of '%' triple in size when escaped: a store this big would make a file we refuse to read.
    for (int i = 0; i < 2000; ++i) prefs.setInt(std::to_string(i) + std::string(kPrefsMaxKeyBytes - 5, '%'), i);
    // The number in front has at most 4 digits and makes each key unique; with the percent signs a
    // key is at most one byte short of the limit, so each is accepted alone. It is the size of the
    // whole store that makes the flush fail.
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(loggedError(log, "more than"));
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(PreferencesTest, FlushWithoutAnOpenFileFails) {
    Preferences prefs(log);
    // Values can be set without an open file; it is the flush that finds nowhere to write and says
    // so.
    prefs.setInt("a", 1);
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(loggedError(log, "no preference file"));
}

TEST_F(PreferencesTest, SavedNoticeFollowsEveryWriteOnceTheFileIsInPlace) {
    FailingDisk disk;
    Preferences prefs(log, disk);
    prefs.open(file);
    std::vector<int> seenOnDisk; // what a sync started from the notice would copy
    prefs.setOnSaved([&] {
        // Runs inside flush() while the outer store owns the folder, so this second store just
        // reads what is on disk. A notice sent before the rename would find the old value, or -1
        // on the first save.
        Preferences onDisk(log);
        onDisk.open(file);
        seenOnDisk.push_back(onDisk.getInt("saveScenceEasy", -1));
    });

    prefs.setInt("saveScenceEasy", 22);
    ASSERT_TRUE(prefs.flush());
    ASSERT_TRUE(prefs.flush()); // nothing changed: nothing written, nothing to sync
    prefs.setInt("saveScenceEasy", 23);
    disk.fail = FailingDisk::Fail::RenameOverFile;
    EXPECT_FALSE(prefs.flush()); // the old file stays: nothing new to sync
    disk.fail = FailingDisk::Fail::None;
    ASSERT_TRUE(prefs.flush());
    // Four flushes give two notices: the unchanged one and the failed one add nothing, and the
    // retry adds the 23.
    EXPECT_EQ(seenOnDisk, (std::vector<int>{22, 23}));
}

} // namespace
} // namespace engine
