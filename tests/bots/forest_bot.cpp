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

struct Swipe {
    Vec2 from;
    Vec2 to;
};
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

// Steps into the lane of the nearest monster, winds up and swipes; an item that is about to pass comes first.
class ForestBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const Walker* enemy = Nearest<FDGEnemy>(view.world, kNoticeZ);
        const Walker* item = Nearest<FDGItem>(view.world, kItemComesFirstWithin);
        const Walker* goal = item ? item : enemy;
        if (goal) body.x = goal->object.Position().x / kLaneWidth * kStepPerLane;

        const std::string_view kind = enemy ? std::string_view(enemy->object.tag) : "";
        // A new arrow is a new swipe, begun again.
        if (enemy != target_.Get() || kind != kind_ ||
            view.seconds - since_ > kWindUpSeconds + kStrokeSeconds)
            since_ = view.seconds;
        target_ = enemy;
        kind_ = kind;
        if (!enemy) return;
        const auto drawn = std::ranges::find(kKinds, kind, &Kind::tag);
        const Swipe& swipe = kSwipes.at(drawn - kKinds.begin());
        // Where its hips are, which it feels; its intent runs a reaction time ahead of them.
        const float hips = (view.pose[BodyPointIndex::LeftHip].x + view.pose[BodyPointIndex::RightHip].x) / 2;
        const bool inLane = std::abs(hips / kStepPerLane * kLaneWidth - enemy->object.Position().x) < 1;
        const bool striking = inLane && view.seconds - since_ > kWindUpSeconds;
        body.rightArm = {.fromShoulder = striking ? swipe.to : swipe.from,
                         .speed = striking ? kStrokeSpeed : kWindUpSpeed};
    }

private:
    Handle<const Walker> target_;
    std::string kind_;
    float since_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<ForestBot>();
}

}  // namespace trellis::ForestDefenseGame
