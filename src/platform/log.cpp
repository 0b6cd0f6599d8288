/*
 * Sends log lines through one spdlog logger, after offering each error to the innermost live
 * ErrorCapture, all under a single mutex.
 */
#include "platform/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace trellis::platform {
namespace {

struct LogState {
    LogState() {
        logger.set_pattern("%l: %v");
        logger.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    // This sink does no locking of its own, so lines are written to it only with the mutex held.
    spdlog::logger logger{"trellis", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<ErrorCapture*> captures;
};

LogState& State() {
    // Built on first use, so that static objects elsewhere can log before main starts.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error && !state.captures.empty()) {
        state.captures.back()->errors_.emplace_back(line);
        if (state.captures.back()->echo_ == ErrorCapture::Echo::No) return;
    }
    state.logger.log(ToSpdlog(level), line);
}

void SetLogFilter(LogLevel lowest) {
    State().logger.set_level(ToSpdlog(lowest));
}

ErrorCapture::ErrorCapture(Echo echo) : echo_(echo) {
    const std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

ErrorCapture::~ErrorCapture() {
    const std::lock_guard lock(State().mutex);
    // Removed by address, so captures need not end in the reverse order of their start.
    std::erase(State().captures, this);
}

std::vector<std::string> ErrorCapture::Errors() const {
    // The caller gets a copy made under the lock, because another thread may be appending to
    // errors_ through Log.
    const std::lock_guard lock(State().mutex);
    return errors_;
}

}  // namespace trellis::platform
