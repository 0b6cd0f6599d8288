#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace trellis::platform {

struct HttpRequest {
    std::string method;
    std::string url;
    std::string authorization;
    std::string body;  // JSON.
    std::chrono::milliseconds timeout;
};

struct HttpReply {
    std::string failure;  // Why there is no whole reply; empty when there is one.
    // The host was reached and nothing listens on the port: the server is not running, whatever the network.
    bool refused = false;
    int status = 0;
    std::string body;
};

// Makes requests side by side on a thread of its own. It verifies certificates and follows no redirects.
// Destroying it abandons what is under way, at once and without calling back.
class HttpClient {
public:
    // Called on the client's thread.
    using Callback = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient();

    void Send(HttpRequest request, Callback done);

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
};

}  // namespace trellis::platform
