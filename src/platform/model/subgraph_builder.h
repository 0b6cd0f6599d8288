#pragma once

#include <xnnpack.h>

#include "platform/model/model.h"

namespace trellis::platform {

// Defines the model in an empty subgraph that has room for an external id for each of its tensors: the
// input and the outputs keep their indices as ids. The constants stay in `model`.
//
// XNNPACK takes shapes on trust and would write past a tensor that is too small, so each operator's are
// checked here. Throws std::runtime_error with the reason.
void DefineModel(xnn_subgraph_t subgraph, Model& model);

void RequireSuccess(xnn_status status);

// Makes room for what XNNPACK reads past the end of a buffer.
void PadForOverread(std::vector<float>& values);

}  // namespace trellis::platform
