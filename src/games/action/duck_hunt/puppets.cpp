/*
 * Assembles the duck and the dog from jointed sprites and writes their animation states in code,
 * as keys on parts found by name. Those names tie everything together: the clips, PaintFeathers
 * and BuildSwimmers all look parts up by the strings given to AddPart and AddChild, and Duck asks
 * for its states by name plus colour suffix. The flying duck, the dog's prize and the swimmers
 * share AddDuckParts, so one painting routine serves all three. The controller and Duck move the
 * outer objects, while the clips move the parts inside them, so the two do not compete.
 */
#include "games/action/duck_hunt/puppets.h"

#include "art/effects.h"
#include "art/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"

namespace trellis::DuckHunt {
namespace {

using namespace art;
using Keys = std::vector<AnimationClip::Key>;

constexpr int kDuckOrder = -10;
constexpr float kPixelsPerUnit = 200;
// Large enough to read at three metres; the shot test does not depend on it.
constexpr float kDuckScale = 1.45F;

// Ties a colour suffix to the tints of its feathers. A new suffix in Duck's list of colours needs
// an entry here as well, since both its painting and its animation states come from this table.
struct Plumage {
    const char* postColor;
    Color body;
    Color wing;
    Color head;
};
constexpr Plumage kPlumages[] = {{"", kWood, kCream, Rgb(0x1CC478)},
                                 {" blck", Rgb(0x4A5070), kWhite, Rgb(0x5E50C8)},
                                 {" red", kRed, kYellow, kOrange}};

// `postColor` must equal one of the table's suffixes to the letter, leading space included: " red"
// is found, "red" is not.
const Plumage& PlumageOf(const std::string& postColor) {
    return *std::ranges::find_if(kPlumages, [&](const Plumage& each) { return each.postColor == postColor; });
}

// Parts are drawn in the order in which they are added. `pivot` is the joint, as a share of the picture.
Object& AddPart(Object& parent, const char* name, const std::string& picture, Vec2 at = {},
                Vec2 pivot = Vec2(0.5F)) {
    Sprite sprite = Sprite("duckhunt/" + picture).WithPivot(pivot);
    sprite.pixelsPerUnit = kPixelsPerUnit;
    // The sprite is drawn around its pivot, so `at` is where the joint sits in the parent, and
    // turning the part swings it about that joint.
    Object& part = parent.AddChild(name, {at, 0});
    part.Add<SpriteRenderer>(sprite);
    return part;
}

// One order for the whole puppet moves it between the layers of the scene and leaves the overlap
// of its parts to the order of adding.
void SetOrder(Object& puppet, int order) {
    for (Renderer* part : puppet.GetAllInChildren<Renderer>()) part->sortingOrder = order;
}

Keys Hold(Vec3 value) {
    return {{0, value}};
}

Keys Tilt(float degrees) {
    return Hold({0, 0, degrees});
}

// A thousandth of the size is too small to see. Clips use it to put a part away without switching
// its object off.
Keys Hidden() {
    return Hold(Vec3(1e-3F));
}

// There and back, `times` in `seconds`.
Keys Swing(Vec3 from, Vec3 to, float seconds, int times = 1) {
    Keys keys;
    // Makes 2 * times + 1 keys at even steps and ends on `from`, so a looping clip closes without
    // a jump. For 0.4 seconds and one swing the keys are `from` at 0, `to` at 0.2 and `from` at
    // 0.4.
    for (int i = 0; i <= 2 * times; ++i) keys.push_back({seconds * i / (2 * times), i % 2 ? to : from});
    return keys;
}

Keys Rock(float from, float to, float seconds, int times = 1) {
    return Swing({0, 0, from}, {0, 0, to}, seconds, times);
}

Object& AddDuckParts(Object& parent, Vec2 at) {
    const Vec2 shoulder{0.72F, 0.1F};
    // The far wing comes first and the near one last, which puts the body between them. Bill and
    // eyes hang on the head and turn with it.
    Object& bird = parent.AddChild("Bird", {at, 0});
    AddPart(bird, "FarWing", "wing", {0.12F, 0.02F}, shoulder).SetLocalEuler({0, 0, -22});
    AddPart(bird, "Feet", "feet", {-0.25F, -0.42F}, {0.8F, 0.85F});
    AddPart(bird, "Body", "body", {-0.15F, -0.1F});
    Object& head = AddPart(bird, "DuckHead", "duck_head", {0.4F, 0.1F}, {0.3F, 0.15F});
    AddPart(head, "Bill", "bill", {}, {0.3F, 0.15F});
    AddPart(head, "Eye", "eye", {0.22F, 0.5F});
    // Spins all the time, seen or not. The flight clips shrink it away; the shot and fall clips
    // leave it alone, so it shows once the duck is hit.
    AddPart(head, "DizzyEye", "dizzy_eye", {0.22F, 0.5F}).Add<Spin>(Vec3(0, 0, 500));
    AddPart(bird, "Wing", "wing", {0, -0.08F}, shoulder);
    return bird;
}

AnimationClip Flight(const std::string& name, float climb, float beat) {
    // A negative height turns the wing over about the shoulder, which makes the downstroke.
    const Keys flap = Swing({1, 1, 1}, {1, -0.8F, 1}, beat);
    return AnimationClip(name, beat, Wrap::Loop)
        .Turn("Bird", Tilt(climb))
        .Move("Bird", Swing({0, -0.06F, 0}, {0, 0.08F, 0}, beat))
        .Turn("DuckHead", Rock(-climb / 2 - 4, -climb / 2 + 4, beat))
        .Turn("Feet", Rock(-10, 10, beat))
        .Scale("Wing", flap)
        .Scale("FarWing", flap)
        .Scale("DizzyEye", Hidden());
}

// The names before the suffix must match what FlightState returns and what Duck::Fall plays. The
// shot clip lasts 0.5 seconds, as long as Fall waits before the drop. The motion is the same for
// each colour, because the tints are put on the parts separately.
void AddDuckStates(Animator& anim, const std::string& color) {
    anim.AddState(Flight("fly horizontal" + color, 0, 0.4F))
        .AddState(Flight("fly diagonal" + color, 18, 0.34F))
        .AddState(Flight("fly vertical" + color, 42, 0.28F))
        .AddState(AnimationClip("shot" + color, 0.5F)
                      .Scale("Bird", {{0, {1.45F, 0.8F, 1}}, {0.12F, {0.95F, 1.3F, 1}}, {0.3F, Vec3(1.1F)}})
                      .Turn("Wing", Rock(35, 10, 0.5F, 4))
                      .Turn("FarWing", Rock(-35, -10, 0.5F, 4))
                      .Turn("DuckHead", Tilt(22)))
        .AddState(AnimationClip("fall" + color, 0.8F, Wrap::Loop)
                      .Turn("Bird", Rock(-28, 28, 0.8F))
                      .Move("Bird", Swing({-0.25F, 0, 0}, {0.25F, 0, 0}, 0.8F))
                      .Turn("Wing", Rock(25, -5, 0.8F, 4))
                      .Turn("FarWing", Rock(-25, 5, 0.8F, 4)));
}

void PlayFeathers(Duck& duck, int count) {
    const Plumage& plumage = PlumageOf(duck.postColor);
    // The burst hangs on the scene's root, so it neither follows the duck nor goes when the duck
    // is destroyed. It removes itself when done.
    duck.object.SceneRoot()
        .AddChild("Feathers", duck.object.Position())
        .Add<ParticleSystem>(ParticleOptions{.burst = count,
                                             .duration = 0.05F,
                                             .destroyWhenDone = true,
                                             .radius = 0.3F,
                                             .lifetime = {0.9F, 1.6F},
                                             .speed = {5, 9},
                                             .gravity = {0, -3, 0},
                                             .drag = 3.5F,
                                             .size = {0.3F, 0.5F},
                                             .angle = {0, 360},
                                             .spin = {-200, 200},
                                             .colors = {plumage.body, plumage.wing, plumage.head},
                                             .sprite = "duckhunt/wing",
                                             .sortingOrder = kDuckOrder + 1});
}

// Adds the effects to the duck's events. The handlers keep a reference to the duck, which is also
// the owner they are connected with.
void AddReactions(Duck& duck) {
    duck.hatched.Connect(duck, [&duck] {
        PaintFeathers(duck.object, duck.postColor);
        PlayFeathers(duck, 5);
    });
    duck.hit.Connect(duck, [&duck] {
        // A small pop and a few feathers flung clear: more than that blots out the bird that was caught.
        PlayHit(duck.object, duck.object.Position(), 0.6F);
        PlayFeathers(duck, 7);
        // The pop works on the label's parent, because Duck::GotoNewPlace sets the scale of the
        // score text itself to keep it readable.
        Object& label = *duck.scoreTxt->object.Parent();
        PopIn(label);
        PopOut(label, Afterwards::Hide).SetDelay(1);
    });
    duck.escaped.Connect(duck, [&duck] { PlaySmoke(duck.object, duck.object.Position(), 1.8F, kWhite); });
}

// Both mouths are built here, and each of the dog's states hides one of them.
void AddDogHead(Object& pup) {
    Object& head = pup.AddChild("Head", {0.75F, 0.45F, 0});
    AddPart(head, "Face", "dog_head");
    AddPart(head, "LeftEar", "ear", {-0.5F, 0.42F}, {0.6F, 0.9F});
    // The right ear is the left one under a mirrored parent. The same place, joint and angles
    // therefore serve both, and equal turns in a clip move the ears symmetrically.
    AddPart(head.AddChild("Mirror").SetLocalScale({-1, 1, 1}), "RightEar", "ear", {-0.5F, 0.42F},
            {0.6F, 0.9F});
    AddPart(head, "Smile", "smile");
    AddPart(head, "Giggle", "giggle");
    // A whole duck with the usual part names, so PaintFeathers can be given the dog and will
    // colour the prize.
    AddDuckParts(head.AddChild("Prize", {0, 0.92F, 0}).SetLocalScale(0.8F), {});
}

// Builds two bodies, a side view for going on all fours and a front view for standing upright.
// Each state hides one of them.
void AddDogBodies(Object& pup) {
    const Vec2 hip{0.45F, 0.88F};
    Object& side = pup.AddChild("Side");
    AddPart(side, "Tail", "tail", {-0.75F, 0}, {0.8F, 0.12F});
    AddPart(side, "LegA", "leg", {-0.35F, -0.35F}, hip);
    AddPart(side, "LegB", "leg", {0.6F, -0.35F}, hip);
    AddPart(side, "LegC", "leg", {-0.6F, -0.38F}, hip);
    AddPart(side, "LegD", "leg", {0.35F, -0.38F}, hip);
    AddPart(side, "Trunk", "dog_side", {0, -0.15F});
    Object& front = pup.AddChild("Front");
    // The mirroring is on the arm itself and not on a parent, so its turns are not mirrored:
    // raising both arms takes opposite angles, unlike the ears.
    AddPart(front, "LeftArm", "leg", {-0.45F, -0.55F}, hip).SetLocalScale({-1.1F, 1.25F, 1});
    AddPart(front, "RightArm", "leg", {0.45F, -0.55F}, hip).SetLocalScale({1.1F, 1.25F, 1});
    AddPart(front, "Chest", "dog_front", {0, -0.95F});
}

// What walking, finding and jumping have in common. The tail wags a whole number of times so that
// it ends where it began: 0.5 seconds gives 2.5, cut to 2, and one second gives 5.
AnimationClip OnAllFours(const char* name, float seconds, Wrap wrap) {
    return AnimationClip(name, seconds, wrap)
        .Scale("Front", Hidden())
        .Scale("Prize", Hidden())
        .Scale("Giggle", Hidden())
        .Turn("Tail", Rock(-20, 20, seconds, static_cast<int>(seconds * 5)));
}

AnimationClip Upright(const char* name, float seconds, float earsFrom, float earsTo) {
    return AnimationClip(name, seconds, Wrap::Loop)
        .Scale("Side", Hidden())
        .Move("Head", Swing({-0.75F, -0.3F, 0}, {-0.75F, -0.22F, 0}, seconds, 2))
        .Turn("LeftEar", Rock(earsFrom, earsTo, seconds, 2))
        .Turn("RightEar", Rock(earsFrom, earsTo, seconds, 2));
}

void AddDogStates(Animator& anim) {
    constexpr float kStride = 0.5F;
    // Legs A and D swing against B and C, which gives a trot on the diagonals.
    const Keys forth = Rock(-30, 30, kStride), back = Rock(30, -30, kStride);
    anim.AddState(OnAllFours("walk", kStride, Wrap::Loop)
                      .Turn("LegA", forth)
                      .Turn("LegB", back)
                      .Turn("LegC", back)
                      .Turn("LegD", forth)
                      .Move("Pup", Swing({}, {0, 0.07F, 0}, kStride, 2))
                      .Turn("Head", Rock(-12, -3, kStride))
                      .Turn("LeftEar", Rock(0, -16, kStride, 2))
                      .Turn("RightEar", Rock(-16, 0, kStride, 2)));
    // Stands still until 0.6 seconds, then squashes into a crouch that is deepest at 1 second,
    // just when StartDog begins the leap.
    anim.AddState(OnAllFours("found", 1, Wrap::Once)
                      .Move("Head", Hold({0, 0.2F, 0}))
                      .Turn("Head", Tilt(14))
                      .Turn("LeftEar", Rock(-115, -95, 1, 3))
                      .Turn("RightEar", Rock(-115, -95, 1, 3))
                      .Turn("LegB", Tilt(80))
                      .Scale("Pup", {{0.6F, Vec3(1)}, {1, {1.1F, 0.85F, 1}}}));
    // The turn from 40 to -70 degrees takes one second, the time of the leap and the dive
    // together.
    anim.AddState(OnAllFours("jump", 1, Wrap::Once)
                      .Turn("Pup", {{0, {0, 0, 40}}, {1, {0, 0, -70}}})
                      .Turn("LegA", Tilt(-65))
                      .Turn("LegB", Tilt(75))
                      .Turn("LegC", Tilt(-55))
                      .Turn("LegD", Tilt(65))
                      .Turn("LeftEar", Tilt(-70))
                      .Turn("RightEar", Tilt(-70)));
    // The one state that does not hide the prize.
    anim.AddState(Upright("hunt1", 0.7F, -10, -35)
                      .Scale("Giggle", Hidden())
                      .Turn("Bird", Rock(-8, 8, 0.7F))
                      .Scale("Wing", Hold({1, -0.5F, 1}))
                      .Scale("FarWing", Hidden())
                      .Turn("LeftArm", Rock(-95, -125, 0.7F, 2))
                      .Turn("RightArm", Rock(95, 125, 0.7F, 2)));
    // The arms beat in turn: when the left is at 40 degrees the right is at 70, and the other way
    // about.
    anim.AddState(Upright("laugh", 0.4F, 0, -40)
                      .Scale("Prize", Hidden())
                      .Scale("Smile", Hidden())
                      .Turn("Pup", Rock(-6, 6, 0.4F))
                      .Turn("LeftArm", Rock(-40, -70, 0.4F, 2))
                      .Turn("RightArm", Rock(70, 40, 0.4F, 2)));
}

// Paddles to and fro along the water, turning at each end, and bobs as it goes.
class Paddle : public Component {
public:
    Paddle(float from, float to, float speed) : from_(from), to_(to), speed_(speed) {}

    void OnUpdate() override {
        Vec3 at = object.LocalPosition();
        at.x += heading_ * speed_ * Time().Delta();
        // The heading is set by the side that was passed, not flipped, so a long frame cannot
        // leave the bird turning back and forth at the edge.
        if (at.x < from_ || at.x > to_) heading_ = at.x < from_ ? 1.F : -1.F;
        at.x = Clamp(at.x, from_, to_);
        bobbed_ += Time().Delta();
        // Counted from the height at the start, so the bobbing does not add up to a drift.
        at.y = y_ + 0.04F * std::sin(bobbed_ * 2.6F);
        const Vec3 scale = object.LocalScale();
        // The size is taken without its sign and the heading gives the sign back, so a bird of
        // scale 0.6 stays at 0.6 whichever way it faces.
        object.SetLocalPosition(at).SetLocalScale({heading_ * std::abs(scale.x), scale.y, scale.z});
    }

    void OnStart() override { y_ = object.LocalPosition().y; }

private:
    float from_, to_, speed_;
    float heading_ = -1, bobbed_ = 0, y_ = 0;
};

}  // namespace

void BuildSwimmers(Object& scene, int sortingOrder) {
    // A mother and her young far out on the water: small, pale with the distance and never in the air, so
    // that the pond is alive between two ducks and no one takes them for the one to catch.
    constexpr float kSpeed = 0.35F, kWay = 5.6F;
    constexpr struct {
        float x, scale;
    } kFamily[] = {{0.4F, 0.6F}, {1.45F, 0.32F}, {2.2F, 0.3F}, {2.95F, 0.28F}};
    // Each bird has a stretch of its own, 5.6 wide and centred on its starting place. With one
    // speed for all, they turn at the same moment and keep their distances; one crossing takes 16
    // seconds.
    for (const auto& swimmer : kFamily) {
        Object& bird = AddDuckParts(scene.AddChild("Swimmer", {swimmer.x, -0.25F, 0}), {});
        bird.Parent()
            ->SetLocalScale(swimmer.scale)
            .Add<Paddle>(swimmer.x - kWay / 2, swimmer.x + kWay / 2, kSpeed);
        bird.Find("Feet")->SetActive(false);
        bird.Find("FarWing")->SetActive(false);
        // Folded along the back, as a bird afloat holds it.
        bird.Find("Wing")->SetLocalEuler({0, 0, 40});
        // These birds have no Animator, so no clip shrinks this eye away.
        bird.Find("DizzyEye")->SetActive(false);
        PaintFeathers(bird, "");
        // Sets the young, at 0.32 and below, apart from the mother at 0.6. Their yellow must come
        // after PaintFeathers, which would paint over it, and before the tint of distance, which
        // is mixed into whatever colour is there.
        if (swimmer.scale < 0.5F) {
            for (const char* part : {"Body", "Wing", "FarWing", "DuckHead"})
                bird.Find(part)->Require<Renderer>().color = kYellowLight;
        }
        for (Renderer* part : bird.GetAllInChildren<Renderer>()) {
            part->sortingOrder = sortingOrder;
            part->color = Lerp(part->color, kBlueLight, 0.12F);
        }
    }
}

// Colours the four feathered parts only; feet, bill and eyes keep theirs. The far wing is made
// deeper so that it stands apart from the near one.
void PaintFeathers(Object& puppet, const std::string& postColor) {
    const Plumage& plumage = PlumageOf(postColor);
    const auto paint = [&](const char* part, Color color) {
        puppet.Find(part)->Require<Renderer>().color = color;
    };
    paint("Body", plumage.body);
    paint("Wing", plumage.wing);
    paint("FarWing", Deeper(plumage.wing, 0.2F));
    paint("DuckHead", plumage.head);
}

Duck& BuildDuck(Object& object) {
    constexpr float kOutOfSightY = -30;
    object.name = "Duck";
    // Waits far below the view until Duck::OnStart gives it a place.
    auto& duck = object.SetLocalPosition({0, kOutOfSightY, 0}).Add<Duck>();
    // The root flies and mirrors, while this child carries the size, the animation and the sound.
    // Being separate, it can fall and leave the label behind.
    duck.duck = object.AddChild("Picture").SetLocalScale(kDuckScale);
    AddDuckParts(*duck.duck, {});
    SetOrder(object, kDuckOrder);
    duck.anim = duck.duck->Add<Animator>();
    for (const Plumage& plumage : kPlumages) AddDuckStates(*duck.anim, plumage.postColor);
    // Must be on the picture, where Duck::Shot looks for the sound to stop.
    AddLoop(*duck.duck, "duckhunt/flight");

    // Above the head, clear of the bird that it was caught for.
    duck.scoreTxt = object.AddChild("Label", {0, 2.9F, 0}).AddChild("Score").Add<WorldText>("", 5.F);
    duck.scoreTxt->color = kYellow;
    duck.scoreTxt->style = {.outline = 0.11F, .outlineColor = kInk};
    duck.scoreTxt->sortingOrder = 510;
    AddReactions(duck);
    return duck;
}

Animator& BuildDog(Object& scene, Vec3 at, int sortingOrder) {
    Object& dog = scene.AddChild("Dog", at).SetActive(false);
    dog.Add<Dog>();
    Object& pup = dog.AddChild("Pup");
    // The bodies go in before the head, so the head is drawn over them.
    AddDogBodies(pup);
    AddDogHead(pup);
    SetOrder(dog, sortingOrder);
    // Sits on the outer object, because the controller takes the animator's object for the dog
    // when it moves or hides it.
    auto& anim = dog.Add<Animator>();
    AddDogStates(anim);
    return anim;
}

}  // namespace trellis::DuckHunt
