#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "app/application.h"
#include "platform/body/simulated_feeds.h"
#include "playtest/bot.h"
#include "playtest/room_camera.h"

namespace trellis {

class GameController;
class HudCanvas;
class PointerTarget;

namespace playtest {

inline constexpr float kFrameSeconds = 1.F / 60;

// As the menu's buttons have it.
const char* CategoryId(Category category);

struct SessionOptions {
    std::uint32_t seed = 1;
    bool persian = false;
    platform::Screen screen;
    bool allLevelsOpen = true;
    std::vector<GameEntry> extraGames;
    // The simulated player's, whose seed is the session's.
    platform::BodyProfile body;
    // Films every body but a video in this room, and lets the game see only what the tracker finds there.
    std::optional<Room> cameraRoom;
};

// The real application without a display, on a simulated clock and with settings that are thrown away.
// A simulated player stands before its camera, passes the calibration, and then does as `Body` says.
// It meets the calibration outline at the usual size, as a player who steps up to it does, or a grown-up
// who starts the game for a child; from the recognition on it has the size of its profile.
// What waits for something that does not come throws std::runtime_error. Only one may exist at a time.
class Session {
public:
    explicit Session(const SessionOptions& options = {});

    World& GetWorld() { return app_.world; }
    platform::Services& Platform() { return app_.services; }
    // The first shown component of a type; it must be there.
    template <class T>
    T& Find();
    GameController& Controller() const;
    HudCanvas& Hud() const;
    // All that was logged as an error so far.
    std::vector<std::string> Errors() const { return errors_.Errors(); }

    // With `draw` where the application draws, after the late updates and before the end of the frame.
    void Step(const std::function<void()>& draw = {});
    // Real seconds.
    void Pass(float seconds);
    // False if `condition` does not hold within so many real seconds.
    bool PassUntil(const std::function<bool()>& condition, float seconds);

    // Taps the button on the object of that name with the pointer, once it is in sight and at rest.
    void Tap(std::string_view name);
    // Whether a button of that name is on screen and nothing lies over it.
    bool CanTap(std::string_view name) { return FindReachable(name) != nullptr; }
    // From the list of categories.
    void OpenPanel(const std::string& gameId);
    // From the panel to the tap on the level's button.
    void ChooseLevel(int level);
    // Through the calibration, to the frame in which the game's scene is loaded.
    void WaitForScene();
    // Through the count-down, to the frame of StartGame.
    void WaitForStart();
    // All of the above.
    void StartGame(const std::string& gameId, int level = 0);
    // The stars of the end screen, while it is open.
    std::optional<int> EndStars() const;

    // What the simulated player does. It is put back before the camera if another feed had its place.
    platform::BodyIntent& Body();
    // Lets a bot move the simulated player while the game runs; null takes it away.
    void UseBot(std::unique_ptr<Bot> bot);
    const Bot* CurrentBot() const { return bot_.get(); }
    void UseFeed(std::unique_ptr<platform::BodyFeed> feed);
    // Loops a recorded motion from now on, and returns the seconds of one pass.
    float UseClip(const std::filesystem::path& csvFile);
    // Loops a video or a photo as the camera from now on, frame by frame on the simulated clock.
    void UseVideo(const std::filesystem::path& file);
    // The camera that films the body in a room; null when the body reaches the game directly.
    RoomCamera* Camera() const;

    // What the world's last step cost this thread, without the bot.
    double LastStepCpuMs() const { return lastStepCpuMs_; }

private:
    void Expect(const std::function<bool()>& condition, std::string_view what);
    PointerTarget* FindReachable(std::string_view name);
    void LetBotPlay();
    void ForgetBotIntent();
    [[noreturn]] static void ThrowMissing(const char* type);
    std::unique_ptr<platform::BodyFeed> Filmed(std::unique_ptr<platform::BodyFeed> feed) const;
    void LookAtTracker();

    // What the bot decided, on its way to the skeleton, which gets each only a reaction time later.
    struct Decision {
        double at = 0;
        platform::BodyIntent intent;
    };

    platform::ErrorCapture errors_;
    platform::BodyProfile profile_;
    std::optional<Room> cameraRoom_;
    Application app_;
    // Owned by the services; null while another feed has its place.
    platform::SkeletonFeed* player_ = nullptr;
    bool calibrating_ = true;
    std::unique_ptr<Bot> bot_;
    // What the bot last put in its body, which it keeps.
    platform::BodyIntent botIntent_;
    std::deque<Decision> decisions_;
    std::optional<double> botStartedAt_;
    double lastStepCpuMs_ = 0;
};

template <class T>
T& Session::Find() {
    T* found = app_.world.FindOfType<T>();
    if (!found) ThrowMissing(typeid(T).name());
    return *found;
}

}  // namespace playtest
}  // namespace trellis
