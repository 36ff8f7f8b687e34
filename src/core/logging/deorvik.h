#pragma once

#include "engine/base/event.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// The game's log, usable from any thread. `tags` names the topics of an entry, parted by spaces, commas or semicolons.
namespace Deorvik {

inline constexpr std::string_view DEFAULT_TAG = "DEFAULT";

/// The tags, the message and the call stack.
using DeorvikLog = Event<const std::vector<std::string>&, std::string_view, std::string_view>;

/// Raised after the engine's log is written, for the entries of the main thread.
DeorvikLog& DeorvikLogger();

void Log(std::string_view message);
void Log(std::string_view tags, std::string_view message);
void LogWarning(std::string_view message);
void LogWarning(std::string_view tags, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view tags, std::string_view message);
void LogException(std::string_view message);
void LogException(std::string_view tags, std::string_view message);
void LogException(const std::exception& exception);
void LogException(std::string_view tags, const std::exception& exception);

template <class... Args>
void LogFormat(std::string_view tags, fmt::format_string<Args...> format, Args&&... parameters) {
    Log(tags, fmt::format(format, std::forward<Args>(parameters)...));
}

template <class... Args>
void LogWarningFormat(std::string_view tags, fmt::format_string<Args...> format, Args&&... parameters) {
    LogWarning(tags, fmt::format(format, std::forward<Args>(parameters)...));
}

template <class... Args>
void LogErrorFormat(std::string_view tags, fmt::format_string<Args...> format, Args&&... parameters) {
    LogError(tags, fmt::format(format, std::forward<Args>(parameters)...));
}

template <class... Args>
void LogExceptionFormat(std::string_view tags, fmt::format_string<Args...> format, Args&&... parameters) {
    LogException(tags, fmt::format(format, std::forward<Args>(parameters)...));
}

} // namespace Deorvik
