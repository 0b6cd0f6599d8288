#pragma once

#include <vector>

namespace trellis {

// Chooses how many pixels a software rasterizer draws the scene with, so that frames keep to their time.
// After a quarter of a second of frames that ran late it takes a step smaller, down to its fewest, and
// after a second of frames with plenty of time to spare a step larger, up to its most; in between it holds
// still. A
// step changes a frame's time less than the gap between the two, so it never swings back and forth. It is
// fed only the frames of a real clock: under the simulated one, pictures keep their size and stay the same
// from run to run.
class FrameBudget {
public:
    struct Limits {
        int mostPixels = 960 * 540;
        int fewestPixels = 640 * 360;
        double frameMs = 1000.0 / 60;
    };

    explicit FrameBudget(Limits limits);

    // One frame's time, from its start to the end of its swap, before any wait for the next.
    void Took(double ms);
    int Pixels() const;

private:
    const Limits limits_;
    // Each step is a twentieth of the most pixels' width and height smaller than the one before.
    int step_ = 0;
    std::vector<double> window_;
    double windowMs_ = 0;
    int spareWindows_ = 0;
};

}  // namespace trellis
