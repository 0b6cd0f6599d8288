#include "engine/render/passes/frame_budget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace trellis {
namespace {

constexpr double kStep = 0.05;
// A window ends after so many frames or so long, whichever comes first, but not before it has a few. Late
// frames are seen after one window; a step up waits for a second of windows with time to spare, as too
// many pixels cost more than too few.
constexpr std::size_t kWindowFrames = 15;
constexpr double kWindowMs = 250;
constexpr std::size_t kFewestFrames = 4;
constexpr int kSpareWindowsToGrow = 4;
// Of the frame's time: the median and the slowest twentieth above which a step is taken down, and those below
// which one is taken up. A step changes a frame's time by a tenth at most, far less than the gap.
constexpr double kLateMedian = 0.95;
constexpr double kLateSlowest = 1.2;
constexpr double kSpareMedian = 0.8;
constexpr double kSpareSlowest = 1;

}  // namespace

FrameBudget::FrameBudget(Limits limits) : limits_(limits) {}

void FrameBudget::Took(double ms) {
    window_.push_back(ms);
    windowMs_ += ms;
    if (window_.size() < kWindowFrames && (windowMs_ < kWindowMs || window_.size() < kFewestFrames)) return;
    const double median = Percentile(window_, 0.5);
    const double slowest = Percentile(window_, 0.95);
    window_.clear();
    windowMs_ = 0;
    const double budget = limits_.frameMs;
    const bool late = median > kLateMedian * budget || slowest > kLateSlowest * budget;
    const bool spare = median < kSpareMedian * budget && slowest < kSpareSlowest * budget;
    spareWindows_ = spare ? spareWindows_ + 1 : 0;
    if (late && Pixels() > limits_.fewestPixels) ++step_;
    if (spareWindows_ == kSpareWindowsToGrow && step_ > 0) {
        --step_;
        spareWindows_ = 0;
    }
}

int FrameBudget::Pixels() const {
    const double scale = 1 - kStep * step_;
    const auto pixels = static_cast<int>(std::lround(limits_.mostPixels * scale * scale));
    return std::clamp(pixels, std::min(limits_.fewestPixels, limits_.mostPixels), limits_.mostPixels);
}

}  // namespace trellis
