/*
 * Picks the first step at opening, a message box, an age gate or neither, and continues from the
 * closing callback of whatever was shown. The chosen action travels with the message box, and its
 * close either opens the gate or moves on. The gate reports success before it closes, and
 * m_IsMessageBoxDue carries the decision from the first callback to the second. Paths that do not
 * ask the application to quit end in TriggerNextSceneFlowAction, which acts once.
 */
#include "ads/views/advertisement_warning_view.h"

#include <algorithm>

#include "ads/advertisement_helper.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate_builder.h"

namespace Orvik::Advertisements::Views {
namespace {

using OrvikStudios::AgeGates::AgeGateBuilder;
using OrvikStudios::AgeGates::eChallengeType;
using OrvikStudios::AgeGates::eResult;

constexpr const char* CONFIRM_BUTTON_TEXT = "CONFIRM_BUTTON_MSG";
constexpr int MESSAGE_TEXT_SIZE = 32;

// PerApp looks its value up by type, so this wrapper keeps the event apart from any other Event<>
// held the same way.
struct Passed {
    Event<> event;
};

bool HasBirthYear() {
    return SaveManager::Instance().ContainsKey(AdvertisementHelper::BIRTH_YEAR_KEY);
}

} // namespace

Event<>& AdvertisementWarningView::OnDidPassAdWarningView() {
    return PerApp<Passed>::Get().event;
}

void AdvertisementWarningView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_NextSceneActionKey", m_NextSceneActionKey);
    fields.Add("m_SceneLoadingMode", m_SceneLoadingMode);
    fields.Add("m_DialogMessageKey", m_DialogMessageKey);
}

void AdvertisementWarningView::OnViewOpened() {
    View::OnViewOpened();
    if (!AdvertisementHelper::ShouldShowAdvertisementWarning()) {
        TriggerNextSceneFlowAction();
        return;
    }
    const eWarningViewAction action = AdvertisementHelper::GetWarningViewAction();
    switch (action) {
    case eWarningViewAction::MESSAGE_BOX:
    case eWarningViewAction::MESSAGE_BOX_AGE_GATE:
        ShowAdvertisementMessageBox(action);
        break;
    case eWarningViewAction::AGE_GATE:
    case eWarningViewAction::AGE_GATE_MESSAGE_BOX:
        // The gate is shown only where the country setting is on and no birth year is saved.
        // Otherwise IsUnderage decides: an underage player gets the message box, anyone else goes
        // straight on.
        if (AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() && !HasBirthYear()) {
            ShowAdvertisementAgeGate();
        } else if (AdvertisementHelper::IsUnderage()) {
            // MESSAGE_BOX makes the box the last step, because OnMessageBoxClosed opens a gate
            // only for MESSAGE_BOX_AGE_GATE.
            ShowAdvertisementMessageBox(eWarningViewAction::MESSAGE_BOX);
        } else {
            TriggerNextSceneFlowAction();
        }
        break;
    default:
        TriggerNextSceneFlowAction();
        break;
    }
}

void AdvertisementWarningView::ShowAdvertisementMessageBox(eWarningViewAction viewAction) {
    OrvikStudios::OrvikUI::DialogBuilder builder;
    builder.SetIsLocalized(true);
    builder.SetConfirmButtonText(CONFIRM_BUTTON_TEXT);
    builder.SetMessageText(m_DialogMessageKey);
    builder.SetTextSizeOverride(MESSAGE_TEXT_SIZE);
    // Confirming only triggers the flow's close action. The next step belongs to the Closed
    // handler below, so it is not started from two places.
    builder.Confirmed().Add(this, [] { FlowManager::Instance().TriggerAction(FlowManager::FLOW_ACTION_CLOSE); });
    builder.Closed().Add(this, [this, viewAction] { OnMessageBoxClosed(viewAction); });
    builder.ShowDialog();
}

void AdvertisementWarningView::OnMessageBoxClosed(eWarningViewAction viewAction) {
    m_IsMessageBoxDue = false;
    if (viewAction == eWarningViewAction::MESSAGE_BOX_AGE_GATE && !HasBirthYear()) {
        ShowAdvertisementAgeGate();
    } else {
        TriggerNextSceneFlowAction();
    }
}

void AdvertisementWarningView::ShowAdvertisementAgeGate() {
    AgeGateBuilder builder;
    const eChallengeType challenge = AdvertisementHelper::GetChallengeType();
    builder.SetChallengeType(challenge);
    builder.SetFlowAction(AdvertisementHelper::GetFlowAction());
    builder.SetFullScreenCloseButtonEnabled(AdvertisementHelper::FullScreenCloseButtonEnabled());
    builder.SetMaxAttempts(1);
    builder.SetSaveBirthYear(true);
    builder.SetShowResultMessage(false);
    builder.SetShowLeavingAgeGate(false);
    const std::string actionName = EnumName(AdvertisementHelper::GetWarningViewAction());
    // The age challenge loses its title when the configured action also involves a message box:
    // MESSAGE_BOX_AGE_GATE and AGE_GATE_MESSAGE_BOX contain the searched text, while plain
    // AGE_GATE does not and keeps the title.
    if (challenge == eChallengeType::AGE && actionName.find("MESSAGE_BOX") != std::string::npos) {
        builder.SetShowTitle(false);
    }
    builder.Succeeded().Add(this, &AdvertisementWarningView::OnAgeGatePassed);
    builder.Closed().Add(this, &AdvertisementWarningView::OnAgeGateClosed);
    builder.ShowAgeGate();
}

void AdvertisementWarningView::OnAgeGatePassed() {
    // A passed gate also closes: the closing step goes on, after the message box when one is due.
    const bool needsMessage = AdvertisementHelper::GetWarningViewAction() == eWarningViewAction::AGE_GATE_MESSAGE_BOX &&
                              (!HasBirthYear() || AdvertisementHelper::IsUnderage());
    m_IsMessageBoxDue = needsMessage;
}

void AdvertisementWarningView::OnAgeGateClosed(eResult result) {
    // A cancelled gate saves nothing, so an earlier recorded result stays as it was. Other results
    // are saved as true for SUCCESS and false for the rest.
    if (result != eResult::CANCELLED) {
        SaveManager::Instance().Save(PASSED_AGEGATE_KEY, result == eResult::SUCCESS);
    }
    // Cancelling counts as not passing here, so it can also quit the application. The next action
    // is then not triggered.
    if (result != eResult::SUCCESS && AdvertisementHelper::ShouldExitOnAgeGateFailure()) {
        Application::Current().RequestQuit();
        return;
    }
    // With AGE_GATE_MESSAGE_BOX, an underage player who passes gets the box now; closing it clears
    // the flag and goes on.
    if (result == eResult::SUCCESS && m_IsMessageBoxDue) {
        ShowAdvertisementMessageBox(eWarningViewAction::MESSAGE_BOX);
        return;
    }
    TriggerNextSceneFlowAction();
}

void AdvertisementWarningView::TriggerNextSceneFlowAction() {
    if (m_HasMovedOn) {
        return;
    }
    // Set before the event is raised, so a listener that calls back into this method cannot
    // trigger the next action twice.
    m_HasMovedOn = true;
    OnDidPassAdWarningView().Raise();
    FlowManager::Instance().TriggerAction(m_NextSceneActionKey, nullptr, {}, m_SceneLoadingMode);
}

} // namespace Orvik::Advertisements::Views
