/*
 * Connects the realtime socket and holds actions back until it is up. ComeOnline is the gate: it
 * starts what is missing, login first and then connection, and has the calling method run again
 * afterwards. Connect runs KeepConnecting, which retries with a pause and renews the login where
 * needed. The socket's event handlers at the end just write to the log.
 */
#include "online/my_nakama.h"

namespace trellis {
namespace {

constexpr std::chrono::seconds kConnectTimeout{30};
constexpr int kReconnectMs = 2000;
constexpr int kMaxReconnects = 5;

}  // namespace

void MyNakama::Connect(std::shared_ptr<platform::RealtimeSocket> target, platform::SharedSession login) {
    RunAsync(KeepConnecting(std::move(target), std::move(login)));
}

Sequence MyNakama::KeepConnecting(std::shared_ptr<platform::RealtimeSocket> target,
                                  platform::SharedSession login) {
    const platform::RealtimeSocket::ConnectOptions options{
        .appearOnline = true, .timeout = kConnectTimeout, .language = "en"};
    while (!target || !target->IsConnected()) {
        try {
            // The socket takes no expired token, and a new one may take a new login, with its own socket.
            if (!target || !login || login == session) {
                co_await Ask([this] { return client->KeepFresh(session); });
                if (!target || login != session) target = socket;
                login = session;
                if (!login) throw platform::TransportError("Not logged in to the game server");
            }
            co_await Await(target->Connect(*login, options));
            co_return;
        } catch (const std::exception& error) {
            SendDesignEvent("Connect:Failed");
            LogWarning("Error connecting socket: {}", error.what());
            // Only the server's clock says when a token has expired; one that it refuses is renewed, as a
            // request's is, however fresh it looks by this machine's clock.
            const auto* refusal = dynamic_cast<const platform::ServerError*>(&error);
            if (refusal && refusal->IsUnauthorized()) {
                if (login == session) DistrustSession();
                // A null login sends the next pass through the refresh above, which picks up the
                // current session and its socket. Other errors keep the pair for another try.
                login = nullptr;
            }
        }
        // C++ allows no co_await inside a catch block, so the pause stands after it.
        co_await Milliseconds(kReconnectMs);
        LogInfo("> Try RECONNECT");
        // With retryCount at 0 on entry, the first five failures lead to another attempt and the
        // sixth makes it 6 > 5 and gives up.
        if (++retryCount > kMaxReconnects) co_return;
    }
}

Sequence MyNakama::WaitForConnection(std::function<void()> NextAction) {
    co_await Until([this] { return IsConnected(); });
    NextAction();
}

void MyNakama::CloseSocket() {
    LogInfo("CloseSocket");
    if (IsConnected()) socket->Close();
}

// Returns true once there is a session and a connected socket. From a cold start `again` runs
// twice: after the login it comes back here and starts the connection, and after that it gets
// true.
bool MyNakama::ComeOnline(void (MyNakama::*again)()) {
    if (!session) {
        Authenticate();
        Run(WaitForAuthenticate(std::bind_front(again, this)));
        return false;
    }
    if (IsConnected()) return true;
    Connect(socket, session);
    Run(WaitForConnection(std::bind_front(again, this)));
    return false;
}

void MyNakama::ForceOnline() {
    LogInfo(">>>MyNakama > ForceOnline");
    if (ComeOnline(&MyNakama::ForceOnline)) isOnline = true;
}

platform::RealtimeSocket& MyNakama::Socket() const {
    if (!socket) throw platform::TransportError("The socket is not connected");
    return *socket;
}

void MyNakama::OnReceivedChannelMessage(const platform::ChannelMessage& message) const {
    LogInfo("Message content: {0}", message.content);
}

void MyNakama::OnReceivedNotification(const platform::Notification& notification) const {
    LogInfo("OnReceivedNotification {}", notification.code);
}

void MyNakama::OnSocketClose() const {
    LogInfo("XXX OnSocketClose");
}

void MyNakama::OnSocketConnected() const {
    LogInfo("OnSocketConnected");
}

}  // namespace trellis
