#pragma once

#include <memory>
#include <optional>

#include "art/figure/anatomy.h"
#include "art/figure/look.h"
#include "art/figure/mimic.h"
#include "art/figure/moves.h"
#include "engine/animation/animator.h"

namespace trellis {
class MeshRenderer;
}

namespace trellis::art {

struct FigureMeshes;

struct FigureOptions {
    Look look = ReadyLook(0);
    float height = anatomy::kHeight;
    Vec3 at{0};     ///< Of the ground between its feet.
    float yaw = 0;  ///< Degrees. At 0 it faces +z, its back to the usual camera; 180 faces that camera.
    AnimationClip rest = moves::Idle();  ///< What it does when it does nothing else.
};

/// The toy person. Its object is free to be moved, turned and scaled; below it everything is in metres at
/// the natural height, props included.
///
///     Figure& player = BuildFigure(court, {.look = ReadyLook(1), .height = 9, .rest = moves::Ready()});
///     player.While("run", moves::Run()).While("hit", moves::Forehand());
///     player.animator->SetBool("hit", true);
class Figure : public Component {
public:
    struct Side {
        Handle<Object> upperArm, forearm, hand, thigh, shin, foot;
        /// Holds a prop that runs up y from its butt at the origin and strikes along z. 0.8 is a racket's
        /// size.
        Handle<Object> grip;
    };

    explicit Figure(const FigureOptions& options);

    /// Plays the move, as a state named like the flag, while that animator flag is set and the figure is at
    /// rest or in an earlier such move.
    Figure& While(const std::string& flag, const AnimationClip& move);
    /// Adds a state, by default named like the move, that returns to rest once it has played through.
    Figure& AddOnce(const AnimationClip& move, const std::string& state = {});
    /// Blends into the move and stays in it, unless it was added to play once.
    void Play(const AnimationClip& move, float fade = 0.2F);
    void PlayOnce(const AnimationClip& move, float fade = 0.1F);
    void Rest(float fade = 0.25F);

    /// Copies the player, over whatever is playing, until told to stop. Call it with every new pose; one
    /// that is not finite is ignored.
    void Mimic(const BodyPose& body, const MimicOptions& options = {});
    void StopMimicking() { mimicking_ = false; }

    /// Pins a hand or foot of `left` or `right` to an object; the goal lasts as long as the figure.
    IkGoal& Pin(const Handle<Object>& handOrFoot, Object& target);
    void SetLook(const Look& look);

    Handle<Animator> animator;
    Handle<Object> hips, chest, head;
    Side left, right;
    Mood mood = Mood::Happy;  ///< Each move sets it as it starts.

    void OnLateUpdate() override;

private:
    void BuildJoints();
    Side BuildSide(int side);
    void FollowBody(float seconds);
    void UpdateFace(float seconds);
    void SwingPonytail(float seconds);

    std::shared_ptr<const FigureMeshes> meshes_;
    Handle<MeshRenderer> face_;
    Handle<Object> ponytail_;
    std::vector<std::string> restAndFlagStates_;

    Rng blinkRandom_;
    float untilBlink_ = 1;
    std::optional<Vec3> ponytailTip_;
    Vec3 ponytailVelocity_{0};

    bool mimicking_ = false;
    float mimicWeight_ = 0;
    MimicOptions mimicOptions_;
    BodyPose latestBody_{}, smoothBody_{};
};

/// Builds a figure on a new child of `parent`.
Figure& BuildFigure(Object& parent, const FigureOptions& options = {});

}  // namespace trellis::art
