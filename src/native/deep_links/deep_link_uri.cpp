#include "native/deep_links/deep_link_uri.h"

#include <re2/re2.h>

#include "engine/base/strings.h"
#include "engine/platform/encoding.h"

namespace {

constexpr const char* PARTS = R"(([A-Za-z][A-Za-z0-9+.\-]*):(?://(?:[^/?#@]*@)?([^/?#:]*)(?::\d*)?)?/*([^?#]*).*)";
// A space, or a % without two hex digits after it, fails this.
constexpr const char* ESCAPED_TEXT = R"((?:[A-Za-z0-9\-._~:/?#\[\]@!$&'()*+,;=]|%[0-9A-Fa-f]{2})*)";

} // namespace

namespace OrvikStudios::Utilities::DeepLinks {

std::optional<DeepLinkUri> DeepLinkUri::Parse(std::string_view text) {
    const std::string link(text);
    DeepLinkUri uri;
    if (!RE2::FullMatch(link, PARTS, &uri.scheme, &uri.host, &uri.path)) {
        return std::nullopt;
    }
    // The check runs on the link as it came, since decoding removes the escapes.
    return DeepLinkUri{.scheme = Strings::ToLower(uri.scheme),
                       .host = Strings::ToLower(uri.host),
                       .path = Encoding::PercentDecode(uri.path),
                       .isWellFormed = RE2::FullMatch(link, ESCAPED_TEXT)};
}

} // namespace OrvikStudios::Utilities::DeepLinks
