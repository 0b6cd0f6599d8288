#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <thread>

// Just enough of HTTP and WebSocket to serve tests, and to break the rules of both on purpose.
namespace trellis::loopback {

struct Request {
    std::string Query(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }

    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
};

enum class Frame { Text = 1, Close = 8, Ping = 9, Pong = 10 };

class Connection {
public:
    explicit Connection(int socket) : socket_(socket) {}
    Connection(const Connection&) = delete;
    ~Connection();

    // These two give nothing once the connection has ended.
    std::optional<Request> ReadRequest();
    std::optional<std::pair<Frame, std::string>> ReadFrame();

    void Write(std::string_view bytes) const;
    // `missing` bytes are promised and never sent.
    void Respond(int status, const std::string& body, std::size_t missing = 0) const;
    void AcceptUpgrade(const Request& request) const;
    void WriteFrame(Frame kind, const std::string& payload) const;
    void Drop() const;

private:
    std::optional<std::string> Read(std::size_t count);
    std::string ReadLine();

    int socket_;
};

// A socket that listens on the loopback interface, on the port `wanted`, or on one that the system chose
// when that is 0. The port in use goes into `port`.
int ListenOnLoopback(int& port, int wanted = 0);

// A port of the loopback interface that is held, so that nothing else gets it, and that refuses every
// connection: a server that is down. A port merely left free may meanwhile be another's, or a client's own.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// Serves each connection to a port on a thread of its own, and drops it afterwards. The port is a free one
// unless given.
class Listener {
public:
    explicit Listener(std::function<void(Connection&)> serve, int port = 0);
    ~Listener();

    int Port() const { return port_; }

private:
    int socket_;
    int port_;
    std::list<Connection> connections_;
    std::list<std::jthread> servers_;
    std::thread acceptor_;
};

}  // namespace trellis::loopback
