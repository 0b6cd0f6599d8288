/*
 * Loads a motion clip and replays it against the frame clock. The constructor checks and scales
 * the rows once, so Poll can rely on at least one row and on strictly rising times.
 */
#include "platform/body/clip_feed.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/body/simulated_feeds.h"
#include "platform/files.h"

namespace trellis::platform {
namespace {

// Far beyond any picture, and near enough that whatever is worked out from a point stays in range.
constexpr float kFarthest = 1e6F;

// Takes a number and the comma after it off the front of `text`.
bool TakeNumber(std::string_view& text, float& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (text.starts_with(',')) text.remove_prefix(1);
    // A NaN fails this comparison too, so it is refused along with infinities and far points.
    return error == std::errc() && std::abs(number) <= kFarthest;
}

}  // namespace

std::optional<ClipFeed::Row> ClipFeed::ParseRow(std::string_view line) {
    Row row;
    bool good = TakeNumber(line, row.time);
    for (glm::vec2& point : row.pose) good = good && TakeNumber(line, point.x) && TakeNumber(line, point.y);
    // Text left over after the time and 66 coordinates makes the row bad, as a missing number
    // does.
    return good && line.empty() ? std::optional(row) : std::nullopt;
}

ClipFeed::ClipFeed(const std::filesystem::path& file, float size) {
    const auto fault = [&](std::string_view what) {
        return std::runtime_error(fmt::format("The motion clip {} {}", file.string(), what));
    };
    // An unreadable file becomes empty text, so it fails at the header line just as an empty file
    // does.
    std::istringstream input(ReadFile(file).value_or(""));
    std::string line;
    if (!std::getline(input, line)) throw fault("cannot be read");
    for (int number = 2; std::getline(input, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const std::optional<Row> row = ParseRow(line);
        if (!row || (!rows_.empty() && row->time <= rows_.back().time)) {
            throw fault(
                fmt::format("needs a rising time and 33 points, none farther than {} units, on line {}",
                            kFarthest, number));
        }
        rows_.push_back(*row);
        for (glm::vec2& point : rows_.back().pose)
            point = Skeleton::kSizeAnchor + (point - Skeleton::kSizeAnchor) * size;
    }
    if (rows_.empty()) throw fault("holds no poses");
    // The extra interval gives the last pose its time on show before the loop. It also keeps the
    // length above zero for a single row, without which Poll would never leave its loop.
    length_ = rows_.back().time - rows_.front().time + 1 / kPosesPerSecond;
}

std::optional<BodyPose> ClipFeed::Poll(float seconds) {
    std::optional<BodyPose> newest;
    // Times count from the first row, so a clip need not start at 0. After a long frame the poses
    // that were passed are skipped and the newest is returned.
    while (rows_[next_].time - rows_.front().time <= now_) {
        newest = rows_[next_].pose;
        if (++next_ < rows_.size()) continue;
        next_ = 0;
        // Subtracting the length instead of resetting to 0 keeps the overshoot, so passes do not
        // drift. If now_ has just reached the last row, it becomes minus one interval and the
        // first pose waits that long.
        now_ -= length_;
    }
    now_ += seconds;
    return newest;
}

}  // namespace trellis::platform
