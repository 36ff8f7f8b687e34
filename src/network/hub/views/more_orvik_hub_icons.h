#pragma once

#include <cstdint>

#include "network/hub/views/more_orvik_view.h"

class UIIcon;

namespace Orvik::OrvikNetwork::Hub::Services {

/// A grid of large app icons, one for each app of the serving campaign whose icon is downloaded.
class MoreOrvikHubIcons : public MoreOrvikView {
public:
    enum class eIconSize : int32_t { SMALL = 0, LARGE = 1 };

    void Describe(Fields& fields) override;

    void CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
    void CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) override;
    [[nodiscard]] eIconSize IconSize() const { return m_IconSize; }

private:
    Ref<UIIcon> m_Template;
    Ref<Transform> m_IconsContainer;
    eIconSize m_IconSize = eIconSize::LARGE;
};

} // namespace Orvik::OrvikNetwork::Hub::Services
