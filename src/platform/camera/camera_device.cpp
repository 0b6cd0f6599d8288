/*
 * Finds the V4L2 cameras and makes sources that read them, or that play a file in their place.
 * CameraAt picks the kind by the path and stores a function that opens it, so the source is built
 * when that function is called. DeviceNode asks a node what it is through a descriptor of its own,
 * which closes with it. FileSource reads one frame ahead and holds it until its time in the
 * current pass has come.
 */
#include "platform/camera/camera_device.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/camera/video_reader.h"

namespace trellis::platform {
namespace {

constexpr int kMostDevices = 64;

// An open device node, for asking what it is.
class DeviceNode {
public:
    explicit DeviceNode(const std::filesystem::path& path)
        : file_(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
    ~DeviceNode() {
        if (file_ >= 0) close(file_);
    }
    DeviceNode(const DeviceNode&) = delete;
    DeviceNode& operator=(const DeviceNode&) = delete;

    // False for a node that is there but is no video device at all, such as /dev/null.
    bool MayBeACamera() const {
        v4l2_capability about{};
        return file_ < 0 || ioctl(file_, VIDIOC_QUERYCAP, &about) == 0;
    }

    // A camera usually comes with a second node for metadata, and a laptop's with a grey infrared twin.
    bool CapturesColour() const {
        v4l2_capability about{};
        if (ioctl(file_, VIDIOC_QUERYCAP, &about) != 0) return false;
        // `capabilities` covers the whole device and `device_caps` this node alone, which tells a
        // metadata node from its camera.
        const auto abilities =
            about.capabilities & V4L2_CAP_DEVICE_CAPS ? about.device_caps : about.capabilities;
        // Index 0 asks for the first format listed, and that one alone decides.
        v4l2_fmtdesc format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        return (abilities & V4L2_CAP_VIDEO_CAPTURE) && ioctl(file_, VIDIOC_ENUM_FMT, &format) == 0 &&
               format.pixelformat != V4L2_PIX_FMT_GREY;
    }

    bool FacesAway() const {
        v4l2_control orientation{.id = V4L2_CID_CAMERA_ORIENTATION};
        // A driver without this control fails here, and its camera then counts as front-facing.
        return ioctl(file_, VIDIOC_G_CTRL, &orientation) == 0 &&
               orientation.value == V4L2_CAMERA_ORIENTATION_BACK;
    }

private:
    int file_;
};

// What cannot be opened is left to the reader, which says why.
const std::filesystem::path& RequireMaybeCamera(const std::filesystem::path& path) {
    if (!DeviceNode(path).MayBeACamera()) {
        throw CameraError(camera_problem::kNotCamera,
                          fmt::format("The device {} is not a camera", path.string()));
    }
    return path;
}

class DeviceSource : public FrameSource {
public:
    DeviceSource(const std::filesystem::path& path, const ResolutionStruct& wanted)
        : reader_(RequireMaybeCamera(path), wanted) {}

    std::optional<Frame> Read(double /*now*/) override { return reader_.Next(); }

private:
    VideoReader reader_;
};

class FileSource : public FrameSource {
public:
    FileSource(std::filesystem::path path, const ResolutionStruct& wanted)
        : path_(std::move(path)), frameSeconds_(1 / wanted.frameRate) {
        Rewind();
    }

    std::optional<Frame> Read(double now) override {
        if (!passBegan_) passBegan_ = now;
        if (!next_) ReadAhead();
        if (now < *passBegan_ + next_->seconds) return std::nullopt;
        lastSeconds_ = next_->seconds;
        // Leaves next_ empty, so the next call reads ahead. A late caller gets the frames one by
        // one, and none is skipped.
        return std::exchange(next_, std::nullopt);
    }

private:
    void Rewind() {
        reader_.emplace(path_);
        next_ = first_ = reader_->Next();
    }

    void ReadAhead() {
        next_ = reader_->Next();
        if (next_) return;
        *passBegan_ += lastSeconds_ + frameSeconds_;
        // A pass that never got beyond time 0 was a single picture, which is shown again from
        // first_ without opening the file anew. A video whose last frame is at 9.96, with a
        // frameSeconds_ of 0.04, starts over 10 s after its pass began.
        const bool isPhoto = lastSeconds_ == 0;
        if (isPhoto) {
            next_ = first_;
        } else {
            Rewind();
        }
    }

    std::filesystem::path path_;
    double frameSeconds_;
    std::optional<VideoReader> reader_;
    std::optional<Frame> first_;
    std::optional<Frame> next_;
    std::optional<double> passBegan_;
    double lastSeconds_ = 0;
};

// A device that is not there is not forbidden: opening it tells what is wrong.
bool IsForbidden(const std::filesystem::path& path) {
    return access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

template <class Source>
CameraDevice Describe(const std::filesystem::path& path) {
    return {.name = path, .open = [path](const ResolutionStruct& wanted) {
                return std::make_unique<Source>(path, wanted);
            }};
}

}  // namespace

std::vector<CameraDevice> ListCameras() {
    std::vector<CameraDevice> cameras;
    std::vector<CameraDevice> forbidden;
    for (int number = 0; number < kMostDevices; ++number) {
        const std::string path = "/dev/video" + std::to_string(number);
        if (DeviceNode(path).CapturesColour()) cameras.push_back(CameraAt(path));
        // One refused device is kept, the lowest numbered, to be listed if no colour camera is
        // found.
        if (IsForbidden(path) && forbidden.empty()) forbidden.push_back(CameraAt(path));
    }
    return cameras.empty() ? forbidden : cameras;
}

CameraDevice CameraAt(const std::filesystem::path& path) {
    std::error_code ignored;
    // A path under /dev/ with nothing at it still counts as a device, so an unplugged camera is
    // not taken for a file to play.
    const bool isDevice = std::filesystem::is_character_file(path, ignored) ||
                          (path.string().starts_with("/dev/") && !std::filesystem::exists(path, ignored));
    if (!isDevice) return Describe<FileSource>(path);
    CameraDevice device = Describe<DeviceSource>(path);
    device.isFrontFacing = !DeviceNode(path).FacesAway();
    // Asked again on each call, so a change of rights shows; the facing is asked once, here.
    device.isPermitted = [path] { return !IsForbidden(path); };
    return device;
}

}  // namespace trellis::platform
