#pragma once

#include "core/singletons/singleton_component.h"

namespace OrvikStudios::Utilities::DeepLinks {

/// Receives the links that the app is opened with, once a scene holds it.
class DeepLinkManager : public SingletonComponent<DeepLinkManager> {
public:
    static constexpr std::string_view DEBUG_TAG = "DeepLinkManager";
    static constexpr std::string_view URL_KEY = "url";

    /// A link, or a JSON object with the link under "url".
    void OnOpenUrl(std::string_view uri);
    void OpenUri(std::string_view uri) { OnOpenUrl(uri); }

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    bool m_IsInitialized = false;
};

} // namespace OrvikStudios::Utilities::DeepLinks
