#include "art/crowd.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/figure/anatomy.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/widgets/effects.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_readouts.h"
#include "frame/localization/localize_text.h"
#include "games/ball/rally/court.h"
#include "games/ball/rally/court_scene.h"
#include "games/ball/squash/court.h"
#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/opponent_squash.h"
#include "games/ball/squash/squash_ball.h"
#include "tracking/body_follower.h"

namespace trellis::Squash {
namespace {

using namespace art;

// The player's hand, a little lower than the shoulder of a figure as tall as the partner.
constexpr float kRacketY = -0.4F;
constexpr float kRacketZ = 4;
constexpr float kPlayerHeight = 8.5F;
constexpr float kArmReach = 3.2F;
constexpr float kBodyRoom = 2.2F;
constexpr float kRacketRoom = 5.F;
// For the court to turn into the next level's hall.
constexpr float kHallSeconds = 2;
// Both players' rackets, in the units of a figure's own height: the same in either hand.
constexpr float kRacketSize = 0.8F;

// With the strokes' force, every one reaches the wall on the fly or off one bounce.
constexpr rally::BallBody kBall{
    .radius = kBallRadius,
    .mass = 0.36F,
    .drag = 0,
    .material = {.friction = 0, .bounciness = 1},
    .trail = kBlue,
    .doubleSizeZ = 55,
    .shadowDrop = 0,
};

// The ball's shadow, the marks that it leaves on the wall, and the hint while it waits.
class BallLooks : public Component, public ContactListener {
public:
    BallLooks(Object& shadow, Object& hint) : shadow_(shadow), hint_(hint) {}

    void OnCreate() override {
        ball_.struck.Connect(*this, [this] { PlayHit(object, object.Position(), 3); });
    }
    void OnEnable() override { shadow_->SetActive(true); }
    void OnDisable() override { shadow_->SetActive(false); }

    void OnLateUpdate() override {
        shadow_->SetLocalPosition(
            {object.LocalPosition().x, rally::kGroundY + 0.15F, object.LocalPosition().z});
        hint_->SetActive(!ball_.IsMoving());
        if (std::exchange(wasMoving_, ball_.IsMoving()) && !wasMoving_) PlaySound(*this, sound::kCrowdGroan);
    }

    void OnCollisionEnter(const Collision& collision) override {
        if (collision.normal.y > 0.5F) return;
        PlaySound(*this, sound::kThud);
        PlayShockWave(object, collision.point + 0.4F * collision.normal, 4, kPink, collision.normal);
    }

private:
    SquashBall& ball_ = object.Require<SquashBall>();
    Handle<Object> shadow_;
    Handle<Object> hint_;
    bool wasMoving_ = false;
};

class CheerWhenShown : public Component {
public:
    void OnEnable() override {
        PlaySound(*this, sound::kLevelUp);
        Cheer(object);
    }
};

Object& FollowPoint(Object& parent, BodyPointIndex point) {
    Object& follower = parent.AddChild("BodyPoint");
    follower.Add<BodyFollower>(BodyMapping{.point = point, .scale = {1, 1}, .smoothing = 0});
    return follower;
}

void BuildBall(Object& court, GameController_Squash& game, HudCanvas& hud) {
    game.ball = court.AddChild("Ball", {4, -1, 7}).Add<SquashBall>();
    Object& object = game.ball->object;
    MeshBuilder b;
    b.Sphere({}, kBallRadius, Shaded(kBlueDark)).Sides(6).Sphere({0.3F, 0.35F, -0.55F}, 0.2F, kYellow);
    object.Add<BallLooks>(rally::BuildBallBody(object, kBall, b),
                          AddHint(hud, "squash.swing", {.icon = "icons/up-arrow", .at = {0, 190}}));
    game.ball->hitSfx = AddSound(object, sound::kRacketHit, {.pitch = 0.85F});
    game.RocketR = rally::BuildHeldRacket(court, {.at = {0, kRacketY, kRacketZ},
                                                  .length = kRacketSize * kPlayerHeight / anatomy::kHeight,
                                                  .travel = 0.03F,
                                                  .fist = false,
                                                  // The figure, which stands an arm's reach to the
                                                  // left, and the racket stay inside the side walls.
                                                  .leftmost = -kHalfWidth + kArmReach + kBodyRoom,
                                                  .rightmost = kHalfWidth - kRacketRoom});
    game.ball->rocketPos = game.RocketR->Child(0);
}

// The player is a whole figure, as the partner is, that goes sideways with the player's shoulders and holds
// the racket out to its right, where the rules turn it.
Figure& BuildPlayer(GameController_Squash& game) {
    Figure& player =
        BuildFigure(*game.RocketR->Parent(), {.look = ReadyLook(0),
                                              .height = kPlayerHeight,
                                              .at = {-kArmReach, rally::kGroundY - kRacketY, -0.8F},
                                              .rest = moves::Ready()});
    player.Pin(player.right.hand, game.RocketR->AddChild("Grip"));
    return player;
}

// The rules send the partner after the ball's x, which is often where the player stands: the partner's
// figure steps aside rather than into the player's back, and back again once there is room, so that the two
// never stand one over the other on the screen. Only the figure moves; the partner's place stays the rules'.
class GiveWay : public Component {
public:
    // Between the two as seen, in court units at the player's depth, and from a side wall.
    static constexpr float kRoom = 6, kWallRoom = 2.5F, kStepSpeed = 26;

    explicit GiveWay(Object& player) : player_(player) {}

    void OnStart() override { rest_ = object.LocalPosition(); }

    void OnLateUpdate() override {
        const Camera* camera = Camera::Main(GetWorld());
        if (!camera) return;
        const Vec3 lens = camera->object.Position();
        const Vec3 player = player_->Position();
        const Vec3 rest = object.Parent()->TransformPoint(rest_);
        // How much smaller a sideways step looks at the partner's depth than at the player's.
        const float seenShare = (player.z - lens.z) / (rest.z - lens.z);
        const float gap = lens.x + (rest.x - lens.x) * seenShare - player.x;
        const float wall = kHalfWidth - kWallRoom;
        const auto stepTo = [&](float side) { return side * std::max(kRoom - side * gap, 0.F) / seenShare; };
        const auto fits = [&](float side) { return std::abs(rest.x + stepTo(side)) <= wall; };
        if (std::abs(gap) >= kRoom) side_ = gap >= 0 ? 1.F : -1.F;
        if (!fits(side_) && fits(-side_)) side_ = -side_;
        step_ = MoveTowards(step_, stepTo(side_), kStepSpeed * Time().Delta());
        object.SetLocalPosition(rest_ + kRight * step_);
    }

private:
    Handle<Object> player_;
    Vec3 rest_{};
    float side_ = -1;
    float step_ = 0;
};

void BuildOpponent(Object& court, SquashBall& ball, Object& player) {
    ball.opponent =
        court.AddChild("Opponent", {-8, rally::kGroundY, OpponentSquash::kLineZ}).Add<OpponentSquash>();
    // A little to the left, so that its racket and not its body is at the ball.
    Figure& figure = rally::BuildAthlete(
        ball.opponent->object,
        {.look = ReadyLook(3), .height = kPlayerHeight, .at = {-2.5F, 0, 1.5F}, .rest = moves::Ready()}, 6);
    figure.While("hit", moves::Forehand());
    figure.object.Add<GiveWay>(player);
    MeshBuilder b;
    AddRacket(b, {.scale = kRacketSize}, kBlue);
    AddModel(*figure.right.grip, "Racket", b);
    ball.opponent->aim = figure.animator;
    ball.opponent->ball = ball;
}

// The rules bring the returned rig down to the court; the lens stands back from it.
Object& BuildCamera(Object& court) {
    Object& rig = court.AddChild("CameraRig", {0, 16, -14}).SetLocalEuler({22, 0, 0});
    rig.AddChild("Camera", {0, 0.5F, -18})
        .SetLocalEuler({-4, 0, 0})
        .Add<Camera>(CameraOptions{.fieldOfView = 54, .minAspect = 1.5F, .nearClip = 2, .farClip = 5000});
    return rig;
}

// Fits the capsule of the strokes to as many markers as the level has, and hides it while there are none.
class StrokeRow : public Component {
public:
    static constexpr float kMarker = 46, kGap = 12, kEnds = 44;

    StrokeRow(Object& plate, Object& markers) : plate_(plate), markers_(markers) {}

    void OnLateUpdate() override {
        int count = 0;
        for (const Object* marker : markers_->Children()) count += marker->IsActive() ? 1 : 0;
        const float width = kEnds + count * kMarker + std::max(count - 1, 0) * kGap;
        RectTransform& plate = RectTransform::Of(*plate_);
        plate.SetSize({std::max(width, plate.Size().y), plate.Size().y});
        RectTransform::Of(*markers_).SetSize({width, kMarker});
        plate_->SetActive(count > 0);
    }

private:
    Handle<Object> plate_;
    Handle<Object> markers_;
};

// The HUD's own pieces: the level in the level's badge of the right column, and the strokes of the level, in
// a row of markers that light one by one, where other games have their score and star bar.
void BuildLevelHud(HudCanvas& hud, GameController_Squash& game) {
    hud._lvlText = *hud._lvlTextHud;

    Object& plate = *Badge(hud.object, "",
                           {.name = "Strokes",
                            .at = {0, hud_layout::kTopRowY},
                            .size = {200, hud_layout::kColumnBadgeSize.y},
                            .anchor = anchor::kTop})
                         .object.Parent();
    game.hitsParent = AddRect(plate, "Markers", {{}, Vec2(StrokeRow::kMarker)}).object;
    auto& row = game.hitsParent->Add<HorizontalLayoutGroup>();
    row.spacing = StrokeRow::kGap;
    row.childAlignment = Alignment::Center;
    game.hitPrefab = [](Object& marker) {
        RectTransform::Of(marker).SetSize(Vec2(StrokeRow::kMarker));
        marker.Add<Image>(KeyShape(kWhite));
        marker.Add<Appear>();
    };
    hud.object.Add<StrokeRow>(plate, *game.hitsParent);

    Object& praise =
        Localize(Title(hud.object, "", {.at = {0, 170}, .textSize = 120, .color = kAccent}), "wellDone")
            .object;
    praise.SetActive(false).Add<Appear>(0.2F);
    praise.Add<CheerWhenShown>();
    game.encouragement = praise;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_Squash>();
    HudCanvas& hud = BuildGameFrame(game, {.music = music::kSport, .sceneTakesOverModule = true});
    game.rightHand = FollowPoint(scene, BodyPointIndex::RightWrist);
    game.rightElbow = FollowPoint(scene, BodyPointIndex::RightElbow);
    BuildLevelHud(hud, game);

    Object& court = scene.AddChild("Court");
    Hall& hall = BuildCourt(court);
    game.levelReached.Connect(hall, [&hall](int level) { hall.Show(level, kHallSeconds); });
    BuildBall(court, game, hud);
    Figure& player = BuildPlayer(game);
    BuildOpponent(court, *game.ball, player.object);
    game.mainCamera = BuildCamera(court);
}

}  // namespace

GameEntry Entry() {
    return {.graded = false,
            .bodyParts = {BodyPart::RightArm, BodyPart::RightHand, BodyPart::LeftLeg, BodyPart::RightLeg},
            .buildScene = BuildScene};
}

}  // namespace trellis::Squash
