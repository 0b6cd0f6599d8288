#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis {

class Animator;
class AudioSource;
class Image;
class PointMover;
class Text;

// One level's three ascending thresholds, one star each.
struct ReqScores {
    std::array<int, 3> reqStars;
};

// "Level n" in the current language, for the banner and the level label.
std::string LocalizedLevel(int level);

// The heads-up display of a game's scene: score and star bar, timer, versus points, notices and the end
// screen. BuildGameFrame makes it. Positions are in canvas units.
class HudCanvas : public Component {
public:
    enum Sfx { kFillSfx = 1, kCompleteSfx, kPlayerPointSfx, kOpponentPointSfx };

    static inline Handle<HudCanvas> Instance;

    void OnCreate() override;
    void OnStart() override;

    // Adds to the score, which never falls below 0. Nothing scores behind the end screen.
    void GetScore(int c);
    // Sends a flying point from `pos` to the star bar; in versus mode adds 1 at once. `pos` is in canvas
    // units from the screen's middle, with `isLocalPos` or without, since the HUD's own space is the
    // canvas's: a point of the scene in world units would start near the middle of the screen.
    void GiveStar(Vec3 pos, int point, bool isLocalPos, float starScale);
    // The same from a point of the scene, where its main camera shows it. With `clearOf`, it starts beside
    // what that object draws, on the star bar's side or above it, so that on its way it hides none of it;
    // with no room for that on the screen, it scores at once.
    void GiveStarFromScene(Vec3 worldPos, int point, float starScale = 1, const Object* clearOf = nullptr);

    // Flashes "+points" or "−points" under the score and calls `apply` (when it is set) a real second later,
    // or just before grading if the play ends sooner. For games that keep a score of their own.
    void AnnounceScore(int points, std::function<void()> apply);

    // Counts `time` real seconds down and calls the controller's EndTime a second after showing 0.
    void StartTimer(int time);
    bool HasTime(int needed) const { return needed < _remainedTime; }
    // Shows the timer box with this number, for a count-down of the game's own.
    void ShowTime(int seconds);

    void PlayerGetPoint(int point, bool showNotif);
    void OpponentGetPoint(int point, bool showNotif);
    void SetWin();
    void SetLose();

    void ShowNotif(const std::string& txt, float delay);
    void ShowStartTexts();
    void ShowBackBtn();
    void PlaySfx(int index);

    // Grades the play, stores its records and shows its stars.
    void ShowEnd();
    // Only stores them, for a game whose own panel leads out of the play.
    void StorePlay() { StoreRecords(Grade()); }
    // Takes the end screen away again, for a play that goes on behind it.
    void HideEnd();
    void OnBtnComplete(const std::string& id);

    int Score() const { return _currentScore; }
    int PlayerPoints() const { return _playerPoints; }
    int OpponentPoints() const { return _opponentPoints; }
    int RemainedTime() const { return _remainedTime; }
    // Empty unless the end screen is open.
    std::optional<int> EndStars() const { return earnedStars_; }

    // With true when the point went to the player; for the crowd and the characters to answer.
    Event<bool> pointScored;
    // With the stars, when the end screen opens.
    Event<int> ended;

    // Widgets that games drive. A label's box, its parent object, shows while the label has a text.
    Handle<Text> _scoreText;
    Handle<Text> _lvlTextHud;
    Handle<Text> _lvlText;    // The banner; show and hide its own object.
    Handle<Text> _timerText;  // Its parent is the timer box.
    // Fills the level's badge; a level ladder shows how near the next level is.
    Handle<Image> levelFill;
    Handle<Object> _scorePlus;  // Showing it again replays its appearance.
    Handle<Object> _scoreMinus;
    Template _celebrationVfx;

    // Scene data.
    std::vector<ReqScores> levelsReqScores;
    Template pointPrefab;
    Handle<Object> starScoreUI;
    Handle<Object> starPos;
    Handle<Object> starLocalPos;
    Handle<Image> scoreFill;
    std::array<Handle<Image>, 3> stars;
    Handle<Object> _startText1;
    Handle<Object> _startText2;
    Handle<Object> _end;
    Handle<Text> _endScoreText;
    Handle<Text> _endScoreTitleTxt;
    std::array<Handle<Object>, 3> endStars;
    Handle<Object> confetti;
    Handle<Object> replayBtn;
    Handle<Object> backBtn;
    Handle<Animator> notifAnim;
    Handle<Text> notifTxt;
    std::array<std::string, 5> sfxClips;

    bool btnIsFilling = false;

private:
    struct Announced {
        std::function<void()> apply;
        SequenceHandle wait;
    };

    PointMover* Launch(Vec3 pos, int point, bool isLocalPos, float starScale);
    Object& TimerBox() const;
    void PlaceStarMarkers();
    Sequence Announce(int points);
    void ApplyOldestAnnounced();
    Sequence CountDown(int time);
    void AddVersusPoint(bool toPlayer, int point, bool showNotif);
    Sequence Notify(std::string txt, float delay);
    Sequence FlashStartTexts();
    int Grade();
    void StoreRecords(int earned);
    Sequence RevealStars(int earned);

    std::array<int, 3> reqScores{1, 1, 1};
    int _totalReqScore = 1;
    int _currentScore = 0;
    int _playerPoints = 0;
    int _opponentPoints = 0;
    int _remainedTime = 0;
    SequenceHandle _timerCorutine;
    SequenceHandle reveal_;
    std::vector<Announced> announced_;
    std::optional<int> earnedStars_;
    Handle<AudioSource> audioS;
};

}  // namespace trellis
