#include "platform/model/interpreter.h"

#include <sstream>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <pthreadpool.h>

#include "platform/files.h"
#include "platform/model/subgraph_builder.h"

namespace trellis::platform {
namespace {

Tensor Zeros(const TensorShape& shape) {
    Tensor tensor{shape, std::vector<float>(ElementCount(shape))};
    PadForOverread(tensor.values);
    return tensor;
}

std::string Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

struct Pin {
    std::string sha256;
    std::uintmax_t bytes = 0;
};

// Weights with a flipped bit still load, and then find nobody, so a model must match its own pin in the list
// beside it; without the list it cannot be checked, and is refused as a damaged one is. Each line of the list
// is a SHA-256, the file's name and its size in bytes.
Pin PinOf(const std::filesystem::path& file) {
    constexpr std::uintmax_t kLargestList = 1 << 16;
    const std::optional<std::string> pins = ReadFile(file.parent_path() / Interpreter::kPins, kLargestList);
    RequireOfModel(
        pins.has_value(),
        "the list of pinned SHA-256 beside it is missing or cannot be read, so it cannot be checked");
    std::istringstream lines(*pins);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        Pin pin;
        if (fields >> pin.sha256 >> name >> pin.bytes && name == file.filename().string()) return pin;
    }
    throw std::runtime_error("it has no pinned SHA-256");
}

}  // namespace

ModelError::ModelError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot load the model {}: {}", file.string(), reason)) {}

Interpreter::Interpreter(const std::filesystem::path& file, int threads) {
    if (threads > 1) pool_.reset(pthreadpool_create(static_cast<std::size_t>(threads)));
    try {
        const Pin pin = PinOf(file);
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(file, unknown);
        // Refused before it is read: a model of gigabytes would take them from the memory first.
        RequireOfModel(unknown || size <= pin.bytes, "it is larger than its pinned size, so it is damaged");
        const std::optional<std::string> bytes = ReadFile(file, pin.bytes);
        RequireOfModel(bytes.has_value(), "it cannot be read");
        RequireOfModel(Sha256(*bytes) == pin.sha256,
                       "it does not match its pinned SHA-256, so it is damaged");
        // The runtime packs a copy of the weights, so the model can go afterwards.
        Model model = ParseModel(*bytes);
        CreateRuntime(model);
        BindBuffers(model);
    } catch (const std::exception& error) {
        // Running out of memory among them.
        throw ModelError(file, error.what());
    }
}

void Interpreter::Invoke() {
    RequireSuccess(xnn_invoke_runtime(runtime_.get()));
}

void Interpreter::CreateRuntime(Model& model) {
    RequireSuccess(xnn_initialize(nullptr));
    xnn_subgraph_t subgraph = nullptr;
    RequireSuccess(xnn_create_subgraph(model.tensors.size(), 0, &subgraph));
    const std::unique_ptr<xnn_subgraph, decltype(&xnn_delete_subgraph)> owner(subgraph, xnn_delete_subgraph);
    DefineModel(subgraph, model);

    // Left to themselves, the pool's threads spin for the next model long after this one is done, on cores
    // that the drawing needs; put to sleep, they wake within microseconds of the next frame.
    xnn_runtime_t runtime = nullptr;
    RequireSuccess(xnn_create_runtime_v2(subgraph, pool_.get(), XNN_FLAG_YIELD_WORKERS, &runtime));
    runtime_.reset(runtime);
}

void Interpreter::BindBuffers(const Model& model) {
    input_ = Zeros(model.tensors[model.input].shape);
    std::vector<xnn_external_value> buffers{{static_cast<std::uint32_t>(model.input), input_.values.data()}};
    for (std::size_t i = 0; i < model.outputs.size(); ++i) {
        float* next = outputs_.emplace_back(Zeros(model.outputShapes[i])).values.data();
        for (const std::size_t part : model.outputs[i]) {
            buffers.push_back({static_cast<std::uint32_t>(part), next});
            next += ElementCount(model.tensors[part].shape);
        }
    }
    RequireSuccess(xnn_setup_runtime(runtime_.get(), buffers.size(), buffers.data()));
}

void Interpreter::DeleteRuntime::operator()(xnn_runtime* runtime) const {
    xnn_delete_runtime(runtime);
}

void Interpreter::DeletePool::operator()(pthreadpool* pool) const {
    pthreadpool_destroy(pool);
}

}  // namespace trellis::platform
