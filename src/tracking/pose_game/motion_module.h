#pragma once

#include "engine/core/color.h"
#include "platform/body/body_pose.h"
#include "tracking/body_signals.h"
#include "tracking/circle_gesture.h"
#include "tracking/module_host.h"
#include "tracking/pose_game/step_detector.h"

namespace trellis {

class Button;
class Camera;
class Text;

// The pose game's own tracking module: it places its body points from landmarks in world units, recognises
// the player, counts down, and starts the current controller six real seconds after that.
class MotionModule : public Component, public HandCircles {
public:
    explicit MotionModule(std::unique_ptr<ModuleHost> host) : host_(std::move(host)) {}

    // Also finds one that is switched off; null if there is none.
    static MotionModule* Instance(const World& world);

    // World x, y, z and the raw visibility of each landmark.
    void GetPositionsFromBlazePos(const PerBodyPoint<Vec4>& viewportLandmarks);

    bool IsRecognised() const { return _playerPosConfirmed; }
    // Whether the newest landmarks show a player too small in the picture for the outline to be drawn
    // at their size.
    bool IsPlayerTooSmall() const { return tooSmall_; }
    // From creation to the end of the count-down.
    bool IsPreparing() const { return !_skipRecognitionStage && !running_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SetRecognitionAspect(); }
    void OnFixedUpdate() override;

    // Each has a SpriteRenderer; any may be empty. Those that are switched on at creation are the markers
    // that the player must meet.
    PerBodyPoint<Handle<Object>> _bodyPoints;
    PerBodyPoint<bool> _bodyPointDetected{};

    // Degrees; positive when the player's right side is higher.
    float shoulderAngle = 0;
    float headAngle = 0;
    bool isWalking = false;
    float walkSpeed = 0;
    // At most once in 1.5 scaled seconds.
    Event<> onJumped;
    Event<> OnGoBack;

    // Scene data. Every handle may be empty, but for the points that a switched-on signal reads.
    float _visibilityThreshold = 0.5F;
    bool _setPosForOutOfVisibility = false;
    bool _justUpperBody = false;
    bool _skipRecognitionStage = false;
    Color _greenMaterial;
    Handle<Text> _countText;
    Handle<Object> _bodyOutline;
    Handle<Camera> _recognitionCam;
    Handle<Camera> _renderCam;
    Handle<Object> _webcam;
    Handle<Object> _shadow;
    bool _hideBodyPointsAfterStart = false;
    bool _useAllBodyPointsAfterStart = false;
    bool _hideWebCamAfterStart = false;
    bool _showShadowAfterStart = false;
    bool _changeCamSizeAfterStart = false;
    float _camSizeAfterStart = 5;
    bool _changeCamPosAfterStart = false;
    Vec3 _camPosAfterStart;
    std::vector<Handle<Object>> _gameBtns;
    Handle<Button> _goBackButton;
    bool _calculateShoulderAngle = false;
    bool _calculateHeadAngle = false;
    bool _jumpDetect = false;
    bool _walkDetect = false;
    Handle<Object> _leftFoot;
    Handle<Object> _rightFoot;
    float stepResetInterval = 1;

private:
    void UseUpperBodyOnly();
    void FitMarkers(const PerBodyPoint<Vec4>& landmarks);
    void Place(int index, Vec4 landmark);
    Sequence StartCountDown();
    void ShowCount(const char* text);
    void ApplyAfterStartSettings();
    void HideBodyPoints();
    void SetRecognitionAspect();
    float Tilt(BodyPointIndex left, BodyPointIndex right) const;
    void WatchFeet(float seconds);

    static constexpr float _distThreshold = 1;
    static constexpr float kJumpRise = 0.2F;

    static inline Handle<MotionModule> _instance;

    std::unique_ptr<ModuleHost> host_;
    std::optional<int> _requiredPoints;
    int _detectedBodyParts = 0;
    bool _playerPosConfirmed = false;
    bool _canStartGame = false;
    bool running_ = false;
    bool tooSmall_ = false;
    // Where the scene put the body points, in the module's space: the outline for a player who fills it.
    std::optional<PerBodyPoint<Vec2>> sceneMarkers_;
    JumpDetector jump_{kJumpRise};
    StepDetector steps_;
};

}  // namespace trellis
