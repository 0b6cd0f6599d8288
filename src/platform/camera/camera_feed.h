#pragma once

#include <set>

#include "platform/body/body_feed.h"
#include "platform/camera/camera_texture.h"

namespace trellis::platform {

// A player in front of a real camera. It reports no poses of its own: the pose tracker opens one of its
// devices and finds them in the pictures.
class CameraFeed : public BodyFeed {
public:
    CameraFeed(std::vector<CameraDevice> devices, CameraClock clock)
        : devices_(std::move(devices)), clock_(clock) {}

    // Null if `feed` is something that stands in for a camera.
    static CameraFeed* Of(BodyFeed& feed) { return dynamic_cast<CameraFeed*>(&feed); }

    bool HasCameraPermission() const override;
    // The desktop has nobody to ask, so this says what is missing.
    void RequestCameraPermission() override;
    std::optional<BodyPose> Poll(float seconds) override;
    const CameraPicture* Picture() const override;
    std::string Problem() const override { return problem_; }

    const std::vector<CameraDevice>& Devices() const { return devices_; }
    // Not playing yet. It is the feed's picture for as long as the caller keeps it.
    std::shared_ptr<CameraTexture> CreateTexture(const CameraDevice& device,
                                                 const ResolutionStruct& resolution);
    // Null while there is none.
    std::shared_ptr<CameraTexture> Texture() const { return texture_.lock(); }

    // The size in body space of the whole picture, which is centred there.
    void SetPictureSize(glm::vec2 size) { pictureSize_ = size; }

    // Shows the problem to the player, and logs it unless the same was logged before.
    void Report(const CameraError& error);
    void ClearProblem() { problem_.clear(); }

private:
    std::vector<CameraDevice> devices_;
    CameraClock clock_;
    double now_ = 0;
    std::weak_ptr<CameraTexture> texture_;
    glm::vec2 pictureSize_ = kBodySpaceSize;
    std::string problem_;
    std::set<std::string> logged_;

    // Made only when somebody looks.
    mutable FramePtr shown_;
    mutable CameraPicture picture_;
};

// The camera that the player named at start, on the wall clock. A device that is not there is said at
// once, over the menu, and not only once a game opens it; the message goes when the device appears.
std::unique_ptr<CameraFeed> NamedCamera(const std::filesystem::path& path);

// A video or a photo as the only camera, on the simulated clock.
std::unique_ptr<CameraFeed> SimulatedCamera(const std::filesystem::path& file);

}  // namespace trellis::platform
