#pragma once

#include <string_view>

#include "native/deep_links/deep_link_handler_info.h"

/// Routes scheme://host/a/b to the handler of that scheme and host which takes as many parameters as there are
/// segments.
namespace DeepLinkHandler {

/// Called beside a subsystem's other registrations. Of two handlers in conflict, the earlier wins.
void Declare(DeepLinkHandlerInfo handler);
/// What goes wrong is logged, except what the handler itself throws.
void HandleUri(std::string_view uri);

} // namespace DeepLinkHandler
