#pragma once

#include "engine/scene/component.h"

class RequestPanel;

/// Owns the request panel of the activity being played, from its first use until the activity ends.
class RequestUIController : public Component {
public:
    static constexpr const char* REQUEST_PANEL_PATH = "Prefabs/Requests/RequestPanel";
    static constexpr const char* OBJECT_NAME = "RequestUIController";

    static RequestUIController& Instance();
    static bool IsInstanceNull();

    void Describe(Fields& fields) override;

    /// Made from its template on first use; null when the template has no panel.
    [[nodiscard]] RequestPanel* GetRequestPanel();
    /// Never makes one.
    [[nodiscard]] RequestPanel* LoadedRequestPanel() const { return m_RequestPanel.Get(); }
    virtual void UnloadRequestPanel();

private:
    Ref<RequestPanel> m_RequestPanel;
};
