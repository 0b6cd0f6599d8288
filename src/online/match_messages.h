#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What two players send each other in a match: JSON objects of these fields, by name.
namespace trellis {

template <class T>
struct MatchMessage {
    // A field that is left out keeps its default; anything but such an object throws.
    static T Parse(const std::string& json);
    static std::string ToJson(const T& message);
};

struct InitData : MatchMessage<InitData> {
    static constexpr std::int64_t kOpCode = 1;

    std::string _board;
    int _health = 0;
    int _id = 0;
    int _punchPower = 0;
    int _hPunchPower = 0;
    int _kickPower = 0;
    int _hKickPower = 0;
    int _healValue = 0;
    int _blockValue = 0;
    int _gun = 0;
    int _gunPower = 0;
    std::vector<int> _gunItemTypes;
    int _loc = 0;
};

struct NewBoard : MatchMessage<NewBoard> {
    static constexpr std::int64_t kOpCode = 3;

    std::string NewDesign;
};

// A message that says all it has to say by its op code.
template <std::int64_t opCode>
struct BareMessage : MatchMessage<BareMessage<opCode>> {
    static constexpr std::int64_t kOpCode = opCode;

    bool nodata = true;
};

using TurnTimeFinished = BareMessage<4>;
using ResignGame = BareMessage<5>;
using Player2Ready = BareMessage<6>;
using HeartBeat = BareMessage<8>;

struct EmojiData : MatchMessage<EmojiData> {
    static constexpr std::int64_t kOpCode = 7;

    int id = 0;
};

struct MoveData : MatchMessage<MoveData> {};

// The content of a chat message: the JSON object with the one key `type`.
std::string ChatContent(const std::string& type, const std::string& msg);

}  // namespace trellis
