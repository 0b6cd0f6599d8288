#include "online/online_test.h"
#include "platform/net/base64.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kDeviceLogin = "POST /v2/account/authenticate/device";
constexpr const char* kRefresh = "POST /v2/account/session/refresh";
constexpr const char* kList = "GET /v2/leaderboard/tennis";
constexpr int kTwoDays = 2 * 24 * 3600;

// The expiry may be a number or a string of digits, but must be whole and in range: 1e300 and
// 99999999999999999999 are too large for a 64-bit integer, 17.5 has a fraction and "17x" has more
// than digits.
TEST(Session, ATokenWhoseExpiryIsNoWholeNumberOfTheRangeIsNoToken) {
    for (const auto& [expiry, readable] : {std::pair("1700000000", true),
                                           {"\"1700000000\"", true},
                                           {"1e300", false},
                                           {"17.5", false},
                                           {"\"17x\"", false},
                                           {"99999999999999999999", false}}) {
        const std::string claims = fmt::format(R"({{"uid":"u1","exp":{}}})", expiry);
        const std::optional<platform::Session> session =
            platform::Session::Restore("h." + platform::EncodeBase64(claims) + ".s", "r");
        EXPECT_EQ(session.has_value(), readable) << expiry;
        if (session) {
            EXPECT_EQ(session->expiry, 1700000000) << expiry;
        }
    }
}

TEST_F(OnlineTest, LaterRunsAskForNoMoreThanTheStoredSessionNeeds) {
    // An unreadable token counts as no session: the login goes straight to the device, without a
    // refresh first.
    ann.services.settings.SetString("nakama.authToken", "not a token");
    LogIn(ann);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kDeviceLogin));
    const std::string user = ann.nakama->session->userId;
    const std::string refreshToken = ann.Stored("nakama.refreshToken");

    LogIn(ann);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kRefresh));
    EXPECT_EQ(ann.Stored("nakama.authToken"), ann.nakama->session->authToken);
    EXPECT_EQ(ann.Stored("nakama.refreshToken"), refreshToken);

    // The refresh is refused now, which leaves the device login. Its token must last two days, so
    // that the next run finds it still good and asks for nothing.
    server.LogEverybodyOut();
    server.SetTokenSeconds(kTwoDays);
    LogIn(ann);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kRefresh, kDeviceLogin));
    EXPECT_NE(ann.Stored("nakama.refreshToken"), refreshToken);

    // No frames are awaited: with a usable stored session the client is logged in when Start
    // returns.
    ann.Start(settings);
    ASSERT_TRUE(ann.nakama->authenticated);
    EXPECT_EQ(ann.nakama->session->userId, user);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(OnlineTest, WithNoServerItRetriesThreeTimesQuietly) {
    const loopback::RefusingPort down;
    platform::ServerSettings unreachable = settings;
    unreachable.address.port = down.Port();
    ann.Start(unreachable);
    RunUntil([&] { return ann.Sent("Nakama:Authenticate:Failed") == 1; });
    EXPECT_EQ(ann.Sent("Nakama:Authenticate:Retry"), 3);
    EXPECT_THAT(errors.Errors(), IsEmpty());
}

TEST_F(OnlineTest, ASecondClientRemovesItself) {
    LogIn(ann);
    const Handle<MyNakama> second = ann.world->PersistentRoot().AddChild("Second").Add<MyNakama>(settings);
    // The handle turns empty when the component is gone. The single login on the server shows that
    // the second client went before it tried its own.
    RunUntil([&] { return !second; });
    EXPECT_EQ(MyNakama::instance, ann.nakama);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kDeviceLogin));
}

TEST_F(OnlineTest, OperationsShareOneLoginAndGoOnWithTheLatestArgument) {
    server.SetFault(Fault::Slow);
    ann.Start(settings);
    ann.nakama->GetLB("fly");
    ann.nakama->GetLB("tennis");
    ann.nakama->SendScore(0, "fly");
    EXPECT_FALSE(ann.waiting);
    // Both reads end as tennis. They were waiting for the slow login and take up the board's name
    // afterwards, when the second call has replaced fly.
    RunUntil([&] { return ann.Sent("LB:GetSuccesstennis") == 2 && ann.Sent("LB:UpdateSuccess:fly"); });
    EXPECT_THAT(server.TakeRequests(),
                testing::UnorderedElementsAre(kDeviceLogin, kList, kList, "POST /v2/leaderboard/fly"));
}

TEST_F(OnlineTest, ASessionThatEndsDuringTheRunIsRenewed) {
    // A lifetime of zero seconds lets the client see for itself that the token has expired, so it
    // refreshes before it asks for the board.
    server.SetTokenSeconds(0);
    LogIn(ann);
    server.TakeRequests();
    server.SetTokenSeconds(kTwoDays);
    ann.nakama->GetLB("tennis");
    RunUntil([&] { return ann.Sent("LB:GetSuccesstennis") == 1; });
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kRefresh, kList));

    // The client still thinks its token good for two days. It learns of the logout from the
    // refused read, finds the refresh refused as well, logs in by device and repeats the read.
    server.LogEverybodyOut();
    ann.nakama->GetLB("tennis");
    RunUntil([&] { return ann.Sent("LB:GetSuccesstennis") == 2; });
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kList, kRefresh, kDeviceLogin, kList));
}

TEST_F(OnlineTest, ScoresAfterARenameCarryTheNewName) {
    server.SetTokenSeconds(kTwoDays);
    server.AddRecord("fly", "Taken", 1);
    LogIn(ann);
    ann.nakama->UpdateUserName("Taken");
    EXPECT_TRUE(ann.waiting);
    RunUntil([&] { return !ann.waiting; });
    EXPECT_FALSE(ann.services.settings.HasKey("username"));

    ann.nakama->UpdateUserName("سارا");
    RunUntil([&] { return !ann.waiting; });
    EXPECT_THAT(ann.told, ElementsAre("UsernameTaken", "Success"));
    EXPECT_EQ(ann.Stored("username"), "سارا");

    ann.nakama->SendScore(0, "tennis");
    RunUntil([&] { return ann.Sent("LB:UpdateSuccess:tennis"); });
    ann.nakama->GetLB("tennis");
    RunUntil([&] { return ann.board.has_value(); });
    EXPECT_THAT(ann.board->OwnerRecords,
                ElementsAre(testing::FieldsAre(ann.board->playerId, "سارا", "1", "0")));
}

TEST_F(OnlineTest, ABrokenServerEndsEveryOperationInItsFailure) {
    for (const Fault fault :
         {Fault::Silent, Fault::Garbage, Fault::WrongShape, Fault::Truncated, Fault::Huge, Fault::Drop}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A silent server ends a request only by the timeout, hence one second. The other faults
        // get ten, so that a slow machine isn't taken for one.
        settings.timeout = std::chrono::milliseconds(fault == Fault::Silent ? 1000 : 10'000);
        server.SetFault(Fault::None);
        LogIn(ann);
        server.SetFault(fault);
        const long failedWrites = ann.Sent("LB:UpdateFail:tennis");
        ann.nakama->GetLB("tennis");
        ann.nakama->SendScore(5, "tennis");
        // The popup alone doesn't say that the write is over, so its failure is awaited as an
        // event, counted from before because the device keeps its events between rounds.
        RunUntil([&] { return !ann.waiting && ann.Sent("LB:UpdateFail:tennis") > failedWrites; });

        const std::string token = ann.Stored("nakama.authToken");
        ann.Start(settings);
        ann.nakama->UpdateUserName("Annie");
        RunUntil([&] { return !ann.waiting; });
        // One is from the read and one from the rename in the new run, as Start doesn't clear the
        // list. It is emptied for the next fault.
        EXPECT_THAT(std::exchange(ann.told, {}), ElementsAre("InternetError", "InternetError"));
        EXPECT_FALSE(ann.nakama->authenticated);
        // A broken server must not cost the player the stored session.
        EXPECT_EQ(ann.Stored("nakama.authToken"), token);
    }
}

TEST_F(OnlineTest, NeitherTheTokensNorTheKeyReachTheLog) {
    const platform::ErrorCapture echoed(platform::ErrorCapture::Echo::Yes);
    platform::SetLogFilter(platform::LogLevel::Info);
    testing::internal::CaptureStderr();
    std::vector<std::string> tokens;
    const auto noteTokens = [&] {
        for (const char* key : {"nakama.authToken", "nakama.refreshToken"}) tokens.push_back(ann.Stored(key));
    };
    server.SetTokenSeconds(0);
    LogIn(ann);
    noteTokens();
    server.SetTokenSeconds(kTwoDays);
    ann.nakama->UpdateUserName("Annie");
    RunUntil([&] { return !ann.waiting; });
    ann.nakama->ForceOnline();
    RunUntil([&] { return ann.nakama->isOnline; });
    noteTokens();
    for (const Fault fault : {Fault::WrongShape, Fault::Garbage}) {
        server.SetFault(fault);
        ann.Start(settings);
        ann.nakama->GetLB("tennis");
        ann.nakama->SendScore(1, "tennis");
        RunUntil([&] { return ann.Sent("LB:UpdateFail:tennis") > 0 && !ann.waiting; });
    }
    platform::SetLogFilter(platform::LogLevel::Warning);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr(">>>MyNakama > authenticated : Annie"));
    std::vector<std::string> secrets{"test-key", platform::EncodeBase64("test-key:")};
    for (const std::string& token : tokens) {
        ASSERT_EQ(std::count(token.begin(), token.end(), '.'), 2);
        // The middle part with its leading dot: h.abc.s gives .abc.
        secrets.push_back(token.substr(token.find('.'), token.rfind('.') - token.find('.')));
    }
    for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

// Waiting for either would outlast the test's time limit.
TEST_F(OnlineTest, QuittingWaitsForNoRequestAndNoSocket) {
    settings.timeout = std::chrono::hours(1);
    LogIn(ann);
    server.SetFault(Fault::Silent);
    const auto opening = ann.nakama->socket->Connect(*ann.nakama->session, {.timeout = settings.timeout});
    ann.nakama->GetLB("tennis");
    int frames = 0;
    // Fifty frames give the requests time to go out; there is no event to wait for, because the
    // server stays silent.
    RunUntil([&] { return ++frames > 50; });
    EXPECT_TRUE(ann.waiting);
    ann.world.reset();
    // Ending the world fails the open connection attempt instead of leaving it pending. Poll is
    // called on a copy, as opening is const.
    EXPECT_THROW(platform::Pending(opening).Poll(), platform::TransportError);
}

TEST(Address, TakesOnlyAWebServersAddress) {
    EXPECT_EQ(platform::Address::Parse("https://games.example/").Url(), "https://games.example:443");
    EXPECT_EQ(platform::Address::Parse("http://[::1]:7350").Url(), "http://[::1]:7350");
    // In order: nothing, no scheme, a scheme other than http or https, a path, a user part, and a
    // port above 65535.
    for (const char* url :
         {"", "host:80", "ftp://host", "http://host/path", "http://key@host", "http://host:99999"}) {
        EXPECT_THROW(platform::Address::Parse(url), std::invalid_argument) << url;
    }
}

TEST(ServerSettings, AreTheBuildsUnlessTheEnvironmentSaysOtherwise) {
    const auto unset = [] {
        unsetenv("TRELLIS_SERVER_URL");
        unsetenv("TRELLIS_SERVER_KEY");
    };
    // Whoever runs the tests may have these set. The environment belongs to the whole process, so
    // it is cleared at the end as well.
    unset();
    const platform::ServerSettings built = platform::ServerSettings::Load();
    EXPECT_EQ(built.address.host, "127.0.0.1");
    EXPECT_FALSE(built.key1.empty());

    setenv("TRELLIS_SERVER_URL", "https://games.example", 1);
    setenv("TRELLIS_SERVER_KEY", "another-key", 1);
    const platform::ServerSettings chosen = platform::ServerSettings::Load();
    EXPECT_EQ(chosen.address.Url(), "https://games.example:443");
    EXPECT_EQ(chosen.key1 + chosen.key2, "another-key");
    setenv("TRELLIS_SERVER_URL", "games.example", 1);
    EXPECT_THROW(platform::ServerSettings::Load(), std::invalid_argument);
    unset();
}

}  // namespace
}  // namespace trellis
