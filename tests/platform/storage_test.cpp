/*
 * Checks that settings, the device id and the analytics file outlast kills, full or read-only
 * disks, locks and damage, and that odd or huge files are refused. A typical test spoils a file or
 * its folder, opens a store on it, and compares values, notices for the player and logged errors.
 * A store can answer from memory, so a second one is opened to learn what reached the file. Work
 * that must die, hold a lock or change its user runs in a forked child, which ends by _exit or a
 * signal and never returns into the tests.
 */
#include <csignal>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/analytics.h"
#include "platform/device_id.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/model/interpreter.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace trellis::platform {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    TempFolder folder;
    // The folder `user` does not exist at first, so a store has to make it. The path is built from
    // `folder`, which must stay declared before it.
    fs::path file = folder / "user/settings.db";
    ErrorCapture log;
};

TEST_F(StorageTest, ValuesComeBackTypedAndOnlyTheUserCanReadThem) {
    // A key that would end the statement and drop the table if it were pasted into the SQL text.
    const std::string hostileKey = "'); DROP TABLE settings; --";
    {
        SettingsStore store;
        store.Open(file);
        store.SetInt(hostileKey, -7);
        store.SetFloat("volume", 1);
        store.SetString("name", "سارا");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // Looked at while the store is open, so that files which SQLite keeps beside the database
        // only during use are checked as well, and the new folder with them.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        }
    }
    SettingsStore store;
    store.Open(file);
    EXPECT_EQ(store.GetInt(hostileKey), -7);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_EQ(store.GetString("name"), "سارا");
    // Asking for a number where text is stored gives the caller's default, not a conversion.
    EXPECT_EQ(store.GetInt("name", 5), 5);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Counts on from what the file holds and reports each number only after SetInt has returned. A
// reported number is therefore one that the store has promised to keep.
[[noreturn]] void WriteForEver(const fs::path& file, int reports) {
    SettingsStore store;
    store.Open(file);
    for (int count = store.GetInt("count") + 1;; ++count) {
        store.SetInt("count", count);
        if (write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(StorageTest, AStoredValueSurvivesAKillDuringWrites) {
    for (const int writes : {1, 40, 1500}) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        // WriteForEver does not return, so the child cannot run on into the rest of the test.
        if (writer == 0) WriteForEver(file, reports[1]);
        // While this process held a writing end, the read below would never see the end of the
        // pipe after the child's death.
        close(reports[1]);
        int stored = 0;
        // Reading goes on after the kill until the pipe is empty, so `stored` ends as the last
        // number that was reported, which can be higher than the one that set off the kill.
        for (int seen = 1; read(reports[0], &stored, sizeof stored) > 0; ++seen) {
            if (seen == writes) kill(writer, SIGKILL);
        }
        // Once the child is reaped it holds no lock on the file that the store below opens.
        waitpid(writer, nullptr, 0);
        close(reports[0]);

        SettingsStore store;
        store.Open(file);
        // The file may be ahead of the last report, as the child can die between storing a number
        // and reporting it. It may not be behind.
        EXPECT_GE(store.GetInt("count"), std::max(stored, writes));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheStoreStartsAfresh) {
    const std::string garbage(5000, 'x');
    fs::create_directories(file.parent_path());
    // The second round finds .damaged taken and has to choose another name, so that an earlier
    // file set aside is not overwritten.
    for (const char* aside : {".damaged", ".damaged2"}) {
        std::ofstream(file) << garbage;
        SettingsStore store;
        store.Open(file);
        store.SetInt("score", 3);
        EXPECT_EQ(ReadFile(file.string() + aside), garbage);
    }
    SettingsStore store;
    store.Open(file);
    EXPECT_EQ(store.GetInt("score"), 3);
    EXPECT_EQ(log.Errors().size(), 2U);
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReportedOnce) {
    // With a plain file in its place, the folder cannot be made. Both values still work from
    // memory, and the two failed writes lead to a single error.
    std::ofstream(file.parent_path()) << "a file where the folder should be";
    SettingsStore store;
    store.Open(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_EQ(store.GetInt("a") + store.GetInt("b"), 3);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(file.string())));
}

// SQL run straight on a store's file, as another program would.
void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    char* error = nullptr;
    // Runs the statements in `sql` one after the other and stops at the first that fails, leaving
    // its message in `error`.
    sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(connection);
}

// The store ends with this function, so the file is closed by the time a caller copies, cuts or
// mounts over it.
void Store(const fs::path& file, const std::map<std::string, int>& values) {
    SettingsStore store;
    store.Open(file);
    for (const auto& [key, value] : values) store.SetInt(key, value);
}

std::vector<std::string> Notices(SettingsStore& store) {
    std::vector<std::string> notices;
    // TakeNotice gives one notice at a time and an empty text when none is left. The loop empties
    // the queue, so a later call returns only what was said since.
    for (std::string notice; !(notice = store.TakeNotice()).empty();) notices.push_back(notice);
    return notices;
}

// Runs `work` in a process of its own, which says when it is ready and then waits for a word from here.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<void()>& work) {
        if (pipe(ready_) != 0 || pipe(go_) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        // The child leaves by _exit, which skips the destructors and exit handlers it has
        // inherited from the test program. What `work` leaves open, such as a database connection,
        // stays open until then.
        if (pid_ == 0) {
            work();
            if (write(ready_[1], "r", 1) != 1) _exit(1);
            char word = 0;
            _exit(read(go_[0], &word, 1) == 1 ? 0 : 1);
        }
        // Blocks until the child has finished `work`, so its lock is held, or its values are
        // stored, once the constructor returns.
        char word = 0;
        EXPECT_EQ(read(ready_[0], &word, 1), 1);
    }
    // Lets it finish, and waits for it to.
    void Finish() {
        // Nothing to do after a failed fork or a second call. Finish sets pid_ to 0, so the
        // destructor can call it again after a test has done so.
        if (pid_ <= 0) return;
        EXPECT_EQ(write(go_[1], "g", 1), 1);
        waitpid(std::exchange(pid_, 0), nullptr, 0);
    }
    ~OtherProcess() {
        Finish();
        for (const int end : {ready_[0], ready_[1], go_[0], go_[1]}) close(end);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

private:
    int ready_[2]{};
    int go_[2]{};
    pid_t pid_ = 0;
};

// A disk of its own, which can be filled or made read-only. Mounting needs the administrator's rights.
class SmallDisk {
public:
    // Without the rights the mount fails and mounted_ stays false; the tests ask Mounted() and
    // skip.
    SmallDisk() { mounted_ = mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=512k") == 0; }
    ~SmallDisk() {
        // Detaching works even while a file on the disk is open. It happens before folder_ is
        // destroyed, as members go after the body of the destructor, so the folder is no longer a
        // mount point when it is removed.
        if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    fs::path operator/(const fs::path& name) const { return folder_ / name; }

    void Fill() {
        const int filler = open((folder_ / "filler").c_str(), O_CREAT | O_WRONLY | O_APPEND, 0600);
        const std::string block(512, 'f');
        // Writes until the system refuses more. The blocks are smaller than a memory page, so
        // little room is left in the last page either.
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
    }
    void Free() { fs::remove(folder_ / "filler"); }
    void SetReadOnly(bool readOnly) {
        // A remount changes the flags of the disk and keeps its files. A failed ASSERT leaves only
        // this function, not the test that called it.
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount(nullptr, folder_.Path().c_str(), nullptr, flags, nullptr), 0) << strerror(errno);
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

constexpr int kBest = 100000;
constexpr int kMinutes = 60000;
const std::map<std::string, int> kProgress{{"best", kBest}, {"time", kMinutes}};

// What a play stores at its end: a worse score, and its minutes.
void StorePlay(SettingsStore& store) {
    // Far below kBest on purpose: a store that failed to read the file and took it for empty would
    // write 253 and 120 over 100000 and 60000.
    store.RaiseInt("best", 253);
    store.AddInt("time", 120);
}

int Best(const fs::path& file) {
    // A store of its own, so the answer comes from the file and not from the memory of the store
    // under test.
    SettingsStore store;
    store.Open(file);
    return store.GetInt("best");
}

TEST_F(StorageTest, AStoreThatCannotBeReadAtTheStartIsNotWrittenOver) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
    const fs::path onDisk = disk / "settings.db";
    Store(onDisk, kProgress);
    Store(file, kProgress);
    {
        // Full while the program starts, and freed during the play.
        disk.Fill();
        // Reading still works on a full disk, so the progress is shown, but the store cannot write
        // and says so.
        SettingsStore store;
        store.Open(onDisk);
        EXPECT_EQ(store.GetInt("best"), kBest) << "the stored progress is shown all the same";
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept));
        disk.Free();
        // There is room again, yet neither the play nor the plain SetInt to 5 may reach the file:
        // this store began without being able to write, and nothing has asked it to try again.
        StorePlay(store);
        store.SetInt("best", 5);
    }
    {
        // Held by another program while this one starts.
        SettingsStore store;
        {
            // Its connection lasts as long as its process.
            OtherProcess holder([&] {
                // Never closed, so the exclusive lock lasts until the process ends. Under it
                // another connection can neither read nor write.
                sqlite3* connection = nullptr;
                sqlite3_open(file.c_str(), &connection);
                sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                             nullptr);
            });
            store.Open(file);
            EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept));
        }
        // The holder is gone by now, but this store never saw the file's values. Writing its own
        // would lose the progress, so they stay in memory.
        StorePlay(store);
    }
    for (const fs::path& stored : {onDisk, file}) {
        SettingsStore store;
        store.Open(stored);
        EXPECT_EQ(store.GetInt("best"), kBest) << stored;
        EXPECT_EQ(store.GetInt("time"), kMinutes) << stored;
        EXPECT_THAT(Notices(store), testing::IsEmpty());
    }
}

// As a program that was killed leaves its store: with the log of its last writes beside it.
void StoreAndDie(const fs::path& file, const std::map<std::string, int>& values) {
    const pid_t writer = fork();
    if (writer == 0) {
        SettingsStore store;
        store.Open(file);
        for (const auto& [key, value] : values) store.SetInt(key, value);
        // A kill runs no destructors, so the database is not closed and its log is not folded into
        // it.
        raise(SIGKILL);
    }
    waitpid(writer, nullptr, 0);
}

TEST_F(StorageTest, AReadOnlyFolderStillShowsTheStoredProgress) {
    // After StoreAndDie the last values may be in the log alone. The store then has to read that
    // log on a disk where it can create nothing beside it.
    for (const auto& leave : {Store, StoreAndDie}) {
        SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
        const fs::path onDisk = disk / "settings.db";
        leave(onDisk, kProgress);
        disk.SetReadOnly(true);
        {
            SettingsStore store;
            store.Open(onDisk);
            EXPECT_EQ(store.GetInt("best"), kBest);
            EXPECT_EQ(store.GetInt("time"), kMinutes);
            EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept))
                << "told before a play";
            // Counts in memory on top of the stored minutes, 60000 + 120, while the file keeps
            // 60000. The failed writes bring no second notice.
            StorePlay(store);
            EXPECT_EQ(store.GetInt("time"), kMinutes + 120) << "the play counts for this run";
            EXPECT_THAT(Notices(store), testing::IsEmpty()) << "told once";
        }
        disk.SetReadOnly(false);
        EXPECT_EQ(Best(onDisk), kBest);
    }
    // One error for each of the two rounds.
    EXPECT_EQ(log.Errors().size(), 2U);
}

TEST_F(StorageTest, ADamagedStoreThatCannotBeMovedAsideIsLeftAsItIsAndSaysSo) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
    const fs::path onDisk = disk / "settings.db";
    Store(disk / "stored.db", kProgress);
    // Cutting 1000 bytes leaves a file whose last page is incomplete, which counts as damage.
    fs::resize_file(disk / "stored.db", fs::file_size(disk / "stored.db") - 1000);
    const std::optional<std::string> damaged = ReadFile(disk / "stored.db");
    // A file that another file is mounted on can be written but not renamed.
    { std::ofstream{onDisk}; }
    ASSERT_EQ(mount((disk / "stored.db").c_str(), onDisk.c_str(), nullptr, MS_BIND, nullptr), 0)
        << strerror(errno);
    {
        SettingsStore store;
        store.Open(onDisk);
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept)) << "nothing was set aside";
        // Must stay in memory: the damaged file still holds what may be rescued, and no copy of it
        // could be put aside.
        StorePlay(store);
    }
    // Takes the mount off the name settings.db. The damaged file is then compared byte for byte
    // under its own name, stored.db.
    umount2(onDisk.c_str(), MNT_DETACH);
    EXPECT_EQ(ReadFile(disk / "stored.db"), damaged);
    EXPECT_FALSE(fs::exists(disk / "settings.db.damaged"));
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_THAT(log.Errors().front(), testing::HasSubstr("could not be moved aside"));
}

TEST_F(StorageTest, ADiskThatFillsDuringAPlayLowersNothing) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
    const fs::path onDisk = disk / "settings.db";
    SettingsStore store;
    store.Open(onDisk);
    store.RaiseInt("best", 300);
    disk.Fill();
    // This write fails and so do the minutes after it, but both stay in memory, and the two
    // failures share one notice.
    store.RaiseInt("best", 400);
    store.AddInt("time", 60);
    EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept));
    disk.Free();
    // 350 is below the 400 in memory and changes nothing by itself. The write that follows the
    // freeing of the disk must bring the 400 along; otherwise the file would still say 300.
    store.RaiseInt("best", 350);
    store.AddInt("time", 60);
    EXPECT_EQ(Best(onDisk), 400) << "a later write carries what the failed one missed";
    EXPECT_EQ(store.GetInt("time"), 120);
}

TEST_F(StorageTest, WhatCouldNotBeKeptIsKeptOnceTheFileCanBeWrittenAgain) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
    const fs::path onDisk = disk / "settings.db";
    Store(onDisk, kProgress);
    Store(file, kProgress);
    {
        // Full while the program starts, with another copy adding its minutes meanwhile.
        disk.Fill();
        SettingsStore store;
        store.Open(onDisk);
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept));
        StorePlay(store);
        store.SetString("username", "Sara");
        store.RaiseInt("best", kBest + 5);
        // The disk is still full, so the attempt fails and the notice comes again. Unlike a failed
        // write, each failed attempt to keep the values is told.
        store.TryToKeepAgain();
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept)) << "said at each end";
        disk.Free();
        {
            SettingsStore other;
            // Writes to the file behind the back of the first store, whose total in memory does
            // not know of these 30 minutes.
            other.Open(onDisk);
            other.AddInt("time", 30);
        }
        StorePlay(store);
        // Must merge, not overwrite: the added minutes go on top of what the file holds now, and
        // the best score is the higher of the two.
        store.TryToKeepAgain();
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kKeptAgain));
        // With nothing left to keep, a further call says nothing.
        store.TryToKeepAgain();
        EXPECT_THAT(Notices(store), testing::IsEmpty());
        // From here on writes go straight to the file again, which the total below proves.
        StorePlay(store);
    }
    {
        // Held by another program while this one starts.
        SettingsStore store;
        {
            OtherProcess holder([&] {
                sqlite3* connection = nullptr;
                sqlite3_open(file.c_str(), &connection);
                sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                             nullptr);
            });
            store.Open(file);
            StorePlay(store);
        }
        // The lock ended with the holder, so the play stored under it can now be added to the file
        // that could not be read at the start.
        store.TryToKeepAgain();
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept, SettingsStore::kKeptAgain));
    }
    SettingsStore disked;
    disked.Open(onDisk);
    EXPECT_EQ(disked.GetInt("best"), kBest + 5);
    // 60000 from before, 30 from the other copy and three plays of 120: 60390. Writing the store's
    // own total would have dropped the 30.
    EXPECT_EQ(disked.GetInt("time"), kMinutes + 30 + 3 * 120);
    EXPECT_EQ(disked.GetString("username"), "Sara");
    EXPECT_EQ(Best(file), kBest);
    SettingsStore locked;
    locked.Open(file);
    EXPECT_EQ(locked.GetInt("time"), kMinutes + 120);
}

TEST_F(StorageTest, TwoCopiesRunningAtOnceKeepTheHigherValue) {
    Store(file, {{"best", 100}, {"time", 10}});
    SettingsStore mine;
    mine.Open(file);
    // Started after `mine` has read 100 and 10, so `mine` holds stale values when the other copy
    // writes.
    OtherProcess other([&] {
        SettingsStore theirs;
        theirs.Open(file);
        theirs.RaiseInt("best", 300);
        theirs.AddInt("time", 20);
    });
    other.Finish();
    // The comparison is with the file and not with the 100 in memory, so 200 is refused and `mine`
    // learns of the 300.
    EXPECT_FALSE(mine.RaiseInt("best", 200)) << "300 is the best already";
    mine.AddInt("time", 5);
    EXPECT_EQ(mine.GetInt("best"), 300);
    SettingsStore later;
    later.Open(file);
    EXPECT_EQ(later.GetInt("best"), 300);
    // 10 + 20 + 5: an addition is made to what the file holds, so neither copy's minutes are lost.
    EXPECT_EQ(later.GetInt("time"), 35);
}

// A store of many rows, so that its file has many pages.
void StoreMany(const fs::path& file) {
    SettingsStore store;
    store.Open(file);
    // The values alone are 16000 bytes and the keys add more than 2000, so the table takes more
    // than four pages of 4096 bytes.
    for (int i = 0; i < 400; ++i) store.SetString(fmt::format("key{}", i), std::string(40, 'v'));
}

TEST_F(StorageTest, AStoreCutShortOrWithZeroedBlocksIsSetAside) {
    // The ways differ in what gives them away. A file cut at a page boundary has only whole pages,
    // so its size alone looks right, and a zeroed block leaves the length as it was.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> damages{
        {"cut mid-page", [](const fs::path& at) { fs::resize_file(at, fs::file_size(at) - 1000); }},
        // Into the last value only, which the page's layout still holds.
        {"cut within a value", [](const fs::path& at) { fs::resize_file(at, fs::file_size(at) - 5); }},
        {"cut at a page", [](const fs::path& at) { fs::resize_file(at, fs::file_size(at) - 4096); }},
        {"a zeroed block",
         [](const fs::path& at) {
             std::fstream damaged(at, std::ios::in | std::ios::out | std::ios::binary);
             // The start of the fourth page, byte 12288, which lies within the file that StoreMany
             // makes.
             damaged.seekp(3 * 4096);
             damaged << std::string(4096, '\0');
         }},
    };
    for (const auto& [name, damage] : damages) {
        // A new folder for each damage, so the file set aside is always called .damaged.
        const TempFolder own;
        const fs::path at = own / "settings.db";
        StoreMany(at);
        const std::optional<std::string> before = ReadFile(at);
        damage(at);
        const std::optional<std::string> damaged = ReadFile(at);
        SettingsStore store;
        store.Open(at);
        // The damaged file is kept as it was found, while the store begins without any of its
        // values, even those in pages that were whole.
        EXPECT_EQ(ReadFile(at.string() + ".damaged"), damaged) << name;
        EXPECT_FALSE(store.HasKey("key1")) << name;
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kSetAside)) << name;
        store.SetInt("after", 1);
        // Opens the file once more to show that the fresh store can be read; `best` was never set,
        // so it reads as 0.
        EXPECT_EQ(Best(at), 0) << name;
    }
    EXPECT_EQ(log.Errors().size(), damages.size());
}

TEST_F(StorageTest, AStoreLaidOutByAnotherProgramKeepsItsValuesAndTakesWrites) {
    // Layouts that hold good values but are not the store's own. The trigger makes each insert
    // fail, and the strict table keeps 70 as the text '70', so the store has to move the values
    // into a table of its own before it can write them.
    const std::vector<std::pair<const char*, std::string>> layouts{
        {"an extra column", "ALTER TABLE settings ADD COLUMN note"},
        {"a view", "CREATE VIEW everything AS SELECT * FROM settings"},
        {"a trigger",
         "CREATE TRIGGER keep BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END"},
        // Which turns every number into text.
        {"a strict table of text",
         "DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT) STRICT;"
         "INSERT INTO settings VALUES ('best', 70)"},
    };
    for (const auto& [name, sql] : layouts) {
        const TempFolder own;
        const fs::path at = own / "settings.db";
        Store(at, {{"best", 70}});
        Execute(at, sql);
        {
            SettingsStore store;
            store.Open(at);
            EXPECT_EQ(store.GetInt("best"), 70) << name;
            store.RaiseInt("best", 90);
            // Moving the values loses nothing, so the player is told nothing and no error is
            // logged, although the former file is kept as .damaged.
            EXPECT_THAT(Notices(store), testing::IsEmpty()) << name;
        }
        EXPECT_EQ(Best(at), 90) << name;
        EXPECT_TRUE(fs::exists(at.string() + ".damaged")) << name;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// As many values as a player who has played every game keeps: best scores, stars, minutes, a name.
std::map<std::string, int> AFullStore() {
    // 27 games with 7 values each and the language make 190. Some are 0, which a careless check
    // could not tell from a value that is not there.
    std::map<std::string, int> values;
    for (int game = 0; game < 27; ++game) {
        values[fmt::format("HighScoregame{}", game)] = 1000 + 37 * game;
        values[fmt::format("PlayTimegame{}", game)] = 60 * game + 7;
        for (int level = 0; level < 5; ++level)
            values[fmt::format("startsgame{}{}", game, level)] = level % 4;
    }
    values["Language"] = 0;
    return values;
}

// As another program might have laid a store out, with the values of `values`.
void StoreForeign(const fs::path& file, const std::map<std::string, int>& values) {
    Store(file, values);
    // Leaving the log mode puts everything into the one file, so that a copy of that file alone is
    // complete.
    Execute(file, "ALTER TABLE settings ADD COLUMN note; PRAGMA journal_mode = DELETE");
}

// Which of `expected` the store holds with another value, and which it lacks.
std::pair<std::vector<std::string>, std::vector<std::string>> Differences(
    const SettingsStore& store, const std::map<std::string, int>& expected) {
    std::pair<std::vector<std::string>, std::vector<std::string>> found;
    for (const auto& [key, value] : expected) {
        // HasKey comes first, because GetInt answers for a lacking key too. Its default is value +
        // 1, so a key that holds something other than a number counts as changed instead of
        // passing by chance.
        if (!store.HasKey(key)) {
            found.second.push_back(key);
        } else if (store.GetInt(key, value + 1) != value) {
            found.first.push_back(key);
        }
    }
    return found;
}

TEST_F(StorageTest, AStoreOfAnotherLayoutKeepsEveryValueWhenItsMoveFails) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no rights to mount a disk";
    const fs::path onDisk = disk / "settings.db";
    const std::map<std::string, int> values = AFullStore();
    StoreForeign(file, values);
    // Copied before the disk is filled. Opening then needs room to move the values into the
    // store's own layout and finds none.
    fs::copy_file(file, onDisk);
    disk.Fill();
    {
        SettingsStore store;
        store.Open(onDisk);
        // The empty pair means that no value differs and none is lacking.
        EXPECT_EQ(Differences(store, values), decltype(Differences(store, values)){});
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept));
        StorePlay(store);
    }
    disk.Free();
    // The first run has room and makes the move; the second reads what the first has left.
    for (int run = 0; run < 2; ++run) {
        SettingsStore store;
        store.Open(onDisk);
        EXPECT_EQ(Differences(store, values), decltype(Differences(store, values)){}) << run;
        EXPECT_THAT(Notices(store), testing::IsEmpty()) << run;
    }
}

#if defined(__x86_64__)
// Whether a call to the system, by its number and first arguments, changes what a file holds or where.
bool ChangesAFile(const user_regs_struct& call) {
    // orig_rax keeps the number of the call, while rax is overwritten with its result.
    switch (call.orig_rax) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_pwritev2:
        case SYS_rename:
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_link:
        case SYS_linkat:
        case SYS_unlink:
        case SYS_unlinkat:
        case SYS_truncate:
        case SYS_ftruncate:
        case SYS_fallocate:
        case SYS_fsync:
        case SYS_fdatasync: return true;
        // Opening counts only when it may create or empty a file. The flags are the second
        // argument of open, in rsi, but the third of openat, in rdx, since that takes a folder
        // first.
        case SYS_open: return (call.rsi & (O_CREAT | O_TRUNC)) != 0;
        case SYS_openat: return (call.rdx & (O_CREAT | O_TRUNC)) != 0;
        default: return false;
    }
}

// Runs `work` in a process of its own that is killed as it is about to make its `n`th change to a file.
// False when it finished first.
bool KilledAtChange(int n, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // Stops before the work begins, so that the parent can set its options first and miss no
        // call.
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The first option marks stops at system calls with the bit 0x80, which tells them from a real
    // SIGTRAP. The second kills the child should this process end.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int changes = 0;
    bool entering = true;
    int signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal meant for the child is handed on with the next resume; without that the
            // child would never receive it.
            signal = WSTOPSIG(status);
            continue;
        }
        user_regs_struct call{};
        ptrace(PTRACE_GETREGS, child, nullptr, &call);
        // Each call stops twice, on entering and on leaving. The exchange flips the flag at both
        // stops, and as it stands first, changes are counted on entering only. The kill thus comes
        // before the nth change takes place.
        if (std::exchange(entering, !entering) && ChangesAFile(call) && ++changes == n) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
    }
}
#endif

TEST_F(StorageTest, AStoreOfAnotherLayoutKeepsEveryValueWhenItsMoveIsKilledAtAnyStep) {
#if defined(__x86_64__)
    const std::map<std::string, int> values = AFullStore();
    int kills = 0;
    // Moves the kill one change further each time, until the work finishes before its nth change
    // and the loop ends.
    for (int n = 1; n < 1000; ++n) {
        const TempFolder own;
        const fs::path at = own / "settings.db";
        StoreForeign(at, values);
        if (!KilledAtChange(n, [&] { SettingsStore().Open(at); })) break;
        ++kills;
        // The store that follows the kill must find all values, whether the move had not begun,
        // was half done or was complete, and must not bother the player with it.
        SettingsStore store;
        store.Open(at);
        ASSERT_EQ(Differences(store, values), decltype(Differences(store, values)){})
            << "killed at change " << n;
        EXPECT_THAT(Notices(store), testing::IsEmpty()) << n;
    }
    // Guards against a loop that ends at once, for instance when tracing is not allowed, and so
    // proves nothing.
    EXPECT_GT(kills, 5);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
#else
    GTEST_SKIP() << "the system's calls are told apart on x86-64 only";
#endif
}

TEST_F(StorageTest, AFlippedBitEitherChangesNothingOrIsSetAsideWithTheNotice) {
    const std::map<std::string, int> values = AFullStore();
    Store(file, values);
    const std::string whole = ReadFile(file).value();
    constexpr int kFlips = 800;
    std::map<std::string, int> outcomes;
    for (int i = 0; i < kFlips; ++i) {
        const TempFolder own;
        const fs::path at = own / "settings.db";
        std::string flipped = whole;
        // Spreads the flips evenly over the file: with 40000 bytes they would be 50 apart. As 3
        // and 8 share no factor, eight flips in a row touch bits 0, 3, 6, 1, 4, 7, 2 and 5.
        const std::size_t byte = static_cast<std::size_t>(i) * whole.size() / kFlips;
        flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << (i * 3 % 8)));
        std::ofstream(at, std::ios::binary) << flipped;
        SettingsStore store;
        store.Open(at);
        // A value that reads differently is an error with or without a notice. A value that is
        // gone is allowed if the player is told and the file is kept aside.
        const auto [changed, missing] = Differences(store, values);
        const std::vector<std::string> notices = Notices(store);
        const bool told =
            std::find(notices.begin(), notices.end(), SettingsStore::kSetAside) != notices.end();
        const bool toldPart =
            std::find(notices.begin(), notices.end(), SettingsStore::kPartSetAside) != notices.end();
        EXPECT_THAT(changed, testing::IsEmpty()) << "a changed value was read, byte " << byte;
        if (!missing.empty()) {
            EXPECT_TRUE(told || toldPart)
                << "byte " << byte << " lost " << fmt::format("{}", fmt::join(missing, " "));
            EXPECT_TRUE(fs::exists(at.string() + ".damaged")) << "byte " << byte;
        }
        // `told` wins over `toldPart`. Harmless means that no value is gone and no such notice was
        // given, and lost that a value vanished without a word.
        ++outcomes[told              ? "set aside"
                   : toldPart        ? "values set aside"
                   : missing.empty() ? "harmless"
                                     : "lost"];
    }
    EXPECT_EQ(outcomes["lost"], 0);
    // At least one flip must damage single values only, or the rescue of the others would go
    // untested.
    EXPECT_GT(outcomes["values set aside"], 0);
    std::printf("%d flips: %s\n", kFlips, fmt::format("{}", fmt::join(outcomes, ", ")).c_str());
}

TEST_F(StorageTest, AStoreWhoseLayoutCannotBeMadeThisProgramsIsShownAndLeftAsItIs) {
    Store(file, {{"best", 70}});
    // An index that names a table that is not there, which SQLite reads, and keeps when the table goes.
    Execute(file,
            "DROP TABLE settings; CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
            "INSERT INTO settings VALUES ('best', 70); PRAGMA writable_schema = ON;"
            "UPDATE sqlite_schema SET tbl_name = 'elsewhere' WHERE type = 'index'");
    const std::optional<std::string> before = ReadFile(file);
    // Run twice to show that the first run left nothing behind, neither a changed file nor a copy,
    // that the second would stumble over.
    for (int run = 0; run < 2; ++run) {
        const ErrorCapture said;
        SettingsStore store;
        store.Open(file);
        EXPECT_EQ(store.GetInt("best"), 70) << run;
        EXPECT_THAT(Notices(store), testing::ElementsAre(SettingsStore::kNotKept)) << run;
        // Stays in memory: the next run reads 70 again, and the file is the same to the byte at
        // the end.
        store.RaiseInt("best", 90);
    }
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << "no copy of a file that stays as it is";
}

TEST_F(StorageTest, IntegersOfAnyWidthReadAsTheNearestAndSumsStopAtTheLargest) {
    constexpr int kMax = std::numeric_limits<int>::max();
    fs::create_directories(file.parent_path());
    // As an earlier version kept them, or another program put them there.
    Execute(file,
            "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "REPLACE INTO settings VALUES ('wide', 4294967295), ('low', -9000000000), "
            "('nearly', 2147483600), ('huge', 1e300)");
    SettingsStore store;
    store.Open(file);
    // 4294967295 does not fit an int and reads as the largest one, 2147483647, rather than
    // wrapping round to -1.
    EXPECT_EQ(store.GetInt("wide"), kMax);
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
    // 2147483600 + 120 is 73 too many for an int, so the sum stops at the largest.
    store.AddInt("nearly", 120);
    EXPECT_EQ(store.GetInt("nearly"), kMax);
    store.AddInt("wide", 1);
    // The file holds a number too large for an int, and 253 must not replace it.
    EXPECT_FALSE(store.RaiseInt("wide", 253));
    SettingsStore later;
    later.Open(file);
    EXPECT_EQ(later.GetInt("nearly"), kMax);
    EXPECT_EQ(later.GetInt("wide"), kMax) << "what the file holds is never lowered";
}

TEST_F(StorageTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    // In a process of its own, which is stopped if it waits.
    const pid_t child = fork();
    if (child == 0) {
        // If a call waits on the pipe or reads /dev/zero without end, SIGALRM kills the child
        // after ten seconds. It has then not exited by itself, which the parent reports as
        // waiting.
        alarm(10);
        const ErrorCapture refusals;
        // Counts the failed checks and becomes the exit status. Five checks could add up to no
        // more than 15 here, well within the eight bits of a status.
        int wrong = 0;
        for (const fs::path& path : {pipe, folder / "folder", fs::path("/dev/zero")}) {
            wrong += ReadFile(path).has_value();
            wrong += LoadDeviceId(path).size() != 32;
            SettingsStore store;
            store.Open(path);
            store.SetInt("a", 1);
            wrong += store.TakeNotice() != SettingsStore::kNotKept;
            try {
                // Reaching the next line means that the path was accepted as a model.
                Interpreter model(path);
                ++wrong;
            } catch (const ModelError&) {
            }
        }
        const std::string said = fmt::format("{}", fmt::join(refusals.Errors(), "\n"));
        for (const char* kind : {"is a pipe", "is a folder", "is a device"})
            wrong += said.find(kind) == std::string::npos;
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "it waited";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(StorageTest, AFileLargerThanItCanBeIsRefusedBeforeItIsRead) {
    // Sparse, so that they take no room on the disk; read, they would take it from the memory.
    for (const std::uintmax_t size : {std::uintmax_t{2} << 30, kLargestTextFile + 1}) {
        const fs::path large = folder / "large";
        { std::ofstream{large}; }
        fs::resize_file(large, size);
        const ErrorCapture refusals;
        EXPECT_EQ(ReadFile(large), std::nullopt) << size;
        EXPECT_THAT(refusals.Errors(), testing::ElementsAre(testing::HasSubstr("larger than it can be")))
            << size;
        // A file that cannot hold an id does not leave the player without one: a new id of 32
        // hexadecimal digits is made.
        const std::string id = LoadDeviceId(large);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(id.size(), 32U);
    }
    std::ofstream(folder / "text") << std::string(1000, 't');
    // The limit itself is still allowed: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(ReadFile(folder / "text", 1000)->size(), 1000U);
    EXPECT_EQ(ReadFile(folder / "text", 999), std::nullopt);
}

// Sets an environment variable for as long as it lives; nullptr unsets it.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // Copied, because the text that getenv points to may change with the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StorageTest, TheDataFolderNeverDependsOnTheCurrentFolder) {
    const fs::path account = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/trellisplay";
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path folder;
    };
    // An absolute XDG_DATA_HOME wins. One that is relative or empty is passed over for HOME, and a
    // HOME that is relative or unset for the folder in the account's entry.
    for (const auto& [dataHome, home, expected] : {
             Case{"/data", "/home/sara", "/data/trellisplay"},
             Case{"data", "/home/sara", "/home/sara/.local/share/trellisplay"},
             Case{"", "/home/sara", "/home/sara/.local/share/trellisplay"},
             Case{nullptr, nullptr, account},
             Case{"data", "sara", account},
         }) {
        // Both are put back at the end of each round, so no case sees the variables of the one
        // before.
        const Environment first("XDG_DATA_HOME", dataHome), second("HOME", home);
        EXPECT_EQ(UserDataDirectory(), expected)
            << (dataHome ? dataHome : "unset") << " " << (home ? home : "unset");
    }
    SettingsStore store;
    // A relative path would depend on the current folder. The store refuses it, says that nothing
    // is kept, and makes no file.
    store.Open("settings.db");
    EXPECT_EQ(store.TakeNotice(), SettingsStore::kNotKept);
    EXPECT_FALSE(fs::exists("settings.db"));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(StorageTest, WithNoHomeFolderNothingIsWrittenAndNothingFoundWhereItStartedIsUsed) {
    constexpr const char* kFound = "0123456789abcdef0123456789abcdef";
    std::ofstream(folder / "device-id") << kFound << '\n';
    // Anyone may write here, so if no file appears, it is because the program chose not to make
    // one and not because it was refused.
    fs::permissions(folder.Path(), fs::perms::all);
    // A user whom the system knows by number only, started in a folder that anyone may write.
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        constexpr uid_t kNobodysNumber = 54321;
        // The group has to change first, since the right to do so goes with the user. Status 100
        // means that this machine cannot run the test, and the parent skips it.
        if (getpwuid(kNobodysNumber) || setgid(kNobodysNumber) != 0 || setuid(kNobodysNumber) != 0)
            _exit(100);
        if (chdir(folder.Path().c_str()) != 0) _exit(101);
        const ErrorCapture said;
        Services services;
        services.ConnectToDesktop();
        services.analytics.Initialize();
        services.settings.SetInt("best", 1);
        int wrong = 0;
        // Each check has a bit of its own, so the status names all that failed: 10, for example,
        // is 2 and 8, no id and files written.
        wrong |= (services.deviceId == kFound) << 0;
        wrong |= (services.deviceId.size() != 32) << 1;
        wrong |= (services.settings.TakeNotice() != SettingsStore::kNotKept) << 2;
        // The planted device-id should be the only entry in the folder.
        wrong |= (std::distance(fs::directory_iterator("."), fs::directory_iterator()) != 1) << 3;
        wrong |= (said.Errors().empty() || said.Errors().front().find("no home folder") == std::string::npos)
                 << 4;
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "no rights to become a user without a home";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the id found was used, 2: no id, 4: not told, 8: files written, "
                                         "16: not said why";
    EXPECT_EQ(ReadFile(folder / "device-id"), std::string(kFound) + "\n");
}

TEST_F(StorageTest, ADeviceIdThatCannotBeKeptIsSaid) {
    const fs::path home = folder / "home";
    const fs::path id = home / "trellisplay/device-id";
    const std::vector<std::pair<const char*, std::function<void()>>> kinds{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(id.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(id); }},
        {"a device", [&] { fs::create_symlink("/dev/null", id); }},
        {"a loop of links", [&] { fs::create_symlink(id, id); }},
    };
    // Makes home/trellisplay the data folder, where each round puts something that cannot hold an
    // id under the name device-id.
    const Environment dataHome("XDG_DATA_HOME", home.c_str());
    for (const auto& [kind, make] : kinds) {
        fs::remove_all(home);
        fs::create_directories(id.parent_path());
        make();
        const ErrorCapture said;
        Services services;
        services.ConnectToDesktop();
        // An id is still there for this run, so the rest of the program can go on; the notice
        // tells that it will not last.
        EXPECT_EQ(services.deviceId.size(), 32U) << kind;
        EXPECT_THAT(Notices(services.settings), testing::ElementsAre(Services::kDeviceIdNotKept)) << kind;
        EXPECT_THAT(said.Errors(), testing::Contains(testing::HasSubstr("a new one in each run"))) << kind;
    }
    // With nothing in the way the id can be stored, and the notice must not appear.
    fs::remove_all(home);
    Services kept;
    kept.ConnectToDesktop();
    EXPECT_THAT(Notices(kept.settings), testing::IsEmpty());
}

TEST_F(StorageTest, TheAnalyticsFileIsBounded) {
    Analytics analytics;
    analytics.SetFile(folder / "events");
    const std::string event(1000, 'e');
    // About 1.5 million bytes of events, followed by a short one that must still be there as the
    // last line: the newest event is not the one to be dropped.
    for (int i = 0; i < 1500; ++i) analytics.SendDesignEvent(event);
    analytics.SendDesignEvent("Scene:Menu");

    EXPECT_THAT(ReadFile(folder / "events").value(), testing::EndsWith("Scene:Menu\n"));
    std::uintmax_t bytes = 0;
    // Adds up everything in the folder, whatever the files are called. The bound leaves room for
    // two files, each over its limit by no more than two events.
    for (const auto& entry : fs::directory_iterator(folder.Path())) bytes += entry.file_size();
    EXPECT_LE(bytes, 2 * (Analytics::kMaxFileBytes + 2 * event.size()));
}

TEST_F(StorageTest, EachInstallationKeepsADeviceIdOfItsOwn) {
    // The first call makes the id and stores it, and the second has to read the same one back.
    // Another path stands for another installation.
    EXPECT_EQ(LoadDeviceId(folder / "a"), LoadDeviceId(folder / "a"));
    EXPECT_NE(LoadDeviceId(folder / "a"), LoadDeviceId(folder / "b"));
}

}  // namespace
}  // namespace trellis::platform
