#include <set>

#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "games/common/every_game.h"
#include "support/game_play.h"

namespace trellis {
namespace {

// The shown texts, on the interface and in the scene, that hold a Latin digit.
void CollectLatinNumbers(const World& world, std::set<std::string>& found) {
    const auto check = [&](const auto& texts) {
        for (const auto* text : texts) {
            if (text->IsEnabled() && text->text.find_first_of("0123456789") != std::string::npos)
                found.insert(text->object.name + ": " + text->text);
        }
    };
    check(world.FindAllOfType<Text>());
    check(world.FindAllOfType<WorldText>());
}

TEST_SUITE_OVER_GAMES(PersianNumbers, Levels::First);

// From the count-down to the end screen, with the bot playing.
TEST_P(PersianNumbers, AreAllWrittenInPersianDigits) {
    GamePlay play(GetParam().id, 0, {.persian = true});
    play.UseBot(MakeBotFor(GetParam().id));
    std::set<std::string> latin;
    int frame = 0;
    play.PassUntil(
        [&] {
            if (++frame % 8 == 0) CollectLatinNumbers(play.GetWorld(), latin);
            return play.EndStars().has_value();
        },
        150);
    play.Pass(1.5F);
    CollectLatinNumbers(play.GetWorld(), latin);
    EXPECT_THAT(latin, testing::IsEmpty());
}

}  // namespace
}  // namespace trellis
