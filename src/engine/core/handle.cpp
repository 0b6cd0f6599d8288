/*
 * Lends each tracked object a counter from a pool that outlives it, which lets handles notice that
 * their target has gone.
 */
#include "engine/core/handle.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace trellis {
namespace {

struct GenerationPool {
    // A deque, because growing it at the end leaves pointers to its counters valid.
    std::deque<std::uint32_t> counters;
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: static handles may be read until the process ends.
GenerationPool& Pool() {
    static auto* pool = new GenerationPool;
    return *pool;
}

}  // namespace

Trackable::Trackable() {
    GenerationPool& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.counters.emplace_back(0));
    generation_ = pool.unused.back();
    pool.unused.pop_back();
}

Trackable::~Trackable() {
    // Must move on before reuse: a handle that saw 4 now finds 5 and reads as empty, even when a
    // new object takes over the counter.
    ++*generation_;
    Pool().unused.push_back(generation_);
}

void ThrowEmptyHandle(const char* handleType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType, nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("Used an empty ") + (name ? name.get() : handleType));
}

}  // namespace trellis
