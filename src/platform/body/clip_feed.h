#pragma once

#include <filesystem>
#include <vector>

#include "platform/body/body_feed.h"

namespace trellis::platform {

// Plays recorded motion in a loop. The file is CSV with the header `t,x0,y0,...,x32,y32`: rising seconds,
// then the landmarks in body space.
class ClipFeed : public BodyFeed {
public:
    // Throws std::runtime_error, naming the file and the line, if it is not such a file. A `size` other
    // than 1 plays the same motion by a player of that size, as a skeleton of that size stands.
    explicit ClipFeed(const std::filesystem::path& file, float size = 1);

    std::optional<BodyPose> Poll(float seconds) override;

    // The length of one pass.
    float Seconds() const { return length_; }
    const BodyPose& FirstPose() const { return rows_.front().pose; }

private:
    struct Row {
        float time = 0;
        BodyPose pose;
    };

    static std::optional<Row> ParseRow(std::string_view line);

    std::vector<Row> rows_;
    float length_ = 0;
    double now_ = 0;
    std::size_t next_ = 0;
};

}  // namespace trellis::platform
