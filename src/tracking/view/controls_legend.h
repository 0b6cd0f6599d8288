#pragma once

#include "engine/ui/rect_transform.h"
#include "tracking/module_host.h"

namespace trellis {

// Lists the keys of a stand-in body on a card that grows upwards from its object's pivot. With a real
// body it shows nothing.
class ControlsLegend : public Component {
public:
    static constexpr float kWidth = 244;

    // `host` must outlive the legend.
    explicit ControlsLegend(const ModuleHost& host) : host_(host) {}

    void OnLateUpdate() override;

private:
    void Rebuild();

    const ModuleHost& host_;
    Handle<Object> card_;
    std::size_t rows_ = 0;
};

}  // namespace trellis
