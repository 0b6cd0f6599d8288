/*
 * Counts frames over periods of 3.5 real seconds and writes the average, so 210 frames show as 60
 * FPS.
 */
#include "frame/util/fps_counter.h"

namespace trellis {
namespace {

constexpr double kPeriodSeconds = 3.5;

}  // namespace

void FPSCounter::OnStart() {
    m_FpsNextPeriod = Time().RealNow() + kPeriodSeconds;
}

void FPSCounter::OnUpdate() {
    ++m_FpsAccumulator;
    if (Time().RealNow() <= m_FpsNextPeriod) return;
    m_CurrentFps = static_cast<int>(m_FpsAccumulator / kPeriodSeconds);
    m_FpsAccumulator = 0;
    // Advancing from the planned end, not from now, keeps late frames from adding up.
    m_FpsNextPeriod += kPeriodSeconds;
    m_Text->text = fmt::format("{0} FPS", m_CurrentFps);
}

}  // namespace trellis
