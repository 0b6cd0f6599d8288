#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "platform/body/body_intent.h"
#include "platform/body/body_pose.h"

namespace trellis {

// What a bot sees in one frame: the scene as it is drawn now. Its eyes are a person's, which the harness
// makes so in two ways:
//
// - Late: what the bot puts in its body reaches the skeleton only `reactionSeconds` later (0.25 s for the
//   bot, 0.35 s for the novice), so nothing it does can answer a change sooner than that after it shows.
//   A bot that aims at a moving thing leads it by that time, as a person does.
// - Only the drawn: a bot reads shown objects' positions and what they show (a sprite, a colour, a text,
//   whether an object is shown at all), never what the rules keep: whether a ball may be hit now, whose
//   turn it is, a drum's grace, an object's velocity or where it will be. It judges motion from the
//   positions it has seen (tests/bots/support/sight.h). scripts/lint turns away the accessors of rule
//   state that bots were once tempted by.
struct BotView {
    // The first shown component of a type, or null. It searches every scene: keep the result in a Handle.
    template <class T>
    const T* Find() const {
        return world.FindOfType<T>();
    }
    // Every shown component of a type.
    template <class T>
    std::vector<T*> FindAll() const {
        return world.FindAllOfType<T>();
    }
    // Real seconds since the last frame.
    float Delta() const { return world.Time().RealDelta(); }

    const World& world;
    // Where the bot's body really is. The game sees it a reaction time plus 100 to 180 ms after the bot
    // decides, and with jitter.
    const BodyPose& pose;
    bool airborne = false;
    // Real seconds since the game started.
    float seconds = 0;
    // From a decision to the body's first move.
    float reactionSeconds = 0.25F;
};

// A player that proves that a person can win a game. It may look at the scene as drawn, and acts only by
// saying how its body should move. The same bot plays as the novice, with a slower body. The file
// tests/bots/<id>_bot.cpp defines, in the game's namespace:
//
//     std::unique_ptr<Bot> MakeBot();
class Bot {
public:
    virtual ~Bot() = default;

    // Before every frame from the game's start to its end. `body` keeps what was last put in it.
    virtual void Play(const BotView& view, platform::BodyIntent& body) = 0;

    // For a game that grades nothing: what the bot has achieved, such as "reached level 3". Empty until
    // that is enough to show that the game can be played well.
    virtual std::string ProofOfProgress(const World& /*world*/) const { return {}; }
    // For a game that grades nothing but climbs levels of its own: the one that it shows, from 1. A novice
    // proves such a game by climbing one.
    virtual std::optional<int> LevelShown(const World& /*world*/) const { return std::nullopt; }
};

// Null for a game that has no bot.
std::unique_ptr<Bot> MakeBotFor(std::string_view gameId);

// Another player that a game's bot file may offer, which `playtest play ID --body NAME` and the game's tests
// pick by name: one that must not win, such as a player who acts without reading what the game shows. It
// plays in the bot's body. The file offers it when the program starts:
//
//     const bool offered = OfferPlayer("forest", "cycler", [] { return std::make_unique<Cycler>(); });
using BotMaker = std::function<std::unique_ptr<Bot>()>;
bool OfferPlayer(std::string_view gameId, std::string_view name, BotMaker make);
// Null unless the game's bot file offers a player of that name.
std::unique_ptr<Bot> MakePlayerFor(std::string_view gameId, std::string_view name);

}  // namespace trellis
