/*
 * Opens one of the feed's cameras and waits until it delivers a real picture. `Play` gets the
 * permission, finds the device, drops the old texture, creates a new one and leaves the start to
 * `Resume`. The device is kept as a copy and found again by name whenever the list is read anew.
 * Camera trouble is thrown as CameraError, a bad index as std::invalid_argument.
 */
#include "tracking/source/web_cam_source.h"

#include "platform/services.h"

namespace trellis {
namespace {

using platform::CameraError;
namespace problem = platform::camera_problem;

constexpr float kPermissionSeconds = 0.1F;
// Counted in frames, not seconds: at 60 frames a second the wait ends after about 33 seconds.
constexpr int kMostChecks = 2000;
// A picture no wider than this is a placeholder.
constexpr int kPlaceholderWidth = 16;
constexpr const char* kNotSelected =
    "Cannot initialize the camera texture because no camera device is selected";

}  // namespace

Sequence WebCamSource::Initialize() {
    co_await GetPermission();
    _availableSources = Feed().Devices();
    const auto isChosen = [this](const platform::CameraDevice& device) {
        return device.name == SourceName();
    };
    // The same device of a new list: a body feed put in another's place lists its own devices, and the old
    // entry would still open the old feed's camera.
    const auto chosen = std::find_if(_availableSources.begin(), _availableSources.end(), isChosen);
    if (chosen != _availableSources.end()) {
        _webCamDevice = *chosen;
        co_return;
    }
    // With no device left this stays empty, and `Play` throws. Otherwise `SelectSource` sees a new
    // name and resets the resolution.
    _webCamDevice.reset();
    // On a phone the second is the front camera; on a laptop, the one that was plugged in.
    if (!_availableSources.empty()) SelectSource(_availableSources.size() > 1 ? 1 : 0);
}

Sequence WebCamSource::GetPermission() {
    // The flag is static, so once permission is given, later calls skip the loop, even for another
    // feed. That is why `Play` asks the feed again.
    while (!_IsPermitted) {
        if (!Feed().HasCameraPermission()) Feed().RequestCameraPermission();
        co_await Seconds(kPermissionSeconds);
        _IsPermitted = Feed().HasCameraPermission();
        // A refusal is followed by a second wait, so requests are about 0.2 seconds apart.
        if (!_IsPermitted) co_await Seconds(kPermissionSeconds);
    }
}

Sequence WebCamSource::Play() {
    co_await Initialize();
    if (!Feed().HasCameraPermission()) throw CameraError(problem::kDenied, "Not permitted to access cameras");
    if (!_webCamDevice) throw CameraError(problem::kUnplugged, kNotSelected);
    Stop();
    _webCamTexture = Feed().CreateTexture(*_webCamDevice, resolution);
    co_await Resume();
}

Sequence WebCamSource::Resume() {
    if (!_webCamTexture) throw CameraError(problem::kSilent, "The camera texture is not prepared yet");
    if (!_webCamTexture->IsPlaying()) _webCamTexture->Play();
    co_await WaitForWebCamTexture();
}

void WebCamSource::Pause() {
    if (_webCamTexture) _webCamTexture->Pause();
}

void WebCamSource::SelectSource(int sourceId) {
    if (sourceId < 0 || sourceId >= std::ssize(_availableSources)) {
        throw std::invalid_argument(fmt::format("Invalid source ID: {}", sourceId));
    }
    // Must come before the assignment, which changes `SourceName`. Choosing the same device again
    // keeps its resolution.
    if (_availableSources[sourceId].name != SourceName()) resolution = kDefaultResolution;
    _webCamDevice = _availableSources[sourceId];
}

std::vector<platform::ResolutionStruct> WebCamSource::AvailableResolutions() const {
    const bool reported = _webCamDevice && !_webCamDevice->resolutions.empty();
    return reported ? _webCamDevice->resolutions : _defaultAvailableResolutions;
}

platform::CameraFeed& WebCamSource::Feed() const {
    // Looked up at each call, since the body may change while a coroutine waits.
    platform::CameraFeed* feed = platform::CameraFeed::Of(*Platform().body);
    if (!feed) throw CameraError(problem::kUnplugged, kNotSelected);
    return *feed;
}

Sequence WebCamSource::WaitForWebCamTexture() {
    // `Stop` during the wait empties the texture, which ends the loop and throws like a camera
    // that stays silent.
    for (int checks = 0; checks <= kMostChecks && _webCamTexture; ++checks) {
        if (const std::optional<CameraError> failure = _webCamTexture->Failure()) throw CameraError(*failure);
        if (TextureSize().x > kPlaceholderWidth) co_return;
        co_await NextFrame();
    }
    throw CameraError(problem::kSilent, "Failed to start WebCam");
}

}  // namespace trellis
