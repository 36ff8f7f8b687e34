#pragma once

#include <string>

#include "engine/base/ref.h"

namespace Orvik::OrvikNetwork::Hub {

/// Downloads the hub's header banner in the player's language, again at every change of language.
class LocalizedHeaderRequest : public Referable {
public:
    static constexpr std::string_view HEADER_FILE_NAME = "Localization/MoreOrvikBanner/MoreOrvikBanner_{0}.png";

    [[nodiscard]] static const std::string& HeaderRemoteURL();

    void Init();
    void OnLocaleUpdated(const std::string& locale);

private:
    void CacheHeader();
};

} // namespace Orvik::OrvikNetwork::Hub
