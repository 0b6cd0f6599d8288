/*
 * Turns simulated skeletons into pose streams with a camera's faults. A feed's Poll steps its
 * skeleton on each call, but PoseBeat decides on which calls a pose is taken, and BodyChance
 * supplies the noise. SkeletonFeed queues jittered poses and hands them over late, while NoiseFeed
 * spoils its poses at once according to the current spell. Each feed draws from one seeded
 * sequence, so adding or reordering a draw changes the rest of its run.
 */
#include "platform/body/simulated_feeds.h"

#include <algorithm>
#include <limits>

namespace trellis::platform {
namespace {

// Keeps rounding from moving an event that falls on a frame to the frame after.
constexpr float kTimeSlack = 1e-4F;

}  // namespace

bool PoseBeat::Tick(float seconds) {
    untilNext_ -= seconds;
    if (untilNext_ > kTimeSlack) return false;
    // At 15 poses a second and frames of 1/60 s, this leaves 4 frames to wait after a beat. The
    // floor of zero drops beats missed in a long frame instead of sending them in a burst.
    untilNext_ = std::max(0.F, untilNext_ + 1 / perSecond_);
    return true;
}

float BodyChance::Between(float low, float high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return glm::mix(low, high, static_cast<float>(state_ >> 40) / (1 << 24));
}

glm::vec2 BodyChance::Within(glm::vec2 halfSize) {
    return {Between(-halfSize.x, halfSize.x), Between(-halfSize.y, halfSize.y)};
}

float SizeOfHeightShare(float share) {
    return share / Skeleton::kOutlineHeightShare;
}

BodyProfile NoviceProfile(std::uint32_t seed) {
    return {.limits = {.handSpeed = 2500, .footSpeed = 1600, .stepSpeed = 450, .jumpHeight = 120},
            .reactionSeconds = 0.35F,
            .jitter = 12,
            .seed = seed};
}

std::optional<BodyPose> SkeletonFeed::Poll(float seconds) {
    now_ += seconds;
    skeleton.Step(seconds);
    if (beat_.Tick(seconds)) {
        // The pose is jittered once, when it is taken; with lateSeconds at 0.1 it comes out six
        // frames of 1/60 s later.
        Delivery& seen = underWay_.emplace_back(Delivery{now_ + profile_.lateSeconds, skeleton.Pose()});
        for (glm::vec2& point : seen.pose) point += chance_.Within(glm::vec2(profile_.jitter));
    }
    std::optional<BodyPose> newest;
    // After a long frame several poses may be due; the newest is returned and the older ones are
    // discarded.
    for (; !underWay_.empty() && underWay_.front().due <= now_ + kTimeSlack; underWay_.pop_front()) {
        newest = underWay_.front().pose;
    }
    return newest;
}

std::optional<BodyPose> NoiseFeed::Poll(float seconds) {
    spellLeft_ -= seconds;
    if (spellLeft_ <= 0) NextSpell();
    skeleton_.Step(seconds);
    // Tick stands first so that the beat keeps time even while the body has vanished.
    if (!beat_.Tick(seconds) || spell_ == Spell::Vanish) return std::nullopt;
    if (chance_.Between(0, 1) < 0.3F) Flail();
    BodyPose pose = skeleton_.Pose();
    for (glm::vec2& point : pose) point = Spoil(point);
    return pose;
}

// Every second spell flails, so that the game is played between the faults, and even a short play meets
// all of them.
void NoiseFeed::NextSpell() {
    constexpr Spell kFaults[] = {Spell::NotFinite, Spell::Scatter, Spell::Vanish, Spell::Collapse,
                                 Spell::Leave};
    // Counting from 0, spells 1, 3, 5, 7 and 9 take the faults in order, and 11 starts over.
    spell_ = spellsBegun_ % 2 == 0 ? Spell::Flail : kFaults[spellsBegun_ / 2 % std::size(kFaults)];
    ++spellsBegun_;
    const bool longEnoughToPause = spell_ == Spell::Leave || spell_ == Spell::Flail;
    spellLeft_ = longEnoughToPause ? chance_.Between(3, 5) : chance_.Between(0.5F, 1.5F);
}

void NoiseFeed::Flail() {
    const glm::vec2 picture = kBodySpaceSize / 2.F;
    skeleton_.intent = {.x = chance_.Between(-400, 400),
                        .lean = chance_.Between(-kMaxLean, kMaxLean),
                        .headTilt = chance_.Between(-kMaxHeadTilt, kMaxHeadTilt),
                        .squat = chance_.Between(-1, 1),
                        .stepsPerSecond = chance_.Between(0, kMaxStepsPerSecond),
                        .jump = chance_.Between(0, 1) < 0.2F,
                        .leftArm = {.hand = chance_.Within(picture)},
                        .rightArm = {.hand = chance_.Within(picture)}};
    auto& foot = chance_.Between(0, 1) < 0.5F ? skeleton_.intent.leftFoot : skeleton_.intent.rightFoot;
    foot = chance_.Within(picture);
}

glm::vec2 NoiseFeed::Spoil(glm::vec2 point) {
    using Limits = std::numeric_limits<float>;
    switch (spell_) {
        case Spell::Leave: return point + glm::vec2(kBodySpaceSize.x, 0);
        case Spell::Scatter: return chance_.Within(kBodySpaceSize);
        case Spell::Collapse: return {0, 0};
        case Spell::NotFinite: {
            // Each landmark draws for itself: about a third get a NaN x, a third an infinite y,
            // and the rest stay whole.
            const float draw = chance_.Between(0, 3);
            if (draw < 1) return {Limits::quiet_NaN(), point.y};
            return draw < 2 ? glm::vec2(point.x, -Limits::infinity()) : point;
        }
        default: return point;
    }
}

}  // namespace trellis::platform
