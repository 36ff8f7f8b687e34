#pragma once

#include "ads/configurations/advertisement_ad_config.h"
#include "engine/scene/scene.h"
#include "flow/views/view.h"
#include "settings/age_gates/age_gate_types.h"

namespace Orvik::Advertisements::Views {

/// Before the game goes on, warns a grown-up about ads with a message box, the parental gate or both, as the
/// advertising configuration says, then triggers its next action, once.
class AdvertisementWarningView : public View {
public:
    using eWarningViewAction = Configurations::AdvertisementAdConfig::eWarningViewAction;

    static constexpr const char* PASSED_AGEGATE_KEY = "PASSED_ADVERTISEMENT_AGEGATE";

    /// Raised just before the next action is triggered.
    static Event<>& OnDidPassAdWarningView();

    void Describe(Fields& fields) override;

    virtual void ShowAdvertisementMessageBox(eWarningViewAction viewAction);
    virtual void TriggerNextSceneFlowAction();
    void ShowAdvertisementAgeGate();

    bool HasMovedOn() const { return m_HasMovedOn; }

protected:
    void OnViewOpened() override;

private:
    void OnMessageBoxClosed(eWarningViewAction viewAction);
    void OnAgeGatePassed();
    void OnAgeGateClosed(OrvikStudios::AgeGates::eResult result);

    std::string m_NextSceneActionKey = "GO_TO_MAIN_MENU";
    eSceneLoadMode m_SceneLoadingMode = eSceneLoadMode::Additive;
    std::string m_DialogMessageKey = "AGEGATE_DISABLE_ADS";
    bool m_HasMovedOn = false;
    bool m_IsMessageBoxDue = false;
};

} // namespace Orvik::Advertisements::Views
