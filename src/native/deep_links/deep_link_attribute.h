#pragma once

#include <string>
#include <string_view>

namespace OrvikStudios::Utilities::DeepLinks {

/// The link that a handler function serves; only its scheme and host count.
class DeepLinkAttribute {
public:
    DeepLinkAttribute(std::string_view deepLink) : m_Uri(deepLink) {}
    DeepLinkAttribute(std::string_view deepLink, bool overrideHandlers)
        : m_Uri(deepLink), m_GetFullParameters(overrideHandlers) {}

    [[nodiscard]] const std::string& Uri() const { return m_Uri; }
    /// The handler gets every link of its scheme and host, however many segments it has.
    [[nodiscard]] bool OverrideHandlers() const { return m_GetFullParameters; }

private:
    std::string m_Uri;
    bool m_GetFullParameters = false;
};

} // namespace OrvikStudios::Utilities::DeepLinks
