#include "games/action/pose_match/card_builder.h"

#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/action/pose_match/stage.h"
#include "platform/body/skeleton.h"
#include "tracking/module_builder.h"
#include "tracking/pose_game/pose_module_builder.h"

namespace trellis::PoseGame {
namespace {

using namespace art;

const Vec3 kStart{13, 26, 24};
constexpr Vec2 kCardSize{11.4F, 11.8F};
constexpr float kCardMiddleY = 0.75F;
constexpr float kCardDepth = 3;
constexpr float kLimbRadius = 0.62F;
constexpr float kFrameRadius = 0.3F;
constexpr Vec2 kWatchSignAt{-4.3F, -3.7F};
constexpr int kResultOrder = 10;
constexpr float kRimWidth = 0.09F;

// A white band round a result line, which makes it read as a ribbon drawn on the figure rather than a thin
// overlay of a measuring tool.
class LineRim : public Component {
public:
    explicit LineRim(LineRenderer& line) : line_(line) {}

    void OnLateUpdate() override {
        auto& rim = object.Require<LineRenderer>();
        rim.points = line_->points;
        rim.worldSpace = line_->worldSpace;
        rim.startColor = rim.endColor = kWhite.WithAlpha(std::min(line_->startColor.a, line_->endColor.a));
        rim.color = kWhite.WithAlpha(line_->color.a);
        rim.SetEnabled(line_->IsEnabled());
    }

private:
    Handle<LineRenderer> line_;
};
constexpr std::array kCardColors{kBlue, kOrange, kPurple, kTeal, kPink};
constexpr std::array<std::array<Point, 2>, 9> kBones{{{kLeftShoulder, kLeftElbow},
                                                      {kLeftElbow, kLeftWrist},
                                                      {kRightShoulder, kRightElbow},
                                                      {kRightElbow, kRightWrist},
                                                      {kLeftHip, kLeftKnee},
                                                      {kLeftKnee, kLeftAnkle},
                                                      {kRightHip, kRightKnee},
                                                      {kRightKnee, kRightAnkle},
                                                      {kLeftShoulder, kRightShoulder}}};

// Where something at `at` shows in the plane of the player's likeness, z = 0, seen from `lens`. A card and
// the likeness are apart on the screen when they are apart in that plane.
Vec2 InLikenessPlane(Vec3 lens, Vec3 at) {
    return Vec2(lens) + (Vec2(at) - Vec2(lens)) * (-lens.z / (at.z - lens.z));
}

// World units at depth `z` for each unit of that plane.
float PerPlaneUnit(Vec3 lens, float z) {
    return (z - lens.z) / -lens.z;
}

// Beyond a body point, the limb's thickness, a hand, a shoe or the head's round.
constexpr float kLimbMargin = 1.2F;
constexpr float kGap = 0.6F, kEdgeMargin = 0.4F;
constexpr float kSmallestShare = 0.4F;
// Of the way still to go, in world units of depth, over which what is on a card flies to where the rules look
// for it.
constexpr float kFlyDepth = 7;
// Of its way down, over which a card shows itself: above that it would pass over the HUD's top row.
constexpr float kShowingShare = 0.15F;

// Keeps a card's picture beside the player's likeness and clear of its reach, wherever the rules move the
// card: as large as it was made, at most, or as fits between that reach and the screen's edge. What lies on
// the card rides on it and, as the card arrives, flies to where the rules look for it. Everything fades with
// the card.
class Alongside : public Component {
public:
    // `centre` and `halfWidth` are the picture's, in the card's space; `reach` is the widest that a likeness
    // taking the card's pose stands from its middle.
    Alongside(float side, Object& look, Vec3 centre, float halfWidth, float reach)
        : side_(side), look_(look), centre_(centre), halfWidth_(halfWidth), reach_(reach) {}

    void Carry(Object& model) { carried_.emplace_back(model); }
    // Shows, over its way down, in step with the picture.
    void FadeIn(Renderer& paper) { paper_ = paper; }

    void OnLateUpdate() override {
        const Camera* camera = Camera::Main(GetWorld());
        const GameController_PoseGame* game = GameController_PoseGame::_instance.Get();
        if (!camera || !game) return;
        const Vec3 lens = camera->object.Position();
        const Vec3 middle = object.TransformPoint(centre_);
        const float edge =
            side_ * InLikenessPlane(lens, camera->ViewportToWorld({side_ > 0 ? 1 : 0, 0.5F}, 1)).x;
        float reach = reach_;
        for (const Handle<Object>& point : game->bodyPoints) {
            if (point)
                reach = std::max(reach, side_ * InLikenessPlane(lens, point->Position()).x + kLimbMargin);
        }
        const float half = halfWidth_ / PerPlaneUnit(lens, middle.z);
        // Never larger than it arrives, when it comes nearer still on its way out.
        const float most =
            std::min((edge - kEdgeMargin - reach - kGap) / 2, halfWidth_ / PerPlaneUnit(lens, centre_.z));
        const float share = Clamp(most / half, kSmallestShare, 1);
        const Vec2 from = InLikenessPlane(lens, middle);
        const float shift = side_ * (reach + kGap + share * half) - from.x;

        look_->SetLocalScale({share, share, 1})
            .SetLocalPosition(kRight * shift * PerPlaneUnit(lens, middle.z) +
                              (1 - share) * Vec3(centre_.x, centre_.y, 0));
        const Renderer* faded = object.Get<Renderer>();
        const float landed = 1 - Clamp01(object.LocalPosition().z / kFlyDepth);
        const float down = (object.LocalPosition().y - PosImg::kArrivalY) / (kStart.y - PosImg::kArrivalY);
        const float shown = 1 - Clamp01(down / kShowingShare);
        for (const Handle<Object>& model : carried_) {
            const Vec3 home = model->Parent()->Position();
            const Vec2 own = InLikenessPlane(lens, home);
            const Vec2 onCard = Vec2(from.x + shift, from.y) + share * (own - from);
            model->SetLocalPosition(Vec3(Lerp(onCard, own, landed) - own, 0) * PerPlaneUnit(lens, home.z));
        }
        // Once down, the paper is left alone, as it fades by itself when the card has been compared.
        if (paper_ && (shown < 1 || arriving_)) paper_->color.a = shown;
        arriving_ = shown < 1;
        if (!faded) return;
        const float alpha = faded->color.a * shown;
        if (Renderer* renderer = look_->Get<Renderer>()) renderer->color.a = alpha;
        for (const Handle<Object>& model : carried_) {
            if (Renderer* renderer = model->Get<Renderer>()) renderer->color.a = alpha;
        }
    }

private:
    float side_;
    Handle<Object> look_;
    Vec3 centre_;
    float halfWidth_;
    float reach_;
    std::vector<Handle<Object>> carried_;
    Handle<Renderer> paper_;
    bool arriving_ = true;
};

// Swells and shines while a point of the player is in it.
class TouchGlow : public Component {
public:
    explicit TouchGlow(AddedObj& added) : added_(added) {}

    void OnUpdate() override {
        glow_ = MoveTowards(glow_, added_->Hited ? 1.F : 0.F, 8 * Time().Delta());
        object.SetLocalScale(Lerp(0.8F, 1.15F, glow_));
        object.Require<MeshRenderer>().GetMaterial().emission = Lerp(0.4F, 1.F, glow_);
    }

private:
    Handle<AddedObj> added_;
    float glow_ = 0;
};

// A body of human proportions strikes the pose, so every card can be matched.
PerPoint<Vec2> PointsOf(const platform::BodyIntent& pose) {
    platform::Skeleton model;
    model.intent = pose;
    for (int step = 0; step < 4; ++step) model.Step(1);
    PerPoint<Vec2> points;
    for (int i = 0; i < kPointCount; ++i)
        points[i] = model.Pose()[kPoseGamePoints[i]] * kWorldUnitsPerBodyUnit;
    return points;
}

void AddStroke(MeshBuilder& b, Vec2 from, Vec2 to, float radius, Color color) {
    const Vec2 along = to - from;
    b.Polygon({(from + to) / 2.F, 0},
              RoundedRectOutline({glm::length(along) + 2 * radius, 2 * radius}, radius * 0.99F), color,
              {0, 0, std::atan2(along.y, along.x) * kRadToDeg});
}

void AddSilhouette(MeshBuilder& b, const PerPoint<Vec2>& at, float margin, Color color) {
    for (const auto [from, to] : kBones) AddStroke(b, at[from], at[to], kLimbRadius + margin, color);
    AddStroke(b, at[kLeftShoulder], at[kLeftHip], kLimbRadius + margin, color);
    AddStroke(b, at[kRightShoulder], at[kRightHip], kLimbRadius + margin, color);
    b.Polygon({}, {at[kLeftShoulder], at[kRightShoulder], at[kRightHip], at[kLeftHip]}, color);
    const Vec2 up = Normalized(at[kHead] - (at[kLeftShoulder] + at[kRightShoulder]) / 2.F);
    b.Polygon({at[kHead] + up * 0.65F, 0}, EllipseOutline(Vec2(1.15F + margin)), color);
}

void AddFrame(MeshBuilder& b, Color color) {
    Path rim;
    for (const Vec2& corner : RoundedRectOutline(kCardSize, 1.3F))
        rim.emplace_back(corner.x, corner.y + kCardMiddleY, 0);
    rim.push_back(rim.front());
    b.Sides(6).Tube(rim, kFrameRadius, Shaded(color));
}

void AddStopwatchSign(MeshBuilder& b) {
    const auto scope = b.Push({.at = {kWatchSignAt, -0.05F}});
    AddStroke(b, {-0.25F, 1.1F}, {0.25F, 1.1F}, 0.16F, kNavy);
    b.Polygon({}, EllipseOutline(Vec2(1)), kNavy).Polygon({}, EllipseOutline(Vec2(0.78F)), kWhite);
    for (const Vec2& tip : {Vec2(0, 0.55F), Vec2(0.35F, -0.2F)}) AddStroke(b, {}, tip, 0.1F, kRed);
}

// It is never quite opaque, so that its flat shapes lie on each other in order and it can fade as one.
MeshBuilder PictureOf(const Card& card, const PerPoint<Vec2>& points, Color color) {
    MeshBuilder b;
    AddFrame(b, color);
    const bool jump = card.kind == CardKind::Jump;
    {
        const auto scope = b.Push({.at = {0, jump ? 2.2F : 0, 0}, .scale = jump ? 0.7F : 1});
        AddSilhouette(b, points, 0.16F, kWhite);
        AddSilhouette(b, points, 0, color);
    }
    if (card.kind == CardKind::Long) AddStopwatchSign(b);
    if (!jump) return b;
    for (const float x : {-3.5F, 0.F, 3.5F})
        b.Polygon({x, -3.1F, 0}, ArrowOutline({2.8F, 2.3F}), kRed, {0, 0, 90});
    return b;
}

void BuildPicture(PosImg& pos, const Card& card, const PerPoint<Vec2>& points, Color color, float side) {
    float reach = 0;
    for (const Vec2& at : points) reach = std::max(reach, std::abs(at.x) + kLimbMargin);
    const Object& behind = AddBehindPlane(*pos.image, "Behind", kCardDepth);
    const art::Placement placement{.at = behind.LocalPosition() - kUp * PosImg::kArrivalY,
                                   .scale = behind.LocalScale().x};
    // The rules fade the image's own renderer, which draws nothing; the picture follows its fade.
    const Material material{.color = kWhite.WithAlpha(0.99F), .unlit = true, .haze = false};
    pos.image->Add<MeshRenderer>(MeshPtr(), material);
    Object& look = pos.image->AddChild("Look");
    MeshBuilder picture;
    picture.Append(PictureOf(card, points, color).Peek(), placement);
    look.Add<MeshRenderer>(picture.Build(), material).sortingOrder = 1;
    if (pos.isLong)
        pos.watchSign = look.AddChild("WatchSign", placement.at + Vec3(kWatchSignAt, 0) * placement.scale);
    pos.image->Add<Alongside>(side, look, placement.at + kUp * kCardMiddleY * placement.scale,
                              (kCardSize.x / 2 + kFrameRadius) * placement.scale, reach);

    MeshBuilder b;
    const auto scope = b.Push(placement);
    b.Polygon({0, kCardMiddleY, 0.1F}, RoundedRectOutline(kCardSize, 1.3F), {Paler(color, 0.72F), kCream});
    auto& paper =
        AddModel(look, "Paper", b, {.material = {.unlit = true, .haze = false}, .castsShadow = false})
            .Require<MeshRenderer>();
    pos.image->Require<Alongside>().FadeIn(paper);
    // It would hide the player as the card goes past.
    pos.passed.Connect(paper, [&paper] { tween::Fade(paper, 0, 0.35F); });
}

MeshBuilder SpikyBall() {
    MeshBuilder b;
    b.Sides(10).Sphere({}, 0.7F, Shaded(kCharcoal)).Sides(5);
    for (float angle = 0; angle < 360; angle += 40) b.Cone({}, 0.42F, 1.3F, kRed, {0, 0, angle});
    return b;
}

void BuildAdded(PosImg& pos, ObjType type, Vec2 at) {
    const bool bonus = type == ObjType::Bonus;
    Object& object = pos.image->AddChild(bonus ? "Bonus" : "Malus", {at.x, at.y - PosImg::kArrivalY, 0});
    object.Add<SphereCollider>(bonus ? 1.05F : 0.95F).isTrigger = true;
    auto& added = object.Add<AddedObj>(type);
    MeshBuilder b = bonus ? MeshBuilder() : SpikyBall();
    if (bonus) AddStar(b, {.scale = 1.15F});
    Object& model = AddModel(object, "Model", b, {.material = {.gloss = 1}, .castsShadow = false});
    pos.image->Require<Alongside>().Carry(model);
    model.Add<Spin>(Vec3(0, 0, bonus ? 60 : -140));
    model.Add<TouchGlow>(added);
    pos.passed.Connect(added, [&added, &object, bonus] {
        if (added.Hited)
            bonus ? PlaySparkles(object, object.Position(), 2)
                  : PlayExplosion(object, object.Position(), 1.6F);
        PopOut(object, Afterwards::Hide);
    });
}

void BuildResult(PosImg& pos, const PerPoint<Vec2>& points) {
    for (int i = 0; i < kPointCount; ++i) {
        pos.bodyPoints[i] = pos.object.AddChild("Marker", {points[i], 0});
        pos.bodyPoints[i]->Add<SpriteRenderer>(Sprite("tracking/dot").WithHeight(0.6F), kResultOrder);
    }
    for (Handle<LineRenderer>* line :
         {&pos.torsoLine, &pos.LArmLine, &pos.RArmLine, &pos.LLegLine, &pos.RLegLine}) {
        *line = pos.object.AddChild("Line").Add<LineRenderer>(Path(), 0.36F);
        (*line)->sortingOrder = kResultOrder;
        Object& rim = (*line)->object.AddChild("Rim");
        rim.Add<LineRenderer>(Path(), 0.36F + 2 * kRimWidth).sortingOrder = kResultOrder - 1;
        rim.Add<LineRim>(**line);
    }
}

}  // namespace

PosImg& BuildCard(Object& wave, const Card& card, int number) {
    auto& pos = wave.AddChild("Card").SetActive(false).Add<PosImg>();
    pos.isLong = card.kind == CardKind::Long;
    pos.needJump = card.kind == CardKind::Jump;
    const float side = number % 2 == 0 ? 1 : -1;
    pos.image = pos.object.AddChild("Image", kStart * Vec3(side, 1, 1));

    const PerPoint<Vec2> points = PointsOf(card.pose);
    BuildPicture(pos, card, points, pos.needJump ? kGreen : kCardColors[number % kCardColors.size()], side);
    BuildResult(pos, points);
    for (const Point point : card.bonuses) BuildAdded(pos, ObjType::Bonus, points[point]);
    for (const Vec2& at : card.maluses) BuildAdded(pos, ObjType::Malus, at);
    return pos;
}

}  // namespace trellis::PoseGame
