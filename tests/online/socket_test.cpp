#include "online/match_messages.h"
#include "online/online_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Pair;

class SocketTest : public OnlineTest {
protected:
    struct Heard {
        std::vector<std::pair<std::int64_t, std::string>> states;
        std::vector<std::string> chat;
        int leavers = 0;
        int closings = 0;
    };

    // The order matters: the login makes a new client with a new socket, and the handlers must be
    // in place before the connection opens, or early events would be missed.
    void GoOnline(Device& device, Heard& heard) {
        LogIn(device);
        MyNakama* nakama = device.nakama.Get();
        auto& handlers = nakama->socket->handlers;
        handlers.matchmakerMatched = std::bind_front(&MyNakama::OnMatchmakerMatched, nakama);
        // Passed on as well as counted, because the client must still learn who joined.
        handlers.matchPresence = [nakama, &heard](const platform::MatchPresenceEvent& event) {
            nakama->HandleOtherPlayerJoin(event);
            heard.leavers += static_cast<int>(event.leaves.size());
        };
        handlers.matchState = [&](const auto& state) { heard.states.emplace_back(state.opCode, state.data); };
        handlers.channelMessage = [&](const auto& message) { heard.chat.push_back(message.content); };
        handlers.closed = [&] { ++heard.closings; };
        nakama->ForceOnline();
        RunUntil([&] { return nakama->isOnline; });
    }

    // Items of the given power, from the stored values that the power is made of.
    static void SetItems(Device& device, int base) {
        // Base 10 stores 10 to 18. The values differ so that a mix-up shows: the match test
        // expects item 0 as _punchPower 10, item 6 as _health 16 and item 8 as _gunPower 18.
        for (int item = 0; item <= 8; ++item)
            device.services.settings.SetInt(fmt::format("ItemValue{}", item), base + item);
        device.services.settings.SetInt("Gun", 2);
    }

    Heard byAnn;
    Heard byBob;
};

TEST_F(SocketTest, TwoPlayersMeetAndExchangeEveryMatchMessage) {
    GoOnline(ann, byAnn);
    GoOnline(bob, byBob);
    ann.nakama->initDesigns = {"arena"};
    SetItems(ann, 10);
    SetItems(bob, 11);
    ann.nakama->StartMatchMaking();
    // Ann's search is checked before Bob starts his, since LastMessage would then return that one.
    RunUntil([&] { return ann.nakama->_ticket.has_value(); });
    EXPECT_EQ(server.LastMessage("matchmaker_add"),
              R"({"min_count":2, "max_count":2, "numeric_properties":{"ver":315},
        "query":"+properties.ver:>=300 +properties.ver:<=330"})"_json);

    bob.nakama->StartMatchMaking();
    RunUntil([&] { return !byAnn.states.empty() && !byBob.states.empty(); });
    // One player is 1 and the other 2; two alike would add up to 2 or 4.
    EXPECT_EQ(ann.nakama->playerNum + bob.nakama->playerNum, 3);
    EXPECT_EQ(ann.nakama->opponentId, bob.nakama->session->userId);
    EXPECT_EQ(bob.nakama->opponentUsername, ann.nakama->session->username);
    auto init =
        R"({"_board":"arena", "_health":16, "_id":0, "_punchPower":10, "_hPunchPower":11, "_kickPower":12,
        "_hKickPower":13, "_healValue":14, "_blockValue":15, "_gun":2, "_gunPower":18, "_loc":0})"_json;
    init["_gunItemTypes"] = ann.nakama->gunItemTypes;
    EXPECT_EQ(InitData::Parse(byBob.states[0].second)._gunItemTypes, ann.nakama->gunItemTypes);

    ann.nakama->SendPlayer2Ready();
    ann.nakama->SendNewBoard("تخته");
    ann.nakama->SendTurnTimeFinished();
    ann.nakama->SendEmoi(4);
    ann.nakama->SendHeartBeat();
    ann.nakama->LeaveMatch(true);
    // Ann leaves last, so once Bob hears of it her earlier messages have come too.
    RunUntil([&] { return byBob.leavers == 1; });
    const std::string bare = R"({"nodata":true})";
    // The texts are compared as they are sent: dump writes the keys sorted and without spaces. The
    // last pair, code 5, comes from LeaveMatch(true) itself.
    EXPECT_THAT(byBob.states,
                ElementsAre(Pair(1, init.dump()), Pair(6, bare), Pair(3, R"({"NewDesign":"تخته"})"),
                            Pair(4, bare), Pair(7, R"({"id":4})"), Pair(8, bare), Pair(5, bare)));
    EXPECT_EQ(server.Pongs(), 2);
    EXPECT_THAT(errors.Errors(), testing::IsEmpty());
}

TEST_F(SocketTest, JoinsAtTheSameMomentStillMakeOneHostAndOneGreetingEach) {
    server.SetJoinsAtOnce(true);
    GoOnline(ann, byAnn);
    GoOnline(bob, byBob);
    ann.nakama->StartMatchMaking();
    bob.nakama->StartMatchMaking();
    RunUntil([&] { return !byAnn.states.empty() && !byBob.states.empty(); });
    EXPECT_EQ(ann.nakama->playerNum + bob.nakama->playerNum, 3);
    // After any second greeting, since each player's messages keep their order.
    ann.nakama->SendHeartBeat();
    bob.nakama->SendHeartBeat();
    RunUntil([&] { return byAnn.states.back().first == 8 && byBob.states.back().first == 8; });
    // One greeting and the heartbeat, code 8. A second greeting would make three.
    EXPECT_EQ(byAnn.states.size(), 2);
    EXPECT_EQ(byBob.states.size(), 2);
}

TEST_F(SocketTest, APairOutsideEachOthersRangeIsDeclinedByBoth) {
    GoOnline(ann, byAnn);
    GoOnline(bob, byBob);
    SetItems(ann, 10);
    SetItems(bob, 30);
    ann.nakama->StartMatchMaking();
    bob.nakama->StartMatchMaking();
    RunUntil([&] { return ann.Sent("Matchmaking:Matched") == 1 && bob.Sent("Matchmaking:Matched") == 1; });
    // Whatever either sent before this round trip has reached the server.
    Finish(ann, ann.nakama->LeaveChannel("2...Lobby"));
    Finish(bob, bob.nakama->LeaveChannel("2...Lobby"));
    EXPECT_TRUE(server.LastMessage("match_join").is_null());
    EXPECT_FALSE(ann.nakama->_ticket || bob.nakama->_ticket);
}

TEST_F(SocketTest, APairWhosePowerIsNoWholeNumberOfTheRangeIsRefused) {
    // 1e300, -1e300 and the largest unsigned 64-bit number lie outside a signed 64-bit integer,
    // and 315.5 would pass for 315 if its fraction were dropped.
    const TestServer::Json powers[] = {1e300, -1e300, 315.5, std::numeric_limits<std::uint64_t>::max()};
    GoOnline(ann, byAnn);
    GoOnline(bob, byBob);
    for (const TestServer::Json& power : powers) {
        SCOPED_TRACE(power.dump());
        server.SetMatchedProperties({{"ver", power}});
        ann.nakama->StartMatchMaking();
        bob.nakama->StartMatchMaking();
        RunUntil([&] { return ann.nakama->_ticket && bob.nakama->_ticket; });
        // Whatever the server sent before this round trip has been read.
        Finish(ann, ann.nakama->LeaveChannel("2...Lobby"));
        Finish(bob, bob.nakama->LeaveChannel("2...Lobby"));
        EXPECT_EQ(ann.Sent("Matchmaking:Matched") + bob.Sent("Matchmaking:Matched"), 0);
        ann.nakama->CancelMatchMaking();
        bob.nakama->CancelMatchMaking();
        // With an old ticket left, the next round's wait for tickets would end before its own
        // search had one.
        RunUntil([&] { return !ann.nakama->_ticket && !bob.nakama->_ticket; });
    }
    EXPECT_TRUE(server.LastMessage("match_join").is_null());
}

// Only the server's clock says when a token has expired: one that it refuses is renewed, as for a request.
TEST_F(SocketTest, ADeviceClockTwoMinutesSlowStillConnects) {
    LogIn(ann);
    const std::string refused = ann.nakama->session->authToken;
    // To the server the token is now expired, while the device still takes it for good.
    server.SetClockAhead(120);
    ann.nakama->ForceOnline();
    RunUntil([&] { return ann.nakama->isOnline; });
    EXPECT_NE(ann.nakama->session->authToken, refused);
    // The first attempt fails with the old token, and the next connects with a renewed one.
    EXPECT_EQ(ann.Sent("Connect:Failed"), 1);
}

TEST_F(SocketTest, ASearchCanBeCancelledAndTheSocketOpenedAgain) {
    GoOnline(ann, byAnn);
    ann.nakama->CloseSocket();
    EXPECT_FALSE(ann.nakama->IsConnected());
    // The closed handler may come some frames after IsConnected turns false.
    RunUntil([&] { return byAnn.closings == 1; });
    // No ForceOnline here: the search opens the socket itself.
    ann.nakama->StartMatchMaking();
    RunUntil([&] { return ann.nakama->_ticket.has_value(); });
    ann.nakama->CancelMatchMaking();
    RunUntil([&] { return !ann.nakama->_ticket; });
    EXPECT_EQ(ann.Sent("Matchmaking:Cancel"), 1);
}

TEST_F(SocketTest, ChatReachesTheOtherPlayerAndTheHistory) {
    GoOnline(ann, byAnn);
    GoOnline(bob, byBob);
    const std::string channel = Finish(ann, ann.nakama->JoinChat(bob.nakama->session->userId)).id;
    // Both sides name the other and end up in the same channel. Bob has to join too, or he would
    // hear nothing.
    Finish(bob, bob.nakama->JoinChat(ann.nakama->session->userId));
    ann.nakama->SendChatToChannel(channel, "hi");
    ann.nakama->SendChatToChannel(channel, "\"سلام\"");
    RunUntil([&] { return byBob.chat.size() == 2; });
    EXPECT_THAT(byBob.chat, ElementsAre(R"({"msg":"hi"})", R"({"msg":"\"سلام\""})"));
    // History runs from the newest message back, so entry 0 is the second one.
    EXPECT_EQ(Finish(bob, bob.nakama->GetChatHistory(channel)).at(0).content, byBob.chat[1]);

    bob.nakama->JoinLobby();
    bob.nakama->SendMsgToLobby("2...Lobby", "wave", "all");
    RunUntil([&] { return byBob.chat.size() == 3; });
    EXPECT_EQ(byBob.chat[2], R"({"wave":"all"})");
    // Checked before the next join, which would become the last message.
    EXPECT_EQ(server.LastMessage("channel_join")["persistence"], false);

    EXPECT_THROW(Finish(ann, ann.nakama->JoinChat("nobody")), platform::ServerError);
    Finish(ann, ann.nakama->LeaveChannel(channel));
    ann.nakama->SendChatToChannel(channel, "too late");
    // Sending returns nothing to wait on, so the refusal is awaited in the captured errors.
    RunUntil([&] { return !errors.Errors().empty(); });
    EXPECT_THAT(errors.Errors(), ElementsAre(HasSubstr("Must join channel")));
}

TEST_F(SocketTest, FriendsProfilesAndConfiguration) {
    GoOnline(ann, byAnn);
    LogIn(bob);
    bob.services.settings.SetString("username", "Bobby");
    bob.nakama->UpdateProfile("Tehran", false);
    RunUntil([&] { return bob.services.settings.GetInt("SentProfileForFirstTime") == 1; });
    const std::string id = bob.nakama->session->userId;
    EXPECT_THAT(Finish(ann, ann.nakama->GetProfiles({id})),
                ElementsAre(testing::FieldsAre(id, "Bobby", "Tehran")));

    const auto awaitFriends = [&](std::size_t count) {
        // Asks again on each check, because the list is filled by an answer in a later frame. The
        // comma operator drops the call's result and leaves the comparison.
        RunUntil([&] { return ann.nakama->ListFriends(), ann.nakama->friendList.size() == count; });
    };
    // With true, AddFriend takes the opponent and not the name it is given; DeleteFriend with
    // false takes the id.
    ann.nakama->opponentId = id;
    ann.nakama->AddFriend(true, "ignored");
    awaitFriends(1);
    EXPECT_EQ(ann.nakama->friendList[0].state, platform::Friend::State::Invited);
    Finish(ann, ann.nakama->DeleteFriend(false, id));
    awaitFriends(0);
    EXPECT_THAT(Finish(ann, ann.nakama->ReadConfig()),
                ElementsAre(Field(&platform::StorageObject::value, HasSubstr("motd"))));
}

TEST_F(SocketTest, ABrokenSocketFailsItsRequests) {
    settings.timeout = std::chrono::seconds(1);
    for (const Fault fault :
         {Fault::Silent, Fault::Garbage, Fault::WrongShape, Fault::Truncated, Fault::Huge, Fault::Drop}) {
        server.SetFault(Fault::None);
        GoOnline(ann, byAnn);
        server.SetFault(fault);
        EXPECT_THROW(Finish(ann, ann.nakama->JoinChat("anybody")), platform::TransportError)
            << static_cast<int>(fault);
    }
    EXPECT_FALSE(ann.nakama->IsConnected());
    ann.nakama->SendHeartBeat();
    // The six failed joins threw to their caller and reported nothing; this one error is from the
    // heartbeat.
    EXPECT_THAT(errors.Errors(), ElementsAre(HasSubstr("Error while sending match state: ")));

    ann.nakama->ForceOnline();
    RunUntil([&] { return ann.Sent("Connect:Failed") == 6; });
    // Five more seconds of the world's clock leave time for a seventh attempt to show.
    const double later = ann.world->Time().RealNow() + 5;
    RunUntil([&] { return ann.world->Time().RealNow() > later; });
    EXPECT_EQ(ann.Sent("Connect:Failed"), 6) << "one attempt and five more";
}

}  // namespace
}  // namespace trellis
