/*
 * Plays the application from the outside: it taps through the menu, passes the calibration and
 * moves a simulated body, by hand or through a bot. Time passes only in Step, on which all the
 * waiting and tapping is built. The body's feed belongs to the application's services, and the
 * session keeps a bare pointer to it only while it is the simulated player. A bot's decisions wait
 * in a queue between its thinking and the skeleton, and are dropped when the game ends or the bot
 * changes.
 */
#include "playtest/session.h"

#include <stdexcept>

#include "engine/ui/ui_system.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu/item_transition.h"
#include "frame/menu_choice.h"
#include "frame/progress.h"
#include "platform/body/clip_feed.h"
#include "platform/camera/camera_feed.h"
#include "playtest/measures.h"
#include "tracking/motion_module_v2.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis::playtest {
namespace {

constexpr float kPatienceSeconds = 30;
constexpr Vec2 kOffScreen{-100, -100};
// The most that a button at rest moves in a frame, in canvas units: it may be bobbing.
constexpr float kRestingDrift = 1;

// Gives three stars to each level but the last: with 5 levels, to levels 0 to 3. A game of one
// level gets none.
void OpenAllLevels(World& world) {
    for (const GameEntry& game : world.Use<GameCatalog>().Games()) {
        Progress progress(world.Platform().settings, game.id);
        for (int level = 0; level + 1 < game.levels; ++level) progress.RecordStars(level, 3);
    }
}

}  // namespace

const char* CategoryId(Category category) {
    switch (category) {
        case Category::Sport: return "sport";
        case Category::Casual: return "casual";
        case Category::Music: break;
    }
    return "music";
}

Session::Session(const SessionOptions& options)
    : profile_(options.body),
      cameraRoom_(options.cameraRoom),
      app_({.english = !options.persian, .seed = options.seed, .extraGames = options.extraGames}) {
    // Must precede the call of Body below, which builds the feed from this profile.
    profile_.seed = options.seed;
    app_.services.screen = options.screen;
    app_.services.input.pointer = kOffScreen;
    if (options.allLevelsOpen) OpenAllLevels(app_.world);
    // The arms stay spread until Step sees the recognition and clears the intent.
    Body().SpreadArms();
}

GameController& Session::Controller() const {
    return *GameController::instace;
}

HudCanvas& Session::Hud() const {
    return *HudCanvas::Instance;
}

void Session::Step(const std::function<void()>& draw) {
    // Happens once. Without a simulated player the calibration still ends, and a player made later
    // by Body has the profile's size from the start.
    if (calibrating_ && MotionModuleV2::Instance && MotionModuleV2::Instance->IsRecognised()) {
        calibrating_ = false;
        if (player_) {
            player_->skeleton.intent = {};
            player_->skeleton.Resize(profile_.size);
        }
    }
    // Before the world's step, so that the world sees the new intent in the same frame, and before
    // the clock is read, so that the bot's thinking is not in the cost.
    if (bot_ && player_) LetBotPlay();
    const double before = ThreadCpuMs();
    app_.world.Step(kFrameSeconds, draw);
    lastStepCpuMs_ = ThreadCpuMs() - before;
    LookAtTracker();
}

void Session::LookAtTracker() {
    RoomCamera* camera = Camera();
    const MotionModuleV2* motion = MotionModuleV2::Instance.Get();
    if (!camera || !motion || !motion->_trackingPointsParent) return;
    if (const auto* tracker = motion->_trackingPointsParent->Get<PoseTrackingSolution>())
        camera->Look(*tracker);
}

void Session::LetBotPlay() {
    platform::Skeleton& skeleton = player_->skeleton;
    const Handle<GameController> game = GameController::instace;
    const double now = app_.world.Time().RealNow();
    if (!game || game->isMenu || game->_gameEnded) {
        // The exchange yields a value only in the first frame after play, so an intent set by hand
        // in the menu is not wiped every frame.
        if (std::exchange(botStartedAt_, std::nullopt)) ForgetBotIntent();
        return;
    }
    if (!botStartedAt_ && game->_gameStarted) botStartedAt_ = now;
    if (!botStartedAt_) return;
    // Counts from the first frame in which the bot sees the game started, where it is 0.
    const auto seconds = static_cast<float>(now - *botStartedAt_);
    bot_->Play({app_.world, skeleton.Pose(), skeleton.IsAirborne(), seconds, profile_.reactionSeconds},
               botIntent_);
    decisions_.push_back({now, botIntent_});
    // A jump is asked for once; the body takes it when it gets there.
    botIntent_.jump = false;
    // With a reaction time of 0.2 s, a decision made at 1.0 reaches the skeleton at 1.2; the small
    // margin keeps rounding from delaying it by a frame. With no reaction time, it arrives in the
    // frame it was made.
    for (; !decisions_.empty() && decisions_.front().at <= now - profile_.reactionSeconds + 1e-6;
         decisions_.pop_front()) {
        // A jump that the body has not taken yet must outlive the next decision, which no longer
        // asks for it.
        const bool jumpPending = skeleton.intent.jump;
        skeleton.intent = decisions_.front().intent;
        skeleton.intent.jump |= jumpPending;
    }
}

// The queue has to go too, or old decisions would be overdue at the start of the next game and
// move the body at once.
void Session::ForgetBotIntent() {
    botIntent_ = {};
    decisions_.clear();
    if (player_) player_->skeleton.intent = {};
}

void Session::Pass(float seconds) {
    PassUntil([] { return false; }, seconds);
}

bool Session::PassUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step and once more after the last: half a second means
    // up to 30 steps and 31 checks, and zero seconds one check without a step.
    for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Session::Expect(const std::function<bool()>& condition, std::string_view what) {
    if (PassUntil(condition, kPatienceSeconds)) return;
    // The first error logged in the session goes into the message, as it may well explain the
    // wait.
    const std::vector<std::string> errors = Errors();
    throw std::runtime_error(fmt::format("Waited in vain for {}{}", what,
                                         errors.empty() ? "" : ", after the error: " + errors.front()));
}

// Several objects may share a name, so the search goes on past those that are disabled, off screen
// or covered. Canvas coordinates have their origin in the middle, hence the comparison with half
// the size.
PointerTarget* Session::FindReachable(std::string_view name) {
    const UiSystem& ui = app_.world.Use<UiSystem>();
    for (PointerTarget* target : app_.world.FindAllOfType<PointerTarget>()) {
        if (target->object.name != name || !target->interactable) continue;
        const Vec2 centre = target->rect.WorldCenter();
        const bool onScreen = glm::all(glm::lessThan(glm::abs(centre), CanvasSize(app_.world) / 2.F));
        if (onScreen && ui.TargetAt(centre) == target) return target;
    }
    return nullptr;
}

void Session::Tap(std::string_view name) {
    std::optional<Vec2> centre;
    // Compares the centre with that of the frame before, so at least one frame passes; a button
    // that vanishes in between starts the comparison anew.
    const auto atRest = [&] {
        const PointerTarget* target = FindReachable(name);
        const std::optional<Vec2> before = centre;
        centre = target ? std::optional(target->rect.WorldCenter()) : std::nullopt;
        return before && centre && glm::distance(*before, *centre) <= kRestingDrift;
    };
    Expect(atRest, fmt::format("the button \"{}\"", name));

    platform::Input& input = app_.services.input;
    input.pointer = CanvasToScreen(app_.world, *centre);
    // Press and release take a frame each, so that the application sees both.
    for (const bool down : {true, false}) {
        input.primary.Set(down);
        Step();
    }
    input.pointer = kOffScreen;
}

void Session::OpenPanel(const std::string& gameId) {
    const GameEntry* game = app_.world.Use<GameCatalog>().Find(gameId);
    if (!game) throw std::runtime_error(fmt::format("This build has no game \"{}\"", gameId));
    Tap(CategoryId(game->category));
    const std::string tile = "load:" + gameId;
    // A long list shows a page at a time.
    while (!app_.world.Find(tile)) {
        Object* turner = app_.world.Find("more");
        if (!turner) throw std::runtime_error(fmt::format("The list has no tile \"{}\"", tile));
        const ItemTransition& list = turner->Parent()->Require<ItemTransition>();
        const int page = list.Page();
        Tap("more");
        // Until the page has changed, the search for the tile would still look at the old one.
        Expect([&] { return list.Page() != page; }, "the next page");
        // The list turns from its last page to its first, so page 0 means that there is nothing
        // new to see.
        if (list.Page() == 0) throw std::runtime_error(fmt::format("No page of the list has \"{}\"", tile));
    }
    Tap(tile);
}

void Session::ChooseLevel(int level) {
    Tap("start");
    Tap(fmt::format("lvl:{}", level));
}

void Session::WaitForScene() {
    Expect([&] { return app_.world.Scenes().IsLoaded(MenuChoice::selectedGame); }, "the game's scene");
}

void Session::WaitForStart() {
    const auto started = [] {
        const Handle<GameController> game = GameController::instace;
        return game && !game->isMenu && game->_gameStarted;
    };
    // Not Expect, so that a controller which never took over the module gets its own message. Any
    // other cause gets a second wait, which ends in the general one.
    if (PassUntil(started, kPatienceSeconds)) return;
    const Handle<GameController> game = GameController::instace;
    if (game && !game->isMenu && !game->HasTakenOverModule()) {
        throw std::runtime_error(
            "Waited in vain for the game to start: its controller never called TakeOverModule(), nor did its "
            "scene set sceneTakesOverModule in BuildGameFrame (see \"Adding a game\" in "
            "docs/architecture.md)");
    }
    Expect(started, "the game to start");
}

void Session::StartGame(const std::string& gameId, int level) {
    OpenPanel(gameId);
    ChooseLevel(level);
    WaitForScene();
    WaitForStart();
}

std::optional<int> Session::EndStars() const {
    return HudCanvas::Instance ? HudCanvas::Instance->EndStars() : std::nullopt;
}

platform::BodyIntent& Session::Body() {
    if (!player_) {
        platform::BodyProfile body = profile_;
        // Step resizes the skeleton to the profile's size at the recognition.
        if (calibrating_) body.size = 1;
        auto feed = std::make_unique<platform::SkeletonFeed>(body);
        // Taken before the move: the feed then lives in the services, perhaps inside a RoomCamera,
        // and the pointer holds until UseFeed replaces it.
        player_ = feed.get();
        app_.services.body = Filmed(std::move(feed));
    }
    return player_->skeleton.intent;
}

void Session::UseBot(std::unique_ptr<Bot> bot) {
    // During the calibration the spread arms must stay. Afterwards this also brings the simulated
    // player back if another feed had its place.
    if (!calibrating_) Body() = {};
    botIntent_ = {};
    decisions_.clear();
    bot_ = std::move(bot);
    botStartedAt_.reset();
}

void Session::UseFeed(std::unique_ptr<platform::BodyFeed> feed) {
    // Cleared first, since the assignment below destroys the feed it points to. While it is null,
    // Step leaves the bot idle.
    player_ = nullptr;
    app_.services.body = Filmed(std::move(feed));
}

std::unique_ptr<platform::BodyFeed> Session::Filmed(std::unique_ptr<platform::BodyFeed> feed) const {
    // A feed that already is a camera, such as a video, is passed on as it is.
    if (!cameraRoom_ || platform::CameraFeed::Of(*feed)) return feed;
    return std::make_unique<RoomCamera>(std::move(feed), *cameraRoom_, profile_.seed);
}

RoomCamera* Session::Camera() const {
    return app_.services.body ? dynamic_cast<RoomCamera*>(app_.services.body.get()) : nullptr;
}

float Session::UseClip(const std::filesystem::path& csvFile) {
    auto clip = std::make_unique<platform::ClipFeed>(csvFile);
    // Read before the clip is moved away.
    const float seconds = clip->Seconds();
    UseFeed(std::move(clip));
    return seconds;
}

void Session::UseVideo(const std::filesystem::path& file) {
    UseFeed(platform::SimulatedCamera(file));
}

void Session::ThrowMissing(const char* type) {
    throw std::runtime_error(fmt::format("No shown object has a {}", type));
}

}  // namespace trellis::playtest
