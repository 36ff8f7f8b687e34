#pragma once

#include "engine/scene/component.h"

namespace OrvikStudios::OrvikUI {
class OUIImage;
}

namespace Orvik::OrvikNetwork::Hub {

/// The hub screen's header banner, in the player's language once it was downloaded.
class UIMoreOrvikHeader : public Component {
public:
    void Describe(Fields& fields) override;

    void ToggleUI(bool show);
    void SetLocalizedHeader();

private:
    Ref<OrvikStudios::OrvikUI::OUIImage> m_HeaderImage;
};

} // namespace Orvik::OrvikNetwork::Hub
