#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/analytics.h"
#include "platform/device_id.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace trellis::platform {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "user/settings.db";
    ErrorCapture log;
};

TEST_F(StorageTest, ValuesComeBackTypedAndOnlyTheUserCanReadThem) {
    const std::string hostileKey = "'); DROP TABLE settings; --";
    {
        SettingsStore store;
        store.Open(file);
        store.SetInt(hostileKey, -7);
        store.SetFloat("volume", 1);
        store.SetString("name", "سارا");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        }
    }
    SettingsStore store;
    store.Open(file);
    EXPECT_EQ(store.GetInt(hostileKey), -7);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_EQ(store.GetString("name"), "سارا");
    EXPECT_EQ(store.GetInt("name", 5), 5);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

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
        if (writer == 0) WriteForEver(file, reports[1]);
        close(reports[1]);
        int stored = 0;
        for (int seen = 1; read(reports[0], &stored, sizeof stored) > 0; ++seen) {
            if (seen == writes) kill(writer, SIGKILL);
        }
        waitpid(writer, nullptr, 0);
        close(reports[0]);

        SettingsStore store;
        store.Open(file);
        EXPECT_GE(store.GetInt("count"), std::max(stored, writes));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheStoreStartsAfresh) {
    const std::string garbage(5000, 'x');
    fs::create_directories(file.parent_path());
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
    std::ofstream(file.parent_path()) << "a file where the folder should be";
    SettingsStore store;
    store.Open(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_EQ(store.GetInt("a") + store.GetInt("b"), 3);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(file.string())));
}

TEST_F(StorageTest, TheAnalyticsFileIsBounded) {
    Analytics analytics;
    analytics.SetFile(folder / "events");
    const std::string event(1000, 'e');
    for (int i = 0; i < 1500; ++i) analytics.SendDesignEvent(event);
    analytics.SendDesignEvent("Scene:Menu");

    EXPECT_THAT(ReadFile(folder / "events").value(), testing::EndsWith("Scene:Menu\n"));
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) bytes += entry.file_size();
    EXPECT_LE(bytes, 2 * (Analytics::kMaxFileBytes + 2 * event.size()));
}

TEST_F(StorageTest, EachInstallationKeepsADeviceIdOfItsOwn) {
    EXPECT_EQ(LoadDeviceId(folder / "a"), LoadDeviceId(folder / "a"));
    EXPECT_NE(LoadDeviceId(folder / "a"), LoadDeviceId(folder / "b"));
}

}  // namespace
}  // namespace trellis::platform
