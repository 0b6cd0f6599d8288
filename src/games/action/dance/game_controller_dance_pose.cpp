/*
 * Runs the copying game in its two modes. StartGame starts either PlayYoga, which moves the dancer
 * and compares in one sequence, or PlayDance beside DanceCheck, which compares on its own clock. A
 * comparison goes from DrawLinesAndScore through DrawAndCheckLine, once for each segment, to
 * GivePoint and the two events. NextClip steps through the clips of both rounds and calls End
 * after the second. The sequences look at `_gameEnded` only between clips or comparisons, not
 * during a wait.
 */
#include "games/action/dance/game_controller_dance_pose.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/point_mover.h"
#include "tracking/motion_module_v2.h"

namespace trellis::DancePose {
namespace {

using enum BodyPointIndex;

constexpr float kCheckSeconds = 2;
constexpr float kDanceBlendSeconds = 0.3F;
constexpr float kRecentreSeconds = 0.1F;
constexpr float kYogaBlendSeconds = 0.1F;
constexpr float kYogaRestSeconds = 3;
constexpr float kYogaHoldSeconds = 2;
constexpr float kPointScale = 0.5F;
constexpr float kPointDepth = 70;

struct Segment {
    BodyPointIndex start, end;
    int yogaPoints, dancePoints;
};
// One comparison gives at most five points in yoga and four in dance, where the line between the
// shoulders is compared but worth nothing.
constexpr Segment kSegments[] = {{LeftShoulder, RightShoulder, 1, 0},
                                 {LeftShoulder, LeftElbow, 1, 1},
                                 {RightShoulder, RightElbow, 1, 1},
                                 {LeftElbow, LeftWrist, 1, 1},
                                 {RightElbow, RightWrist, 1, 1}};

}  // namespace

void GameController_DancePose::OnStart() {
    _instance = this;
    TakeOverModule();
    // The scene has to fill the level's set before this copy is made.
    if (const Clips* chosen = ClipsOfLevel(lvl)) clips = *chosen;
    dancerAnim->object.SetActive(true);
}

GameController_DancePose::Clips* GameController_DancePose::ClipsOfLevel(int level) {
    const std::array sets{&clips1, &clips2, &clips3, &clips4, &clips5, &clips6, &clips7, &clips8};
    return level < std::ssize(sets) ? sets.at(level) : nullptr;
}

void GameController_DancePose::StartGame() {
    GameController::StartGame();
    music->Play();
    tween::Field(*music, music->volume, 1, 2);
    _currentClip = 0;
    _currentRound = 1;
    if (!isDance) {
        Run(PlayYoga());
        return;
    }
    windVfx->SetActive(true);
    SetTempo(0.6F, 0.95F);
    acceptableRange = danceAcceptableRange;
    Run(DanceCheck());
    Run(PlayDance());
}

void GameController_DancePose::End() {
    EndGame();
    dancerAnim->object.SetActive(false);
}

void GameController_DancePose::SetTempo(float speed, float musicPitch) {
    // PlayDance divides a clip's length by danceSpeed, so it has to stay equal to the animator's
    // speed.
    dancerAnim->speed = danceSpeed = speed;
    music->pitch = musicPitch;
}

void GameController_DancePose::DrawLinesAndScore() {
    if (_gameEnded) return;
    int points = 0;
    int most = 0;
    for (const Segment& segment : kSegments) {
        const int worth = isDance ? segment.dancePoints : segment.yogaPoints;
        most += worth;
        if (DrawAndCheckLine(segment.start, segment.end, nullptr, worth)) points += worth;
    }
    poseChecked.Raise(points, most);
}

bool GameController_DancePose::DrawAndCheckLine(BodyPointIndex start, BodyPointIndex end,
                                                LineRenderer* /*line*/, int point) {
    const auto angleOf = [&](const PerBodyPoint<Handle<Object>>& body) {
        // Points from the segment's end back to its start, so an arm that hangs straight down
        // gives 0, a level one 90 and one straight up 180.
        return AngleBetween(body[start]->Position() - body[end]->Position(), object.Up());
    };
    const float player = angleOf(MotionModuleV2::Instance->_bodyPoints);
    const float dancer = angleOf(dancerBodyPoints);
    LogInfo("RES >>>>>>>>>>>>> {}  >>>>>  {}", player, dancer);
    // The range itself is a miss. With the dancer at 90 degrees and the player at 75, the
    // difference of 15 passes in dance, below 20, but not in yoga, below 14.
    const bool matches = std::abs(dancer - player) < acceptableRange;
    if (matches)
        GivePoint((dancerBodyPoints[start]->Position() + dancerBodyPoints[end]->Position()) / 2.F, point);
    segmentChecked.Raise(end, matches);
    return matches;
}

// The HUD's space is the canvas's, whose units are the screen's: a point of the scene, a few metres from its
// origin, starts near the middle of the screen, where the scene leaves room between the player's figure and
// the dancer, on the star bar's side of the dancer.
void GameController_DancePose::GivePoint(Vec3 position, int point) {
    HudCanvas& hud = *HudCanvas::Instance;
    Object& copy = hud.object.Instantiate(pointPrefab);
    copy.Require<PointMover>().Set(position, *hud.starLocalPos, *hud.starPos, point, kPointScale);
    copy.SetLocalPosition(copy.LocalPosition() - kPointDepth * kForward);
}

Sequence GameController_DancePose::DanceCheck() {
    while (!_gameEnded) {
        co_await Seconds(kCheckSeconds);
        DrawLinesAndScore();
    }
}

Sequence GameController_DancePose::PlayDance() {
    while (!_gameEnded) {
        if (_currentClip == 0) co_await Seconds(1);
        const AnimationClip& clip = clips.at(_currentClip);
        // Worked out once for both repeats, as the tempo changes only in NextClip. In the first
        // round a clip of 2.38 seconds at speed 0.6 plays two loops in 7.93; an opening clip of
        // 2.17 plays one in 3.62.
        const float seconds = clip.length / danceSpeed * (_currentClip == 0 ? 1.F : 2.F);
        for (int repeat = 0; repeat < 2; ++repeat) {
            dancerAnim->CrossFade(clip.name, kDanceBlendSeconds);
            co_await Seconds(seconds);
            tween::Move(dancerAnim->object, kDancerPosition, kRecentreSeconds);
            tween::Rotate(dancerAnim->object, kDancerEuler, kRecentreSeconds);
            co_await Seconds(kRecentreSeconds);
        }
        NextClip();
    }
}

Sequence GameController_DancePose::PlayYoga() {
    while (!_gameEnded) {
        const AnimationClip& clip = clips.at(_currentClip);
        dancerAnim->CrossFade("idle", kYogaBlendSeconds);
        co_await Seconds(kYogaRestSeconds);
        dancerAnim->CrossFade(clip.name, kYogaBlendSeconds);
        // Half the clip is the middle of the held pose. The comparison comes two seconds after the
        // freeze, which leaves the player that long to take up the posture.
        co_await Seconds(clip.length / 2);
        SetFrozen(true, 0.2F);
        co_await Seconds(kYogaHoldSeconds);
        DrawLinesAndScore();
        co_await Seconds(kYogaHoldSeconds);
        SetFrozen(false, 0.5F);
        co_await Seconds(clip.length / 2);
        dancerAnim->CrossFade("idle", kYogaBlendSeconds);
        NextClip();
    }
}

void GameController_DancePose::SetFrozen(bool frozen, float fadeSeconds) {
    const float running = frozen ? 0 : 1;
    // A speed of 0 is also what HoldHint in the scene watches for.
    dancerAnim->speed = running;
    tween::Field(*spotlight, spotlight->intensity, frozen ? kSpotlightIntensity : 0, fadeSeconds);
    tween::Field(*dirLight, dirLight->intensity, running, fadeSeconds);
    tween::Field(*music, music->volume, running, fadeSeconds);
}

void GameController_DancePose::NextClip() {
    // After the last clip of round two the index is left past the end, so `_gameEnded` has to be
    // set before the loop comes round to `clips.at`.
    if (++_currentClip < std::ssize(clips)) return;
    if (_currentRound == 2) return End();
    _currentClip = 0;
    _currentRound = 2;
    if (isDance) SetTempo(0.8F, 1);
}

}  // namespace trellis::DancePose
