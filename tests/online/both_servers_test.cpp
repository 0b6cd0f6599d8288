// What the client does against the stand-in server and against the real one, which is right where they
// differ.
#include "online/online_test.h"
#include "platform/device_id.h"
#include "platform/net/base64.h"
#include "server/real_server.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kUnsent = "nakama.unsentBest";

class BothServers : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        server = &standIn;
        if (GetParam() == "real") {
            std::string missing;
            // Null means that the real server can't be had here. Skipping in SetUp also keeps the
            // test body from running, so nothing later meets a null server.
            server = RealServer::Shared(missing);
            if (!server) GTEST_SKIP() << missing;
        }
        settings = server->Settings();
        // Random ids give the devices new accounts in each test. With fixed ones, a score or name
        // left on a shared server by an earlier test would count as the player's own here.
        for (Device* device : {&ann, &bob, &stranger})
            device->services.deviceId = "trellis-" + platform::RandomGuid();
    }

    void RunUntil(const std::function<bool()>& condition) {
        RunDevicesUntil({&ann, &bob, &stranger}, condition);
    }

    void LogIn(Device& device) {
        device.Start(settings);
        RunUntil([&] { return device.nakama->authenticated; });
    }

    // The board as the device is shown it, or the key of what it was told instead.
    std::variant<Leaderboard, std::string> Open(Device& device, const std::string& id) {
        // Leftovers of an earlier call would end the wait below at once and be taken for this
        // answer.
        device.board.reset();
        device.told.clear();
        device.nakama->GetLB(id);
        // An answer alone is not enough: the wait popup must be gone too, so that the operation is
        // over before the next one is asked for.
        RunUntil([&] { return (device.board || !device.told.empty()) && !device.waiting; });
        if (device.board) return *device.board;
        return device.told.front();
    }

    // The player's own score on the board, empty if it holds none.
    std::string OwnScore(Device& device, const std::string& id) {
        // A refusal throws std::bad_variant_access here, so it can't pass for a board without a
        // score.
        const Leaderboard board = std::get<Leaderboard>(Open(device, id));
        return board.OwnerRecords.empty() ? "" : board.OwnerRecords.front().Score;
    }

    // A best that is reached while the server is down.
    void ScoreWhileDown(Device& device, int score, const std::string& id) {
        server->Stop();
        // The event list outlives a restart of the device, so an earlier failure may already be
        // counted. The wait is for one more, not for the first.
        const long failed = device.Sent("LB:UpdateFail:" + id);
        device.nakama->SendScore(score, id);
        // The server starts again only once the failure is noted; sooner, the write might still
        // get through and leave nothing unsent.
        RunUntil([&] { return device.Sent("LB:UpdateFail:" + id) > failed; });
        server->Start();
    }

    void Rename(Device& device, const std::string& name) {
        device.told.clear();
        device.nakama->UpdateUserName(name);
        RunUntil([&] { return !device.told.empty() && !device.waiting; });
    }

    platform::ErrorCapture errors;
    TestServer standIn;
    // Not owned. Points to standIn or to the shared real server, which is why a test that stops it
    // also starts it again.
    GameServer* server = nullptr;
    platform::ServerSettings settings;
    Device ann;
    Device bob;
    Device stranger;
};

INSTANTIATE_TEST_SUITE_P(, BothServers, testing::Values("test", "real"),
                         [](const testing::TestParamInfo<std::string>& server) { return server.param; });

TEST_P(BothServers, ABestThatMissedTheBoardReachesItAtTheNextLoginOrBeforeTheBoardAndNeverLowersIt) {
    LogIn(ann);
    ScoreWhileDown(ann, 40, "tennis");
    EXPECT_TRUE(ann.services.settings.HasKey(kUnsent));
    // A run after the server came back, before any board is opened.
    ann.Start(settings);
    // Login alone must send the kept 40. No board is opened before this, since that would send it
    // as well.
    RunUntil([&] { return ann.Sent("LB:UpdateSuccess:tennis") == 1; });
    EXPECT_EQ(OwnScore(ann, "tennis"), "40");

    // The same run: the board that is opened first gets it.
    ScoreWhileDown(ann, 50, "tennis");
    // 40 is on the board and 50 is kept. Reading 50 here shows that the kept score goes out before
    // the board is fetched.
    EXPECT_EQ(OwnScore(ann, "tennis"), "50");
    EXPECT_EQ(ann.Sent("LB:UpdateSuccess:tennis"), 2);

    // What the board holds higher is not sent, and is no longer kept.
    ScoreWhileDown(ann, 30, "tennis");
    EXPECT_EQ(OwnScore(ann, "tennis"), "50");
    // A new run is another chance to send what is kept. The count stays at 2, for 40 and 50, and
    // the stored set is empty.
    ann.Start(settings);
    EXPECT_EQ(OwnScore(ann, "tennis"), "50");
    EXPECT_EQ(ann.Sent("LB:UpdateSuccess:tennis"), 2);
    EXPECT_EQ(ann.Stored(kUnsent), "{}");
}

TEST_P(BothServers, TheOwnRowShowsTheNameChosenAfterTheScore) {
    LogIn(ann);
    ann.nakama->SendScore(77, "fly");
    RunUntil([&] { return ann.Sent("LB:UpdateSuccess:fly") == 1; });
    const std::string name = "Renamed " + platform::RandomGuid().substr(0, 8);
    Rename(ann, name);
    ASSERT_THAT(ann.told, ElementsAre("Success"));

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after the server and the program started again" : "at once");
        // A name that the server or the client held only in memory would be lost in this round.
        if (restarted) {
            server->Stop();
            server->Start();
            ann.Start(settings);
        }
        const Leaderboard board = std::get<Leaderboard>(Open(ann, "fly"));
        // Asserted before the loops, which would pass without comparing a name if both lists were
        // empty.
        ASSERT_THAT(board.OwnerRecords, ElementsAre(Field(&platform::LeaderboardRecord::Score, "77")));
        for (const auto& records : {board.Records, board.OwnerRecords}) {
            for (const platform::LeaderboardRecord& record : records) {
                if (record.OwnerId == board.playerId) {
                    EXPECT_EQ(record.Username, name);
                }
            }
        }
    }
}

TEST_P(BothServers, EachRefusalIsToldForWhatItIs) {
    LogIn(ann);
    EXPECT_EQ(std::get<std::string>(Open(ann, "nosuchgame")), "NoLeaderboard");
    for (const std::string& name : {std::string("Tab\tName"), std::string(129, 'x')}) {
        Rename(ann, name);
        EXPECT_THAT(ann.told, ElementsAre("UsernameInvalid")) << name;
    }
    // Random, since a fixed name could still belong to an account of an earlier run, and then
    // Bob's rename would fail too.
    const std::string rival = "Rival " + platform::RandomGuid().substr(0, 8);
    LogIn(bob);
    Rename(bob, rival);
    Rename(ann, rival);
    EXPECT_THAT(ann.told, ElementsAre("UsernameTaken"));

    server->Stop();
    EXPECT_EQ(std::get<std::string>(Open(ann, "tennis")), "ServerDown");
    server->Start();

    platform::ServerSettings wrongKey = settings;
    wrongKey.key1 = "not-the-key";
    // This device has not logged in before, so it has no stored session to go on with and must
    // present the key.
    stranger.Start(wrongKey);
    EXPECT_EQ(std::get<std::string>(Open(stranger, "tennis")), "ServerRefused");
}

TEST_P(BothServers, NeitherTheTokensNorTheKeyReachTheLog) {
    const platform::ErrorCapture echoed(platform::ErrorCapture::Echo::Yes);
    platform::SetLogFilter(platform::LogLevel::Info);
    testing::internal::CaptureStderr();
    std::vector<std::string> tokens;
    const auto noteTokens = [&] {
        for (const char* key : {"nakama.authToken", "nakama.refreshToken"}) tokens.push_back(ann.Stored(key));
    };
    LogIn(ann);
    noteTokens();
    const std::string name = "Quiet " + platform::RandomGuid().substr(0, 8);
    Rename(ann, name);
    ScoreWhileDown(ann, 12, "tennis");
    ann.Start(settings);
    Open(ann, "tennis");
    Open(ann, "nosuchgame");
    noteTokens();
    platform::ServerSettings wrongKey = settings;
    wrongKey.key1 = "not-the-key";
    stranger.Start(wrongKey);
    Open(stranger, "tennis");
    platform::SetLogFilter(platform::LogLevel::Warning);
    const std::string log = testing::internal::GetCapturedStderr();

    // Shows that the capture and the Info level worked. On an empty log the checks for absent text
    // would pass as well.
    EXPECT_THAT(log, HasSubstr(">>>MyNakama > authenticated : " + name));
    const std::string key = settings.key1 + settings.key2;
    // The key is looked for as it is and as Base64 of the key with a colon, the form in which HTTP
    // Basic authentication sends a user name with an empty password.
    std::vector<std::string> secrets{key, platform::EncodeBase64(key + ':')};
    for (const std::string& token : tokens) {
        ASSERT_EQ(std::count(token.begin(), token.end(), '.'), 2);
        secrets.push_back(token.substr(token.find('.'), token.rfind('.') - token.find('.')));
    }
    for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace trellis
