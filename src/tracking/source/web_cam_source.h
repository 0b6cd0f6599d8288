#pragma once

#include "engine/scene/component.h"
#include "platform/camera/camera_feed.h"

namespace trellis {

// Chooses one of the cameras of the platform's body feed and runs it. What fails throws CameraError.
class WebCamSource : public Component {
public:
    static constexpr platform::ResolutionStruct kDefaultResolution{480, 360, 15};

    static inline bool _IsPermitted = false;

    // Asks for the permission until it is given, then chooses a device.
    Sequence Initialize();
    // These two end with the first picture.
    Sequence Play();
    Sequence Resume();
    void Pause();
    void Stop() { _webCamTexture.reset(); }

    // By its place in `Sources`; it is opened by the next `Play`. Throws std::invalid_argument.
    void SelectSource(int sourceId);
    const std::vector<platform::CameraDevice>& Sources() const { return _availableSources; }
    std::string SourceName() const { return _webCamDevice ? _webCamDevice->name : ""; }
    std::vector<platform::ResolutionStruct> AvailableResolutions() const;

    // Null while stopped.
    platform::CameraTexture* CurrentTexture() const { return _webCamTexture.get(); }
    // Zero before the first picture.
    glm::ivec2 TextureSize() const { return _webCamTexture ? _webCamTexture->Size() : glm::ivec2(0); }
    bool IsFrontFacing() const { return _webCamDevice && _webCamDevice->isFrontFacing; }
    bool IsVerticallyFlipped() const { return platform::CameraTexture::kVerticallyFlipped; }
    float Rotation() const { return platform::CameraTexture::kRotation; }

    // What the next `Play` asks for. Choosing another device resets it.
    platform::ResolutionStruct resolution = kDefaultResolution;

private:
    platform::CameraFeed& Feed() const;
    Sequence GetPermission();
    Sequence WaitForWebCamTexture();

    std::optional<platform::CameraDevice> _webCamDevice;
    std::vector<platform::CameraDevice> _availableSources;
    std::shared_ptr<platform::CameraTexture> _webCamTexture;
    std::vector<platform::ResolutionStruct> _defaultAvailableResolutions{kDefaultResolution};
};

}  // namespace trellis
