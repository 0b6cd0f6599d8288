#pragma once

#include <functional>

#include "playtest/bot.h"

namespace trellis::bots {

// A player who goes through motions of its own and never looks at the game: what a child does who has not
// understood it, or someone trying to win without playing. The script gets the seconds since the start and
// a body that stands at ease.
class Scripted : public Bot {
public:
    using Script = std::function<void(float seconds, platform::BodyIntent& body)>;

    explicit Scripted(Script script) : script_(std::move(script)) {}

    void Play(const BotView& view, platform::BodyIntent& body) override {
        body = {};
        script_(view.seconds, body);
    }

private:
    Script script_;
};

// Offers a scripted player by name, as OfferPlayer does.
inline bool OfferScripted(std::string_view gameId, std::string_view name, const Scripted::Script& script) {
    return OfferPlayer(gameId, name, [script] { return std::make_unique<Scripted>(script); });
}

// Goes from -1 to 1 and back once in `period` seconds, at an even pace.
inline float Triangle(float seconds, float period) {
    const float share = seconds / period - std::floor(seconds / period);
    return share < 0.5F ? 4 * share - 1 : 3 - 4 * share;
}

// -1 and 1 in turn, each for `hold` seconds.
inline float Alternate(float seconds, float hold) {
    return static_cast<int>(seconds / hold) % 2 == 0 ? -1.F : 1.F;
}

}  // namespace trellis::bots
