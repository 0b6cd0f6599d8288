/*
 * Runs each socket as a Link with its own io_context and thread. A Link looks up the host,
 * connects, does the TLS handshake if the address is secure, and upgrades to WebSocket; from then
 * on it reads in a loop and writes from a queue. Most steps finish in a Step handler that starts
 * the next one, and errors end up in Ended, which reports the first and stops the context. Calls
 * from other threads enter through Post, so the handlers share their state without a lock.
 */
#include "platform/net/web_socket.h"

#include <deque>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/net/pending.h"

namespace trellis::platform {

// Hides the stream type, so that WebSocket can hold a plain or a TLS link.
class WebSocket::Connection {
public:
    virtual ~Connection() = default;
    // No text closes the connection.
    virtual void Post(std::optional<std::string> text) = 0;
};

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;
using Endpoints = std::vector<Tcp::endpoint>;

// A peer that says nothing for half of this is pinged, and after the whole of it given up.
constexpr std::chrono::seconds kIdleLimit{40};
constexpr std::chrono::seconds kClosingLimit{3};
constexpr std::chrono::milliseconds kLookUpCheck{2};

// Turns "[::1]" into "::1" for the resolver and TLS. The Host header keeps the brackets, through
// Authority.
std::string BareHost(const Address& address) {
    return address.host.starts_with('[') ? address.host.substr(1, address.host.size() - 2) : address.host;
}

// A name look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
Pending<Endpoints> LookUp(const Address& address) {
    const Promise<Endpoints> found;
    // The thread has its own copies of everything it uses, so it may outlive the Link that started
    // it.
    std::thread([found, host = BareHost(address), port = std::to_string(address.port)] {
        asio::io_context context;
        error_code unknownHost;
        const auto results = Tcp::resolver(context).resolve(host, port, unknownHost);
        // A failed look-up gives an empty list, which makes the connect step fail rather than
        // leaving the Link to wait.
        found.Resolve({results.begin(), results.end()});
    }).detach();
    return found.Result();
}

// `Layer` is what WebSocket frames travel over: a TCP socket or a TLS stream on top of one.
template <class Layer>
class Link final : public WebSocket::Connection {
public:
    Link(Address address, std::string target, std::chrono::milliseconds timeout, WebSocket::Listener listener)
        : address_(std::move(address)), target_(std::move(target)), listener_(std::move(listener)) {
        // Covers everything up to Open, the look-up included. Cancelling the timer runs the
        // handler with an error, which it ignores.
        deadline_.expires_after(timeout);
        deadline_.async_wait([this](error_code cancelled) {
            if (!cancelled) Ended(asio::error::timed_out);
        });
        AwaitLookUp();
        // Started after the timers are set, since run() returns as soon as the context has no
        // work.
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Link() override {
        // Once the context has stopped, no further handler runs, so the listener hears nothing
        // more. The join means that a listener must not destroy its own socket: a thread cannot
        // join itself.
        context_.stop();
        thread_.join();
    }

    void Post(std::optional<std::string> text) override {
        asio::post(context_, [this, text = std::move(text)] {
            // The front entry is the one being written, and a stream takes one write at a time. A
            // size of 1 therefore means that nothing was under way; otherwise Written gets to this
            // entry later.
            outbox_.push_back(text);
            if (outbox_.size() == 1) WriteNext();
        });
    }

private:
    using Stream = websocket::stream<Layer, false>;
    static constexpr bool kSecure = std::is_same_v<Layer, Tls>;

    // The one type of completion handler: goes on with `next`, unless the step failed.
    struct Step {
        // What a step reports besides its error, such as a byte count or an endpoint, is dropped.
        template <class... Rest>
        void operator()(error_code error, Rest&&...) const {
            // Also true after an earlier failure, so a step that completes late does not carry on.
            if (!link->Ended(error)) (link->*next)();
        }

        Link* link;
        void (Link::*next)();
    };

    Stream MakeStream() {
        if constexpr (kSecure)
            return Stream(context_, tls_.emplace(asio::ssl::context::tls_client));
        else
            return Stream(context_);
    }

    // Nothing wakes the context when the look-up finishes, so a timer asks again every
    // kLookUpCheck.
    void AwaitLookUp() {
        if (const std::optional<Endpoints> endpoints = lookUp_.Poll()) {
            asio::async_connect(boost::beast::get_lowest_layer(stream_), *endpoints,
                                Step{this, &Link::Secure});
            return;
        }
        lookUpCheck_.expires_after(kLookUpCheck);
        lookUpCheck_.async_wait(Step{this, &Link::AwaitLookUp});
    }

    void Secure() {
        if constexpr (kSecure) {
            Tls& tls = stream_.next_layer();
            const std::string host = BareHost(address_);
            SSL_CTX_set_default_verify_paths(tls_->native_handle());
            // Set on the stream itself, because it took its verify mode from the context when it
            // was made.
            SSL_set_verify(tls.native_handle(), SSL_VERIFY_PEER, nullptr);
            SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
            // Without the host name, a valid certificate for any other host would be accepted too.
            // Like the rest, it has to be set before the handshake.
            if (SSL_set1_host(tls.native_handle(), host.c_str()) != 1)
                Ended(asio::error::host_not_found);
            else
                tls.async_handshake(Tls::client, Step{this, &Link::Upgrade});
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        stream_.async_handshake(upgrade_, address_.Authority(), target_, [this](error_code error) {
            // `upgrade_` holds the server's answer even when it is a refusal. The `ended_` check
            // keeps `declined` from following a `closed` that the deadline caused. This callback
            // may be left empty; the others are called unchecked.
            if (error == websocket::error::upgrade_declined && !ended_ && listener_.declined)
                listener_.declined(static_cast<int>(upgrade_.result_int()));
            if (!Ended(error)) Open();
        });
    }

    void Open() {
        // Otherwise the connect timeout would end a connection that is already open.
        deadline_.cancel();
        stream_.read_message_max(kMaxMessageBytes);
        stream_.set_option(websocket::stream_base::timeout{kClosingLimit, kIdleLimit, true});
        // Called before the first read, so that `received` cannot come earlier.
        listener_.opened();
        Read();
    }

    // One read is always outstanding while the socket is open; pings and the peer's close are
    // handled within it.
    void Read() { stream_.async_read(inbox_, Step{this, &Link::Deliver}); }

    void Deliver() {
        listener_.received(boost::beast::buffers_to_string(inbox_.data()));
        // async_read appends to the buffer, so without this the next message would start with the
        // old one.
        inbox_.clear();
        Read();
    }

    void WriteNext() {
        // An entry without text closes the connection once all before it is written. After
        // Send(a), Close(), Send(b), the peer gets a and the close; b is never written.
        if (outbox_.front())
            stream_.async_write(asio::buffer(*outbox_.front()), Step{this, &Link::Written});
        else
            stream_.async_close(websocket::close_code::normal, Step{this, &Link::Closed});
    }

    void Written() {
        // Only now may the text go, as the write referred to it without copying.
        outbox_.pop_front();
        if (!outbox_.empty()) WriteNext();
    }

    // A close that succeeds carries no error, so one is supplied to make Ended report it.
    void Closed() { Ended(websocket::error::closed); }

    // Tells whether the connection is over, and ends it on the first error. Closing the socket
    // makes outstanding steps fail as well; the exchange keeps those from reaching the listener.
    bool Ended(error_code error) {
        if (error && !std::exchange(ended_, true)) {
            listener_.closed(error.message());
            // This overload stores a failure in `error` instead of throwing; the message was taken
            // from it before.
            boost::beast::get_lowest_layer(stream_).close(error);
            context_.stop();
        }
        return ended_;
    }

    const Address address_;
    const std::string target_;
    const WebSocket::Listener listener_;
    // Members are initialised in the order of declaration: this needs `address_`, and MakeStream
    // needs `context_` and `tls_`.
    Pending<Endpoints> lookUp_ = LookUp(address_);
    websocket::response_type upgrade_;
    boost::beast::flat_buffer inbox_;
    std::deque<std::optional<std::string>> outbox_;
    bool ended_ = false;

    asio::io_context context_;
    std::optional<asio::ssl::context> tls_;
    Stream stream_ = MakeStream();
    asio::steady_timer deadline_{context_};
    asio::steady_timer lookUpCheck_{context_};
    std::thread thread_;
};

}  // namespace

WebSocket::WebSocket(const Address& address, const std::string& target,
                     std::chrono::milliseconds connectTimeout, Listener listener) {
    // The scheme is known only at run time, the stream type at compile time, so both kinds of Link
    // are instantiated here.
    if (address.IsSecure()) {
        connection_ = std::make_unique<Link<Tls>>(address, target, connectTimeout, std::move(listener));
    } else {
        connection_ =
            std::make_unique<Link<Tcp::socket>>(address, target, connectTimeout, std::move(listener));
    }
}

WebSocket::~WebSocket() = default;

void WebSocket::Send(std::string text) {
    connection_->Post(std::move(text));
}

void WebSocket::Close() {
    connection_->Post(std::nullopt);
}

}  // namespace trellis::platform
