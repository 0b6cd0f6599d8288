#include "games/action/shooting_gallery/gallery.h"

#include <map>

#include "art/drop_shadow.h"
#include "art/effects.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "games/action/shooting_gallery/booth.h"
#include "games/action/shooting_gallery/targets.h"

namespace trellis::Shooter {
namespace {

using namespace art;

constexpr float kTargetSize = 1.9F;
// A little inside the picture's edge: a hand held on a target hits it, one that sweeps past seldom does.
constexpr float kColliderGrowth = 0.85F;
// With the guns' push, this sends pieces off at some 7 units a second.
constexpr float kPieceMass = 18;
constexpr float kLongestTravel = 4;
constexpr float kRiseDepth = 2.6F;
constexpr float kRiseSeconds = 0.5F;
// So that a hand held where a target stands, or swung back and forth between two, gets a new one seldom.
constexpr float kRestockSeconds = 5;
constexpr int kPieceOrder = 20;
constexpr char kBalloon = 'b';
constexpr char kGap = '.';

struct Kind {
    Sprite sprite;
    convex::Polygon outline;
    sound::Name breaking;
    Color chips;
};

std::map<char, Kind> LoadKinds() {
    const auto kind = [](const std::string& name, sound::Name breaking, Color chips) {
        const Sprite sprite = Sprite("shooting/" + name).WithHeight(kTargetSize);
        return Kind{sprite, OpaqueOutline(sprite), breaking, chips};
    };
    return {{'o', kind("bullseye", sound::kWoodBreak, kRed)},
            {'d', kind("duck", sound::kQuack, kYellow)},
            {'f', kind("fish", sound::kSplash, kOrange)},
            {'g', kind("frog", sound::kDing, kLime)},
            {'t', kind("teapot", sound::kGlassBreak, kCream)},
            {kBalloon, kind("balloon", sound::kBalloonBurst, kPink)}};
}

// A target's bare wooden back: the shape of its picture in one colour.
class Back : public FlatRenderer {
public:
    Bounds WorldBounds() const override { return front_.WorldBounds(); }
    void Paint(Painter& painter) const override {
        if (object.Forward().z >= 0) return;
        painter.SetDistanceField(front_.sprite.texture);
        front_.PaintOutline(painter);
    }

private:
    const BreakableSprite& front_ = object.Require<BreakableSprite>();
};

// Brings the pieces to the front and sets them tumbling.
void Scatter(const Kind& kind, BreakableSprite& broken, const BreakableSprite::Pieces& pieces) {
    PlaySound(broken, kind.breaking);
    PlaySplash(broken.object, {Vec2(broken.object.Position()), -1}, 1.1F, kind.chips);
    for (BreakableSprite* piece : pieces) {
        piece->sortingOrder = kPieceOrder;
        piece->object.SetPosition({Vec2(piece->object.Position()), -1});
        piece->object.Require<Rigidbody2D>().angularVelocity = -6 * piece->Centre().x;
        if (!piece->object.Get<SelfDestroy>()) piece->object.Add<SelfDestroy>(0.8F);
    }
}

BreakableSprite& BuildTarget(Object& carrier, const Kind& kind) {
    Object& target = carrier.AddChild("Target");
    auto& picture = target.Add<BreakableSprite>(kind.sprite, kind.outline);
    picture.endSplit.Connect(picture,
                             [kind, &picture](const auto& pieces) { Scatter(kind, picture, pieces); });
    target.Add<DropShadow>();
    target.Add<Target>();
    target.Add<PolygonColliderGenerator>(kColliderGrowth);
    target.Add<SelfDestroy>().SetEnabled(false);
    auto& body = target.Add<Rigidbody2D>();
    body.isKinematic = true;
    body.interpolate = false;
    body.mass = kPieceMass;
    body.gravityScale = 0;
    return picture;
}

void AddStick(Object& carrier, Vec2 size, Color color) {
    auto& stick = carrier.AddChild("Stick", {0, -0.5F - size.y / 2, 0}).Add<SpriteRenderer>(Sprite(), -1);
    stick.size = size;
    stick.color = color;
}

// One target's place in a row. It raises a target when shown, and another after each hit if it restocks.
class Slot : public Component {
public:
    Slot(Kind kind, bool flying, float travel, const Level& level, bool restocks)
        : kind_(std::move(kind)), flying_(flying), travel_(travel), level_(level), restocks_(restocks) {}

    void OnStart() override { Run(Stock()); }

private:
    Sequence Stock() {
        do {
            Object& lift = object.AddChild("Lift", {0, -kRiseDepth, 0});
            tween::LocalMove(lift, Vec3(0), kRiseSeconds).SetEase(Ease::OutBack);
            Object& carrier = lift.AddChild("Carrier");
            const Handle<BreakableSprite> target = BuildTarget(carrier, kind_);
            flying_ ? Float(carrier, *target) : Mount(carrier, *target);
            co_await Until([target] { return !target; });
            co_await Seconds(kRestockSeconds);
            lift.Destroy();
        } while (restocks_);
    }

    void Float(Object& carrier, BreakableSprite& target) const {
        target.object.Require<Target>().isFlying = true;
        AddStick(target.object, {0.04F, 1.4F}, kCream);
        carrier.Add<Bob>(Vec3(travel_ / 2, 0, 0), 7.F, Random().Value());
        carrier.Add<Bob>(Vec3(0, 0.2F, 0), 2.3F, Random().Value());
        carrier.Add<Sway>(Vec3(0, 0, 7), 3.F);
    }

    void Mount(Object& carrier, BreakableSprite& target) const {
        auto& back = target.object.Add<Back>();
        back.color = kWoodDark;
        back.sortingOrder = 1;
        AddStick(carrier, {0.2F, 1.5F}, kWoodDark);
        auto& mount = carrier.Add<GalleryTarget>();
        mount.Destructible = target;
        mount.FrontTimeMin = level_.frontSeconds;
        mount.FrontTimeMax = 2 * level_.frontSeconds;
        mount.BackTimeMin = level_.backSeconds;
        mount.BackTimeMax = 2 * level_.backSeconds;
        mount.EndPosition = {travel_ / 2, 0, 0};
        mount.StartPosition = -mount.EndPosition;
        // From the middle, either way.
        mount.MoveProgress = travel_ * (Random().Chance(0.5F) ? 0.5F : 1.5F);
    }

    Kind kind_;
    bool flying_;
    float travel_;
    const Level& level_;
    bool restocks_;
};

// Returns the number of its targets.
int FillSet(Object& set, const Layout& layout, const std::map<char, Kind>& kinds, const Level& level,
            bool restocks) {
    for (std::size_t row = 0; row < layout.size(); ++row) {
        const std::string_view letters = layout[row];
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const float lane = kRowWidth / static_cast<float>(letters.size());
            const float x = lane * (static_cast<float>(i) + 0.5F) - kRowWidth / 2;
            const float travel = std::min(lane - kTargetSize, kLongestTravel);
            if (letters[i] == kGap) continue;
            set.AddChild("Slot", kRows[row] + Vec3(x, 0, 0))
                .Add<Slot>(kinds.at(letters[i]), letters[i] == kBalloon, travel, level, restocks);
        }
    }
    return set.ChildCount();
}

// What is left of a finished set ducks behind the waves before it is hidden.
void Celebrate(Object& set) {
    constexpr float kPause = GameController_Shooter::kSetPauseMs / 1000.F;
    PlayConfetti(set, {0, -1, -4}, 4);
    PlaySound(*GameController_Shooter::_instance, sound::kLevelUp);
    tween::LocalMove(set, {0, -kRiseDepth, 0}, kRiseSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kPause - kRiseSeconds)
        .InRealTime();
}

}  // namespace

void BuildGalleries(Object& scene, GameController_Shooter& game, const Level& level, bool inSets) {
    const std::map<char, Kind> kinds = LoadKinds();
    game.game = scene.AddChild("Sets").SetActive(false);
    game.game2 = scene.AddChild("Gallery").SetActive(false);
    if (!inSets) {
        FillSet(*game.game2, level.sets.front(), kinds, level, true);
        return;
    }
    for (const Layout& layout : level.sets) {
        Object& set = game.game->AddChild("Set").SetActive(false);
        game.targets.emplace_back(set);
        game.reqShots.push_back(FillSet(set, layout, kinds, level, false) - level.spare);
    }
    game.setCompleted.Connect(game, Celebrate);
}

}  // namespace trellis::Shooter
