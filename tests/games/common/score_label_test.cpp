#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "frame/hud/hud_canvas.h"
#include "frame/level_ladder.h"
#include "games/action/bubbles/ptb_game_controller.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"
#include "games/action/forest_defence/game_controller_forest_defence.h"
#include "games/action/pose_match/game_controller_pose_game.h"
#include "games/action/pose_match/pos_img.h"
#include "support/game_play.h"

namespace trellis {
namespace {

// A game's own score as it writes it, after one scoring action, in both languages.
struct ScoreLabel {
    friend void PrintTo(const ScoreLabel& label, std::ostream* out) { *out << label.id; }

    std::string id;
    std::function<void(GamePlay&)> score;
    std::function<std::string(GamePlay&)> shown;
    std::string english;
    std::string persian;
    // Rather than a second later, with the marker of the change: the counter of apples counts up at once.
    bool atOnce = false;
};

std::string HudScoreText(GamePlay& play) {
    return play.Hud()._scoreText->text;
}

// A ladder's right hit: the level's score, in the HUD's score label.
ScoreLabel Ladder(std::string id) {
    return {std::move(id), [](GamePlay& play) { dynamic_cast<LevelLadder&>(play.Controller()).RightHit(); },
            HudScoreText, "5", "۵"};
}

const ScoreLabel kLabels[] = {
    Ladder("ballroad"),
    Ladder("ballpack"),
    Ladder("headcatch"),
    Ladder("fitshape"),
    Ladder("drums"),
    Ladder("fruitcut"),
    Ladder("circulardodge"),
    Ladder("forest"),
    Ladder("bodyrace"),
    Ladder("rocket"),
    Ladder("dualcars"),
    // The apples' counter, beside the ladder's label, against the score that clears the play.
    {"forest",
     [](GamePlay& play) { play.Find<ForestDefenseGame::GameController_ForestDefence>().ChangeScore(40); },
     [](GamePlay& play) {
         return play.Find<ForestDefenseGame::GameController_ForestDefence>().scoreText->Require<Text>().text;
     },
     "40/1000", "۴۰/۱۰۰۰", true},
    // The board beside the ducks: the total of the ducks shot.
    {"duckhunt",
     [](GamePlay& play) {
         auto& game = play.Find<DuckHunt::GameController_DuckHunt>();
         ASSERT_TRUE(play.PassUntil([&] { return static_cast<bool>(game.currentDuck); }, 10));
         game.GotDuck(0, 500);
         game.GotDuck(0, 400);
     },
     [](GamePlay& play) { return play.Find<DuckHunt::GameController_DuckHunt>().scoreTxt->text; }, "900",
     "۹۰۰", true},
    {"bubbles", [](GamePlay& play) { play.Find<PopTheBubble::PTBGameController>().ChangeScore(1); },
     HudScoreText, "Score: 1", "امتیاز: ۱"},
    // A jump card, with the jump made.
    {"pose",
     [](GamePlay& play) {
         auto& game = play.Find<PoseGame::GameController_PoseGame>();
         game.Jumped();
         game.CheckPos(**std::ranges::find_if(game.Wave, [](const auto& card) { return card->needJump; }),
                       false);
     },
     HudScoreText, "2", "۲"},
};

class ScoreLabels : public testing::TestWithParam<ScoreLabel> {};
INSTANTIATE_TEST_SUITE_P(, ScoreLabels, testing::ValuesIn(kLabels),
                         [](const auto& test) { return test.param.id + "_" + std::to_string(test.index); });

TEST_P(ScoreLabels, ShowTheGamesOwnScoreInItsOwnWords) {
    const ScoreLabel& label = GetParam();
    for (const bool persian : {false, true}) {
        SCOPED_TRACE(persian ? "Persian" : "English");
        GamePlay play(label.id, 0, {.persian = persian});
        const std::string expected = persian ? label.persian : label.english;
        label.score(play);
        if (!label.atOnce) {
            play.Pass(0.9F);
            EXPECT_NE(label.shown(play), expected) << "before the second is up";
        }
        play.Pass(2);
        EXPECT_EQ(label.shown(play), expected);
    }
}

}  // namespace
}  // namespace trellis
