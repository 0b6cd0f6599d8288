/*
 * Logs the device in to the game server and keeps the session that other operations use.
 * Authenticate runs one Attempt at a time, which builds a new client and socket, obtains a session
 * and then sends the scores still owed. A failure is kept in loginFailure_ and the login is
 * repeated after a pause, within a limit. Callers wait through WaitForAuthenticate, which runs a
 * callback, or RequireSession, which throws the stored failure.
 */
#include "online/my_nakama.h"

#include "online/game_constants.h"
#include "platform/device_id.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr int kMaxAuthRetries = 3;
constexpr float kAuthRetrySeconds = 1;
// A stored token that lasts longer is used without asking the server.
constexpr std::chrono::hours kTrustedLifetime{24};

}  // namespace

void MyNakama::OnCreate() {
    LogInfo(">>>MyNakama > Awake");
    if (instance) {
        SetEnabled(false);
        object.Destroy();
        return;
    }
    instance = this;
    object.KeepAcrossLoads();
}

void MyNakama::OnUpdate() {
    // A copy, since a handler may start a login, which replaces the socket.
    if (const std::shared_ptr<platform::RealtimeSocket> current = socket) current->Dispatch();
}

std::string MyNakama::GetDeviceId() const {
    return Platform().deviceId == "n/a" ? platform::RandomGuid() : Platform().deviceId;
}

void MyNakama::Authenticate() {
    if (!IsAuthenticating()) attempt_ = RunAsync(Attempt());
}

Sequence MyNakama::Attempt() {
    LogInfo(">>>MyNakama > Authenticate");
    session = nullptr;
    try {
        co_await InitializeGame(Platform().deviceId);
    } catch (const std::exception& error) {
        loginFailure_ = std::current_exception();
        LogInfo(">>>MyNakama > Authenticate Failed");
        LogWarning("The game server's login failed: {}", error.what());
        // Started without awaiting it: attempt_ has to end first, because Authenticate does
        // nothing while it runs.
        Run(RetryAuth());
    }
}

Sequence MyNakama::RetryAuth() {
    co_await Seconds(kAuthRetrySeconds);
    // An operation may have logged in meanwhile.
    if (session) co_return;
    // With the count starting at 0, the first three passes log in again and the fourth only
    // reports.
    if (++retryAuthCount > kMaxAuthRetries) co_return SendDesignEvent("Nakama:Authenticate:Failed");
    Authenticate();
    SendDesignEvent("Nakama:Authenticate:Retry");
}

Sequence MyNakama::InitializeGame(std::string deviceId) {
    client.emplace(transport_, server_.address, server_.key1 + server_.key2, server_.timeout);
    socket = std::make_shared<platform::RealtimeSocket>(*client);
    const platform::Session obtained = co_await ObtainSession(deviceId);
    session = std::make_shared<platform::Session>(obtained);
    distrustStoredToken_ = false;
    authenticated = true;
    LogInfo(">>>MyNakama > authenticated : {}", session->username);
    // Awaiting this could hang the login, since its requests wait in RequireSession until no login
    // is running.
    RunAsync(SendAllUnsent());
}

Task<platform::Session> MyNakama::ObtainSession(std::string deviceId) {
    const std::optional<platform::Session> stored =
        platform::Session::Restore(Settings().GetString(GameConstants::AuthTokenKey),
                                   Settings().GetString(GameConstants::RefreshTokenKey));
    if (stored) {
        // A token with 30 hours left is used as it is; one with 20 hours left is refreshed, and so
        // is a distrusted one.
        if (!distrustStoredToken_ && !stored->ExpiresWithin(kTrustedLifetime)) co_return *stored;
        try {
            const platform::Session refreshed = co_await Await(client->RefreshSession(*stored));
            Settings().SetString(GameConstants::AuthTokenKey, refreshed.authToken);
            co_return refreshed;
        } catch (const platform::ServerError& error) {
            LogInfo("The stored session has ended: {}", error.what());
        }
    }
    // Reached without a stored session or after a ServerError from the refresh. Other exceptions
    // skip it and fail the login.
    const platform::Session fresh = co_await Await(client->AuthenticateDevice(deviceId));
    Settings().SetString(GameConstants::AuthTokenKey, fresh.authToken);
    Settings().SetString(GameConstants::RefreshTokenKey, fresh.refreshToken);
    co_return fresh;
}

Sequence MyNakama::WaitForAuthenticate(std::function<void()> next, std::function<void()> failed) {
    // Without `failed`, the wait outlasts failed logins and ends only with a session.
    co_await Until([&] { return session || (failed && !IsAuthenticating()); });
    (session ? next : failed)();
}

Sequence MyNakama::RequireSession() {
    if (!session) Authenticate();
    co_await Until([this] { return !IsAuthenticating(); });
    if (session) co_return;
    if (loginFailure_) std::rethrow_exception(loginFailure_);
    throw platform::TransportError("Not logged in to the game server");
}

void MyNakama::DistrustSession() {
    // The stored token stays in the settings, so this flag is what makes ObtainSession refresh it.
    distrustStoredToken_ = true;
    session = nullptr;
}

}  // namespace trellis
