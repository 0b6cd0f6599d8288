#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trellis::platform {

// Outermost axis first; pictures are batch, height, width, channels.
using TensorShape = std::vector<std::size_t>;

std::size_t ElementCount(const TensorShape& shape);

struct Tensor {
    TensorShape shape;
    // A constant's numbers, whatever type the file keeps them in. Empty for what is computed.
    std::vector<float> values;
};

// The numbers are the file format's.
enum class OperatorCode {
    Add = 0,
    Concatenation = 2,
    Convolution = 3,
    DepthwiseConvolution = 4,
    DepthToSpace = 5,
    Dequantize = 6,
    Sigmoid = 14,
    MaxPool = 17,
    Reshape = 22,
    ResizeBilinear = 23,
    Pad = 34,
    Densify = 124,
};

enum class Activation : std::int8_t { None = 0, Relu = 1, Relu6 = 3 };

struct Operator {
    OperatorCode code = OperatorCode::Add;
    std::vector<std::size_t> inputs;
    std::size_t output = 0;

    Activation activation = Activation::None;
    bool samePadding = false;
    int strideX = 1;
    int strideY = 1;
    int poolWidth = 1;
    int poolHeight = 1;
    int blockSize = 1;
    bool alignCorners = false;
    bool halfPixelCentres = false;
};

// A network of one input, with its operators in running order. Every tensor index in it is in range, and
// the operators that only unpack constants have been applied.
struct Model {
    std::vector<Tensor> tensors;
    std::vector<Operator> operators;
    std::size_t input = 0;
    // Each output is these tensors, laid end to end.
    std::vector<std::vector<std::size_t>> outputs;
    std::vector<TensorShape> outputShapes;
};

// Reads a TensorFlow Lite file. Throws std::runtime_error with the reason if it is not a sound one.
Model ParseModel(std::string_view bytes);

// Throws std::runtime_error with `reason` unless the model is as it `must` be.
void RequireOfModel(bool must, const char* reason);

}  // namespace trellis::platform
