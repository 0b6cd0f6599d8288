#pragma once

#include "platform/camera/video_reader.h"
#include "support/fake_camera.h"
#include "support/samples.h"
#include "tracking/module_test.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis {

// As a base, so that they outlive the world that reads them.
struct FakeCameras {
    FakeCamera camera;
    FakeCamera other;
};

// The tracking module, with cameras that can be put in the feed's place.
class CameraModuleTest : protected FakeCameras, public ModuleTest {
protected:
    CameraModuleTest() { WebCamSource::_IsPermitted = false; }

    void Plug(std::vector<platform::CameraDevice> devices,
              platform::CameraClock clock = platform::CameraClock::Simulated) {
        services.body = std::make_unique<platform::CameraFeed>(std::move(devices), clock);
    }

    // A dancer who faces the camera in the middle of a 480 x 360 picture, her left arm overhead.
    static platform::Frame Dancer() {
        platform::VideoReader reader(SamplePath("videos/dance_room.mp4"));
        for (int skipped = 0; skipped < 60; ++skipped) reader.Next();
        return *reader.Next();
    }

    PoseTrackingSolution& tracker = motion._trackingPointsParent->Require<PoseTrackingSolution>();
};

}  // namespace trellis
