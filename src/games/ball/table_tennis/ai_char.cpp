/*
 * Turns the ball's four events into tweens of the arm's joints and the body, with the sign of the
 * reported x choosing the side. Apart from these, each frame slides the whole figure after the
 * ball and turns the head to it.
 */
#include "games/ball/table_tennis/ai_char.h"

#include "engine/scene/tween.h"

namespace trellis::TableTennis {
namespace {

constexpr float kBodyRightX = -0.56F;
constexpr float kBodyLeftX = 0.1F;
constexpr float kFollowFromZ = 10;
constexpr float kFollowRate = 3.5F;

// The forearm's turn about z as it draws back and as it follows through.
struct Stroke {
    float back;
    float through;
};
constexpr Stroke kRightStroke{308, -7};
constexpr Stroke kLeftStroke{294, 241};

Vec3 ForearmAt(float z) {
    return {45, 11, z};
}

}  // namespace

void AiChar::OnStart() {
    ball->OnPlayerHit.Connect(*this, [this](float x) { PlayerHit(x); });
    ball->OnOppHit.Connect(*this, [this](float x) { AIHit(x); });
    ball->OnOppSevice.Connect(*this, [this](float x) { AIService(x); });
    ball->OnOppFail.Connect(*this, [this](float x) { AIFail(x); });
    Dress();
}

void AiChar::Dress() {
    // All variants are hidden first, so that just the two drawn below are left showing.
    for (const auto* variants : {&manBodies, &womanBodies, &manHairs, &womanHairs}) {
        for (const Handle<Object>& variant : *variants) variant->SetActive(false);
    }
    const bool woman = Random().Range(0, 2) == 1;
    Random().Pick(woman ? womanBodies : manBodies)->SetActive(true);
    Random().Pick(woman ? womanHairs : manHairs)->SetActive(true);
}

void AiChar::OnUpdate() {
    const Vec3 at = ball->CourtPosition();
    if (at.z > TableTennisBall::kFarEndZ) return;
    // Nearer the player than this the figure stops sliding but still watches the ball.
    if (at.z > kFollowFromZ) {
        const Vec3 target{at.x, kHome.y, kHome.z};
        // Covers a share of the remaining way: at 0.02 seconds a frame, 7 percent. Only x changes,
        // as y and z stay at kHome.
        object.SetLocalPosition(Lerp(object.LocalPosition(), target, kFollowRate * Time().Delta()));
    }
    head->LookAt(at);
}

void AiChar::GetPos(const HandPos& pose, float t) {
    tween::LocalRotate(*shoulder, pose.shoulder, t);
    tween::LocalRotate(*arm, pose.arm, t);
    tween::LocalRotate(*forearm, pose.forearm, t);
}

void AiChar::PlayerHit(float x) {
    GetPos(x < 0 ? readyR : readyL, 1);
    tween::LocalMove(*mainBody, tween::Axis::X, x < 0 ? kBodyRightX : kBodyLeftX, 1);
}

void AiChar::AIHit(float x) {
    // The callback below runs after this method has returned, so it takes its own copy of the
    // stroke.
    const Stroke stroke = x < 0 ? kRightStroke : kLeftStroke;
    tween::LocalRotate(*forearm, ForearmAt(stroke.back), 0.2F).OnComplete(*this, [this, stroke] {
        tween::LocalRotate(*forearm, ForearmAt(stroke.through), 0.6F);
    });
}

void AiChar::AIService(float x) {
    LogInfo("AIService {}", x);
}

void AiChar::AIFail(float x) {
    LogInfo("AIFail {}", x);
    GetPos(x < 0 ? failPosR : failPosL, 0.95F);
    // The fail pose takes 0.95 seconds, so it is complete when this begins. The way back ends in
    // the right-hand stance, whichever side failed.
    After(Seconds(1), [this] {
        GetPos(readyR, 0.9F);
        tween::LocalMove(*mainBody, tween::Axis::X, kBodyRightX, 0.9F).SetEase(Ease::Linear);
    });
}

}  // namespace trellis::TableTennis
