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

// Weights with a flipped bit still load, and then find nobody, so a model with a list of pins beside it
// must match its own there. The list is in the form that sha256sum reads.
void RequirePinned(const std::filesystem::path& file, std::string_view bytes) {
    const std::optional<std::string> pins = ReadFile(file.parent_path() / Interpreter::kPins);
    if (!pins) return;
    std::istringstream lines(*pins);
    std::string pin;
    std::string name;
    while (lines >> pin >> name && name != file.filename().string()) {
    }
    RequireOfModel(name == file.filename().string(), "it has no pinned SHA-256");
    RequireOfModel(Sha256(bytes) == pin, "it does not match its pinned SHA-256, so it is damaged");
}

}  // namespace

ModelError::ModelError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot load the model {}: {}", file.string(), reason)) {}

Interpreter::Interpreter(const std::filesystem::path& file, int threads) {
    if (threads > 1) pool_.reset(pthreadpool_create(static_cast<std::size_t>(threads)));
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        RequireOfModel(bytes.has_value(), "it cannot be read");
        RequirePinned(file, *bytes);
        // The runtime packs a copy of the weights, so the model can go afterwards.
        Model model = ParseModel(*bytes);
        CreateRuntime(model);
        BindBuffers(model);
    } catch (const std::runtime_error& error) {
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
