#pragma once

#include <cstdint>
#include <deque>

#include "platform/body/body_feed.h"
#include "platform/body/skeleton.h"

namespace trellis::platform {

// The rate at which a camera delivers poses.
inline constexpr float kPosesPerSecond = 15;

// Says on which frames a camera would deliver a pose.
class PoseBeat {
public:
    explicit PoseBeat(float perSecond = kPosesPerSecond) : perSecond_(perSecond) {}
    bool Tick(float seconds);

private:
    float perSecond_;
    float untilNext_ = 0;
};

// A small generator of the feeds' own, so that a body's noise never shifts a game's draws.
class BodyChance {
public:
    explicit BodyChance(std::uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull) {}
    float Between(float low, float high);
    glm::vec2 Within(glm::vec2 halfSize);

private:
    std::uint64_t state_;
};

// A simulated player as the game comes to know it: what its body can do, how soon it answers what it sees,
// and how the camera and the tracker fall short of the truth. The defaults are the bot's.
struct BodyProfile {
    BodyLimits limits;
    // From a change on the screen to the first move that answers it. The feed leaves this to whoever moves
    // the skeleton.
    float reactionSeconds = 0.25F;
    float lateSeconds = 0.1F;
    // The most by which each coordinate of a landmark is off.
    float jitter = 4;
    float posesPerSecond = kPosesPerSecond;
    std::uint32_t seed = 1;
    // The player's height in the picture over that of one who fills the calibration outline.
    float size = 1;
};

// The size of a player whose height is that share of the picture's.
float SizeOfHeightShare(float share);

// Someone who plays for the first time: slower to see, to reach and to jump, and tracked less steadily.
BodyProfile NoviceProfile(std::uint32_t seed);

// A skeleton as a tracker would report it. Left alone, it is a player who stands still.
class SkeletonFeed : public BodyFeed {
public:
    explicit SkeletonFeed(const BodyProfile& profile = {})
        : skeleton(profile.limits, profile.size),
          profile_(profile),
          chance_(profile.seed),
          beat_(profile.posesPerSecond) {}

    std::optional<BodyPose> Poll(float seconds) override;

    Skeleton skeleton;

private:
    struct Delivery {
        double due = 0;
        BodyPose pose;
    };

    BodyProfile profile_;
    BodyChance chance_;
    PoseBeat beat_;
    double now_ = 0;
    std::deque<Delivery> underWay_;
};

// The worst that a tracker can report: in spells, a body that flails, vanishes, leaves the picture,
// scatters, collapses to a point or is not a number.
class NoiseFeed : public BodyFeed {
public:
    explicit NoiseFeed(std::uint32_t seed, float size = 1) : chance_(seed), skeleton_({}, size) {}

    std::optional<BodyPose> Poll(float seconds) override;

private:
    enum class Spell { Flail, Vanish, Leave, Scatter, Collapse, NotFinite };

    void NextSpell();
    void Flail();
    glm::vec2 Spoil(glm::vec2 point);

    BodyChance chance_;
    PoseBeat beat_;
    Skeleton skeleton_;
    Spell spell_ = Spell::Flail;
    int spellsBegun_ = 0;
    float spellLeft_ = 0;
};

}  // namespace trellis::platform
