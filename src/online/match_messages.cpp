/*
 * Turns match messages into JSON text and back from one list of fields per type. Parse and ToJson
 * both walk the VisitFields overload that fits the message, so the names sent and the names read
 * cannot drift apart.
 */
#include "online/match_messages.h"

#include <nlohmann/json.hpp>

namespace trellis {
namespace {

using Json = nlohmann::json;

std::string Write(const Json& value) {
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void VisitFields(InitData& message, auto visit) {
    visit("_board", message._board);
    visit("_health", message._health);
    visit("_id", message._id);
    visit("_punchPower", message._punchPower);
    visit("_hPunchPower", message._hPunchPower);
    visit("_kickPower", message._kickPower);
    visit("_hKickPower", message._hKickPower);
    visit("_healValue", message._healValue);
    visit("_blockValue", message._blockValue);
    visit("_gun", message._gun);
    visit("_gunPower", message._gunPower);
    visit("_gunItemTypes", message._gunItemTypes);
    visit("_loc", message._loc);
}

void VisitFields(NewBoard& message, auto visit) {
    visit("NewDesign", message.NewDesign);
}

template <std::int64_t opCode>
void VisitFields(BareMessage<opCode>& message, auto visit) {
    visit("nodata", message.nodata);
}

void VisitFields(EmojiData& message, auto visit) {
    visit("id", message.id);
}

void VisitFields(MoveData&, auto) {}

}  // namespace

template <class T>
T MatchMessage<T>::Parse(const std::string& json) {
    const Json object = Json::parse(json);
    T message;
    // The field's present value is the fallback: InitData without _gun keeps 0. A string in its
    // place throws.
    VisitFields(message, [&](const char* name, auto& field) { field = object.value(name, field); });
    return message;
}

template <class T>
std::string MatchMessage<T>::ToJson(const T& message) {
    Json object = Json::object();
    T fields = message;
    VisitFields(fields, [&](const char* name, const auto& field) { object[name] = field; });
    return Write(object);
}

// The templates are defined in this source file, so a message type without a line here fails to
// link.
template struct MatchMessage<InitData>;
template struct MatchMessage<NewBoard>;
template struct MatchMessage<TurnTimeFinished>;
template struct MatchMessage<ResignGame>;
template struct MatchMessage<Player2Ready>;
template struct MatchMessage<EmojiData>;
template struct MatchMessage<HeartBeat>;
template struct MatchMessage<MoveData>;

std::string ChatContent(const std::string& type, const std::string& msg) {
    // The inner braces make a key and its value; a single pair would give an array of two strings.
    return Write({{type, msg}});
}

}  // namespace trellis
