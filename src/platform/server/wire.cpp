/*
 * Reads and writes the server's JSON, with Field as the base of the readers: it tells an absent
 * value from a malformed one.
 */
#include "platform/server/wire.h"

#include <charconv>
#include <utility>

namespace trellis::platform::wire {

// Without a word of the reply, which may hold a token.
void ThrowUnreadable() {
    throw TransportError("The server's reply cannot be read");
}

Json ParseObject(const std::string& text) {
    // Parsing does not throw here; bad text gives a discarded value, which is no object.
    Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) ThrowUnreadable();
    return value;
}

std::string Write(const Json& value) {
    // Invalid UTF-8 is replaced, where dump would throw by default.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Field(const Json& object, const char* key) {
    static const Json kAbsent;
    // Null passes as an object without fields, so lookups can be nested: with "match" absent, its
    // "self" is simply null too. The result refers into `object`, which must outlive it.
    if (!object.is_object() && !object.is_null()) ThrowUnreadable();
    const auto field = object.find(key);
    return field == object.end() ? kAbsent : *field;
}

std::string Text(const Json& object, const char* key) {
    const Json& field = Field(object, key);
    if (field.is_string()) return field;
    if (field.is_structured()) ThrowUnreadable();
    // A bare number or boolean becomes its JSON text, so 12 and "12" read alike.
    return field.is_null() ? "" : field.dump();
}

std::string RequiredText(const Json& object, const char* key) {
    std::string text = Text(object, key);
    if (text.empty()) ThrowUnreadable();
    return text;
}

std::int64_t Number(const Json& object, const char* key) {
    const std::string text = Text(object, key);
    std::int64_t number = 0;
    if (text.empty()) return number;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing must use up the text: "12x" stops at the x and throws.
    if (error != std::errc() || stop != end) ThrowUnreadable();
    return number;
}

int SmallNumber(const Json& object, const char* key) {
    const std::int64_t number = Number(object, key);
    if (!std::in_range<int>(number)) ThrowUnreadable();
    return static_cast<int>(number);
}

Done ReadNothing(const Json&) {
    return {};
}

Presence ReadPresence(const Json& presence) {
    return {Text(presence, "user_id"), Text(presence, "session_id"), Text(presence, "username")};
}

ChannelMessage ReadChannelMessage(const Json& message) {
    return {Text(message, "channel_id"), Text(message, "sender_id"), Text(message, "username"),
            Text(message, "content")};
}

}  // namespace trellis::platform::wire
