/*
 * Plays without looking at the instruments: body place and arm angle follow from the clock alone,
 * and progress counts only once every instrument has sounded.
 */
#include "games/action/music_touch/instrument.h"
#include "playtest/bot.h"

namespace trellis::Musical {
namespace {

constexpr float kSweepSeconds = 3.2F;
constexpr float kSecondsPerPlace = 2 * kSweepSeconds;
constexpr std::array<float, 4> kPlaces{0, 220, 0, -220};

// Sweeps its arms up and down in turn, in the middle and then a step to either side.
class MusicalBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        // Each place lasts two full sweeps, 6.4 s, and the round repeats after 25.6 s. At 20 s the
        // index is 3, which gives -220.
        body.x = kPlaces[static_cast<int>(view.seconds / kSecondsPerPlace) % kPlaces.size()];
        const float raised = 75 * std::sin(2 * kPi * view.seconds / kSweepSeconds) * kDegToRad;
        const Vec2 reach = 310.F * Vec2(std::cos(raised), std::sin(raised));
        body.rightArm.fromShoulder = reach;
        // The opposite vector keeps both arms on one line, so the left hand is lowest when the
        // right is highest.
        body.leftArm.fromShoulder = -reach;
    }

    std::string ProofOfProgress(const World& world) const override {
        const auto instruments = world.FindAllOfType<Instrument>();
        int notes = 0;
        for (const Instrument* instrument : instruments) {
            if (instrument->TimesPlayed() == 0) return {};
            notes += instrument->TimesPlayed();
        }
        return notes == 0 ? "" : fmt::format("played {} notes on all {} targets", notes, instruments.size());
    }
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<MusicalBot>();
}

}  // namespace trellis::Musical
