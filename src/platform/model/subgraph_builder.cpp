/*
 * Translates a Model into an XNNPACK subgraph. SubgraphBuilder goes through the operators in
 * running order, checks that their tensors' shapes fit, and hands the tensors' value ids to the
 * matching xnn_define call. computed_ maps tensors that have a value so far to their ids, and
 * unread_ holds those that no operator has used yet; with these two it refuses an operator that
 * reads a tensor too early or writes one twice, and a result that leads nowhere. Constants stay in
 * the Model and XNNPACK gets pointers to them, so the Model must outlive the subgraph.
 */
#include "platform/model/subgraph_builder.h"

#include <cmath>
#include <map>
#include <set>

namespace trellis::platform {
namespace {

constexpr int kMaxWindow = 64;
constexpr float kMaxPadding = 4096;
constexpr const char* kBadWiring = "its operators are not connected properly";

enum Axis { kBatch, kHeight, kWidth, kChannels };

void RequireShapes(bool fit) {
    RequireOfModel(fit, "an operator's tensors do not fit each other");
}

// The infinite defaults leave a result unclamped.
struct Limits {
    float low = -INFINITY;
    float high = INFINITY;
};

Limits LimitsOf(Activation activation) {
    if (activation == Activation::Relu) return {.low = 0};
    if (activation == Activation::Relu6) return {.low = 0, .high = 6};
    RequireOfModel(activation == Activation::None, "it uses an unsupported activation");
    return {};
}

// A window that slides along one axis of a picture.
struct Slide {
    // Finds how often the window fits and what padding that takes. For an extent of 10, a window
    // of 3 and a step of 2, same padding gives (10 - 1) / 2 + 1 = 5 stops, which span 4 * 2 + 3 =
    // 11 and so need 1 of padding: 0 before and 1 after. Without it there are (10 - 3) / 2 + 1 = 4
    // stops and no padding.
    Slide(std::size_t extent, std::size_t windowSize, int step, bool samePadding)
        : size(windowSize), stride(step) {
        // Negative window sizes arrive as huge ones and fail the upper bound.
        RequireShapes(windowSize > 0 && windowSize <= kMaxWindow && step > 0 && step <= kMaxWindow);
        // Otherwise the subtraction below would wrap around.
        RequireShapes(samePadding || extent >= size);
        stops = (extent - (samePadding ? 1 : size)) / stride + 1;
        // The stops may span less than the extent, as when the step exceeds the window; std::max
        // then makes the padding 0 instead of letting it wrap.
        const std::size_t padding = std::max((stops - 1) * stride + size, extent) - extent;
        before = padding / 2;
        after = padding - before;
    }

    std::uint32_t size;
    std::uint32_t stride;
    std::size_t stops = 0;
    std::uint32_t before = 0;
    std::uint32_t after = 0;
};

class SubgraphBuilder {
public:
    SubgraphBuilder(xnn_subgraph_t subgraph, Model& model) : subgraph_(subgraph), model_(model) {
        for (const auto& parts : model.outputs) outputs_.insert(parts.begin(), parts.end());
    }

    void Build() {
        // A tensor gets one external flag in Compute, so it cannot be both input and output.
        RequireOfModel(!outputs_.contains(model_.input), kBadWiring);
        // The input counts as computed before the first operator, so that operators can read it.
        Compute(model_.input);
        for (const Operator& op : model_.operators) RequireSuccess(Define(op));
        for (const std::size_t output : outputs_) RequireOfModel(computed_.contains(output), kBadWiring);
        // What is still unread at the end must be an output; anything else is a result that
        // nothing uses, or an input that nothing reads.
        for (const std::size_t unread : unread_) RequireOfModel(outputs_.contains(unread), kBadWiring);
    }

private:
    xnn_status Define(const Operator& op) {
        using enum OperatorCode;
        switch (op.code) {
            case Add: return DefineAdd(op);
            case Convolution:
            case DepthwiseConvolution: return DefineConvolution(op);
            case DepthToSpace: return DefineDepthToSpace(op);
            case Sigmoid: return DefineSigmoid(op);
            case MaxPool: return DefineMaxPool(op);
            case Reshape: return DefineReshape(op);
            case ResizeBilinear: return DefineResize(op);
            case Pad: return DefinePad(op);
            // Build turns this status into the same exception as a refusal by XNNPACK itself.
            default: return xnn_status_unsupported_parameter;
        }
    }

    xnn_status DefineAdd(const Operator& op) {
        RequireShapes(In(op, 0).shape == In(op, 1).shape);
        const Limits limits = LimitsOf(op.activation);
        // Must come before Connect, which marks the output as computed; after it, an operator that
        // adds its own output would pass.
        const std::uint32_t other = Read(op.inputs[1]);
        const auto [from, to] = Connect(op, In(op, 0).shape);
        return xnn_define_add2(subgraph_, limits.low, limits.high, from, other, to, 0);
    }

    xnn_status DefineConvolution(const Operator& op) {
        const TensorShape& in = Picture(op, 0);
        const TensorShape& filter = Picture(op, 1);
        const bool depthwise = op.code == OperatorCode::DepthwiseConvolution;
        // A filter of 16 x 3 x 3 x 8 takes 8 channels and gives 16. A depthwise one keeps the
        // channels of its input. The bias has one number for each channel that comes out.
        const std::size_t channels = depthwise ? in[kChannels] : filter[0];
        RequireShapes(filter[kChannels] == in[kChannels] && In(op, 2).shape == TensorShape{channels});

        const Slide y(in[kHeight], filter[kHeight], op.strideY, op.samePadding);
        const Slide x(in[kWidth], filter[kWidth], op.strideX, op.samePadding);
        const auto [low, high] = LimitsOf(op.activation);
        const std::uint32_t weights = Constant(op.inputs[1]);
        const std::uint32_t bias = Constant(op.inputs[2]);
        const auto [from, to] = Connect(op, {in[kBatch], y.stops, x.stops, channels});
        if (depthwise) {
            // XNNPACK takes the padding clockwise from the top: top, right, bottom, left. Hence
            // x.after stands before y.after.
            return xnn_define_depthwise_convolution_2d(subgraph_, y.before, x.after, y.after, x.before,
                                                       y.size, x.size, y.stride, x.stride, 1, 1, 1, channels,
                                                       low, high, from, weights, bias, to, 0);
        }
        return xnn_define_convolution_2d(subgraph_, y.before, x.after, y.after, x.before, y.size, x.size,
                                         y.stride, x.stride, 1, 1, 1, in[kChannels], channels, low, high,
                                         from, weights, bias, to, 0);
    }

    xnn_status DefineMaxPool(const Operator& op) {
        const TensorShape& in = Picture(op, 0);
        const Slide y(in[kHeight], op.poolHeight, op.strideY, op.samePadding);
        const Slide x(in[kWidth], op.poolWidth, op.strideX, op.samePadding);
        const auto [low, high] = LimitsOf(op.activation);
        const auto [from, to] = Connect(op, {in[kBatch], y.stops, x.stops, in[kChannels]});
        return xnn_define_max_pooling_2d(subgraph_, y.before, x.after, y.after, x.before, y.size, x.size,
                                         y.stride, x.stride, 1, 1, low, high, from, to, 0);
    }

    xnn_status DefineDepthToSpace(const Operator& op) {
        const TensorShape& in = Picture(op, 0);
        const std::size_t block = op.blockSize;
        // The bounds come first, so that block * block is neither 0 nor overflows; a negative
        // block size is huge here and fails. With a block of 2, a picture of 2 x 2 with 12
        // channels becomes 4 x 4 with 3.
        RequireShapes(block > 1 && block <= kMaxWindow && in[kChannels] % (block * block) == 0);
        const auto [from, to] = Connect(
            op, {in[kBatch], in[kHeight] * block, in[kWidth] * block, in[kChannels] / (block * block)});
        return xnn_define_depth_to_space(subgraph_, from, to, block, 0);
    }

    xnn_status DefineSigmoid(const Operator& op) {
        const auto [from, to] = Connect(op, In(op, 0).shape);
        return xnn_define_sigmoid(subgraph_, from, to, 0);
    }

    xnn_status DefineReshape(const Operator& op) {
        const TensorShape& out = model_.tensors[op.output].shape;
        // Connect gets the output's own shape below and can find no mismatch, so this count is the
        // real check.
        RequireShapes(ElementCount(out) == ElementCount(In(op, 0).shape));
        const auto [from, to] = Connect(op, out);
        return xnn_define_static_reshape(subgraph_, out.size(), out.data(), from, to, 0);
    }

    xnn_status DefineResize(const Operator& op) {
        const TensorShape& in = Picture(op, 0);
        const TensorShape& out = model_.tensors[op.output].shape;
        RequireShapes(out.size() == in.size());
        // Height and width come from the output itself, so Connect in effect compares only the
        // batch and the channels.
        const auto [from, to] = Connect(op, {in[kBatch], out[kHeight], out[kWidth], in[kChannels]});
        std::uint32_t flags = op.halfPixelCentres ? 0 : XNN_FLAG_TENSORFLOW_LEGACY_MODE;
        // Replaces the legacy flag instead of joining it.
        if (op.alignCorners) flags = XNN_FLAG_ALIGN_CORNERS;
        return xnn_define_static_resize_bilinear_2d(subgraph_, out[kHeight], out[kWidth], from, to, flags);
    }

    xnn_status DefinePad(const Operator& op) {
        TensorShape out = Picture(op, 0);
        const std::vector<float>& amounts = In(op, 1).values;
        // A computed tensor has no values here, so amounts that are not constant are refused as
        // well.
        RequireShapes(amounts.size() == 2 * out.size());
        TensorShape beforeAndAfter[2];
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            RequireShapes(amounts[i] >= 0 && amounts[i] <= kMaxPadding);
            // The amounts come in pairs, before and after, one pair for each axis: i / 2 is the
            // axis and i % 2 the side. On 1 x 10 x 10 x 3, the amounts 0 0 1 2 0 0 0 0 give 0 1 0
            // 0 before, 0 2 0 0 after, and a height of 13.
            out[i / 2] += beforeAndAfter[i % 2].emplace_back(static_cast<std::size_t>(amounts[i]));
        }
        const auto [from, to] = Connect(op, out);
        return xnn_define_static_constant_pad(subgraph_, beforeAndAfter[0].data(), beforeAndAfter[1].data(),
                                              0, from, to, 0);
    }

    const Tensor& In(const Operator& op, std::size_t slot) const {
        RequireOfModel(slot < op.inputs.size(), kBadWiring);
        return model_.tensors[op.inputs[slot]];
    }

    const TensorShape& Picture(const Operator& op, std::size_t slot) const {
        RequireShapes(In(op, slot).shape.size() == 4);
        return In(op, slot).shape;
    }

    // The ids of the first input and of the output, which must have the shape that the operator gives it.
    std::pair<std::uint32_t, std::uint32_t> Connect(const Operator& op, const TensorShape& shape) {
        RequireShapes(model_.tensors[op.output].shape == shape);
        // Read before the output is computed, so that an operator cannot take its own output as
        // its input.
        const std::uint32_t from = Read(op.inputs[0]);
        return {from, Compute(op.output)};
    }

    std::uint32_t Read(std::size_t tensor) {
        RequireOfModel(computed_.contains(tensor), kBadWiring);
        // A tensor may be read many times; erasing it again does nothing.
        unread_.erase(tensor);
        return computed_[tensor];
    }

    std::uint32_t Compute(std::size_t tensor) {
        // Refuses a second operator that writes the same tensor, and one that writes over a
        // constant.
        RequireOfModel(!computed_.contains(tensor) && model_.tensors[tensor].values.empty(), kBadWiring);
        unread_.insert(tensor);
        std::uint32_t flags = outputs_.contains(tensor) ? XNN_VALUE_FLAG_EXTERNAL_OUTPUT : 0;
        if (tensor == model_.input) flags = XNN_VALUE_FLAG_EXTERNAL_INPUT;
        return computed_[tensor] = DefineValue(tensor, nullptr, flags);
    }

    std::uint32_t Constant(std::size_t tensor) {
        std::vector<float>& values = model_.tensors[tensor].values;
        RequireOfModel(!values.empty(), kBadWiring);
        // Reserving can move the numbers, so it comes before their address is taken. If a second
        // operator uses the same constant, the room is there already and the first address stays
        // valid.
        PadForOverread(values);
        return DefineValue(tensor, values.data(), 0);
    }

    std::uint32_t DefineValue(std::size_t tensor, const float* data, std::uint32_t flags) {
        const TensorShape& shape = model_.tensors[tensor].shape;
        // Values with a flag are external and keep the tensor's index as their id, by which
        // Interpreter::BindBuffers attaches the buffers. For the others XNNPACK chooses an id.
        const std::uint32_t externalId = flags == 0 ? XNN_INVALID_VALUE_ID : tensor;
        std::uint32_t id = 0;
        RequireSuccess(xnn_define_tensor_value(subgraph_, xnn_datatype_fp32, shape.size(), shape.data(), data,
                                               externalId, flags, &id));
        return id;
    }

    xnn_subgraph_t subgraph_;
    Model& model_;
    std::set<std::size_t> outputs_;
    std::map<std::size_t, std::uint32_t> computed_;
    std::set<std::size_t> unread_;
};

}  // namespace

void DefineModel(xnn_subgraph_t subgraph, Model& model) {
    SubgraphBuilder(subgraph, model).Build();
}

void RequireSuccess(xnn_status status) {
    RequireOfModel(status == xnn_status_success, "it asks for something that the interpreter cannot do");
}

// XNNPACK may read up to XNN_EXTRA_BYTES past the end of a buffer. Only the capacity grows, so
// size() still matches the shape; a copy of the vector need not keep the extra room.
void PadForOverread(std::vector<float>& values) {
    values.reserve(values.size() + XNN_EXTRA_BYTES / sizeof(float));
}

}  // namespace trellis::platform
