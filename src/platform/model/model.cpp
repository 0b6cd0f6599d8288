/*
 * Turns the bytes of a TensorFlow Lite file into a Model that owns its numbers. ParseModel reads
 * the tensors of the first subgraph, then its input and outputs, and last its operators, since the
 * later steps look up indices in what the earlier ones stored. Constants become floats, and sparse
 * ones dense, while they are read. AddOperator folds operators that unpack constants or join
 * outputs into the model and keeps the rest in the file's order. What does not fit throws, through
 * RequireOfModel or FlatTable.
 */
#include "platform/model/model.h"

#include <cstring>
#include <numeric>

#include <glm/gtc/packing.hpp>

#include "platform/model/flat_table.h"

namespace trellis::platform {
namespace {

// Field numbers of the format's tables.
enum ModelField { kOperatorCodes = 1, kSubgraphs = 2, kBuffers = 4 };
enum CodeField { kShortCode = 0, kLongCode = 3 };
enum SubgraphField { kTensors, kGraphInputs, kGraphOutputs, kOperators };
enum TensorField { kShape, kType, kBuffer, kSparsity = 6 };
enum OperatorField { kCodeIndex, kInputs, kOutputs, kOptions = 4 };
enum SparsityField { kDimensions = 2 };
enum DimensionField { kSegmentsKind = 2, kIndicesKind = 4 };

enum TensorType { kFloat32, kFloat16, kInt32 };
enum IndexKind { kInt32Indices = 1, kUint16Indices, kUint8Indices };

constexpr std::size_t kMaxAxes = 4;
// Far above what the pose models need, and far below what would exhaust the memory.
constexpr std::size_t kMaxTensorElements = 1 << 24;
constexpr std::size_t kMaxModelElements = 1 << 28;
constexpr const char* kBadWeights = "a tensor's data does not fit its shape";

// A negative index from the file has become a huge std::size_t by now, so this one comparison
// refuses it too.
template <class T>
const T& At(const std::vector<T>& list, std::size_t index) {
    RequireOfModel(index < list.size(), "it refers to something that it does not hold");
    return list[index];
}

template <class Stored, class Convert>
std::vector<float> Unpack(const std::vector<std::uint8_t>& bytes, Convert convert) {
    std::vector<float> values(bytes.size() / sizeof(Stored));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Stored stored;
        // Copied rather than cast, because the bytes need not be aligned for Stored.
        std::memcpy(&stored, &bytes[i * sizeof stored], sizeof stored);
        values[i] = static_cast<float>(convert(stored));
    }
    return values;
}

std::vector<float> ReadValues(const std::vector<std::uint8_t>& bytes, int type) {
    if (type == kFloat16) return Unpack<std::uint16_t>(bytes, glm::unpackHalf1x16);
    // Integer constants become floats like the rest; DefinePad turns its amounts back into
    // integers.
    if (type == kInt32) return Unpack<std::int32_t>(bytes, std::identity());
    RequireOfModel(type == kFloat32, "a tensor has an unsupported type");
    return Unpack<float>(bytes, std::identity());
}

template <class T>
std::vector<std::size_t> ReadIndices(const FlatTable& table, int field) {
    const std::vector<T> list = table.List<T>(field);
    return {list.begin(), list.end()};
}

// The field after a list's kind holds the list.
std::vector<std::size_t> ReadSparseIndices(const FlatTable& dimension, int kindField) {
    const std::optional<FlatTable> list = dimension.Child(kindField + 1);
    RequireOfModel(list.has_value(), kBadWeights);
    switch (dimension.Scalar<std::uint8_t>(kindField)) {
        case kInt32Indices: return ReadIndices<std::int32_t>(*list, 0);
        case kUint16Indices: return ReadIndices<std::uint16_t>(*list, 0);
        case kUint8Indices: return ReadIndices<std::uint8_t>(*list, 0);
        // An unknown kind gives an empty list, which At refuses as soon as it is indexed.
        default: return {};
    }
}

// Expands rows that are compressed along the last axis.
std::vector<float> Densify(const Tensor& sparse, const FlatTable& sparsity) {
    const std::vector<FlatTable> dimensions = sparsity.Children(kDimensions);
    // After this the shape has at least one axis, so both calls of back() are valid. ReadShape
    // lets no extent be 0, so the width can divide.
    RequireOfModel(!dimensions.empty() && dimensions.size() == sparse.shape.size(), kBadWeights);
    const std::vector<std::size_t> rowStarts = ReadSparseIndices(dimensions.back(), kSegmentsKind);
    const std::vector<std::size_t> columns = ReadSparseIndices(dimensions.back(), kIndicesKind);
    const std::size_t width = sparse.shape.back();
    std::vector<float> dense(ElementCount(sparse.shape));
    // Row r owns the stored values from rowStarts[r] up to rowStarts[r + 1]. With a width of 4,
    // row starts 0, 2, 3, columns 1, 3, 0 and values 5, 6, 7, the rows become 0 5 0 6 and 7 0 0 0.
    for (std::size_t row = 0; row < dense.size() / width; ++row) {
        for (std::size_t i = At(rowStarts, row); i < At(rowStarts, row + 1); ++i) {
            RequireOfModel(At(columns, i) < width, kBadWeights);
            dense[row * width + columns[i]] = At(sparse.values, i);
        }
    }
    return dense;
}

TensorShape ReadShape(const FlatTable& tensor) {
    TensorShape shape = ReadIndices<std::int32_t>(tensor, kShape);
    RequireOfModel(shape.size() <= kMaxAxes, "a tensor has too many axes");
    // Dividing the room that is left, instead of multiplying the extents, cannot overflow. For 1 x
    // 256 x 256 x 3 the room goes from 16777216 to 65536, 256 and 85; a fifth of such extents
    // would not matter, but a last extent of 257 would be refused. A negative extent arrives as a
    // huge one and fails as well.
    std::size_t room = kMaxTensorElements;
    for (const std::size_t extent : shape) {
        RequireOfModel(extent > 0 && extent <= room, "a tensor has an impossible size");
        room /= extent;
    }
    return shape;
}

Tensor ReadTensor(const FlatTable& table, const std::vector<FlatTable>& buffers) {
    const auto bytes = At(buffers, table.Scalar<std::uint32_t>(kBuffer)).List<std::uint8_t>(0);
    Tensor tensor{ReadShape(table), ReadValues(bytes, table.Scalar<std::int8_t>(kType))};
    // Up to here the values of a sparse tensor are the packed ones, so their number is compared
    // with the shape only after this.
    if (const auto sparsity = table.Child(kSparsity)) tensor.values = Densify(tensor, *sparsity);
    // A tensor without data is one that an operator computes, or the input, and is not an error.
    RequireOfModel(tensor.values.empty() || tensor.values.size() == ElementCount(tensor.shape), kBadWeights);
    return tensor;
}

std::vector<Tensor> ReadTensors(const FlatTable& graph, const std::vector<FlatTable>& buffers) {
    std::vector<Tensor> tensors;
    std::size_t elements = 0;
    for (const FlatTable& table : graph.Children(kTensors)) {
        // Computed tensors count as well as constants. ReadShape has bounded each one, so the sum
        // cannot overflow before it is checked.
        elements += ElementCount(tensors.emplace_back(ReadTensor(table, buffers)).shape);
        RequireOfModel(elements <= kMaxModelElements, "it is too large");
    }
    return tensors;
}

// The window operators share their first three option fields, but the activation's place differs,
// so the caller passes it.
void ReadWindow(Operator& op, const FlatTable& options, int activationField) {
    // An absent field reads as 0. That means same padding here, while a stride of 0 is refused
    // later by Slide.
    op.samePadding = options.Scalar<std::int8_t>(0) == 0;
    op.strideX = options.Scalar<int>(1);
    op.strideY = options.Scalar<int>(2);
    // The number may match no Activation; LimitsOf refuses those.
    op.activation = Activation{options.Scalar<std::int8_t>(activationField)};
}

// Field numbers mean something else for each operator, so op.code must be set before this is
// called.
void ReadOptions(Operator& op, const FlatTable& options) {
    using enum OperatorCode;
    switch (op.code) {
        case Add: op.activation = Activation{options.Scalar<std::int8_t>(0)}; break;
        case Convolution: ReadWindow(op, options, 3); break;
        case DepthwiseConvolution: ReadWindow(op, options, 4); break;
        case DepthToSpace: op.blockSize = options.Scalar<int>(0); break;
        case MaxPool:
            ReadWindow(op, options, 5);
            op.poolWidth = options.Scalar<int>(3);
            op.poolHeight = options.Scalar<int>(4);
            break;
        case ResizeBilinear:
            op.alignCorners = options.Scalar<std::uint8_t>(2) != 0;
            op.halfPixelCentres = options.Scalar<std::uint8_t>(3) != 0;
            break;
        default: break;
    }
}

std::vector<std::size_t> ReadTensorIndices(const FlatTable& table, int field, const Model& model) {
    std::vector<std::size_t> indices = ReadIndices<std::int32_t>(table, field);
    RequireOfModel(!indices.empty(), "a list of tensors is empty");
    // Called for the exception alone. Once an index has passed, later code can use it on
    // model.tensors without a check, and front() on the result is valid because empty lists were
    // refused above.
    for (const std::size_t index : indices) At(model.tensors, index);
    return indices;
}

Operator ReadOperator(const FlatTable& table, const std::vector<FlatTable>& codes, const Model& model) {
    const FlatTable& code = At(codes, table.Scalar<std::uint32_t>(kCodeIndex));
    // The code is kept in two fields, a byte and a wider one, and an absent field reads as 0. The
    // larger is the one in use: 3 and nothing give 3, and 124 in both gives 124.
    Operator op{.code = OperatorCode{std::max<int>(code.Scalar<std::int8_t>(kShortCode),
                                                   code.Scalar<int>(kLongCode))},
                .inputs = ReadTensorIndices(table, kInputs, model),
                .output = ReadTensorIndices(table, kOutputs, model).front()};
    if (const auto options = table.Child(kOptions)) ReadOptions(op, *options);
    return op;
}

// Constants are unpacked as they are read, which leaves their unpacking operators only a copy to make.
void FoldConstant(Model& model, const Operator& op) {
    const Tensor& packed = model.tensors[op.inputs.front()];
    Tensor& unpacked = model.tensors[op.output];
    // An input without values is computed at run time, and cannot be folded.
    RequireOfModel(!packed.values.empty() && packed.shape == unpacked.shape, kBadWeights);
    unpacked.values = packed.values;
}

// Replaces a joined output by its parts, so that the parts are written straight into neighbouring
// stretches of one buffer. If tensor 7 is an output and joins tensors 4 and 5, the entry {7}
// becomes {4, 5}; with 6 and 2 elements in the parts, tensor 7 must have 8.
void FoldJoin(Model& model, const Operator& op) {
    const auto output = std::find(model.outputs.begin(), model.outputs.end(), std::vector{op.output});
    RequireOfModel(output != model.outputs.end(), "it joins tensors that are not an output");
    std::size_t elements = 0;
    for (const std::size_t part : op.inputs) elements += ElementCount(model.tensors[part].shape);
    RequireOfModel(elements == ElementCount(model.tensors[op.output].shape),
                   "an output does not fit its parts");
    *output = op.inputs;
}

void AddOperator(Model& model, const Operator& op) {
    switch (op.code) {
        case OperatorCode::Dequantize:
        case OperatorCode::Densify: FoldConstant(model, op); break;
        case OperatorCode::Concatenation: FoldJoin(model, op); break;
        default: model.operators.push_back(op);
    }
}

}  // namespace

// A shape without axes is a single number and gives 1.
std::size_t ElementCount(const TensorShape& shape) {
    return std::accumulate(shape.begin(), shape.end(), std::size_t{1}, std::multiplies());
}

void RequireOfModel(bool must, const char* reason) {
    if (!must) throw std::runtime_error(reason);
}

Model ParseModel(std::string_view bytes) {
    // The first 8 bytes are the root's offset and the identifier, which BufferHasIdentifier reads
    // without knowing the size.
    const bool plausibleSize = bytes.size() >= 8 && bytes.size() < FLATBUFFERS_MAX_BUFFER_SIZE;
    RequireOfModel(plausibleSize && flatbuffers::BufferHasIdentifier(bytes.data(), "TFL3"),
                   "it is not a model file");
    const auto* file = reinterpret_cast<const std::uint8_t*>(bytes.data());
    flatbuffers::Verifier verifier(file, bytes.size());
    const FlatTable root = FlatTable::Root(file, verifier);
    const FlatTable graph = At(root.Children(kSubgraphs), 0);

    Model model{.tensors = ReadTensors(graph, root.Children(kBuffers))};
    model.input = ReadTensorIndices(graph, kGraphInputs, model).front();
    for (const std::size_t output : ReadTensorIndices(graph, kGraphOutputs, model)) {
        model.outputs.push_back({output});
        // Kept apart from the tensor indices, since FoldJoin replaces those while the caller still
        // needs the joined shape.
        model.outputShapes.push_back(model.tensors[output].shape);
    }
    const std::vector<FlatTable> codes = root.Children(kOperatorCodes);
    // The outputs must be filled in by now, because FoldJoin searches them.
    for (const FlatTable& op : graph.Children(kOperators)) AddOperator(model, ReadOperator(op, codes, model));
    return model;
}

}  // namespace trellis::platform
