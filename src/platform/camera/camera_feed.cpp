/*
 * Drives the camera's texture and turns its newest frame into the picture that is shown. Poll
 * advances the clock and the texture but yields no pose itself; Picture does the cutting and
 * mirroring when asked, once per frame. Report and Poll share problem_: the one sets it, the other
 * clears it when a missing device turns up.
 */
#include "platform/camera/camera_feed.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"

namespace trellis::platform {
namespace {

// Cuts the middle out of the frame, or puts black bars around it, and mirrors it.
void Compose(const Frame& frame, glm::ivec2 size, CameraPicture& picture) {
    constexpr int kPixel = Frame::kBytesPerPixel;
    constexpr std::uint8_t kBlack[kPixel] = {0, 0, 0, 255};
    picture.width = size.x;
    picture.height = size.y;
    picture.rgba.resize(static_cast<std::size_t>(size.x) * size.y * kPixel);
    ++picture.serial;

    // Positive where the frame is larger, negative where bars are needed: 640 wide cut to 480
    // gives 80, and columns 559 down to 80 are copied.
    const glm::ivec2 margin = (frame.size - size) / 2;
    const glm::ivec2 limit = frame.size;
    const std::uint8_t* from = frame.rgba.data();
    std::uint8_t* to = picture.rgba.data();
    for (int y = margin.y; y < margin.y + size.y; ++y) {
        // Columns run from right to left while `to` runs forwards, which mirrors the picture.
        for (int x = margin.x + size.x - 1; x >= margin.x; --x, to += kPixel) {
            const bool inside = x >= 0 && x < limit.x && y >= 0 && y < limit.y;
            std::memcpy(to, inside ? from + (y * limit.x + x) * kPixel : kBlack, kPixel);
        }
    }
}

}  // namespace

bool CameraFeed::HasCameraPermission() const {
    return std::all_of(devices_.begin(), devices_.end(),
                       [](const CameraDevice& device) { return device.isPermitted(); });
}

void CameraFeed::RequestCameraPermission() {
    if (HasCameraPermission()) return;
    Report(
        {camera_problem::kDenied, "This user may not open the camera; members of the group \"video\" may"});
}

std::optional<BodyPose> CameraFeed::Poll(float seconds) {
    now_ += seconds;
    std::error_code ignored;
    if (problem_ == camera_problem::kMissing && std::filesystem::exists(devices_.front().name, ignored)) {
        ClearProblem();
    }
    if (const auto texture = Texture()) texture->Step(now_);
    return std::nullopt;
}

const CameraPicture* CameraFeed::Picture() const {
    const auto texture = Texture();
    const FramePtr frame = texture ? texture->Newest() : nullptr;
    // Compares pointers, so a frame already composed is not composed again.
    if (frame && frame != shown_) {
        shown_ = frame;
        // At a pictureSize_ twice kBodySpaceSize, a frame of 640 by 480 gives 320 by 240. The
        // least size of 1 keeps the picture from being empty.
        Compose(*frame, glm::max(glm::round(glm::vec2(frame->size) * kBodySpaceSize / pictureSize_), 1.F),
                picture_);
    }
    // The last picture stays when the texture has gone or has no new frame.
    return shown_ ? &picture_ : nullptr;
}

std::shared_ptr<CameraTexture> CameraFeed::CreateTexture(const CameraDevice& device,
                                                         const ResolutionStruct& resolution) {
    auto texture = std::make_shared<CameraTexture>(device, resolution, clock_);
    texture_ = texture;
    return texture;
}

void CameraFeed::Report(const CameraError& error) {
    problem_ = error.problem;
    // Each distinct message is logged once, however often the problem recurs.
    if (logged_.insert(error.what()).second) LogError("{}", error.what());
}

std::unique_ptr<CameraFeed> NamedCamera(const std::filesystem::path& path) {
    auto feed = std::make_unique<CameraFeed>(std::vector{CameraAt(path)}, CameraClock::Wall);
    std::error_code ignored;
    if (path.string().starts_with("/dev/") && !std::filesystem::exists(path, ignored)) {
        // The feed is returned all the same, and Poll drops the problem once the path exists.
        feed->Report({camera_problem::kMissing, "There is no camera at " + path.string() +
                                                    "; --camera none plays with the mouse and keys"});
    }
    return feed;
}

std::unique_ptr<CameraFeed> SimulatedCamera(const std::filesystem::path& file) {
    return std::make_unique<CameraFeed>(std::vector{CameraAt(file)}, CameraClock::Simulated);
}

}  // namespace trellis::platform
