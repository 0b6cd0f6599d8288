#pragma once

#include <cmath>

// The sounds that the games share, composed in data/sounds (see docs/sound.md). They are balanced against
// each other at volume 1: `PlaySound(*this, art::sound::kCoin)`.
namespace trellis::art::sound {

using Name = const char*;

constexpr Name kTap = "ui/tap";
constexpr Name kHoverFill = "ui/hover_fill";  // rises for one second
constexpr Name kConfirm = "ui/confirm";
constexpr Name kBack = "ui/back";
constexpr Name kLocked = "ui/locked";
constexpr Name kPopup = "ui/popup";
constexpr Name kWhoosh = "ui/whoosh";
constexpr Name kNotice = "ui/notice";
constexpr Name kCountUp = "ui/count_up";  // a tick for a number that counts up

constexpr Name kTick = "cue/tick";  // count-down
constexpr Name kGo = "cue/go";
constexpr Name kStar1 = "cue/star1";
constexpr Name kStar2 = "cue/star2";
constexpr Name kStar3 = "cue/star3";
constexpr Name kPoint = "cue/point";
constexpr Name kPerfect = "cue/perfect";
constexpr Name kWrong = "cue/wrong";
constexpr Name kWarning = "cue/warning";  // time is running out, danger ahead
constexpr Name kLevelUp = "cue/level_up";
constexpr Name kWin = "cue/win";
constexpr Name kDraw = "cue/draw";
constexpr Name kLose = "cue/lose";
constexpr Name kWhistle = "cue/whistle";

constexpr Name kCheer = "crowd/cheer";
constexpr Name kApplause = "crowd/applause";
constexpr Name kCrowdGroan = "crowd/groan";
constexpr Name kCrowdMurmur = "crowd/murmur";  // a loop

constexpr Name kRacketHit = "ball/racket_hit";
constexpr Name kBounce = "ball/bounce";
constexpr Name kTableTick = "ball/table_tick";  // a table-tennis ball on the table
constexpr Name kPaddleHit = "ball/paddle_hit";
constexpr Name kKick = "ball/kick";
constexpr Name kNet = "ball/net";
constexpr Name kCatch = "ball/catch";
constexpr Name kGoalPost = "ball/post";  // a ball against metal

constexpr Name kSwing = "move/swing";
constexpr Name kSwingHeavy = "move/swing_heavy";
constexpr Name kJump = "move/jump";
constexpr Name kBoing = "move/boing";
constexpr Name kLand = "move/land";
constexpr Name kStep = "move/step";
constexpr Name kSlide = "move/slide";
constexpr Name kFall = "move/fall";
constexpr Name kWingFlap = "move/flap";

constexpr Name kCoin = "item/coin";
constexpr Name kGem = "item/gem";
constexpr Name kPowerUp = "item/power_up";
constexpr Name kPowerDown = "item/power_down";
constexpr Name kSparkle = "item/sparkle";
constexpr Name kFreeze = "item/freeze";

constexpr Name kPop = "hit/pop";
constexpr Name kBalloonBurst = "hit/balloon";
constexpr Name kSplash = "hit/splash";
constexpr Name kSplat = "hit/splat";
constexpr Name kSlice = "hit/slice";
constexpr Name kShot = "hit/shot";  // a toy gun
constexpr Name kLaser = "hit/laser";
constexpr Name kReload = "hit/reload";
constexpr Name kExplosion = "hit/explosion";
constexpr Name kCrash = "hit/crash";
constexpr Name kThud = "hit/thud";
constexpr Name kBonk = "hit/bonk";
constexpr Name kHurt = "hit/hurt";
constexpr Name kGlassBreak = "hit/glass";
constexpr Name kWoodBreak = "hit/wood";
constexpr Name kDing = "hit/ding";  // a tin target

constexpr Name kQuack = "animal/quack";
constexpr Name kTweet = "animal/tweet";
constexpr Name kGrowl = "animal/growl";

constexpr Name kBoost = "ride/boost";
constexpr Name kSkid = "ride/skid";
constexpr Name kHorn = "ride/horn";
constexpr Name kBicycleBell = "ride/bell";
constexpr Name kEngine = "ride/engine";        // a loop; raise its pitch with the speed
constexpr Name kPropeller = "ride/propeller";  // a loop
constexpr Name kRocket = "ride/rocket";        // a loop
constexpr Name kWind = "ride/wind";            // a loop
constexpr Name kFreewheel = "ride/freewheel";  // a loop

constexpr Name kDrumKick = "drum/kick";
constexpr Name kDrumSnare = "drum/snare";
constexpr Name kDrumHat = "drum/hat";
constexpr Name kDrumOpenHat = "drum/open_hat";
constexpr Name kDrumHighTom = "drum/high_tom";
constexpr Name kDrumMidTom = "drum/mid_tom";
constexpr Name kDrumLowTom = "drum/low_tom";
constexpr Name kDrumCrash = "drum/crash";
constexpr Name kDrumRide = "drum/ride";
constexpr Name kDrumCowbell = "drum/cowbell";
constexpr Name kDrumClap = "drum/clap";
constexpr Name kDrumTambourine = "drum/tambourine";

// Each is the C above middle C: play other notes with `PitchOf`.
constexpr Name kNoteMarimba = "note/marimba";
constexpr Name kNotePiano = "note/piano";
constexpr Name kNoteHarp = "note/harp";
constexpr Name kNoteBell = "note/bell";
constexpr Name kNoteSteelDrum = "note/steel_drum";
constexpr Name kNoteGuitar = "note/guitar";
constexpr Name kNoteTrumpet = "note/trumpet";
constexpr Name kNoteFlute = "note/flute";

// The pitch that shifts a sound by so many semitones.
inline float PitchOf(float semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace trellis::art::sound

// Seamless loops of 30 seconds or more.
namespace trellis::art::music {

using sound::Name;

constexpr Name kMenu = "music/menu";              // sunny ukulele and whistling
constexpr Name kSport = "music/sport";            // funky brass
constexpr Name kStadium = "music/stadium";        // a stamping anthem
constexpr Name kRace = "music/race";              // driving rock
constexpr Name kAdventure = "music/adventure";    // a soaring gallop
constexpr Name kDance = "music/dance";            // disco, 120 beats a minute
constexpr Name kCalm = "music/calm";              // slow piano and flute; fits the notes C D E G A
constexpr Name kFairground = "music/fairground";  // an organ polka
constexpr Name kSpace = "music/space";            // pulsing synthesisers
constexpr Name kForest = "music/forest";          // a sly march of woodwinds
constexpr Name kIsland = "music/island";          // steel-drum calypso

}  // namespace trellis::art::music
