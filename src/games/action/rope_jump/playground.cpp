#include "games/action/rope_jump/playground.h"

#include "art/curves.h"
#include "art/equipment.h"
#include "art/figure/figure.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"

namespace trellis::RopeJump {
namespace {

using namespace art;

constexpr float kYardRadius = 4.4F;
constexpr float kFenceZ = 9;

void BuildYard(Object& parent, Color color) {
    MeshBuilder b;
    b.Sides(48).Disc({}, 1.1F, Paler(color, 0.45F)).Ring({}, 1.1F, 1.2F, kWhite);
    b.Ring({}, 1.2F, 3.1F, color)
        .Ring({}, 3.1F, 3.2F, kWhite)
        .Ring({}, 3.2F, kYardRadius, Deeper(color, 0.1F));
    b.Ring({}, kYardRadius, kYardRadius + 0.2F, kCream);
    for (unsigned i = 0; i < 20; ++i) {
        const float yaw = 18.F * static_cast<float>(i);
        b.Polygon(Euler(0, yaw, 0) * Vec3(0, 0.004F, 3.8F), StarOutline(0.26F, 0.13F), Paler(PlayColor(i)),
                  {90, yaw, 0});
    }
    AddModel(parent, "Yard", b, {.at = {0, 0.004F, 0}, .castsShadow = false});
}

void AddSlide(MeshBuilder& b, const art::Placement& where) {
    const auto scope = b.Push(where);
    for (const float x : {-0.5F, 0.5F}) {
        for (const float z : {-0.5F, 0.5F}) b.Rod({x, 0, z}, {x, 2.3F, z}, 0.07F, kWoodLight);
    }
    b.BevelBox({0, 1.25F, 0}, {1.2F, 0.12F, 1.2F}, 0.03F, kWood);
    b.BevelBox({0, 1.65F, -0.5F}, {1, 0.4F, 0.06F}, 0.02F, kTeal);
    b.BevelBox({1.45F, 0.66F, 0}, {2.2F, 0.08F, 0.8F}, 0.03F, kYellow, {0, 0, -34});
    for (const float z : {-0.42F, 0.42F})
        b.BevelBox({1.48F, 0.73F, z}, {2.2F, 0.2F, 0.08F}, 0.03F, kOrange, {0, 0, -34});
    for (const float y : {0.3F, 0.6F, 0.9F}) b.Rod({-0.5F, y, -0.5F}, {-0.5F, y, 0.5F}, 0.04F, kWhite);
    b.Sides(4).Cone({0, 2.3F, 0}, 1.05F, 0.75F, Shaded(kRed), {0, 45, 0});
}

void BuildSwing(Object& parent, Vec3 at) {
    constexpr float kHeight = 2.4F, kSeatDrop = 1.8F;
    Object& swing = parent.AddChild("Swing", at).SetLocalEuler({0, 25, 0});
    MeshBuilder frame;
    frame.Sides(8).Capsule({-1.1F, kHeight, 0}, {1.1F, kHeight, 0}, 0.09F, kYellow);
    for (const float x : {-1.F, 1.F}) {
        for (const float z : {-0.8F, 0.8F}) frame.Rod({x * 1.1F, 0, z}, {x, kHeight, 0}, 0.07F, kBlue);
    }
    AddModel(swing, "Frame", frame);

    MeshBuilder seat;
    seat.Sides(4).BevelBox({0, -kSeatDrop, 0}, {0.7F, 0.07F, 0.34F}, 0.02F, kRed);
    for (const float x : {-0.32F, 0.32F}) seat.Rod({x, -kSeatDrop, 0}, {x, 0, 0}, 0.02F, kCream);
    Object& pendulum = AddModel(swing, "Seat", seat, {.at = {0, kHeight, 0}});
    pendulum.Add<Sway>(Vec3(26, 0, 0), 2.6F);
    BuildFigure(pendulum, {.look = ReadyLook(7),
                           .height = 1.35F,
                           .at = {0, -kSeatDrop - 0.2F, 0},
                           .yaw = 180,
                           .rest = moves::Sit()});
}

void BuildToys(Object& parent) {
    MeshBuilder b;
    b.Sides(8);
    AddSlide(b, {.at = {-7.6F, 0, 5}, .turn = {0, -10, 0}});
    AddBeachBall(b, {.at = {-3.9F, 0.28F, 2.4F}, .turn = {30, 0, 40}, .scale = 0.28F});
    AddBalloons(b, {.at = {3.6F, 0, 4}, .scale = 0.85F});
    Path posts;
    for (float x = -15; x <= 7; x += 1.5F) posts.emplace_back(x, 0, kFenceZ);
    AddFence(b, posts, kWhite, 0.8F);
    for (const float x : {-12.F, -6.F, 0.F}) {
        b.Rod({x, 0, kFenceZ}, {x, 3.6F, kFenceZ}, 0.06F, kWoodLight);
        AddBunting(b, {x, 3.6F, kFenceZ}, {x + 6, 3.6F, kFenceZ}, 0.4F);
    }
    AddModel(parent, "Toys", b);
}

}  // namespace

void BuildPlayground(Object& scene, const Level& level) {
    Object& playground = scene.AddChild("Playground");
    BuildLandscape(playground, level.theme, {.centre = {-2, 1}, .clear = {20, 18}});
    BuildYard(playground, level.yard);
    BuildToys(playground);
    BuildSwing(playground, {0.6F, 0, 7});
}

}  // namespace trellis::RopeJump
