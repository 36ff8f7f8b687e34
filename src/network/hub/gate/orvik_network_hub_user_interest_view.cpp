/*
 * Runs the poll from loading to closing. OnViewLoaded unpacks the table and raises one event with
 * the pictures; each UIUserInterestAsset that is subscribed by then shows itself if its kind
 * matches. A button starts the Answer routine, which shows the thanks, logs the response, waits
 * and then closes the popup. Closing also hands touches back to the hub.
 */
#include "network/hub/gate/orvik_network_hub_user_interest_view.h"

#include "engine/base/enum_names.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "localization/localized_text_utility.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/telemetry/drawer_user_activity.h"
#include "network/telemetry/user_activity.h"

namespace Orvik::OrvikNetwork::Hub {

namespace {

// Both buttons use this one name, so either can stop an answer the other began.
constexpr std::string_view ANSWER_ROUTINE = "Answer";

} // namespace

// The fields marked Required are used without a null check further down; the buttons and the
// particles are tested before use.
void OrvikNetworkHubUserInterestView::Describe(Fields& fields) {
    OUIView::Describe(fields);
    fields.Add("m_YesButton", m_YesButton);
    fields.Add("m_NoButton", m_NoButton);
    fields.Add("m_ParticleSystem", m_ParticleSystem);
    fields.Add("m_Payoff", m_Payoff, Required);
    fields.Add("m_PayOffText", m_PayOffText, Required);
}

void OrvikNetworkHubUserInterestView::OnViewLoaded(const TablePtr& parameters) {
    OUIView::OnViewLoaded(parameters);
    PopUpAsset asset;
    if (parameters) {
        // Pictures are boxed as shared objects. The texts are read from values held here: a pointer into a
        // temporary would outlive it.
        asset.Image = parameters->Get(APP_ICON_IMAGE).Shared<Texture>();
        asset.Mask = parameters->Get(APP_MASK_IMAGE).Shared<Texture>();
        const Boxed type = parameters->Get(ASSET_TYPE);
        if (const auto* name = type.TryAs<std::string>()) {
            // A name the enum does not know counts as None, just like a missing one.
            asset.Type = ParseEnum<TappableHubAsset::eType>(*name).value_or(TappableHubAsset::eType::None);
        }
        const Boxed location = parameters->Get(LOCATION);
        if (const auto* name = location.TryAs<std::string>()) {
            // An unknown place is treated as the hub, which decides where LogTelemetry sends the
            // answer.
            m_Location = ParseEnum<eLocation>(*name).value_or(eLocation::Hub);
        }
    }
    // Raised even without parameters; the asset then has no pictures and the kind None.
    m_PopupImageReceived.Raise(asset);
    if (m_YesButton) {
        m_YesButton->AddReleased({this, [this](OrvikStudios::OrvikUI::IOUIButton&) { OnYesButtonReleased(); }});
    }
    if (m_NoButton) {
        m_NoButton->AddReleased({this, [this](OrvikStudios::OrvikUI::IOUIButton&) { OnNoButtonReleased(); }});
    }
}

void OrvikNetworkHubUserInterestView::OnYesButtonReleased() {
    // Stopping the earlier routine leaves a single close pending. If No is tapped one second after
    // Yes, the popup closes 2.5 seconds after the second tap, 3.5 after the first.
    StopRoutines(ANSWER_ROUTINE);
    StartRoutine(Answer(LocalizedTextUtility::GetLocalizedText(LIKE_TEXT_KEY, LIKE_TEXT), "like", true),
                 std::string(ANSWER_ROUTINE));
}

void OrvikNetworkHubUserInterestView::OnNoButtonReleased() {
    StopRoutines(ANSWER_ROUTINE);
    StartRoutine(Answer(LocalizedTextUtility::GetLocalizedText(DISLIKE_TEXT_KEY, DISLIKE_TEXT), "dislike", false),
                 std::string(ANSWER_ROUTINE));
}

// The texts are taken by value because a coroutine can outlive the temporaries its caller passed.
Routine OrvikNetworkHubUserInterestView::Answer(std::string text, std::string response, bool withParticles) {
    m_PayOffText->SetValue(text);
    // Logged before the wait, so the answer is recorded even if the routine is stopped before it
    // closes the popup.
    LogTelemetry(response);
    m_Payoff->SetActive(true);
    if (withParticles && m_ParticleSystem) {
        m_ParticleSystem->Play();
    }
    co_await Seconds(WAIT_TIME_TO_CLOSE);
    OnPromptClosed();
}

void OrvikNetworkHubUserInterestView::LogTelemetry(const std::string& response) {
    if (m_Location == eLocation::Drawer) {
        DrawerUserActivity::AddTelemetry("early_concept_response", response);
    } else {
        UserActivity::AddToHubTelemery("early_concept_response", response);
    }
}

void OrvikNetworkHubUserInterestView::OnPromptClosed() {
    m_Payoff->SetActive(false);
    // Drops the subscribers; a picture hears the event again only after its next OnEnable.
    m_PopupImageReceived.Clear();
    // Undoes the DisableTouches made when the popup was requested.
    Services::OrvikNetworkHubAdService::EnabledHubTouches();
    if (FlowManager* flow = FlowManager::Find()) {
        flow->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
    }
}

void UIUserInterestAsset::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_UserInterestView", m_UserInterestView, Required);
    fields.Add("m_TargetImage", m_TargetImage, Required);
    fields.Add("m_AssetType", m_AssetType);
}

void UIUserInterestAsset::OnEnable() {
    m_UserInterestView->PopupImageReceived().Add(this, &UIUserInterestAsset::SetImage);
}

void UIUserInterestAsset::OnDisable() {
    // The view can be gone before its pictures are disabled, so it is tested here.
    if (m_UserInterestView) {
        m_UserInterestView->PopupImageReceived().Remove(this, &UIUserInterestAsset::SetImage);
    }
}

void UIUserInterestAsset::SetImage(const OrvikNetworkHubUserInterestView::PopUpAsset& asset) {
    // A picture of another kind is left as it is, not hidden, so it has to start out inactive to
    // stay out of sight. One whose kind was left at None matches an asset of unknown kind.
    if (asset.Type != m_AssetType) {
        return;
    }
    // The image draws its sprite; the picture becomes that sprite, and a mask goes to the material beside it.
    if (asset.Image) {
        m_TargetImage->SetTexture(asset.Image);
    }
    if (Material* material = asset.Mask ? m_TargetImage->OwnMaterial() : nullptr) {
        material->SetTexture("_SrcTex", asset.Mask);
    }
    m_TargetImage->Owner().SetActive(true);
}

} // namespace Orvik::OrvikNetwork::Hub
