#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvikStudios::Utilities::DeepLinks {

/// The parts of scheme://host/path?query#fragment that choose a handler.
struct DeepLinkUri {
    /// None unless the text is an absolute URI.
    static std::optional<DeepLinkUri> Parse(std::string_view text);

    /// Both in lower case.
    std::string scheme;
    std::string host;
    /// Decoded, without its leading "/".
    std::string path;
    /// Whether everything that needs an escape has one.
    bool isWellFormed = false;
};

} // namespace OrvikStudios::Utilities::DeepLinks
