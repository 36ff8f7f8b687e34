/*
 * Switches the header image on and off and replaces its picture with the localized banner,
 * provided that banner already has a local file.
 */
#include "network/hub/screens/ui_more_orvik_header.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/hub/screens/localized_header_request.h"

namespace Orvik::OrvikNetwork::Hub {

void UIMoreOrvikHeader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_HeaderImage", m_HeaderImage, Required);
}

void UIMoreOrvikHeader::ToggleUI(bool show) {
    m_HeaderImage->SetEnabled(show);
}

void UIMoreOrvikHeader::SetLocalizedHeader() {
    const std::string& address = LocalizedHeaderRequest::HeaderRemoteURL();
    // Checking for a local file first means the provider is asked for a texture only when the
    // banner is on the device; otherwise the image is left alone.
    if (address.empty() || OrvikNetworkContentProvider::LocalFileFor(address).empty()) {
        return;
    }
    // Without a downloaded banner the header keeps the template's own picture.
    if (const auto texture = OrvikNetworkContentProvider::GetTextureForRemoteURI(address)) {
        m_HeaderImage->SetTexture(texture);
    }
}

} // namespace Orvik::OrvikNetwork::Hub
