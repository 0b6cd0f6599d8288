#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

#include "platform/model/model.h"

struct xnn_runtime;
struct pthreadpool;

namespace trellis::platform {

class ModelError : public std::runtime_error {
public:
    ModelError(const std::filesystem::path& file, std::string_view reason);
};

// Runs a TensorFlow Lite model of float tensors. With one thread it runs on the calling thread; with more,
// that thread shares the work with threads of the interpreter's own and waits for them. Its buffers are
// allocated once.
class Interpreter {
public:
    // The SHA-256 and the size of the models in a folder, where the build puts them.
    static constexpr const char* kPins = "pins.sha256";

    // Throws ModelError if the file is missing, damaged, or uses operators that the pose models do not, or
    // unless the list of pins beside it gives its SHA-256 and a size no smaller.
    explicit Interpreter(const std::filesystem::path& file, int threads = 1);

    std::span<float> Input() { return input_.values; }
    const TensorShape& InputShape() const { return input_.shape; }
    void Invoke();
    // In the model's order.
    const std::vector<Tensor>& Outputs() const { return outputs_; }

private:
    struct DeleteRuntime {
        void operator()(xnn_runtime* runtime) const;
    };
    struct DeletePool {
        void operator()(pthreadpool* pool) const;
    };

    void CreateRuntime(Model& model);
    void BindBuffers(const Model& model);

    Tensor input_;
    std::vector<Tensor> outputs_;
    // The runtime uses the pool until it is deleted.
    std::unique_ptr<pthreadpool, DeletePool> pool_;
    std::unique_ptr<xnn_runtime, DeleteRuntime> runtime_;
};

}  // namespace trellis::platform
