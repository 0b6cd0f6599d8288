#pragma once

#include <array>

#include "engine/animation/clip.h"
#include "engine/core/event.h"
#include "frame/game_controller.h"
#include "platform/body/body_pose.h"

namespace trellis {
class Animator;
class LineRenderer;
}  // namespace trellis

namespace trellis::DancePose {

// How brightly a lamp shines; the scene decides what that looks like.
struct Light : Component {
    float intensity = 0;
};

// The player copies a dancer through two rounds of a set of clips, and scores for each part of the arms
// that is held at the dancer's angle: every two seconds in dance mode, once a clip in yoga mode.
class GameController_DancePose : public GameController {
public:
    using Clips = std::vector<AnimationClip>;

    static constexpr float kSpotlightIntensity = 9.5F;
    static inline const Vec3 kDancerPosition{-3.68F, 0, 0.569F};
    static inline const Vec3 kDancerEuler{0, 90, 0};
    static inline Handle<GameController_DancePose> _instance;

    void OnStart() override;
    void StartGame() override;
    void End();

    void DrawLinesAndScore();
    // True if the segment matches.
    bool DrawAndCheckLine(BodyPointIndex start, BodyPointIndex end, LineRenderer* line, int point);
    // A flying point from that world position.
    void GivePoint(Vec3 position, int point);

    // One of `clips1` to `clips8`; null for a higher level.
    Clips* ClipsOfLevel(int level);

    // With the end point of each segment that is compared, and whether it matched.
    Event<BodyPointIndex, bool> segmentChecked;
    // With the points of one comparison, and the most that it could have given.
    Event<int, int> poseChecked;

    Clips clips1, clips2, clips3, clips4, clips5, clips6, clips7, clips8;
    Clips clips;
    Handle<Animator> dancerAnim;  // On the dancer's object.
    PerBodyPoint<Handle<Object>> dancerBodyPoints;
    bool isDance = true;
    float acceptableRange = 14;  // Degrees.
    float danceAcceptableRange = 20;
    Handle<Object> windVfx;
    Handle<AudioSource> music;
    Handle<Light> spotlight;
    Handle<Light> dirLight;
    Template pointPrefab;

    float danceSpeed = 1;
    int _currentClip = 0;
    int _currentRound = 1;

private:
    void SetTempo(float speed, float musicPitch);
    Sequence DanceCheck();
    Sequence PlayDance();
    Sequence PlayYoga();
    void SetFrozen(bool frozen, float fadeSeconds);
    void NextClip();
};

}  // namespace trellis::DancePose
