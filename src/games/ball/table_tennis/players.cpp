/*
 * Builds the figures and racquets and fills in the handles through which the controllers, the ball
 * and the opponent move them. The gameplay code turns linked objects by angles of its own, and
 * fixed offsets fit those angles to the figures' joints. The avatar goes the other way round from
 * a real player: the racquet follows the tracked body, and the figure is then carried along beside
 * it.
 */
#include "games/ball/table_tennis/players.h"

#include "art/equipment.h"
#include "art/figure/dressing.h"
#include "art/model.h"
#include "art/motion.h"
#include "games/ball/table_tennis/ai_char.h"
#include "tracking/body_follower.h"

namespace trellis::TableTennis {
namespace {

using namespace art;

constexpr float kFigureHeight = 17;
constexpr float kAvatarPaddle = 4.2F;
// With the rules' angles, this brings a hanging forearm level and to the front.
const Vec3 kForearmRaise{-130, 0, 0};

// Returns the object that gameplay code is to turn in place of the joint. The offset stays apart
// from its angles, so a later tween can set these outright without losing the fit.
Object& Link(Figure& figure, Object& joint, Vec3 offset, Vec3 atRest = {}) {
    return LinkJoint(figure, joint, {.before = Euler(offset)}).SetLocalEuler(atRest);
}

void BuildWardrobe(Figure& figure, AiChar& opponent) {
    // Starts from look 1: odd ones dress a woman, even ones a man. AiChar draws from either pair
    // of lists, so there must be at least three looks for both to have an entry.
    for (int index = 1; index < kReadyLookCount; ++index) {
        const bool woman = index % 2 == 1;
        const Look look = ReadyLook(index);
        (woman ? opponent.womanBodies : opponent.manBodies)
            .emplace_back(AddVariant(figure, Variant::Body, look));
        (woman ? opponent.womanHairs : opponent.manHairs)
            .emplace_back(AddVariant(figure, Variant::Hair, look));
    }
}

// A paddle with its handle along +x from the middle of its face, and the flick that it makes at each hit.
Object& BuildPaddle(Object& racquet, TableTennisBall& ball, float length) {
    MeshBuilder b;
    // The quarter turn lays the paddle along x, and the shift by its scaled centre brings the
    // middle of the face to the origin.
    AddPaddle(b.Sides(20), {.at = {kPaddleCentre.y * length, 0, 0}, .turn = {0, 0, 90}, .scale = length});
    // The clip moves the paddle inside the grip, so the grip itself can be placed each frame
    // without undoing the flick. The clip finds its target by the name given here.
    Object& paddle = AddModel(racquet.AddChild("Grip"), "Paddle", b, {.material = {.gloss = 0.3F}});
    ball.raquetPos = racquet;
    ball.raquetAnim = racquet.Add<Animator>();
    ball.raquetAnim->AddState(AnimationClip("rest", 1))
        .AddState(AnimationClip("hit", 0.4F)
                      .Move("Paddle", {{0, {0, 0, 0}}, {0.1F, {-0.5F, 0, 1.4F}}, {0.4F, {0, 0, 0}}})
                      .Turn("Paddle", {{0, {0, 0, 0}}, {0.1F, {0, 25, 0}}, {0.4F, {0, 0, 0}}}));
    return paddle;
}

// Carries the avatar so that its hand stays at the racquet, and skips when it has to hurry.
class BesideRacquet : public Component {
public:
    BesideRacquet(Object& racquet, Figure& figure) : racquet_(racquet), figure_(figure) {}

    void OnUpdate() override {
        const Vec3 at = object.LocalPosition();
        // The figure stands 4.6 to the left of the racquet, an arm's span away.
        const float x = racquet_->LocalPosition().x - kArmSpan;
        object.SetLocalPosition({x, at.y, at.z});
        // The floor of a millisecond keeps a frame of no length from dividing by zero. A move of
        // 0.1 in 0.02 seconds is a speed of 5, enough to skip.
        const float speed = (x - at.x) / std::max(Time().RealDelta(), 1e-3F);
        figure_->animator->SetBool("left", speed < -kHurry);
        figure_->animator->SetBool("right", speed > kHurry);
    }

    // Whatever the arm does, the handle stays in the hand.
    void OnLateUpdate() override {
        // Backs the grip off from the hand by the distance between face and handle. That needs the
        // grip to be the racquet's first child and the paddle to be built at kAvatarPaddle's
        // length.
        racquet_->Child(0).SetPosition(figure_->right.grip->Position() -
                                       racquet_->Right() * (kPaddleCentre.y * kAvatarPaddle));
    }

private:
    static constexpr float kArmSpan = 4.6F;
    static constexpr float kHurry = 4;

    Handle<Object> racquet_;
    Handle<Figure> figure_;
};

}  // namespace

void BuildHandAndRacquet(Object& court, GameController_TableTennis& game) {
    constexpr float kLength = 3.6F;
    // Stays hidden until StartGame shows it.
    game.racquet = court.AddChild("Racquet", {3, 6, 0}).SetLocalEuler({0, 0, -100}).SetActive(false);
    Object& paddle = BuildPaddle(*game.racquet, *game.ball, kLength);

    MeshBuilder fist;
    AddFist(fist, {.at = {0.53F * kLength, 0, 0}, .scale = 0.48F});
    // A child of the paddle, so the closed hand shares its flicks. It appears when the open hand
    // reaches the racquet.
    game.fixedHandInRacquet = AddModel(paddle, "Hand", fist).SetActive(false);

    MeshBuilder open;
    AddOpenHand(open, {.at = {0, 0, -0.8F}, .scale = 0.6F});
    game.startHand = court.AddChild("StartHand", {6, 3, 0}).SetActive(false);
    AddModel(*game.startHand, "Hand", open).Add<Pulse>();
}

Figure& BuildAvatar(Object& court, GameController_TableTennis2& game) {
    game.racquet = court.AddChild("Racquet");
    // Only the sideways movement counts: y has scale 0 and equal limits of 6. The limits of -9 and
    // 9 in x are the range that the controller's tilt is reckoned for.
    game.racquet->Add<BodyFollower>(BodyMapping{
        .scale = {0.016F, 0}, .offset = {-2, 6, 0}, .min = {-9, 6}, .max = {9, 6}, .smoothing = 0.07F});
    BuildPaddle(*game.racquet, *game.ball, kAvatarPaddle);
    game.posL = court.AddChild("posL");
    game.posR = court.AddChild("posR");

    Object& stand = court.AddChild("Player", {0, kFloorY, -2});
    Figure& figure = BuildFigure(stand, {.height = 13.5F, .rest = moves::Ready()});
    // The names must match the flags that BesideRacquet sets.
    figure.While("left", moves::StepLeft()).While("right", moves::StepRight());
    stand.Add<BesideRacquet>(*game.racquet, figure);
    game.rArm = Link(figure, *figure.right.upperArm, {-10, 0, 62});
    game.lArm = Link(figure, *figure.left.upperArm, {-10, 0, -25});
    game.rForeArm =
        Link(figure, *figure.right.forearm, {-75, 0, 0}, GameController_TableTennis2::kForearmAtRest);
    return figure;
}

Figure& BuildOpponent(Object& court, TableTennisBall& ball) {
    auto& opponent = court.AddChild("Opponent", AiChar::kHome).Add<AiChar>();
    opponent.ball = ball;
    // Both forearms share 45 and 11 with ForearmAt, so a hit from either stance changes the turn
    // about z alone.
    opponent.readyR = {{0, 15, 0}, {-25, 0, 35}, {45, 11, 10}};
    opponent.readyL = {{0, -20, 0}, {-50, 0, 0}, {45, 11, 310}};
    opponent.failPosR = {{8, 30, -18}, {-30, 0, 95}, {80, 11, 30}};
    opponent.failPosL = {{8, -40, 18}, {-95, 0, -25}, {90, 11, 300}};

    // The rules slide the body by metres.
    constexpr float kScale = kFigureHeight / anatomy::kHeight;
    // A move of the body by 1 becomes kScale / 2 in the court, mirrored. The scale on Upright
    // undoes this for the figure, as -kScale / 2 * -2 / kScale = 1; change one and the other must
    // follow.
    opponent.mainBody = opponent.object.AddChild("Slide").SetLocalScale({-kScale / 2, 1, 1}).AddChild("Body");
    Object& upright = opponent.mainBody->AddChild("Upright").SetLocalScale({-2 / kScale, 1, 1});
    Figure& figure = BuildFigure(upright, {.height = kFigureHeight, .yaw = 180, .rest = moves::Ready()});
    // The three links rest in the right-hand stance, the one that AIFail also returns to.
    opponent.shoulder = Link(figure, *figure.chest, {8, 0, 0}, opponent.readyR.shoulder);
    opponent.arm = Link(figure, *figure.right.upperArm, {}, opponent.readyR.arm);
    opponent.forearm = Link(figure, *figure.right.forearm, kForearmRaise, opponent.readyR.forearm);
    // Keeps the animator off the head, which AiChar turns towards the ball.
    figure.animator->SetDriven(*figure.head, false);
    opponent.head = figure.head;

    MeshBuilder b;
    AddPaddle(b, {.scale = 0.42F}, kOrange);
    AddModel(*figure.right.grip, "Paddle", b);
    BuildWardrobe(figure, opponent);
    return figure;
}

}  // namespace trellis::TableTennis
