/*
 * Decodes pictures with FFmpeg behind `VideoReader`, which only forwards to its `Decoder`. The
 * constructor opens a file or a V4L2 device and then the codec; after that each `Next` feeds
 * packets to the codec until a picture comes out. `Convert` scales that picture to RGBA, turns it
 * upright and stamps it with its time. Files are held to strict rules, and any error in them ends
 * the reading, while a device may have nothing to give or send a spoiled picture. Errors that
 * count pass through `Refuse`, which throws the CameraError.
 */
#include "platform/camera/video_reader.h"

#include <cmath>
#include <cstring>
#include <mutex>

#include <fmt/core.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace trellis::platform {

// FFmpeg's free functions take the address of a pointer and null it. Here that is the deleter's
// own copy, which does no harm, since the unique_ptr gives up its pointer anyway.
template <class T, void (*Free)(T**)>
struct FreeWith {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

namespace {

// A file that ends this much before it says it does has been cut short.
constexpr double kMissingSeconds = 1;
constexpr double kUntimedFrameSeconds = 1. / 25;

void InitializeFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] {
        // FFmpeg stays quiet because `Check` puts its reason into the CameraError instead.
        av_log_set_level(AV_LOG_QUIET);
        avdevice_register_all();
    });
}

// Any other error counts as unplugged, and so does the 0 that `Fail` passes when it has no FFmpeg
// status.
const char* DeviceProblem(int error) {
    if (error == AVERROR(EBUSY)) return camera_problem::kBusy;
    if (error == AVERROR(EACCES) || error == AVERROR(EPERM)) return camera_problem::kDenied;
    return camera_problem::kUnplugged;
}

// The pixel at column x, row y moves to column height - 1 - y, row x. In a picture 3 wide and 2
// high, the top left pixel goes to column 1, row 0, the top right of a picture 2 wide and 3 high.
// The copied `rgba` only provides the right number of bytes, as each pixel is overwritten.
Frame TurnedClockwise(const Frame& frame) {
    Frame turned{.size = {frame.size.y, frame.size.x}, .rgba = frame.rgba};
    for (int y = 0; y < frame.size.y; ++y) {
        for (int x = 0; x < frame.size.x; ++x) {
            std::memcpy(&turned.rgba[(x * turned.size.x + turned.size.x - 1 - y) * Frame::kBytesPerPixel],
                        &frame.rgba[(y * frame.size.x + x) * Frame::kBytesPerPixel], Frame::kBytesPerPixel);
        }
    }
    return turned;
}

}  // namespace

class VideoReader::Decoder {
public:
    // A null `wanted` means a file; otherwise the path is a device.
    Decoder(const std::filesystem::path& path, const ResolutionStruct* wanted)
        : path_(path), isDevice_(wanted) {
        InitializeFfmpeg();
        if (wanted) {
            OpenDevice(*wanted);
        } else {
            OpenFile();
        }
        OpenCodec();
    }

    std::optional<Frame> Next() {
        while (true) {
            const int status = avcodec_receive_frame(codec_.get(), picture_.get());
            if (status >= 0) return Convert();
            if (status == AVERROR_EOF) break;
            // EAGAIN only means that the codec wants another packet. A device's decoding error is
            // passed over here as well, and the loop goes on to the next packet.
            if (status != AVERROR(EAGAIN)) CheckDecoding(status);
            if (!SendPacket()) return std::nullopt;
        }
        // Reached once the codec is drained. A file that says 10 seconds fails if its last frame
        // began at 8.5, but passes at 9.2. One that gave no frame at all fails too.
        if (!firstSeconds_ || lastSeconds_ + kMissingSeconds < StatedSeconds()) Fail("it is cut short");
        return std::nullopt;
    }

    glm::ivec2 sourceSize;

private:
    void OpenFile() {
        // Opening a pipe could block for ever.
        std::error_code ignored;
        switch (std::filesystem::status(path_, ignored).type()) {
            case std::filesystem::file_type::regular: break;
            // `Fail` and `Refuse` do not return, so no case falls through to the next.
            case std::filesystem::file_type::not_found: Fail("there is no such file");
            case std::filesystem::file_type::directory: Refuse(camera_problem::kNotVideo, "it is a folder");
            case std::filesystem::file_type::fifo: Refuse(camera_problem::kNotVideo, "it is a pipe");
            default: Refuse(camera_problem::kNotVideo, "it is not a regular file");
        }
        AVDictionary* options = nullptr;
        // Some formats, such as playlists, name further sources to open; this limits them to local
        // files.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // Without this, a photo whose name holds a pattern character could be taken for a numbered
        // series of pictures.
        av_dict_set(&options, "pattern_type", "none", 0);
        // The prefix keeps a colon in the path from being read as the name of a protocol.
        OpenInput("file:" + path_, nullptr, options);
        Check(avformat_find_stream_info(format_.get(), nullptr));
    }

    void OpenDevice(const ResolutionStruct& wanted) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "video_size", fmt::format("{}x{}", wanted.width, wanted.height).c_str(), 0);
        av_dict_set(&options, "framerate", fmt::format("{}", wanted.frameRate).c_str(), 0);
        OpenInput(path_, av_find_input_format("v4l2"), options);
    }

    void OpenInput(const std::string& url, const AVInputFormat* kind, AVDictionary* options) {
        // Allocated here because the flag must be set before the device is opened. It is what
        // makes reading return EAGAIN instead of waiting for a picture.
        AVFormatContext* format = avformat_alloc_context();
        if (format && isDevice_) format->flags |= AVFMT_FLAG_NONBLOCK;
        const int status = avformat_open_input(&format, url.c_str(), kind, &options);
        av_dict_free(&options);
        // On failure FFmpeg has already freed the context and nulled the pointer. The options are
        // freed and the context is handed over before `Check`, which may throw.
        format_.reset(format);
        Check(status);
    }

    void OpenCodec() {
        const AVCodec* codec = nullptr;
        const int stream = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream == AVERROR_STREAM_NOT_FOUND) Refuse(camera_problem::kNoPicture, "it holds no picture");
        stream_ = format_->streams[Check(stream)];
        codec_.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
        // A photo that is cut short would otherwise come out half grey.
        if (!isDevice_ && codec->id == AV_CODEC_ID_MJPEG) codec_->err_recognition |= AV_EF_EXPLODE;
        Check(avcodec_open2(codec_.get(), codec, nullptr));
    }

    // False while a camera has none.
    bool SendPacket() {
        av_packet_unref(packet_.get());
        const int status = av_read_frame(format_.get(), packet_.get());
        if (status == AVERROR(EAGAIN) && isDevice_) return false;
        // The null packet tells the codec that no more will come, so it gives out the frames it
        // still holds before it reports the end.
        if (status == AVERROR_EOF && !isDevice_)
            return Check(avcodec_send_packet(codec_.get(), nullptr)) >= 0;
        // A device that reports an end of its stream arrives here too, and counts as unplugged.
        Check(status);
        // An empty packet is left out because the codec would take it for the end of the stream.
        if (packet_->stream_index == stream_->index && packet_->size > 0) {
            CheckDecoding(avcodec_send_packet(codec_.get(), packet_.get()));
        }
        return true;
    }

    // Cameras send a spoiled picture now and then.
    void CheckDecoding(int status) const {
        if (!isDevice_) Check(status);
    }

    // Pixels that are not square are evened out by changing the width. A picture of 1440x1080 with
    // a pixel aspect of 4:3 counts as 1920x1080, and shrinks by 800/1920 to 800x450. Smaller
    // pictures are not enlarged. The lower limit of 1 keeps a very thin picture from rounding to
    // no pixels.
    Frame Convert() {
        const AVRational pixelAspect = av_guess_sample_aspect_ratio(format_.get(), stream_, picture_.get());
        const glm::dvec2 size{picture_->width * (pixelAspect.num > 0 ? av_q2d(pixelAspect) : 1),
                              picture_->height};
        const double shrink = std::min(1., kLongestSide / std::max(size.x, size.y));
        Frame frame = Scale(glm::max(glm::ivec2(glm::round(size * shrink)), 1));
        // Counted in stored pixels, without the pixel aspect, and swapped along with each turn.
        sourceSize = {picture_->width, picture_->height};
        for (int turns = QuarterTurns(); turns > 0; --turns) {
            frame = TurnedClockwise(frame);
            std::swap(sourceSize.x, sourceSize.y);
        }
        frame.seconds = TakeSeconds();
        return frame;
    }

    Frame Scale(glm::ivec2 size) {
        // This either reuses the old scaler or frees it and makes another, so ownership is
        // released to it first. A stream may thus change its size or format midway.
        scaler_.reset(sws_getCachedContext(scaler_.release(), picture_->width, picture_->height,
                                           static_cast<AVPixelFormat>(picture_->format), size.x, size.y,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) Fail("its pixel format is not supported");
        // The scaler writes whole vectors, so it gets a picture with padded rows.
        const Owned<AVFrame, av_frame_free> scaled(av_frame_alloc());
        Check(sws_scale_frame(scaler_.get(), scaled.get(), picture_.get()));
        const int rowBytes = size.x * Frame::kBytesPerPixel;
        Frame frame{.size = size,
                    .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes) * size.y)};
        // Leaves out the padding, since `Frame` expects its rows without gaps.
        av_image_copy_plane(frame.rgba.data(), rowBytes, scaled->data[0], scaled->linesize[0], rowBytes,
                            size.y);
        return frame;
    }

    // Phones store upright pictures on their side, with a note of how to turn them.
    int QuarterTurns() const {
        // A note on the frame itself goes before the one on the whole stream.
        const AVFrameSideData* note = av_frame_get_side_data(picture_.get(), AV_FRAME_DATA_DISPLAYMATRIX);
        const std::uint8_t* matrix =
            note ? note->data : av_stream_get_side_data(stream_, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
        const double anticlockwise =
            matrix ? av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix)) : 0;
        // FFmpeg gives anticlockwise degrees from -180 to 180, and this makes clockwise quarter
        // turns of them: -90 gives 5 % 4 = 1, 90 gives 3, and 0 gives 4 % 4 = 0. A matrix without
        // a usable angle gives NaN, which means no turn.
        return std::isfinite(anticlockwise) ? static_cast<int>(std::lround(4 - anticlockwise / 90) % 4) : 0;
    }

    double TakeSeconds() {
        lastDuration_ = picture_->pkt_duration;
        const std::int64_t stamp = picture_->best_effort_timestamp;
        const double seconds =
            stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * av_q2d(stream_->time_base);
        if (!firstSeconds_) {
            firstSeconds_ = seconds;
            return 0;
        }
        const double sinceFirst = seconds - *firstSeconds_;
        // Keeps the times rising even when stamps are missing or repeat: after 0.40, another 0.40
        // becomes 0.44.
        lastSeconds_ = sinceFirst > lastSeconds_ ? sinceFirst : lastSeconds_ + kUntimedFrameSeconds;
        return lastSeconds_;
    }

    // Up to the last frame's beginning; 0 if the file does not say.
    double StatedSeconds() const {
        const double lastFrame = static_cast<double>(lastDuration_) * av_q2d(stream_->time_base);
        if (stream_->duration > 0)
            return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base) - lastFrame;
        const bool stated = format_->nb_streams == 1 && format_->duration > 0;
        return stated ? static_cast<double>(format_->duration) / AV_TIME_BASE - lastFrame : 0;
    }

    // Hands on what is not an error, because some calls return a value in it, such as the stream's
    // index.
    int Check(int status) const {
        if (status >= 0) return status;
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(status, reason, sizeof reason);
        Fail(reason, status);
    }

    [[noreturn]] void Fail(std::string_view reason, int status = 0) const {
        Refuse(isDevice_ ? DeviceProblem(status) : camera_problem::kBadVideo, reason);
    }

    [[noreturn]] void Refuse(const char* problem, std::string_view reason) const {
        throw CameraError(
            problem, fmt::format("Cannot read the {} {}: {}", isDevice_ ? "camera" : "video", path_, reason));
    }

    std::string path_;
    bool isDevice_;
    Owned<AVFormatContext, avformat_close_input> format_;
    // Belongs to `format_` and is valid only as long as that is.
    AVStream* stream_ = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> picture_{av_frame_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
    std::optional<double> firstSeconds_;
    double lastSeconds_ = 0;
    std::int64_t lastDuration_ = 0;
};

VideoReader::VideoReader(const std::filesystem::path& file)
    : decoder_(std::make_unique<Decoder>(file, nullptr)) {}

VideoReader::VideoReader(const std::filesystem::path& device, const ResolutionStruct& wanted)
    : decoder_(std::make_unique<Decoder>(device, &wanted)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Decoder`.
VideoReader::~VideoReader() = default;

std::optional<Frame> VideoReader::Next() {
    return decoder_->Next();
}

glm::ivec2 VideoReader::SourceSize() const {
    return decoder_->sourceSize;
}

}  // namespace trellis::platform
