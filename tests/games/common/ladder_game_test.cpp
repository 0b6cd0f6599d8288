#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "frame/hud/hud_canvas.h"
#include "frame/level_ladder.h"
#include "games/common/every_game.h"
#include "support/game_play.h"

namespace trellis {
namespace {

TEST_SUITE_OVER_GAMES(EveryLadderGame, Levels::First);

// Where the colliders of the scene stand, if shown, but for those that the body moves.
std::map<const Object*, std::optional<Vec3>> PiecesOf(const Object& scene) {
    static const std::set<std::string> kBodyTags{"Hand", "Foot", "HeadTop", "Face"};
    std::map<const Object*, std::optional<Vec3>> pieces;
    scene.ForEachInTree([&](const Object& object) {
        if ((object.Get<Collider>() || object.Get<Collider2D>()) && !kBodyTags.contains(object.tag))
            pieces[&object] = object.IsActiveInHierarchy() ? std::optional(object.Position()) : std::nullopt;
    });
    return pieces;
}

std::vector<std::string> MovedSince(const Object& scene,
                                    const std::map<const Object*, std::optional<Vec3>>& before) {
    std::vector<std::string> moved;
    for (const auto& [object, at] : PiecesOf(scene)) {
        const auto found = before.find(object);
        const bool same = found != before.end() && found->second.has_value() == at.has_value() &&
                          (!at || glm::distance(*found->second, *at) < 0.01F);
        if (!same) moved.push_back(object->name);
    }
    return moved;
}

// A ladder game climbs within one play, so its time-out only pauses the play until "re".
TEST_P(EveryLadderGame, WaitsBehindATimeOutAndGoesOnAfterRe) {
    GamePlay play(GetParam().id);
    const auto ladder = [&] { return dynamic_cast<LevelLadder*>(&play.Controller()); };
    if (!ladder() || !GetParam().graded) GTEST_SKIP() << "The game has no ladder, or no end screen";
    play.UseBot(MakeBotFor(GetParam().id));
    play.Pass(20);
    ladder()->EndTime();
    ASSERT_TRUE(play.EndStars().has_value());
    const auto standing = [&] {
        return std::tuple(play.Hud().Score(), ladder()->_score, ladder()->_currentLvl);
    };
    const auto atTheTimeOut = standing();

    // The right hand stays down, where it points at no button.
    play.UseBot(nullptr);
    play.Body() = {.x = 200, .stepsPerSecond = 3, .jump = true, .leftArm = {.circlesPerSecond = 2}};
    EXPECT_FALSE(play.PassUntil([&] { return standing() != atTheTimeOut; }, 2));
    // The pieces are watched once a following camera has caught up, and for as long as a gem comes and goes.
    const Object& scene = play.Controller().object.SceneRoot();
    const auto pieces = PiecesOf(scene);
    std::vector<std::string> moved;
    const auto changed = [&] {
        moved = MovedSince(scene, pieces);
        return standing() != atTheTimeOut || !moved.empty();
    };
    EXPECT_FALSE(play.PassUntil(changed, 11));
    EXPECT_THAT(moved, testing::IsEmpty());

    play.Body() = {};
    play.Tap("re");
    play.UseBot(MakeBotFor(GetParam().id));
    EXPECT_TRUE(play.PassUntil([&] { return play.Hud().Score() > std::get<0>(atTheTimeOut); }, 40))
        << "the total is kept and grows";
    EXPECT_TRUE(ladder()->IsPlaying());
    EXPECT_FALSE(play.EndStars().has_value());
}

}  // namespace
}  // namespace trellis
