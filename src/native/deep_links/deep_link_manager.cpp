#include "native/deep_links/deep_link_manager.h"

#include "core/json/orvik_json.h"
#include "engine/scene/fields.h"
#include "native/deep_links/deep_link_handler.h"
#include "native/device/native_app.h"

namespace {

constexpr std::string_view URL_KEY = "url";

} // namespace

void DeepLinkManager::OnOpenUrl(std::string_view uri) {
    const TablePtr payload = OrvikJsonExtensions::hashtableFromJson(uri);
    DeepLinkHandler::HandleUri(payload->Contains(URL_KEY) ? payload->Get(URL_KEY).ToString() : std::string(uri));
}

void DeepLinkManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.AddMethod("OnOpenUrl", this, &DeepLinkManager::OnOpenUrl);
}

void DeepLinkManager::Initialize() {
    SingletonComponent::Initialize();
    NativeApp::SetListener(*this);
}
