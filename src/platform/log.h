#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace trellis::platform {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error, unless the filter drops it. Safe on any thread.
void Log(LogLevel level, std::string_view line);
void SetLogFilter(LogLevel lowest);

// Collects the errors that are logged while it lives. Captures nest; the innermost gets the error.
class ErrorCapture {
public:
    enum class Echo { No, Yes };

    explicit ErrorCapture(Echo echo = Echo::No);
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> Errors() const;

private:
    friend void Log(LogLevel, std::string_view);

    Echo echo_;
    std::vector<std::string> errors_;
};

}  // namespace trellis::platform

namespace trellis {

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    platform::Log(platform::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    platform::Log(platform::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    platform::Log(platform::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace trellis
