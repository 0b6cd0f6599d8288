#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/ranger.h"
#include "games/action/forest_defence/walkers.h"
#include "playtest/bot.h"

namespace trellis::ForestDefenseGame {
namespace {

// It lets a monster come a few steps, which is the time that a person needs to read its arrow.
constexpr float kNoticeZ = kLaneLength - 2;
constexpr float kItemComesFirstWithin = 9;
constexpr float kWindUpSeconds = 0.7F;
constexpr float kStrokeSeconds = 0.5F;
constexpr float kWindUpSpeed = 900;
constexpr float kStrokeSpeed = 2600;
// How often the ranger looks at the hands for a swipe.
constexpr float kSwipeSampleSeconds = 0.2F;
constexpr float kSwipeAgainSeconds =
    std::max(kWindUpSeconds + kStrokeSeconds, kShootSeconds + kSwipeSampleSeconds);

struct Swipe {
    Vec2 from;
    Vec2 to;
};
// By shot kind. Each stroke ends to the right of where the next one begins, so going back fires nothing.
const std::array<Swipe, 3> kSwipes{
    {{{-30, -220}, {210, 220}}, {{-30, 220}, {210, -220}}, {{-170, -30}, {300, -30}}}};

// The nearest one that is still in front of the player.
template <class T>
const T* Nearest(const World& world, float within) {
    const T* nearest = nullptr;
    for (const T* each : world.FindAllOfType<T>()) {
        const float z = each->object.Position().z;
        if (z < 0 || z > within) continue;
        nearest = each;
        within = z;
    }
    return nearest;
}

// Steps into the lane of the nearest monster, or of an item that is about to pass, and leaves the arms to
// the player that it is.
class LaneWalker : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) final {
        const Walker* enemy = Nearest<FDGEnemy>(view.world, kNoticeZ);
        const Walker* item = Nearest<FDGItem>(view.world, kItemComesFirstWithin);
        const Walker* goal = item ? item : enemy;
        if (goal) body.x = goal->object.Position().x / kLaneWidth * kStepPerLane;
        // Where its hips are, which it feels; its intent runs a reaction time ahead of them.
        const float hips = (view.pose[BodyPointIndex::LeftHip].x + view.pose[BodyPointIndex::RightHip].x) / 2;
        const bool inLane =
            enemy && std::abs(hips / kStepPerLane * kLaneWidth - enemy->object.Position().x) < 1;
        Swing(view, enemy, inLane, body.rightArm);
    }

private:
    virtual void Swing(const BotView& view, const Walker* enemy, bool inLane, platform::ArmIntent& arm) = 0;
};

// Reads the arrow of the nearest monster, winds up and swipes the kind that beats it.
class ForestBot : public LaneWalker {
    void Swing(const BotView& view, const Walker* enemy, bool inLane, platform::ArmIntent& arm) override {
        const std::string_view kind = enemy ? std::string_view(enemy->object.tag) : "";
        // A new arrow is a new swipe, begun again, and so is the same arrow once the ranger can fire again.
        if (enemy != target_.Get() || kind != kind_ || view.seconds - since_ > kSwipeAgainSeconds)
            since_ = view.seconds;
        target_ = enemy;
        kind_ = kind;
        if (!enemy) return;
        const auto drawn = std::ranges::find(kKinds, kind, &Kind::tag);
        const Swipe& swipe = kSwipes.at(drawn - kKinds.begin());
        const bool striking = inLane && view.seconds - since_ > kWindUpSeconds;
        arm = {.fromShoulder = striking ? swipe.to : swipe.from,
               .speed = striking ? kStrokeSpeed : kWindUpSpeed};
    }

    Handle<const Walker> target_;
    std::string kind_;
    float since_ = 0;
};

// Never reads an arrow: it swipes the three kinds in turn, as often as the ranger can fire, so that one shot
// in three is of the right kind whatever comes.
class Cycler : public LaneWalker {
    void Swing(const BotView& view, const Walker*, bool, platform::ArmIntent& arm) override {
        // The swipes are looked at only so often, and one that comes as the rate allows the next shot may
        // come a frame too soon.
        const float pace = std::floor(kShootSeconds / kSwipeSampleSeconds + 1) * kSwipeSampleSeconds;
        const float turns = view.seconds / pace;
        const auto turn = static_cast<std::size_t>(turns);
        const Swipe& swipe = kSwipes.at(turn % kSwipes.size());
        const bool striking = turns - static_cast<float>(turn) > 0.5F;
        arm = {.fromShoulder = striking ? swipe.to : swipe.from, .speed = kStrokeSpeed};
    }
};

[[maybe_unused]] const bool offered =
    OfferPlayer("forest", "cycler", [] { return std::make_unique<Cycler>(); });

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<ForestBot>();
}

}  // namespace trellis::ForestDefenseGame
