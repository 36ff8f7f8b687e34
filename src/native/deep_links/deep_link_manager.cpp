/*
 * Hands links from the native side to DeepLinkHandler. Initialize registers the component as
 * listener, and Describe exposes OnOpenUrl by name.
 */
#include "native/deep_links/deep_link_manager.h"

#include "core/json/orvik_json.h"
#include "engine/scene/fields.h"
#include "native/deep_links/deep_link_handler.h"
#include "native/device/native_app.h"

namespace OrvikStudios::Utilities::DeepLinks {

void DeepLinkManager::OnOpenUrl(std::string_view uri) {
    if (uri.empty()) {
        return;
    }
    const TablePtr payload = OrvikJson::jsonDecode(uri).Table();
    const bool isWrapped = payload && payload->Contains(URL_KEY);
    DeepLinkHandler::HandleUri(isWrapped ? payload->Get(URL_KEY).ToString() : std::string(uri));
}

void DeepLinkManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.AddMethod("OnOpenUrl", this, &DeepLinkManager::OnOpenUrl);
}

void DeepLinkManager::Initialize() {
    SingletonComponent::Initialize();
    // The base class runs at each call, but the listener is set only once.
    if (m_IsInitialized) {
        return;
    }
    NativeApp::SetListener(*this);
    m_IsInitialized = true;
}

} // namespace OrvikStudios::Utilities::DeepLinks
