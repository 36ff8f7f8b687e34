/*
 * Writes each message to the application's sink, or to stderr when there is no application or the
 * sink does not take it. Messages from the main thread then also go to the listeners, which are
 * kept per application.
 */
#include "engine/base/log.h"

#include "engine/base/enum_names.h"
#include "engine/scene/application.h"

#include <cstdio>

namespace {

struct LogListeners {
    Event<eLogLevel, std::string_view> written;
    bool isRaising = false;
};

void TellListeners(eLogLevel level, std::string_view message) {
    // Find makes nothing, so logging costs no slot until somebody asks for Written.
    LogListeners* listeners = PerApp<LogListeners>::Find();
    // A listener that logs is not told of its own lines.
    if (listeners == nullptr || std::exchange(listeners->isRaising, true)) {
        return;
    }
    // A handler that throws is itself logged, which comes back here; the flag set above ends that
    // loop.
    listeners->written.RaiseGuarded(level, message);
    listeners->isRaising = false;
}

} // namespace

void Log::Write(eLogLevel level, std::string_view message) {
    Application* app = Application::Find();
    if (app == nullptr || !app->WriteToLogSink(level, message)) {
        std::fputs(fmt::format("{}: {}\n", EnumName(level), message).c_str(), stderr);
    }
    if (app != nullptr && app->IsMainThread()) {
        TellListeners(level, message);
    }
}

void Log::WriteFormatted(eLogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

Event<eLogLevel, std::string_view>& Log::Written() {
    return PerApp<LogListeners>::Get().written;
}
