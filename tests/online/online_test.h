#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "online/my_nakama.h"
#include "platform/services.h"
#include "server/test_server.h"

namespace trellis {

// One phone, with a menu that only notes what it is told.
struct Device : LeaderboardMenu, Trackable {
    // As a new run of the program does; the settings stay.
    void Start(const platform::ServerSettings& server) {
        // Destroys the world of the previous run before it builds the new one, while the services,
        // and with them the settings and events, stay.
        world.emplace(services);
        // Every device is a process of its own.
        MyNakama::instance = nullptr;
        nakama = world->PersistentRoot().AddChild("Client").Add<MyNakama>(server);
        nakama->ConnectMenu(*this, *this);
        // A frame of no length, so that the client's start has run when the caller goes on.
        world->Step(0);
    }
    std::string Stored(const std::string& key) const { return services.settings.GetString(key); }
    long Sent(const std::string& event) const {
        return std::count(services.analytics.Recent().begin(), services.analytics.Recent().end(), event);
    }

    void ShowWaitPop(bool shown) override { waiting = shown; }
    void ShowLb(const Leaderboard& result, const std::string&) override { board = result; }
    void SuccessSetUsername() override { told.emplace_back("Success"); }
    void ShowInfo(const std::string& txtKey) override { told.push_back(txtKey); }

    // Declared before the world, which is built on it and must be destroyed first.
    platform::Services services;
    std::optional<World> world;
    Handle<MyNakama> nakama;
    bool waiting = false;
    std::optional<Leaderboard> board;
    std::vector<std::string> told;
};

// Steps the devices that have started until `condition` holds; throws after half a minute.
inline void RunDevicesUntil(std::initializer_list<Device*> devices, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
        // A pass sleeps 2 ms but steps the worlds by about 16.7 ms, so waits counted in steps pass
        // up to eight times faster than the clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (Device* device : devices) {
            if (device->world) device->world->Step(1.0f / 60);
        }
    }
}

class OnlineTest : public testing::Test {
protected:
    using Fault = TestServer::Fault;

    OnlineTest() { bob.services.deviceId = "another-device"; }

    void RunUntil(const std::function<bool()>& condition) { RunDevicesUntil({&ann, &bob}, condition); }

    void LogIn(Device& device) {
        device.Start(settings);
        RunUntil([&] { return device.nakama->authenticated; });
    }

    // The task's result, or its failure.
    template <class T>
    auto Finish(Device& device, Task<T> task) {
        // A Task<void> has no value to keep, so Done marks that it has ended.
        std::optional<std::conditional_t<std::is_void_v<T>, platform::Done, T>> result;
        std::exception_ptr failure;
        device.nakama->RunAsync(Capture(std::move(task), &result, &failure));
        RunUntil([&] { return result || failure; });
        // Rethrown as it was caught, so EXPECT_THROW sees the original type.
        if (failure) std::rethrow_exception(failure);
        return *result;
    }

    platform::ErrorCapture errors;
    // Declared before the settings, which are read from it, and before the devices, so that it
    // outlives them.
    TestServer server;
    platform::ServerSettings settings = server.Settings();
    Device ann;
    Device bob;

private:
    template <class T, class Result>
    static Sequence Capture(Task<T> task, std::optional<Result>* result, std::exception_ptr* failure) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result->emplace();
            } else {
                *result = co_await task;
            }
        } catch (const std::exception&) {
            *failure = std::current_exception();
        }
    }
};

}  // namespace trellis
