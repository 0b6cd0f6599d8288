/*
 * Makes the traps, coins and lesson props as templates, functions that dress an object, and hands
 * them to the level generator or places them directly. Prop() gives a hidden object its model and
 * sign, and Trap() wraps such a template and adds the tag, the rule of passage and the trigger.
 * What they make stays hidden until Unfolding, on the shared parent, grows it near the runner.
 * Both builders leave that parent switched off, and the track is laid only when the caller
 * switches it on.
 */
#include <deque>

#include "art/curves.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider.h"
#include "games/riding/lane_runner/course.h"
#include "games/riding/lane_runner/obstacle.h"
#include "games/riding/lane_runner/tutorial.h"

// Green and an arrow up say jump, blue and an arrow down say slide, red and a cross say go round.
namespace trellis::Runner {
namespace {

using namespace art;

constexpr float kPostX = 0.86F;
constexpr float kCoinRadius = 0.38F;
const Material kPaint{.gloss = 0.3F, .emission = 0.4F};

// Grows the hidden children of its object as the runner nears them, and removes those that it has passed
// before they can come between it and the camera.
class Unfolding : public Component {
public:
    explicit Unfolding(Object& runner) : runner_(runner) {}

    // Lists the children once, so they must all be in place by now; later ones would stay hidden.
    // They need sorting because a trap is placed before its coins, which may lie up to 7 nearer.
    void OnStart() override {
        ahead_.assign(object.Children().begin(), object.Children().end());
        std::ranges::stable_sort(ahead_, {}, [](const Handle<Object>& item) { return item->Position().z; });
    }

    void OnUpdate() override {
        while (!ahead_.empty() && DistanceTo(*ahead_.front()) < kSight) {
            PopIn(*shown_.emplace_back(ahead_.front()), 1, 0.5F);
            ahead_.pop_front();
        }
        // A group whose coins are all taken is still there to be removed, since the runner
        // destroys the coins and not their parent.
        while (!shown_.empty() && DistanceTo(*shown_.front()) < -kBehind) {
            PopOut(*shown_.front(), Afterwards::Remove, 0.2F);
            shown_.pop_front();
        }
    }

private:
    static constexpr float kSight = 60;
    static constexpr float kBehind = 1.4F;

    float DistanceTo(const Object& item) const { return item.Position().z - runner_->Position().z; }

    Handle<Object> runner_;
    std::deque<Handle<Object>> ahead_;
    std::deque<Handle<Object>> shown_;
};

// `degrees` is 90 for an arrow up and -90 for one down.
void AddArrow(MeshBuilder& b, Vec3 at, float size, float degrees, Color color) {
    const Outline arrow = ArrowOutline(Vec2(size));
    b.Extrude(at, arrow, 0.1F, 0.02F, color, {0, 0, degrees});
}

void AddPosts(MeshBuilder& b, float height, Color color) {
    for (const float x : {-kPostX, kPostX}) {
        b.Rod({x, 0, 0}, {x, height, 0}, 0.07F, kCream).Sphere({x, height + 0.08F, 0}, 0.14F, color);
        b.Taper({x, 0, 0}, 0.2F, 0.12F, 0.14F, Shaded(color));
    }
}

// A disc that floats over a low obstacle, so that it is read from as far away as a high one.
MeshPtr SignMesh(Color color, const std::vector<float>& arrowAngles) {
    MeshBuilder b;
    b.Extrude({}, EllipseOutline(Vec2(0.56F)), 0.08F, 0, kWhite);
    // Each layer lies a little nearer the approaching runner than the one before, or they would
    // fight for the same depth.
    b.Polygon({0, 0, -0.05F}, EllipseOutline(Vec2(0.48F)), color);
    const auto count = static_cast<float>(arrowAngles.size());
    // Centres the row: a single arrow sits at 0, and two sit at -0.2 and 0.2. They shrink from
    // 0.72 by 0.72 to 0.6 by 0.39 to fit side by side.
    float x = -0.2F * (count - 1);
    for (const float degrees : arrowAngles) {
        b.Polygon({x, 0, -0.07F}, ArrowOutline({0.72F - 0.12F * (count - 1), 0.66F / count + 0.06F}), kWhite,
                  {0, 0, degrees});
        x += 0.4F;
    }
    return b.Build();
}

MeshPtr HurdleMesh() {
    MeshBuilder b;
    AddPosts(b.Sides(8), 0.55F, kGreenDark);
    b.BevelBox({0, 0.34F, 0}, {2 * kPostX, 0.5F, 0.16F}, 0.05F, {kGreen, kLime});
    for (const float x : {-0.52F, 0.F, 0.52F}) AddArrow(b, {x, 0.34F, -0.06F}, 0.36F, 90, kWhite);
    return b.Build();
}

MeshPtr LogMesh() {
    MeshBuilder b;
    b.Sides(10).Cylinder({0.9F, 0.28F, 0}, 0.28F, 1.8F, Shaded(kWoodDark), {0, 0, 90});
    for (const float x : {-0.45F, 0.7F}) b.Cylinder({x, 0.28F, 0}, 0.3F, 0.25F, kGreen, {0, 0, 90});
    // Thinner than the trunk but 0.02 longer at each end, so that only the pale ends show.
    b.Cylinder({0.92F, 0.28F, 0}, 0.22F, 1.84F, kWoodLight, {0, 0, 90});
    return b.Build();
}

MeshPtr BarMesh() {
    constexpr int kStripes = 6;
    constexpr float kStripe = 2 * kPostX / kStripes;
    MeshBuilder b;
    AddPosts(b.Sides(8), 0.95F, kPurple);
    for (int i = 0; i < kStripes; ++i) {
        const Vec3 from{kStripe * static_cast<float>(i) - kPostX, 0.85F, 0};
        b.Rod(from, from + kRight * kStripe, 0.09F, i % 2 == 0 ? kPurple : kWhite);
    }
    return b.Build();
}

MeshPtr GateMesh() {
    MeshBuilder b;
    AddPosts(b.Sides(8), 2.2F, kBlueDark);
    b.BevelBox({0, 1.6F, 0}, {2 * kPostX, 1.1F, 0.14F}, 0.05F, kWhite);
    b.BevelBox({0, 1.6F, -0.03F}, {2 * kPostX - 0.24F, 0.94F, 0.14F}, 0.04F, Shaded(kBlue));
    AddArrow(b, {0, 1.6F, -0.1F}, 0.76F, -90, kWhite);
    return b.Build();
}

// A stack of toy bricks.
MeshPtr WallMesh() {
    MeshBuilder b;
    for (const float side : {-1.F, 1.F}) {
        b.BevelBox({side * 0.43F, 0.3F, 0}, {0.85F, 0.6F, 0.8F}, 0.06F,
                   Shaded(side < 0 ? kRedDark : kOrange));
        // The arms of the cross differ in depth, 0.09 and 0.11, so that their faces do not
        // coincide where they meet.
        b.Extrude({0, 1.3F, -0.4F}, RoundedRectOutline({1.3F, 0.28F}, 0.13F, 2), 0.1F + side * 0.01F, 0,
                  kWhite, {0, 0, side * 45});
    }
    b.BevelBox({0, 1.3F, 0}, {1.6F, 1.4F, 0.76F}, 0.08F, Shaded(kRed));
    b.Extrude({0, 2, 0}, {{-0.8F, 0}, {0.8F, 0}, {0, 0.55F}}, 0.76F, 0.05F, Shaded(kRedDark));
    return b.Build();
}

// Every instance shares the captured meshes. Without a sign, as for the gate and the wall, the
// function stops after the model.
Template Prop(MeshPtr mesh, MeshPtr sign = {}) {
    return [=](Object& prop) {
        prop.SetActive(false);
        AddModel(prop, "Model", mesh, {.material = kPaint});
        if (!sign) return;
        AddModel(prop, "Sign", sign, {.at = {0, 2.9F, 0}, .material = {.unlit = true}, .castsShadow = false})
            .Add<Bob>(kUp * 0.1F, 0.9F);
    };
}

// Narrower and thinner than it looks, for a late or a half-hearted move to count.
Template Trap(Passage passage, Template prop) {
    return [=](Object& trap) {
        prop(trap);
        trap.tag = kObstacleTag;
        trap.Add<Obstacle>(passage);
        // The box has the same height for each trap, so a jump need not clear it: the runner asks
        // Stops() on contact and goes by the move it is in then.
        trap.Add<BoxCollider>(Vec3(1.3F, 2, passage.block ? 0.6F : 0.1F), kUp).isTrigger = true;
    };
}

// `spots` are (z, y).
Template Coins(MeshPtr mesh, std::vector<Vec2> spots) {
    return [=](Object& group) {
        // The group hides and unfolds as a whole, while each coin has its own trigger and is taken
        // alone.
        group.SetActive(false);
        for (const Vec2& spot : spots) {
            Object& coin = group.AddChild("Coin", {0, spot.y, spot.x});
            coin.tag = kCoinTag;
            coin.Add<SphereCollider>(0.6F).isTrigger = true;
            AddModel(coin, "Model", mesh, {.material = {.gloss = 1, .emission = 0.6F}})
                .Add<Sway>(Vec3(0, 50, 0), 1.3F, spot.x / 6);
        }
    };
}

Template Hurdle() {
    return Prop(HurdleMesh(), SignMesh(kGreen, {90}));
}

}  // namespace

LevelGenerator& BuildTrack(Object& scene, Object& runner) {
    Object& track = scene.AddChild("Track").SetActive(false);
    auto& generator = track.Add<LevelGenerator>();
    // The position here is the kind that LevelGenerator goes by: 1 and 3, the bar and the log, are
    // the rare ones, and 4, the wall, gets no coins of its own.
    generator.traps = {Trap({.jump = true}, Hurdle()),
                       Trap({.jump = true, .scroll = true}, Prop(BarMesh(), SignMesh(kPurple, {90, -90}))),
                       Trap({.scroll = true}, Prop(GateMesh())),
                       Trap({.jump = true}, Prop(LogMesh(), SignMesh(kGreen, {90}))),
                       Trap({.block = true}, Prop(WallMesh()))};
    MeshBuilder b;
    AddCoin(b, {.scale = kCoinRadius});
    const MeshPtr coin = b.Build();
    generator.coins = {Coins(coin, {{-1.5F, 0.05F}, {-0.5F, 0.05F}, {0.5F, 0.05F}, {1.5F, 0.05F}}),
                       Coins(coin, {{-2, 0.3F}, {-1, 0.95F}, {0, 1.2F}, {1, 0.95F}})};
    track.Add<Unfolding>(runner);
    return generator;
}

Object& BuildLessonProps(Object& scene, Object& runner) {
    Object& props = scene.AddChild("TutorialObjects").SetActive(false);
    // Further than the runner creeps in the whole play if the player never steers.
    props.Instantiate(Trap({.block = true}, Prop(WallMesh())))
        .SetPosition({0, 0, Tutorial::kLessonZ[0] + 5.6F});
    // These stop nobody: the lessons see to it that they are passed.
    for (const auto& [prop, lessonZ] :
         {std::pair{Hurdle(), Tutorial::kLessonZ[1]}, {Prop(GateMesh()), Tutorial::kLessonZ[2]}}) {
        // Across all three lanes, so that steering aside is no way round.
        for (const float x : {-kLaneWidth, 0.F, kLaneWidth})
            props.Instantiate(prop).SetPosition({x, 0, lessonZ + 2.4F});
    }
    props.Add<Unfolding>(runner);
    return props;
}

}  // namespace trellis::Runner
