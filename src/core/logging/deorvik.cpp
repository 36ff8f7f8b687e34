/*
 * Sends every overload through Write, which writes the engine's log first and then, on the main
 * thread, raises the logger event with the split tags, the message and a call stack. Messages
 * without tags go out under DEFAULT_TAG, and exceptions are logged as errors.
 */
#include "core/logging/deorvik.h"

#include "engine/base/strings.h"
#include "engine/scene/application.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <execinfo.h>

namespace Deorvik {
namespace {

constexpr int MAX_STACK_DEPTH = 64;

struct Listeners {
    DeorvikLog logger;
};

std::vector<std::string> SplitTags(std::string tags) {
    // Both other separators become commas first, so "ui net;ads" splits into ui, net and ads.
    std::ranges::replace_if(tags, [](char character) { return character == ' ' || character == ';'; }, ',');
    return Strings::SplitList(tags, ',');
}

std::string StackTrace() {
    std::array<void*, MAX_STACK_DEPTH> frames{};
    const int depth = backtrace(frames.data(), MAX_STACK_DEPTH);
    // backtrace_symbols returns one allocated block that holds the strings too, so only the array
    // is freed, after the names are copied. It is null when that allocation fails, and the trace
    // is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth), &std::free);
    return names ? Strings::Join(std::vector<std::string>(names.get(), names.get() + depth), "\n") : std::string();
}

void Write(eLogLevel level, std::string_view tags, std::string_view message) {
    ::Log::Write(level, message);

    const Application* application = Application::Find();
    const Listeners* listeners = application && application->IsMainThread() ? PerApp<Listeners>::Find() : nullptr;
    // Without handlers the tags aren't split and no stack is walked. Handlers get views of the
    // message and the trace, and the trace is gone after the raise, so they must copy what they
    // keep.
    if (listeners && listeners->logger.HasHandlers()) {
        listeners->logger.Raise(SplitTags(std::string(tags)), message, StackTrace());
    }
}

} // namespace

DeorvikLog& DeorvikLogger() {
    return PerApp<Listeners>::Get().logger;
}

void Log(std::string_view message) {
    Log(DEFAULT_TAG, message);
}

void Log(std::string_view tags, std::string_view message) {
    Write(eLogLevel::Info, tags, message);
}

void LogWarning(std::string_view message) {
    LogWarning(DEFAULT_TAG, message);
}

void LogWarning(std::string_view tags, std::string_view message) {
    Write(eLogLevel::Warning, tags, message);
}

void LogError(std::string_view message) {
    LogError(DEFAULT_TAG, message);
}

void LogError(std::string_view tags, std::string_view message) {
    Write(eLogLevel::Error, tags, message);
}

void LogException(std::string_view message) {
    LogError(message);
}

void LogException(std::string_view tags, std::string_view message) {
    LogError(tags, message);
}

void LogException(const std::exception& exception) {
    LogError(exception.what());
}

void LogException(std::string_view tags, const std::exception& exception) {
    LogError(tags, exception.what());
}

} // namespace Deorvik
