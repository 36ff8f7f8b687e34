#pragma once

#include <string>

#include "engine/base/event.h"

/// Hands addresses to the desktop's browser or mail program.
namespace SystemOpener {

/// Only web and mail addresses are opened, since an address may come from a download. False for any other, and when
/// the system has nothing to open it with. A headless run opens nothing.
bool Open(const std::string& url);

/// Raised for every address that is accepted, also headless.
Event<const std::string&>& Opened();

} // namespace SystemOpener
