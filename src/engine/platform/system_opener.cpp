/*
 * Checks an address against a short list of schemes, announces it through a per-app event and then
 * passes it to SDL.
 */
#include "engine/platform/system_opener.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/scene/application.h"

namespace SystemOpener {
namespace {

constexpr std::string_view ALLOWED_SCHEMES[] = {"https://", "http://", "mailto:"};

struct OpenedEvent : Event<const std::string&> {};

} // namespace

bool Open(const std::string& url) {
    const std::string lowerCase = Strings::ToLower(url);
    if (std::ranges::none_of(ALLOWED_SCHEMES, [&](std::string_view scheme) { return lowerCase.starts_with(scheme); })) {
        Log::Warning("Not opening \"{}\": it is neither a web nor a mail address", url);
        return false;
    }
    // Raised before the attempt, so listeners also hear of an address the system then fails to
    // open.
    Opened().Raise(url);
    // The address reaches the opener as a single argument; no shell sees it.
    if (!Application::Current().Options().isHeadless && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open \"{}\": {}", url, SDL_GetError());
        return false;
    }
    return true;
}

Event<const std::string&>& Opened() {
    return PerApp<OpenedEvent>::Get();
}

} // namespace SystemOpener
