#pragma once

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "platform/body/body_intent.h"
#include "platform/body/body_pose.h"

namespace trellis {

// What a bot knows in one frame.
struct BotView {
    // The first shown component of a type, or null. It searches every scene: keep the result in a Handle.
    template <class T>
    const T* Find() const {
        return world.FindOfType<T>();
    }

    const World& world;
    // Where the bot's body really is. The game sees it 100 to 180 ms later, and with jitter.
    const BodyPose& pose;
    bool airborne = false;
    // Real seconds since the game started.
    float seconds = 0;
};

// A player that proves that a person can win a game. It may look at the scene, and acts only by saying how
// its body should move. The file tests/bots/<id>_bot.cpp defines, in the game's namespace:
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
};

// Null for a game that has no bot.
std::unique_ptr<Bot> MakeBotFor(std::string_view gameId);

}  // namespace trellis
