#pragma once

#include <gmock/gmock.h>

#include "playtest/session.h"
#include "support/samples.h"

namespace trellis {

// The real application, taken through its menu to the frame in which a game starts. An error that is
// logged while it lives fails the test.
//
//     GamePlay play("tennis", 2);
//     play.Body().rightArm.hand = Vec2(400, 300);  // Or UseBot(MakeBotFor("tennis")), or UseMotion("swing").
//     play.Pass(1);
//     EXPECT_TRUE(play.Find<Tennis::TennisBall>().served);
class GamePlay : public playtest::Session {
public:
    explicit GamePlay(const std::string& gameId, int level = 0, const playtest::SessionOptions& options = {})
        : Session(options) {
        StartGame(gameId, level);
    }
    ~GamePlay() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    // Loops a real motion clip, such as "jump", and returns its seconds. Needs SKIP_WITHOUT_SAMPLES().
    float UseMotion(const std::string& clip) { return UseClip(SamplePath("motion/" + clip + ".csv")); }
};

}  // namespace trellis
