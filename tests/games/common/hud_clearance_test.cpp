#include <map>

#include "engine/physics/body_base.h"
#include "engine/physics/collider_base.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_readouts.h"
#include "games/common/every_game.h"
#include "support/drawn_area.h"
#include "support/game_play.h"
#include "tracking/motion_module_v2.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

TEST_SUITE_OVER_GAMES(ClearOfTheHud, Levels::First);

constexpr float kMostSecondsWatched = 50;
// A glance every so many frames: an object that slips under the HUD stays there longer than that.
constexpr int kFramesPerGlance = 4;

// What the play's rules move or watch: what a body carries and what a trigger waits for. The walls, floors
// and scenery that only stop things stand still where the scene put them, and may run behind the HUD.
bool IsPieceOfPlay(const ColliderBase& collider) {
    if (!collider.IsEnabled() || !collider.object.IsActiveInHierarchy()) return false;
    return collider.isTrigger || collider.object.GetInParents<BodyBase>() != nullptr;
}

// Closer to the lens than this, a thing is passing the camera by, as the road's side does in a race, and
// covers whatever lies over that part of the picture for a moment.
constexpr float kPassingTheLens = 2.5F;
// A piece that spans more of the screen's width than this is ground, such as a stretch of road, rather than a
// thing to see.
constexpr float kMostOfTheWidth = 0.5F;
constexpr float kTouch = 2;

// Games whose play still runs under the HUD or the inset somewhere, with what does. Take a game out once it
// keeps clear.
const std::map<std::string, std::string> kNotYetClear{
    {"ballroad", "the rider passes under the inset"},
    {"bicycle", "the bike starts under the inset"},
    {"bodyrace", "the runners pass under the inset"},
    {"driving", "the cars and crates pass under the inset"},
    {"football", "a shot passes under the inset"},
    {"fruitcut", "a hand that hangs at rest rests its glove by the inset"},
    {"runner", "the runner and the coins pass under the inset"},
};

// The corners of what the object and all below it draw, in canvas units, of what lies farther than
// kPassingTheLens before the camera.
std::vector<Vec2> ShownPoints(const Camera& camera, const Object& object) {
    std::vector<Vec2> points;
    const auto include = [&](Vec3 point) {
        if (camera.WorldToViewport(point).z > kPassingTheLens) points.push_back(camera.WorldToCanvas(point));
    };
    const auto shown = [](const Renderer& part, Color color) {
        return part.IsEnabled() && part.object.IsActiveInHierarchy() && color.a >= 0.02F;
    };
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
        if (!shown(*part, part->color)) continue;
        for (const MeshRenderer::Part& piece : part->Parts()) {
            if (!piece.mesh) continue;
            for (const Vertex& vertex : piece.mesh->vertices)
                include(part->object.TransformPoint(vertex.position));
        }
    }
    // A sprite's box, and points along its edges, so that a box smaller than the sprite that it covers has
    // one of them inside.
    for (const SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) {
        if (!shown(*sprite, sprite->color)) continue;
        const Bounds bounds = sprite->WorldBounds();
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vec3 share(static_cast<float>(i) / kSteps, static_cast<float>(j) / kSteps, 0.5F);
                include(bounds.min + bounds.Size() * share);
            }
        }
    }
    return points;
}

Rect RoundPoints(const std::vector<Vec2>& points) {
    Rect rect{Vec2(1e9F), Vec2(-1e9F)};
    for (Vec2 point : points) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    return rect;
}

struct Box {
    std::string name;
    Rect rect;
};

// The HUD's lasting pieces as they are laid out now, and the camera inset while it shows.
std::vector<Box> ReservedBoxes(GamePlay& play) {
    HudCanvas& hud = play.Hud();
    std::vector<Box> boxes;
    const auto add = [&](const Handle<Object>& box) {
        if (box && box->IsActiveInHierarchy()) boxes.push_back({box->name, UiRect(*box)});
    };
    if (hud.backBtn->IsActiveInHierarchy()) add(Handle<Object>(*hud.backBtn->Find("quit")));
    if (Object* score = hud.starScoreUI->Find("Score"); score && score->IsActiveInHierarchy()) {
        add(hud.starScoreUI);
    }
    const auto& readouts = hud.object.Require<HudReadouts>();
    for (const Handle<Object>& box : readouts.column) add(box);
    for (const Handle<Object>& box : readouts.counters) add(box);
    add(Handle<Object>(*readouts.versus->object.Parent()));
    if (MotionModuleV2::Instance->CurrentPictureMode() == PictureMode::Corner) {
        boxes.push_back({"camera inset", CornerPictureArea(CanvasSize(play.GetWorld()))});
    }
    return boxes;
}

// Over a play of the game with its bot, nothing that the play moves or waits for is drawn under the HUD or
// the camera inset, from 4:3 to 21:9: there the player could not see it.
TEST_P(ClearOfTheHud, NothingOfPlayIsDrawnUnderTheHudOrTheInset) {
    const std::string id = GetParam().id;
    if (kNotYetClear.contains(id)) GTEST_SKIP() << "Not yet clear: " << kNotYetClear.at(id);
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        playtest::SessionOptions options;
        options.screen = {.width = width, .height = height};
        GamePlay play(id, 0, options);
        play.UseBot(MakeBotFor(id));
        const Camera& camera = *Camera::Main(play.GetWorld());
        Object& scene = play.Controller().object.SceneRoot();
        // Each piece and box once, with the first moment it was seen under it.
        std::map<std::string, std::string> crossings;
        int frame = 0;
        const auto glance = [&] {
            if (++frame % kFramesPerGlance != 0 || play.EndStars()) return;
            const std::vector<Box> boxes = ReservedBoxes(play);
            const Vec2 canvas = CanvasSize(play.GetWorld());
            const Rect screen{-canvas / 2.F, canvas / 2.F};
            for (const ColliderBase* collider : scene.GetAllInChildren<ColliderBase>()) {
                if (!IsPieceOfPlay(*collider)) continue;
                const std::vector<Vec2> points = ShownPoints(camera, collider->object);
                const Rect shown = RoundPoints(points);
                if (points.empty() || shown.Size().x > kMostOfTheWidth * screen.Size().x) continue;
                // What crosses the screen's edge is on its way in or out, as a bubble that rises out of the
                // top; once wholly in the picture, it must keep clear.
                if (!screen.Contains(shown.min) || !screen.Contains(shown.max)) continue;
                for (const Box& box : boxes) {
                    // A point on the box's edge only touches it.
                    const Rect inside = box.rect.Grown(Vec2(-kTouch));
                    if (std::ranges::none_of(points, [&](Vec2 point) { return inside.Contains(point); })) {
                        continue;
                    }
                    crossings.try_emplace(
                        collider->object.name + " under " + box.name,
                        fmt::format(
                            "{:.1f} s, drawn over ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), the box ({:.0f}, "
                            "{:.0f}) to ({:.0f}, {:.0f})",
                            play.GetWorld().Time().RealNow(), shown.min.x, shown.min.y, shown.max.x,
                            shown.max.y, box.rect.min.x, box.rect.min.y, box.rect.max.x, box.rect.max.y));
                }
            }
        };
        play.PassUntil(
            [&] {
                glance();
                return play.EndStars().has_value() || !GameController::instace->_gameStarted;
            },
            kMostSecondsWatched);
        for (const auto& [what, when] : crossings) ADD_FAILURE() << what << " at " << when;
    }
}

}  // namespace
}  // namespace trellis
