/*
 * Plays the server's end of a WebSocket conversation: matchmaking, matches and chat between
 * connected peers. ServeSocket keeps a connection from handshake to end and takes mutex_ for each
 * frame, so messages from several connections are handled one at a time. Receive checks a message
 * and passes it to AnswerMatch or AnswerChat, whose result goes back with the request's cid.
 * Events for others go through Broadcast to the peers that have joined a stream, which is a match
 * id or a channel id. A fault can replace this handling with silence, a broken frame or a dropped
 * line.
 */
#include "server/test_server.h"

namespace trellis {
namespace {

using Json = TestServer::Json;
using loopback::Frame;

constexpr const char* kMatchId = "11111111-1111-4111-8111-111111111111.";
constexpr const char* kNormalClosure = "\x03\xe8";

// Rejects unknown kinds and unknown fields but lets fields be absent: the defaults in the last
// line make a missing content or type pass.
bool IsWellFormed(const std::string& kind, const Json& payload) {
    static const std::map<std::string, std::set<std::string>> kFields{
        {"matchmaker_add", {"min_count", "max_count", "query", "string_properties", "numeric_properties"}},
        {"matchmaker_remove", {"ticket"}},
        {"match_join", {"token", "match_id"}},
        {"match_leave", {"match_id"}},
        {"match_data_send", {"match_id", "op_code", "data", "reliable"}},
        {"channel_join", {"target", "type", "persistence", "hidden"}},
        {"channel_leave", {"channel_id"}},
        {"channel_message_send", {"channel_id", "content"}}};
    if (!kFields.contains(kind) || !payload.is_object()) return false;
    for (const auto& field : payload.items()) {
        if (!kFields.at(kind).contains(field.key())) return false;
    }
    return payload.value("content", Json("")).is_string() && payload.value("type", Json(1)).is_number();
}

Json PresenceEvent(const char* change, const Json& presence) {
    return {{"match_presence_event", {{"match_id", kMatchId}, {change, Json::array({presence})}}}};
}

Json Error(const char* message) {
    return {{"error", {{"code", 3}, {"message", message}}}};
}

}  // namespace

Json TestServer::LastMessage(const std::string& kind) const {
    const std::lock_guard lock(mutex_);
    return lastMessages_.contains(kind) ? lastMessages_.at(kind) : Json();
}

int TestServer::Pongs() const {
    const std::lock_guard lock(mutex_);
    return pongs_;
}

void TestServer::ServeSocket(loopback::Connection& line, const loopback::Request& request) {
    std::unique_lock lock(mutex_);
    const Json claims = Claims(request.Query("token"), "access");
    const Json presence{
        {"user_id", claims["uid"]}, {"session_id", std::to_string(++serial_)}, {"username", claims["usn"]}};
    // The iterator is kept while other connections come and go, so peers_ must not move its
    // elements. mutex_ stays held until the greeting is written, which keeps a broadcast from
    // reaching the line before its handshake.
    const auto peer = peers_.insert(peers_.end(), {line, presence});
    line.AcceptUpgrade(request);
    line.WriteFrame(Frame::Text,
                    Json{{"status_presence_event", {{"joins", Json::array({presence})}}}}.dump());
    line.WriteFrame(Frame::Ping, "");
    lock.unlock();

    while (const auto frame = line.ReadFrame()) {
        // Called without mutex_, so that a wait here does not stop the other connections.
        const Fault fault = AwaitFault();
        const std::lock_guard guard(mutex_);
        if (frame->first == Frame::Close) line.WriteFrame(Frame::Close, kNormalClosure);
        if (frame->first == Frame::Close || fault == Fault::Drop) break;
        if (frame->first == Frame::Pong) ++pongs_;
        if (frame->first != Frame::Text) continue;
        const Json message = Json::parse(frame->second);
        switch (fault) {
            case Fault::Silent: break;
            case Fault::Garbage: line.WriteFrame(Frame::Text, "<html>"); break;
            case Fault::WrongShape:
                line.WriteFrame(Frame::Text, Json{{"cid", message["cid"]}, {"channel", 7}}.dump());
                break;
            // The header announces 0x70 = 112 bytes of payload, and one follows.
            case Fault::Truncated: line.Write("\x81\x70{"); break;
            // The length marker 0x7f says that eight bytes of length follow, here 127 * 2^32. The
            // explicit 10 keeps the zero bytes, at which a plain C string would end.
            case Fault::Huge: line.Write(std::string("\x81\x7f\0\0\0\x7f\0\0\0\0", 10)); break;
            default: Receive(*peer, message);
        }
    }
    // The guard of the last frame went with the loop's scope, so this cannot deadlock.
    lock.lock();
    // Forgotten before the erase, or the next joiner would be paired with a peer that no longer
    // exists.
    if (heldJoiner_ == &*peer) heldJoiner_ = nullptr;
    peers_.erase(peer);
}

void TestServer::Receive(Peer& peer, const Json& message) {
    for (const auto& [kind, payload] : message.items()) {
        if (kind == "cid" && payload.is_string()) continue;
        // A malformed message gets a close frame and no reply; ServeSocket reads on until the
        // client closes too.
        if (!IsWellFormed(kind, payload)) return peer.line.WriteFrame(Frame::Close, kNormalClosure);
        lastMessages_[kind] = payload;
        const std::string cid = message.value("cid", "");
        Json reply = kind.starts_with("match") ? AnswerMatch(peer, kind, payload, cid)
                                               : AnswerChat(peer, kind, payload);
        // A discarded reply means that JoinMatch holds the answer back until the second join.
        if (kind == "match_data_send" || reply.is_discarded()) return;
        // A null reply becomes an object here, so a request with nothing to tell is acknowledged
        // by its cid alone.
        reply["cid"] = cid;
        // The pairing overtakes the reply to the ticket that it pairs, as events may.
        if (peer.seeking) Pair(peer);
        peer.line.WriteFrame(Frame::Text, reply.dump());
    }
}

// Matches the seeker with the first other peer that seeks. If there is none, it stays seeking
// until another peer's request finds it.
void TestServer::Pair(Peer& seeker) {
    for (Peer& other : peers_) {
        if (&other == &seeker || !other.seeking) continue;
        // Whatever their properties: one side's query would be enough for the real one.
        Json users;
        for (const Peer* peer : {&seeker, &other})
            users.push_back({{"presence", peer->presence},
                             {"numeric_properties", matchedProperties_.value_or(peer->properties)}});
        for (Peer* peer : {&seeker, &other}) {
            peer->seeking = false;
            const Json matched{{"ticket", peer->ticket},
                               {"token", "match-token"},
                               {"users", users},
                               {"self", {{"presence", peer->presence}}}};
            peer->line.WriteFrame(Frame::Text, Json{{"matchmaker_matched", matched}}.dump());
        }
        return;
    }
}

// Two joins at once: the first is answered only when the second comes, and each hears of both.
Json TestServer::JoinMatch(Peer& peer, const Json& payload, const std::string& cid) {
    if (payload.value("token", "") != "match-token") return Error("Invalid match token");
    // Lists the others in the match, without the joiner. With none, both presences and size are
    // absent; with one, size is 1.
    const auto answer = [&](const Peer& joiner) {
        Json match{{"match_id", kMatchId}, {"self", joiner.presence}};
        for (const Peer& other : peers_) {
            if (&other != &joiner && other.streams.contains(kMatchId))
                match["presences"].push_back(other.presence);
        }
        if (match.contains("presences")) match["size"] = match["presences"].size();
        return Json{{"match", match}};
    };
    const auto announce = [&](const Peer& joiner) {
        Broadcast(kMatchId, PresenceEvent("joins", joiner.presence));
    };
    const Json reply = answer(peer);
    // Comes before the announcement, so that the joiner hears of its own join too, ahead of the
    // reply.
    peer.streams.insert(kMatchId);
    if (!joinsAtOnce_) {
        announce(peer);
        return reply;
    }
    if (!heldJoiner_) {
        heldJoiner_ = &peer;
        // Kept because the first join is answered later, from within the other peer's request.
        heldCid_ = cid;
        return Json(Json::value_t::discarded);
    }
    // Cleared at once, so that a third join starts a new pair.
    Peer& first = *std::exchange(heldJoiner_, nullptr);
    announce(first);
    announce(peer);
    Json firstReply = answer(first);
    firstReply["cid"] = heldCid_;
    first.line.WriteFrame(Frame::Text, firstReply.dump());
    return answer(peer);
}

Json TestServer::AnswerMatch(Peer& peer, const std::string& kind, const Json& payload,
                             const std::string& cid) {
    if (kind == "matchmaker_add") {
        peer.seeking = true;
        peer.properties = payload.value("numeric_properties", Json::object());
        peer.ticket = std::to_string(++serial_);
        return {{"matchmaker_ticket", {{"ticket", peer.ticket}}}};
    }
    if (kind == "matchmaker_remove")
        return std::exchange(peer.seeking, false) ? Json() : Error("Matchmaker ticket not found");
    if (kind == "match_join") return JoinMatch(peer, payload, cid);
    if (!peer.streams.contains(payload.value("match_id", ""))) return {};
    if (kind == "match_leave") {
        // Erased first, so that the leaver does not hear of its own leaving.
        peer.streams.erase(kMatchId);
        Broadcast(kMatchId, PresenceEvent("leaves", peer.presence));
        return {};
    }
    Json data = payload;
    data["presence"] = peer.presence;
    Broadcast(kMatchId, {{"match_data", data}}, &peer);
    return {};
}

Json TestServer::AnswerChat(Peer& peer, const std::string& kind, const Json& payload) {
    const std::string user = peer.presence["user_id"];
    if (kind == "channel_join") {
        const std::string target = payload.at("target");
        const bool room = payload.at("type") == 1;
        if (!room && !accounts_.contains(target)) return Error("User ID not found: Invalid channel target");
        // The smaller user id comes first, so both sides of a direct chat get one channel: for
        // users a and b it is "4.a.b." whoever joins.
        const std::string id =
            room ? "2..." + target : "4." + std::min(user, target) + '.' + std::max(user, target) + '.';
        peer.streams.insert(id);
        return {{"channel", {{"id", id}, {"self", peer.presence}}}};
    }
    const std::string channel = payload.at("channel_id");
    if (kind == "channel_leave") {
        peer.streams.erase(channel);
        return {};
    }
    if (!peer.streams.contains(channel)) return Error("Must join channel before sending messages");
    const Json ack{{"channel_id", channel}, {"code", 0}, {"username", peer.presence["username"]}};
    // A copy of ack goes into the history and gains the sender and the content, while ack itself
    // stays without them.
    Json& message = history_[channel].emplace_back(ack);
    message["sender_id"] = user;
    message["content"] = payload.at("content");
    Broadcast(channel, {{"channel_message", message}});
    return {{"channel_message_ack", ack}};
}

void TestServer::Broadcast(const std::string& stream, const Json& event, const Peer* except) const {
    for (const Peer& peer : peers_) {
        if (&peer != except && peer.streams.contains(stream)) peer.line.WriteFrame(Frame::Text, event.dump());
    }
}

}  // namespace trellis
