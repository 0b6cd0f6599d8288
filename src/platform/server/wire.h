#pragma once

#include <nlohmann/json.hpp>

#include "platform/net/pending.h"
#include "platform/server/types.h"

// The server's JSON, for this folder's sources only. The server leaves out whatever is zero or empty and
// sends its 64-bit numbers as strings. What has the wrong form throws TransportError.
namespace trellis::platform::wire {

using Json = nlohmann::json;

[[noreturn]] void ThrowUnreadable();

Json ParseObject(const std::string& text);
std::string Write(const Json& value);

// Null when it is left out.
const Json& Field(const Json& object, const char* key);
std::string Text(const Json& object, const char* key);
std::string RequiredText(const Json& object, const char* key);
// Throws for a number that is not a whole one of the range, as "1e300" or "2.5" is not.
std::int64_t Number(const Json& object, const char* key);
int SmallNumber(const Json& object, const char* key);

template <class Read>
auto List(const Json& object, const char* key, Read read) {
    const Json& items = Field(object, key);
    if (!items.is_null() && !items.is_array()) ThrowUnreadable();
    std::vector<decltype(read(items))> list;
    for (const Json& item : items) list.push_back(read(item));
    return list;
}

Done ReadNothing(const Json& reply);
ChannelMessage ReadChannelMessage(const Json& message);
Presence ReadPresence(const Json& presence);

// Settles the promise with what `read` returns or throws.
template <class T, class Read>
void Settle(const Promise<T>& promise, Read read) {
    try {
        promise.Resolve(read());
    } catch (const ServerError& error) {
        promise.Reject(error);
    } catch (const TransportError& error) {
        promise.Reject(error);
    }
}

}  // namespace trellis::platform::wire
