/*
 * Feeds short scores to ParseNotes and checks them at two depths. The Notes tests compare the
 * parsed notes, written out as key, start and length in seconds, or the line and message of an
 * error. The Baking tests go on through Mix and measure the finished signal: its length, its peak,
 * and its pitch by counting zero crossings.
 */
#include <gmock/gmock.h>

#include "bake/mix.h"

namespace trellis::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lists the first voice alone; a score without voices makes at() throw.
std::vector<std::string> NotesOf(const std::string& text) {
    const Score score = ParseNotes(text);
    std::vector<std::string> notes;
    for (const Note& note : score.voices.at(0).notes) {
        notes.push_back(fmt::format("{} at {:g} for {:g}", note.key, note.start, note.length));
    }
    return notes;
}

// The frequency of a stretch of a plain tone.
double Hertz(const Signal& signal, double from, double to) {
    int crossings = 0;
    for (size_t i = FramesIn(from); i < FramesIn(to); ++i) {
        crossings += signal.at(i)[0] < 0 && signal.at(i + 1)[0] >= 0;
    }
    return crossings / (to - from);
}

TEST(Notes, StepsShareTheirBarAndHoldAcrossIt) {
    // At tempo 120 a bar lasts 2 seconds. Four steps get 0.5 each, two steps get 1 each, and the
    // hold adds its whole step to d5: 0.5 + 1 = 1.5.
    EXPECT_THAT(NotesOf("tempo 120\nvoice a flute gate 1\na c4 . f#4+bb4 d5 | - e5  # a comment"),
                ElementsAre("60 at 0 for 0.5", "66 at 1 for 0.5", "70 at 1 for 0.5", "74 at 1.5 for 1.5",
                            "76 at 3 for 1"));
}

TEST(Notes, AShortPatternFollowsTheChords) {
    // The one-bar pattern is repeated for the second chord. `1` plays the bass, which for G/B is
    // the B, 47, and not the root, 43; `x` plays the whole chord.
    EXPECT_THAT(NotesOf("bar 2\nvoice a flute gate 1 octave 3\nchords Am | G/B\na 1 x"),
                ElementsAre("45 at 0 for 1", "45 at 1 for 1", "48 at 1 for 1", "52 at 1 for 1",
                            "47 at 2 for 1", "43 at 3 for 1", "47 at 3 for 1", "50 at 3 for 1"));
}

TEST(Notes, SectionsInheritReplaceAndTranspose) {
    // Section two inherits c4, 60, and is played 2 higher. In section three the first line for the
    // voice replaces the inherited one and the second continues it, and the +2 no longer applies.
    EXPECT_THAT(NotesOf("bar 1\nvoice a flute gate 1\nsection one\na c4\nsection two from one\n"
                        "section three from one\na d4\na e4\nplay two+2 three"),
                ElementsAre("62 at 0 for 1", "62 at 1 for 1", "64 at 2 for 1"));
}

TEST(Notes, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"a c4 h4", "'h4' is not a note"},
        {"a c4 d4 e4 f4 g4", "5 steps"},
        {"a - c4", "nothing to hold"},
        {"a x", "needs a 'chords' line"},
        {"chords Cfoo\na x", "'Cfoo' is not a chord"},
        {"a c4 | c4\nkick x | x | x", "do not fit"},
        {"kick x-y.", "drum steps"},
        {"b c4", "no command, voice or drum"},
        {"play chorus", "no section 'chorus'"},
        {"sine 440 for nan", "not a number"},
        {"sine 440 for", "needs a value"},
        {"voice b kazoo\nb c4", "no instrument 'kazoo'"},
        {"a c0\nvoice a standard", "outside its instrument's range"},
    };
    for (const auto& [text, message] : mistakes) {
        SCOPED_TRACE(text);
        try {
            Mix(ParseNotes("tempo 120\nvoice a flute\n" + text));
            ADD_FAILURE() << "was accepted";
        } catch (const NotesError& error) {
            EXPECT_EQ(error.line, 3);
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(Baking, NotesBendsAndSweepsHaveTheirPitch) {
    const Signal bend = Mix(ParseNotes("bar 4\nvoice a sine_wave reverb 0 gate 1\na a4 a4>a5"));
    EXPECT_NEAR(Hertz(bend, 0.5, 1.5), 440, 5);
    // The bend fills the second step, from 2 to 4 seconds. Pitch moves by ratio, so halfway it is
    // 440 * sqrt(2) = 622 and not the mean of 660.
    EXPECT_NEAR(Hertz(bend, 2.9, 3.1), 622, 20);
    // Halfway between 200 and 800 by ratio is sqrt(200 * 800) = 400.
    EXPECT_NEAR(Hertz(Mix(ParseNotes("sine 200>800 for 2")), 0.9, 1.1), 400, 10);
}

TEST(Baking, ALoopIsItsBarsLongAndItsTailComesRound) {
    // The tone ends at 1.2 in a loop of 1 second, so its last 0.2 seconds must sound at the start.
    const Signal loop = Mix(ParseNotes("loop\nbar 1\nsine 300 at 0.9 for 0.3 fade 0"));
    ASSERT_EQ(loop.size(), FramesIn(1));
    EXPECT_NEAR(Hertz(loop, 0, 0.15), 300, 10);
    // The last frame runs into the first when the loop repeats; a jump between them would be heard
    // as a click.
    EXPECT_NEAR(loop.back()[0], loop.front()[0], Peak(loop) * 0.05);
}

TEST(Baking, AnEffectIsTrimmedAndAsLoudAsAskedUnlessItWouldClip) {
    // The silent first second must be trimmed away, and the level of -40 must not matter, since
    // the whole is brought to the loudness asked for.
    const Signal tone = Mix(ParseNotes("loudness -20\nsine 500 at 1 for 0.5 fade 0 level -40"));
    EXPECT_NEAR(tone.size(), FramesIn(0.5), FramesIn(0.05));
    // A sine's peak is 3 dB above its mean level, so -20 gives -17.
    EXPECT_NEAR(Peak(tone), GainOf(-17), 0.01);
    EXPECT_THAT(Peak(Mix(ParseNotes("loudness -6\nnoise 900 for 0.01"))),
                testing::AllOf(testing::Gt(0.8F), testing::Lt(0.9F)));
}

}  // namespace
}  // namespace trellis::bake
