#pragma once

#include "engine/animation/clip.h"

/// The figure's moves, played on the spot. Each comment starts with the clip's name, which is its state's
/// unless you give another, and its length. Bats are held in the right hand.
namespace trellis::art::moves {

/// The signal at the moment that a bat, head or foot meets the ball.
inline constexpr const char* kContact = "contact";

// Loops.
const AnimationClip& Idle();       ///< "idle", 4.8 s: breathes and shifts its weight.
const AnimationClip& Ready();      ///< "ready", 1.2 s: crouched and bouncing, bat out to its side.
const AnimationClip& Guard();      ///< "guard", 1.1 s: a goalkeeper's stance.
const AnimationClip& Walk();       ///< "walk", 0.9 s: covers about 0.9 m a second at the natural height.
const AnimationClip& Run();        ///< "run", 0.6 s: about 3 m a second.
const AnimationClip& StepLeft();   ///< "stepLeft", 0.44 s: a sideways skip, to its own left.
const AnimationClip& StepRight();  ///< "stepRight", 0.44 s.
const AnimationClip& Cheer();      ///< "cheer", 1.4 s.
const AnimationClip& Sad();        ///< "sad", 2.4 s.
const AnimationClip& Wave();       ///< "wave", 0.7 s.
const AnimationClip& Clap();       ///< "clap", 0.4 s.
const AnimationClip& Dance();      ///< "dance", 1 s: two beats.
/// "sit", 3 s. The seat is `kSeatHeight` above the figure's origin at the natural height.
const AnimationClip& Sit();
/// "ride", 1 s: on a saddle at the same height, leaning to a handlebar. Add goals for hands and feet.
const AnimationClip& Ride();
inline constexpr float kSeatHeight = 0.3F;

// Played once.
/// "jump", 1 s: the limbs of a jump that is in the air from 0.1 s to 0.85 s. The game lifts the figure.
const AnimationClip& Jump();
const AnimationClip& Hop();       ///< "hop", 0.6 s: a small skip that leaves the ground by itself.
const AnimationClip& Header();    ///< "header", 1 s: like the jump, with contact at 0.45 s.
const AnimationClip& Forehand();  ///< "forehand", 0.9 s, from and to the ready stance; contact at 0.2 s.
const AnimationClip& Backhand();  ///< "backhand", timed as the forehand.
const AnimationClip& Serve();     ///< "serve", 1.2 s; contact at 0.6 s.
const AnimationClip& Kick();      ///< "kick", 1.1 s, with the right foot; contact at 0.4 s.
const AnimationClip& Slide();     ///< "slide", 1 s: feet first, under half its height from 0.2 s to 0.75 s.
const AnimationClip& Stumble();   ///< "stumble", 0.9 s: trips and recovers.
const AnimationClip& Fall();      ///< "fall", 1.3 s: knocked backwards; ends sitting on the ground.
const AnimationClip& GetUp();     ///< "getUp", 1 s: from the end of the fall.

}  // namespace trellis::art::moves
