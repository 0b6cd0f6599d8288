#include <future>

#include <gmock/gmock.h>

#include "platform/net/http_client.h"
#include "platform/net/web_socket.h"
#include "server/self_signed.h"

namespace trellis {
namespace {

using testing::HasSubstr;

// The client gives up only after the test has: a handshake that a busy machine makes slow still ends in
// the refusal, and only one that never ends fails the test.
constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::hours kTimeout{1};

template <class T>
T Get(std::future<T> future) {
    if (future.wait_for(kPatience) != std::future_status::ready) throw std::runtime_error("No answer");
    return future.get();
}

TEST(Https, ACertificateThatNobodyVouchesForIsRefused) {
    const loopback::SelfSignedServer server(2);
    std::promise<platform::HttpReply> replied;
    platform::HttpClient http;
    http.Send({"GET", server.Address().Url() + "/v2/account", "Bearer token", "", kTimeout},
              [&](const platform::HttpReply& reply) { replied.set_value(reply); });
    EXPECT_THAT(Get(replied.get_future()).failure, HasSubstr("certificate"));

    std::promise<std::string> closed;
    const platform::WebSocket socket(
        server.Address(), "/ws", kTimeout,
        {.opened = [] {},
         .received = [](const std::string&) {},
         .closed = [&](const std::string& reason) { closed.set_value(reason); }});
    EXPECT_THAT(Get(closed.get_future()), HasSubstr("certificate"));
}

}  // namespace
}  // namespace trellis
