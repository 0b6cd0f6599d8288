#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "platform/body/body_pose.h"
#include "tracking/body_signals.h"
#include "tracking/circle_gesture.h"
#include "tracking/module_host.h"

namespace trellis {

class MotionModule;
class PictureLayer;

// Where players see themselves while a game runs.
enum class PictureMode {
    Corner,  // Small and framed, in the bottom left corner of the screen.
    None,
    // 14.4 x 10.8 in the module's own space, just behind the body points and lined up with them.
    Backdrop,
};

// The player's body for the menu and the games. Switched on once, it recognises the player, counts down
// to each game's start, pauses a game that the player has left, and stays until the program ends.
class MotionModuleV2 : public Component, public HandCircles {
public:
    static constexpr float kCountDownSeconds = 2.5F;

    static inline Handle<MotionModuleV2> Instance;
    // While set, a head out of the picture is not counted.
    static inline bool isInMenu = false;

    explicit MotionModuleV2(std::unique_ptr<ModuleHost> host) : host_(std::move(host)) {}

    // A body point's local position in body space. It changes only between frames, about 15 times a second,
    // and is always finite.
    Vec2 BodyPosition(BodyPointIndex index) const { return _bodyPoints[index]->LocalPosition(); }

    // Counts down to the current controller's StartGame: 3.5 scaled seconds, or 1 without the numbers. It
    // replaces a count-down that is running, and waits for a player who is not recognised yet.
    void ReStartModuel(bool doNotCountDown);
    void EndGame();
    void ShowHideHand(bool show);
    void SetDontDestroyOnLoad() { object.KeepAcrossLoads(); }

    // Holds for as long as `owner` lives; then the picture goes back to the corner.
    void ShowPicture(PictureMode mode, const Trackable& owner);
    PictureMode CurrentPictureMode() const { return pictureOwner_ ? pictureMode_ : PictureMode::Corner; }

    // While `other` lives, it follows the player: the tracker and the head check rest.
    void RestFor(MotionModule& other);
    const Handle<MotionModule>& RestsFor() const { return restsFor_; }
    bool IsResting() const { return restsFor_.Get() != nullptr; }

    // The camera failed: the game is paused at once, as for a player who has left, until the player is seen
    // in the picture again.
    void LoseCamera();

    // How large the player looked lately, as `BodySize` has it.
    float PlayerSize() const { return playerSize_; }
    // Whether the player was last seen smaller than `needed`. Nobody in the picture is no small player,
    // but one who was lost keeps the size last seen.
    bool IsPlayerSmaller(float needed) const;
    // A localization key while the running game cannot catch the moves of so small a player; else empty.
    const char* SizeAdvice() const;

    bool IsRecognised() const { return _playerPosConfirmed; }
    bool IsReCalibrating() const { return _reCalibrating; }
    const ModuleHost& Host() const { return *host_; }

    static bool IsClockwise(std::span<const Vec2> points) { return trellis::IsClockwise(points); }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    // Local positions are body-point units; 100 of them make one unit of the module object's own space.
    PerBodyPoint<Handle<Object>> _bodyPoints;

    // Degrees of the line through the eyes and through the shoulders; positive when the right one is higher.
    float headAngle = 0;
    float shoulderAngle = 0;
    // The knees' mean rise or fall in 0.2 scaled seconds, in body-point units of a player who fills the
    // outline, whatever the player's size in the picture: 25 or more is a run.
    float walkSpeed = 0;
    bool isWalking = false;
    // At most once in 1.5 scaled seconds, when both feet rise by more than 25 units of such a player in a
    // fixed step.
    Event<> onJumped;

    // Moves the body points to the tracking points now rather than at the end of the frame, so that the
    // picture drawn in this frame already shows landmarks that arrived while it ran.
    void FollowNow() {
        if (following_) SetBodyPoints();
    }
    // How many times the body points have been moved to the tracking points, for measuring.
    int bodyPointMoves = 0;

    // Set by the tracker while its camera shows nobody. It counts as a head out of the picture.
    bool playerLost = false;

    // Scene data.
    Handle<Object> _trackingPointsParent;
    PerBodyPoint<Handle<Object>> _trackingBodyPoints;
    std::vector<BodyPointIndex> confirmingBodyPointIndexes;
    std::vector<BodyPointIndex> activeBodyPointIndexes;
    PerBodyPoint<bool> _bodyPointDetected{};
    Color _greenMaterial;
    bool _skipRecognitionStage = false;
    bool _doNotCountDown = false;
    Handle<Object> _goBackButton;
    Handle<Object> _countDown;
    Handle<Object> _countDownEN;
    Handle<Object> _bodyOutline;
    Handle<Object> reCalibrationCam;
    Handle<Object> _headPos;
    Handle<Object> rHandImg;
    Handle<PictureLayer> _maskSettings;
    float _alpahAfterRecognition = 0.5F;
    bool _hideBodyPointsAfterStart = false;
    bool _useAllBodyPointsAfterStart = false;
    bool _hideWebCamAfterStart = false;
    bool _showShadowAfterStart = false;
    bool _changeModulePosAfterStart = false;
    Handle<Object> _moduleRect;
    Vec3 _modulePosAfterStart;

private:
    Sequence Track();
    void SetBodyPoints();
    void Follow(BodyPointIndex index);
    bool Confirm(BodyPointIndex index);
    void StartCountDown();
    Sequence CountDownIE();
    void ApplyAfterStartSettings();
    Sequence CheckPlayerPos();
    void CheckHead(Vec2 head);
    void SetReCalibrating(bool reCalibrating);
    void EndReCalibration();
    Sequence CheckWalk();
    float OwnSize() const;

    static constexpr float _distThreshold = 75;
    static constexpr float kJumpRise = 25;

    std::unique_ptr<ModuleHost> host_;
    bool _playerPosConfirmed = false;
    bool _canStartGame = false;
    int _outOfBoxCount = 0;
    bool _reCalibrating = false;
    bool showEndhand = false;
    SequenceHandle countDown_;
    JumpDetector jump_{kJumpRise};
    PictureMode pictureMode_ = PictureMode::Corner;
    Handle<const Trackable> pictureOwner_;
    Handle<MotionModule> restsFor_;
    // Once the tracking points are known.
    bool following_ = false;
    // As seen in the newest points, and as it has been lately.
    float seenSize_ = 1;
    float playerSize_ = 1;
};

}  // namespace trellis
