#pragma once

#include "engine/ui/text.h"

namespace trellis {

// Writes the frame rate into a text, averaged over a few seconds.
class FPSCounter : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Text> m_Text;

private:
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
};

}  // namespace trellis
