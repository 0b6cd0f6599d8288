#include <fstream>

#include "playtest/play.h"
#include "support/samples.h"

namespace trellis {
namespace {

// Someone who goes through motions without playing, or a clip of real motion that plays nothing: scripted
// players that the game's bot file offers, and the sample clips, some at a child's size (smaller, feet where
// an adult's are) and a far player's (smaller, nearer the middle of the picture).
struct NotPlaying {
    std::string game;
    int level;
    std::string body;  // An offered player, or a clip of the samples' "motion" folder.
    float size = 1;
    float feetY = -460;  // What stays put as the size changes.
    int mostStars;
    std::vector<std::uint32_t> seeds;  // Those on which such players once earned more.
};

void PrintTo(const NotPlaying& player, std::ostream* out) {
    *out << player.game << " level " << player.level << ", " << player.body << " at size " << player.size;
}

constexpr float kChild = 0.62F;
constexpr float kFar = 0.5F;
constexpr float kFarFeet = 150;

const NotPlaying kPlayers[] = {
    // Bubbles: steps or sweeps through the picture with hands that hang or wave.
    {"bubbles", 0, "stepper", 1, -460, 0, {117, 118, 219}},
    {"bubbles", 0, "eight", 1, -460, 1, {1, 2, 3}},
    {"bubbles", 0, "pacer", 1, -460, 1, {1, 2, 3}},
    {"bubbles", 0, "kicker", 1, -460, 1, {1, 2, 3}},
    {"bubbles", 0, "spreader", 1, -460, 1, {4, 7, 12}},
    {"bubbles", 0, "marcher", 1, -460, 2, {1, 2, 3}},
    {"bubbles", 0, "walk.csv", 1, -460, 0, {1}},
    {"bubbles", 0, "side_step.csv", 1, -460, 0, {1}},
    // The gallery: hands that flap, circle, sweep or comb, and never aim.
    {"shooting", 1, "elbow_flaps.csv", 1, -460, 1, {2, 4, 5}},
    {"shooting", 1, "elbow_flaps.csv", kChild, -460, 1, {3, 7}},
    {"shooting", 1, "elbow_flaps.csv", kFar, kFarFeet, 1, {1, 2, 4}},
    {"shooting", 3, "elbow_flaps.csv", 1, -460, 1, {1, 5, 10}},
    {"shooting", 3, "elbow_flaps.csv", kChild, -460, 1, {5, 9}},
    {"shooting", 3, "elbow_flaps.csv", kFar, kFarFeet, 1, {1, 2}},
    {"shooting", 1, "run_in_place.csv", 1, -460, 1, {1, 2}},
    {"shooting", 3, "run_in_place.csv", 1, -460, 1, {1, 2}},
    {"shooting", 1, "knee_lifts.csv", 1, -460, 2, {1, 2}},
    {"shooting", 3, "knee_lifts.csv", 1, -460, 2, {1, 2}},
    {"shooting", 1, "circler", 1, -460, 1, {1, 2}},
    {"shooting", 3, "circler", 1, -460, 1, {1, 2}},
    {"shooting", 1, "sweeper", 1, -460, 1, {1, 2, 3}},
    {"shooting", 3, "comber", 1, -460, 1, {1, 2}},
    // Table tennis: a bat that swings or wipes without watching the ball, or that serves and rests.
    {"pingpong", 0, "swing.csv", 1, -460, 1, {1, 2, 3}},
    {"pingpong", 0, "swing.csv", kFar, kFarFeet, 1, {1, 2}},
    {"pingpong", 0, "wiper", 1, -460, 1, {1, 2, 3}},
    {"pingpong", 0, "stepper", 1, -460, 1, {1, 2}},
    {"pingpong", 0, "server", 1, -460, 1, {1, 2}},
    {"pingpong", 0, "idle", 1, -460, 0, {1}},
};

bool IsClip(const NotPlaying& player) {
    return player.body.ends_with(".csv");
}

// A copy of the clip with every landmark drawn towards (0, feetY) by the size.
std::filesystem::path SizedClip(const NotPlaying& player) {
    const std::filesystem::path source = SamplePath("motion/" + player.body);
    if (player.size == 1) return source;
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() /
        fmt::format("{}-{}-{}-{}", ::getpid(), player.size, player.feetY, player.body);
    std::ifstream in(source);
    std::ofstream out(copy);
    std::string line;
    std::getline(in, line);
    out << line << '\n';
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string field;
        for (int column = 0; std::getline(fields, field, ','); ++column) {
            float value = std::stof(field);
            // Time, then x and y by turns.
            if (column > 0)
                value = column % 2 == 1 ? value * player.size
                                        : player.feetY + (value - player.feetY) * player.size;
            out << (column > 0 ? "," : "") << value;
        }
        out << '\n';
    }
    return copy;
}

class PlayThatIsNotPlay : public testing::TestWithParam<NotPlaying> {};

TEST_P(PlayThatIsNotPlay, EarnsNoMoreThanItsStars) {
    const NotPlaying& player = GetParam();
    if (IsClip(player)) SKIP_WITHOUT_SAMPLES();
    const std::string body = IsClip(player) ? SizedClip(player).string() : player.body;
    for (const std::uint32_t seed : player.seeds) {
        const playtest::PlayReport report =
            playtest::Play({.id = player.game, .level = player.level, .seed = seed, .body = body});
        ASSERT_TRUE(report.stars.has_value()) << "seed " << seed;
        EXPECT_LE(*report.stars, player.mostStars) << "seed " << seed << ": score " << report.score;
    }
    if (IsClip(player) && player.size != 1) std::filesystem::remove(body);
}

std::string NameOf(const testing::TestParamInfo<NotPlaying>& info) {
    const NotPlaying& player = info.param;
    std::string body = player.body.substr(0, player.body.find('.'));
    if (player.size == kChild) body += "_child";
    if (player.size == kFar) body += "_far";
    return fmt::format("{}_{}_{}", player.game, player.level, body);
}

INSTANTIATE_TEST_SUITE_P(Players, PlayThatIsNotPlay, testing::ValuesIn(kPlayers), NameOf);

}  // namespace
}  // namespace trellis
