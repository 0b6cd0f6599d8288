#pragma once

#include "games/ball/rally/characters.h"
#include "games/ball/rally/rally_ball.h"

namespace trellis::rally {

// The numbers in which the balls of the full-size courts differ.
struct CourtRules {
    float _camY;
    float cameraLead;   // How far the camera stays behind the ball,
    float cameraRestZ;  // but no nearer than this.
    float tutorialFreezeZ;
};

// A rally ball between two figures on a full-size court: it moves the camera, directs the opponent and, on
// level 0, teaches the game with two hints and by stopping the first ball that comes back.
class CourtBall : public RallyBall {
public:
    void OnStart() override;
    void OnUpdate() override;
    void EndGame() override;

    void GameStarted();
    // Shows the controller's marker below the ball.
    void ShowMarker();

    Handle<Object> playerPos;
    Handle<Object> camTransform;
    Handle<Object> tutorFrame1;  // "Step to the ball."
    Handle<Object> tutorFrame2;  // "Strike it."

    // The marker's own space: so many units to one of the court, with the marker at this y and z.
    static constexpr float kMarkerUnits = 53.3F;
    static constexpr float kMarkerY = -304;
    static constexpr float kMarkerZ = 804;

protected:
    CourtBall(const RallyRules& rules, const CourtRules& court) : RallyBall(rules), court_(court) {}

    virtual Rival& GetRival() const = 0;
    // Whether the avatar stands where the second hint applies.
    virtual bool IsAvatarAtBall() const = 0;
    virtual void OnTutorialFreeze() {}

    void OnReset() override;
    void OnOpponentToServe() override;

    void MoveCamera(float x);
    void StepTutorial();
    // Applies the force once, with half of it across the court, and a spin about `spinAxis`.
    void Shoot(float force, Vec3 target, Vec3 spinAxis);

    bool showTutor = false;
    bool isTutor = false;

private:
    const CourtRules court_;
    bool isFixedForTutor = false;
};

}  // namespace trellis::rally
