#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/camera/frame.h"

namespace trellis::platform {

// An open camera. Whatever goes wrong throws CameraError.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    // The next picture, if it has been taken by `now` (seconds of any steady clock). It does not wait.
    virtual std::optional<Frame> Read(double now) = 0;
};

struct CameraDevice {
    std::string name;
    bool isFrontFacing = true;
    // What the device says it can do; often nothing.
    std::vector<ResolutionStruct> resolutions;
    // Whether this user may open it.
    std::function<bool()> isPermitted = [] { return true; };
    // Called on the thread that will read it.
    std::function<std::unique_ptr<FrameSource>(const ResolutionStruct&)> open;
};

// The V4L2 devices that take colour pictures; failing those, the first that this user may not open.
std::vector<CameraDevice> ListCameras();

// A V4L2 device, or else a video or a photo that is played as a camera: at its own pace, in a loop.
CameraDevice CameraAt(const std::filesystem::path& path);

}  // namespace trellis::platform
