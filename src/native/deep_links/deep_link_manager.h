#pragma once

#include "core/singletons/singleton_component.h"

/// Receives the links that the app is opened with.
class DeepLinkManager : public SingletonComponent<DeepLinkManager> {
public:
    /// A link, or a JSON object with the link under "url".
    void OnOpenUrl(std::string_view uri);
    void OpenUri(std::string_view uri) { OnOpenUrl(uri); }

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
};
