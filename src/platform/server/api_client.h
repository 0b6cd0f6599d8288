#pragma once

#include "platform/net/address.h"
#include "platform/net/http_client.h"
#include "platform/net/pending.h"
#include "platform/server/session.h"
#include "platform/server/types.h"

namespace trellis::platform {

using SharedSession = std::shared_ptr<Session>;

// What is left empty stays as it is.
struct AccountChange {
    std::optional<std::string> username;
    std::optional<std::string> location;
};

// The HTTP API of a Nakama game server. Calls fail with ServerError or TransportError. One that takes a
// session first refreshes it, in place, if it is about to expire. Main thread only; the transport has to
// last as long as a result is polled, the client does not.
class ApiClient {
public:
    ApiClient(HttpClient& transport, Address address, std::string serverKey,
              std::chrono::milliseconds timeout);

    // Creates the account if the device has none.
    Pending<Session> AuthenticateDevice(const std::string& deviceId) const;
    Pending<Session> RefreshSession(const Session& session) const;
    Pending<Done> KeepFresh(const SharedSession& session) const;

    Pending<Done> UpdateAccount(const SharedSession& session, const AccountChange& change) const;
    Pending<std::vector<User>> GetUsers(const SharedSession& session,
                                        const std::vector<std::string>& ids) const;

    Pending<LeaderboardRecordList> ListLeaderboardRecords(const SharedSession& session,
                                                          const std::string& board,
                                                          const std::vector<std::string>& ownerIds,
                                                          int limit) const;
    // The board's own operator decides what becomes of the score.
    Pending<LeaderboardRecord> WriteLeaderboardRecord(const SharedSession& session, const std::string& board,
                                                      std::int64_t score) const;

    Pending<Done> AddFriends(const SharedSession& session, const std::vector<std::string>& ids) const;
    Pending<Done> DeleteFriends(const SharedSession& session, const std::vector<std::string>& ids) const;
    Pending<std::vector<Friend>> ListFriends(const SharedSession& session, int limit) const;

    // Newest first.
    Pending<std::vector<ChannelMessage>> ListChannelMessages(const SharedSession& session,
                                                             const std::string& channelId, int limit) const;
    // An object that the server itself owns.
    Pending<std::vector<StorageObject>> ReadStorageObject(const SharedSession& session,
                                                          const std::string& collection,
                                                          const std::string& key) const;

    const Address& ServerAddress() const { return address_; }
    std::chrono::milliseconds Timeout() const { return timeout_; }

private:
    struct Call {
        std::string method;
        std::string path;
        std::string body;
    };

    template <class Read>
    auto Send(const Call& call, std::string authorization, Read read) const;
    template <class Read>
    auto SendAs(const SharedSession& session, const Call& call, Read read) const;
    Pending<Session> RequestSession(const Call& call) const;

    HttpClient* transport_;
    Address address_;
    std::string serverKey_;
    std::chrono::milliseconds timeout_;
};

}  // namespace trellis::platform
