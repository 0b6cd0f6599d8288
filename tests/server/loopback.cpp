/*
 * Runs small HTTP and WebSocket servers on the loopback interface over raw sockets. A Listener
 * accepts connections on one thread and hands each to a serve callback on a thread of its own. The
 * callback typically reads a request, then either responds or accepts the upgrade and exchanges
 * frames. Reads block until the bytes arrive or the connection ends, so shutting a socket down is
 * what releases a waiting thread.
 */
#include "server/loopback.h"

#include <sstream>

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/base64.h"

namespace trellis::loopback {

Connection::~Connection() {
    close(socket_);
}

// Gives all count bytes or nothing: a peer that closes halfway yields nullopt. A count of zero
// skips recv and succeeds, which empty bodies and frames rely on.
std::optional<std::string> Connection::Read(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && recv(socket_, bytes.data(), count, MSG_WAITALL) != std::ssize(bytes))
        return std::nullopt;
    return bytes;
}

// The end of the stream ends a line just as a newline does, so an empty result can mean either a
// blank line or a closed connection.
std::string Connection::ReadLine() {
    std::string line;
    for (auto next = Read(1); next && *next != "\n"; next = Read(1)) line += *next == "\r" ? "" : *next;
    return line;
}

std::optional<Request> Connection::ReadRequest() {
    Request request;
    std::string target;
    if (!(std::istringstream(ReadLine()) >> request.method >> target)) return std::nullopt;
    // "/a?x=1&y=2" gives the path "/a" and the query x=1, y=2; percent escapes stay as sent.
    std::istringstream parts(target);
    std::getline(parts, request.path, '?');
    for (std::string name; std::getline(parts, name, '=');) std::getline(parts, request.query[name], '&');
    for (std::string line = ReadLine(); line.find(": ") != std::string::npos; line = ReadLine()) {
        request.headers[line.substr(0, line.find(": "))] = line.substr(line.find(": ") + 2);
    }
    // The leading zero turns an absent length into 0 and leaves "12" as 12, since stoul reads
    // decimal here.
    request.body = Read(std::stoul("0" + request.headers["Content-Length"])).value_or("");
    return request;
}

std::optional<std::pair<Frame, std::string>> Connection::ReadFrame() {
    const std::optional<std::string> head = Read(2);
    if (!head) return std::nullopt;
    // The low seven bits hold the length itself up to 125; 126 and 127 announce 2 or 8 further
    // bytes, high byte first. For 300 bytes these are 1 and 44: 1 << 8 | 44.
    std::size_t length = (*head)[1] & 0x7F;
    if (length >= 126) {
        const std::string digits = Read(length == 126 ? 2 : 8).value_or("");
        length = 0;
        for (const unsigned char digit : digits) length = length << 8 | digit;
    }
    const std::optional<std::string> mask = Read(4);
    std::optional<std::string> payload = Read(length);
    if (!mask || !payload) return std::nullopt;
    for (std::size_t i = 0; i < length; ++i) (*payload)[i] ^= (*mask)[i % 4];
    return std::pair(static_cast<Frame>((*head)[0] & 0x0F), *payload);
}

void Connection::Write(std::string_view bytes) const {
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// A nonzero missing promises more than is sent: 10 bytes with missing 5 announce 15, so the client
// sees the body cut short once the connection ends.
void Connection::Respond(int status, const std::string& body, std::size_t missing) const {
    Write(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                      body.size() + missing, body));
}

void Connection::AcceptUpgrade(const Request& request) const {
    const std::string key = request.headers.at("Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    Write("HTTP/1.1 101 -\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          platform::EncodeBase64(digest) + "\r\n\r\n");
}

void Connection::WriteFrame(Frame kind, const std::string& payload) const {
    const std::size_t length = payload.size();
    const int digits = length < 126 ? 0 : length <= 0xFFFF ? 2 : 8;
    std::string head{static_cast<char>(0x80 | static_cast<int>(kind)),
                     static_cast<char>(digits == 0   ? length
                                       : digits == 2 ? 126
                                                     : 127)};
    // High byte first, mirroring ReadFrame: a length of 300 appends 1, then 44.
    for (int i = digits - 1; i >= 0; --i) head += static_cast<char>(length >> (8 * i));
    Write(head + payload);
}

// Wakes a thread blocked in a read but keeps the descriptor, which the destructor closes, so its
// number cannot be reused meanwhile.
void Connection::Drop() const {
    shutdown(socket_, SHUT_RDWR);
}

// With wanted at 0 the system picks a free port; getsockname then reports the real one through
// port.
int ListenOnLoopback(int& port, int wanted) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    // A server started again takes its port back while the connections of its first life wind down.
    const int reuse = 1;
    if (listening >= 0) setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(wanted)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (listening < 0 || bind(listening, name, size) || listen(listening, SOMAXCONN) ||
        getsockname(listening, name, &size)) {
        if (listening >= 0) close(listening);
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    return listening;
}

RefusingPort::RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Bound and never listening: a connection to it is refused at once.
    if (socket_ < 0 || bind(socket_, name, size) || getsockname(socket_, name, &size)) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("Cannot hold a port on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    close(socket_);
}

Listener::Listener(std::function<void(Connection&)> serve, int port)
    : socket_(ListenOnLoopback(port_, port)) {
    acceptor_ = std::thread([this, serve] {
        for (int accepted = 0; (accepted = accept(socket_, nullptr, nullptr)) >= 0;) {
            // The thread holds a reference into connections_, so elements must stay in place as
            // more are added.
            servers_.emplace_back([serve, &connection = connections_.emplace_back(accepted)] {
                serve(connection);
                connection.Drop();
            });
        }
    });
}

// The order matters: shutdown ends the blocked accept, and joining before close keeps the acceptor
// off a reused descriptor. Once it has stopped, connections_ no longer grows and can be walked to
// wake the serving threads.
Listener::~Listener() {
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(socket_);
    for (const Connection& connection : connections_) connection.Drop();
}

}  // namespace trellis::loopback
