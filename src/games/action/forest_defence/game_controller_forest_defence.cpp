/*
 * Runs one round of the lane defence: it checks the level data, fills the spawn list, then steps a
 * clock, the displayed score and the spawner frame by frame. Control comes in through OnUpdate,
 * through the static `ins`, and through Receive, which turns an operation name into a method call.
 * FindDataFault has to pass before InitGame, as the set-up indexes levels, spawns and lanes
 * without checking again. Pauses and power-ups change state outside this object, namely the time
 * scale, the static enemy multiplier and the player's shots, so EndGame and OnDestroy put it back.
 */
#include "games/action/forest_defence/game_controller_forest_defence.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/util/scene_components.h"
#include "frame/util/util.h"
#include "games/action/forest_defence/player.h"
#include "games/action/forest_defence/walkers.h"
#include "platform/input.h"
#include "platform/settings_store.h"

namespace trellis::ForestDefenseGame {
namespace {

using Controller = GameController_ForestDefence;

constexpr int kSpawnKinds = 3;
constexpr int kClearScore = 1000;
constexpr float kPlayTime = 1000;
constexpr float kFirstSpawnDelay = 5;
constexpr float kSpawnDelayStep = 0.2F;
constexpr float kCounterRate = 10;
constexpr int kTreePenalty = 10;
constexpr float kBossHeadStart = 2;
constexpr float kFrozenSpeed = 0.2F;

// Maps scene button names to keys, with "Fire1" as the primary pointer. A name not listed here
// counts as never pressed.
bool WentDown(const platform::Input& input, const std::string& button) {
    if (button == "Cancel") return input[platform::Key::Escape].pressed;
    if (button == "Submit") return input[platform::Key::Enter].pressed;
    if (button == "Jump") return input[platform::Key::Space].pressed;
    return button == "Fire1" && input.primary.pressed;
}

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(Handle<Object> label, std::string text) {
    if (auto* lettering = label ? label->Get<Lettering>() : nullptr) lettering->text = std::move(text);
}

}  // namespace

void GameSceneController::Shoot() {
    Controller::ins->Shoot();
}

// Right means the next higher index in `lanePositions`.
void GameSceneController::MovePlayer(bool isRight) {
    Controller::ins->ChangeLane(isRight ? 1 : -1);
}

Controller::GameController_ForestDefence() {
    _cheers = _point = _wrong = "";
}

void Controller::OnCreate() {
    LevelLadder::OnCreate();
    ins = this;
}

void Controller::OnStart() {
    if (const std::string fault = FindDataFault(); !fault.empty()) {
        LogError("The forest's level data cannot be played: {}", fault);
        // OnUpdate returns at once while this is set, so a bad level stays idle instead of
        // throwing from CurrentLevel.
        _dontStartGames = true;
    } else if (_startWithoutMotionModule) {
        StartGame();
    }
}

// The order matters: the level index is tested before CurrentLevel() uses it. The lane test also
// refuses an empty `lanePositions`. With three lanes, a currentLane of 3 is refused but a laneNum
// of 3 is fine, the one being an index and the other a count.
std::string Controller::FindDataFault() const {
    const int index = GameSceneController::ins->curLevel;
    if (index < 0 || index >= std::ssize(levels)) return fmt::format("levels has no entry {}", index);
    if (std::ssize(spawns) < kSpawnKinds) return "spawns needs three entries";
    if (currentLane < 0 || currentLane >= LaneCount()) return fmt::format("there is no lane {}", currentLane);
    const int laneNum = CurrentLevel().laneNum;
    if (laneNum < 0 || laneNum > LaneCount())
        return fmt::format("laneNum is {}, with {} lanes", laneNum, LaneCount());
    return {};
}

const Types::Level& Controller::CurrentLevel() const {
    return levels.at(GameSceneController::ins->curLevel);
}

void Controller::SetUpPlay() {
    for (const Handle<Object>& button : btns) Show(button, true);
    Show(gameCanvas, true);
    if (FindDataFault().empty()) InitGame();
}

void Controller::DifficultyStep() {
    // Takes effect after the next walker, since StepSpawning copies the delay only when it spawns
    // one.
    spawnDelay -= kSpawnDelayStep;
}

void Controller::InitGame() {
    // Set before ShowCounter, which prints it as the second number, as in "0/1000".
    clearScore = kClearScore;
    playtime = kPlayTime;
    ShowCounter(std::ceil(score));
    ShowProgress();
    Show(gameOverCanvas, false);
    Show(pauseCanvas, false);
    spawnPositions = lanePositions;
    // Has to come before ShowLevelBanner, which plays its sound on this source.
    soundSource = FindSoundSource(GetWorld(), soundSourceTag);
    // The gap between two walkers. `spawnDelayCount` starts at 0, so the first walker comes as
    // soon as `startDelay` is over.
    spawnDelay = kFirstSpawnDelay;
    UpdateLevel();
    ShowLevelBanner();
    if (readyGoEffect) Instantiate(readyGoEffect);
    if (playerObject) playerObject->SetPosition({lanePositions[currentLane], 0, 0});
}

void Controller::UpdateLevel() {
    const int index = GameSceneController::ins->curLevel;
    if (progressCanvas) Write(progressCanvas->Find("Text"), Numeral(index + 1));
    LogInfo(">>>>>>>>>>>>>>>>>>> {}", index);
    enemyCount = kSpawnCount;
    spawnList.clear();
    // Repeats the three kinds in turn. StepSpawning takes from the end, so the first walker is
    // entry 499, of kind 499 % 3 = 1, followed by kinds 0, 2, 1 and so on. The list must stay as
    // long as `enemyCount` at its start.
    for (int i = 0; i < kSpawnCount; ++i) spawnList.push_back(spawns[i % kSpawnKinds]);
    spawnLanes = Util::RandomIntOverlapNone(Random(), CurrentLevel().laneNum, 0, LaneCount());
}

void Controller::ShowLevelBanner() {
    if (levelUpCanvas) {
        Write(levelUpCanvas->Find("Text"), CurrentLevel().levelName);
        levelUpCanvas->SetActive(true);
        if (auto* animator = levelUpCanvas->Get<Animator>()) animator->Play("LevelUp");
    }
    PlayPitched(soundSource.Get(), soundLevelUp, Vec2(1));
}

void Controller::OnUpdate() {
    // A dead player halts the clock and the counter too, not just the spawning.
    if (!IsPlaying() || _dontStartGames || (FDGPlayer::ins && FDGPlayer::ins->isDead)) return;
    StepClock();
    StepCounter();
    // The clock and the counter already run during this delay, while the start tip, the pause
    // button and the walkers wait for its end.
    if (startDelay > 0) {
        startDelay -= Time().Delta();
        return;
    }
    // Called in every frame from here on; the stored key makes the tip appear once.
    ShowTip(startTip, "StartTip");
    if (WentDown(Input(), pauseButton)) isPaused ? Unpause() : Pause(true);
    StepSpawning();
}

void Controller::StepClock() {
    playtime -= Time().Delta();
    // Cutting off the fraction turns 1000 s into "16:40", and the maximum holds the display at
    // "0:00" once the time is used up.
    const int seconds = std::max(0, static_cast<int>(playtime));
    if (t_playTime)
        t_playTime->text = WithShownDigits(fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60));
}

void Controller::StepCounter() {
    if (score == scoreCount) return;
    const bool rising = score < scoreCount;
    score = Lerp(score, scoreCount, kCounterRate * Time().Delta());
    // Rounds towards the target, so that the display gets there before the easing does. Going from
    // 0 to 10 with a step of 0.02 s, the score becomes 2, then 3.6, shown as 4; anything above 9
    // already shows 10.
    ShowCounter(rising ? std::ceil(score) : std::floor(score));
}

void Controller::StepSpawning() {
    if (enemyCount <= 0) {
        // The exchange sets the flag and returns its old value, so the boss is started once
        // although this branch runs in every later frame.
        if (CurrentLevel().enemyBoss && !std::exchange(bossSpawned, true)) Run(SpawnBoss());
        return;
    }
    if (spawnDelayCount > 0) {
        spawnDelayCount -= Time().Delta();
        return;
    }
    spawnDelayCount = spawnDelay;
    if (indexSpawn >= std::ssize(spawnLanes)) indexSpawn = 0;
    // The count is lowered first and then used as the index, so 500 left means entry 499. Kinds
    // thus come in a fixed order, while the lane is drawn at random.
    Object& walker = Instantiate(spawnList[--enemyCount].spawnObject);
    SendDownLane(walker, Random().Pick(spawnPositions), laneLength);
    ++indexSpawn;
}

void Controller::SendDownLane(Object& walker, float x, float z) const {
    // Half a turn makes the walker face back along z, towards the player.
    walker.SetPosition({x, 0, z}).SetRotation(Euler(0, 180, 0));
    Send(walker, "SetSpeed", {CurrentLevel().enemySpeed});
}

Sequence Controller::SpawnBoss() {
    // Created at once but kept inactive during the delay. It is activated before SendDownLane
    // sends it its speed, and takes x = 0 and a start 2 nearer than the other walkers.
    currentBoss = Instantiate(CurrentLevel().enemyBoss).SetActive(false);
    co_await PlaySeconds(CurrentLevel().bossDelay);
    SendDownLane(currentBoss->SetActive(true), 0, laneLength - kBossHeadStart);
}

void Controller::EndGame() {
    // Time must run again before the base class ends the game, and Unpause also brings back the
    // canvases.
    if (isPaused) Unpause();
    EndPowerUps();
    LevelLadder::EndGame();
}

void Controller::OnDestroy() {
    // A scene left during a pause would otherwise leave the time scale at 0. The enemy multiplier
    // is a static and outlives this object in the same way.
    if (isPaused) Time().SetScale(1);
    FDGEnemy::speedMultiplier = 1;
    LevelLadder::OnDestroy();
}

void Controller::Receive(std::string_view operation, const Argument& argument) {
    using Arg = const Argument&;
    // Built once, at the first message. The lambdas capture nothing, so they convert to plain
    // function pointers and get the controller passed in. A name that is not in the map is
    // ignored, and "ChangeStreak" is accepted without effect.
    static const std::map<std::string_view, void (*)(Controller&, Arg)> kOperations{
        {"ChangeKillCount", [](Controller& c, Arg a) { c.ChangeKillCount(a.Whole()); }},
        {"HitBonus", [](Controller& c, Arg) { c.HitBonus(); }},
        {"MinusScore", [](Controller& c, Arg a) { c.MinusScore(a.sender ? *a.sender : c.object); }},
        {"ResetStreak", [](Controller& c, Arg) { c.ResetStreak(); }},
        {"ChangeStreak", [](Controller&, Arg) {}},
        {"ChangeScore", [](Controller& c, Arg a) { c.ChangeScore(a.Whole()); }},
        {"SetScoreMultiplier", [](Controller& c, Arg a) { c.SetScoreMultiplier(a.Whole()); }},
        {"Freeze", [](Controller& c, Arg a) { c.Freeze(a.number); }},
        {"KillAll", [](Controller& c, Arg) { c.KillAll(); }},
        {"ShotKillsAll", [](Controller& c, Arg a) { c.ShotKillsAll(a.number); }},
        {"ToggleTips", [](Controller& c, Arg a) { c.ToggleTips(a.Whole()); }},
        {"ShowStreakTip", [](Controller& c, Arg) { c.ShowStreakTip(); }},
        {"ShowLoseTip", [](Controller& c, Arg) { c.ShowLoseTip(); }},
        {"ResetTips", [](Controller& c, Arg) { c.ResetTips(); }},
        {"Pause", [](Controller& c, Arg a) { c.Pause(a.number != 0); }},
        {"Unpause", [](Controller& c, Arg) { c.Unpause(); }},
        {"ChangeLane", [](Controller& c, Arg a) { c.ChangeLane(a.Whole()); }},
        {"Shoot", [](Controller& c, Arg) { c.Shoot(); }},
    };
    if (const auto found = kOperations.find(operation); found != kOperations.end())
        found->second(*this, argument);
}

void Controller::ChangeKillCount(int change) {
    killCount += change;
    ShowProgress();
}

void Controller::HitBonus() {
    ChangeScore(hitTargetBonus * streak);
    RightHit();
}

void Controller::MinusScore(const Object& shot) {
    if (bonusEffect)
        Write(Instantiate(bonusEffect, shot.Position()).Find("Text"),
              WithShownDigits(fmt::format("-{}", kTreePenalty)));
    ChangeScore(-kTreePenalty);
}

void Controller::ResetStreak() {
    ShowTip(missTip, "MissTip");
    streak = 1;
}

void Controller::ChangeScore(int change) {
    if (change < 0 && scoreCount <= 0) return;
    // Moves only the target. The number on display is `score`, which StepCounter brings after it
    // over the next frames.
    scoreCount += static_cast<float>(change);
    ShowCounter(std::ceil(score));
}

void Controller::ShowCounter(float value) const {
    Write(scoreText, WithShownDigits(fmt::format("{}/{}", static_cast<int>(value), clearScore)));
}

void Controller::ShowProgress() const {
    if (!progressCanvas) return;
    // Uses the level's `enemyCount`, not the member of that name, which counts the spawns left.
    // Three kills of 10 fill 0.3 of the bar; the maximum with 1 avoids a division by zero.
    progressCanvas->Require<Image>().fillAmount =
        static_cast<float>(killCount) / static_cast<float>(std::max(CurrentLevel().enemyCount, 1));
}

void Controller::Freeze(float seconds) {
    // Telling one enemy is enough, as the multiplier is a static that they share.
    if (auto* enemy = GetWorld().FindOfType<FDGEnemy>())
        Send(enemy->object, "SetSpeedMultiplier", {kFrozenSpeed});
    // The handle is kept so that EndPowerUps can stop the timer before its time is up.
    powerUps_.push_back(After(Seconds(seconds), [this] {
        // Also with no enemy left to tell, or all later ones would be frozen.
        FDGEnemy::speedMultiplier = 1;
        if (auto* enemy = GetWorld().FindOfType<FDGEnemy>()) Send(enemy->object, "SetSpeedMultiplier", {1});
    }));
}

void Controller::KillAll() {
    for (FDGEnemy* enemy : GetWorld().FindAllOfType<FDGEnemy>()) Send(enemy->object, "Die");
}

void Controller::ShotKillsAll(float seconds) {
    SetShotsKillAll(true);
    powerUps_.push_back(After(Seconds(seconds), [this] { SetShotsKillAll(false); }));
}

void Controller::SetShotsKillAll(bool on) {
    if (!FDGPlayer::ins) return;
    // The flag sits on the player's shot templates, so it has to be taken off again when the time
    // is over.
    for (ShotTemplate& shot : FDGPlayer::ins->shotObjects) shot.shotKillsAll = on;
}

void Controller::EndPowerUps() {
    // A stopped timer no longer undoes its own effect, so the two lines below do it. The exchange
    // empties the list as well, leaving no old handles for the next call.
    for (const SequenceHandle& powerUp : std::exchange(powerUps_, {})) powerUp.Stop();
    FDGEnemy::speedMultiplier = 1;
    SetShotsKillAll(false);
}

void Controller::ShowTip(const Template& tip, const char* key) {
    // The key is written to the settings once the tip has been shown, so it stays away until
    // ResetTips deletes the key. A tip that is switched off or not set writes no key and can still
    // come later.
    if (!showTips || !tip || Settings().GetInt(key) != 0) return;
    Instantiate(tip);
    Settings().SetInt(key, 1);
}

void Controller::ToggleTips(int state) {
    // A state of 1 flips the setting, and any other turns the tips off. Turning them on also
    // forgets which were shown, so that they appear again.
    showTips = state == 1 && !showTips;
    if (showTips) ResetTips();
}

void Controller::ResetTips() {
    // These must match the keys passed to ShowTip, or a tip would never come back.
    for (const char* key : {"StartTip", "MissTip", "StreakTip", "LoseTip"}) Settings().DeleteKey(key);
}

void Controller::Pause(bool showMenu) {
    isPaused = true;
    Time().SetScale(0);
    // Without the menu only time stops, and the play canvas stays in view.
    if (!showMenu) return;
    Show(pauseCanvas, true);
    Show(gameCanvas, false);
}

void Controller::Unpause() {
    isPaused = false;
    Time().SetScale(1);
    Show(pauseCanvas, false);
    Show(gameCanvas, true);
}

void Controller::ChangeLane(int change) {
    // Clamped at the outer lanes: with three, a step right from lane 2 stays at 2. This changes
    // the number alone and moves no object.
    currentLane = std::max(0, std::min(currentLane + change, LaneCount() - 1));
}

void Controller::Shoot() {
    // While the on-screen shoot buttons are active, they replace the keys and the pointer.
    if (mobileShootButtons && mobileShootButtons->IsActive()) return;
    // A click on the interface, or during a pause, must not fire a shot as well.
    if (Time().Scale() == 0 || IsPointerOverInterface(GetWorld())) return;
    for (const std::string& button : shootButtons) {
        if (WentDown(Input(), button))
            Send(playerObject, "Shoot", {static_cast<float>(FDGPlayer::ins->colorNum)});
    }
}

}  // namespace trellis::ForestDefenseGame
