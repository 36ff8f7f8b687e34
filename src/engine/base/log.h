#pragma once

#include "engine/base/event.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

enum class eLogLevel { Info, Warning, Error };

/// The engine's log; usable from any thread.
namespace Log {

void Write(eLogLevel level, std::string_view message);
void WriteFormatted(eLogLevel level, fmt::string_view format, fmt::format_args args);

/// Raised for what the main thread writes.
Event<eLogLevel, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(eLogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(eLogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(eLogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace Log

/// Runs foreign code so that the frame goes on whatever it throws. False when it threw.
template <class F>
bool Guarded(std::string_view activity, F&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", activity, error.what());
        return false;
    }
}
