/*
 * Builds the rating dialog and handles its yes: straight to the store page, or through an age gate
 * first. The builder and the dialog's callbacks share one state object, so settings and listeners
 * outlast the builder. A passed gate leads to the rating manager and then closes the dialog, a
 * failed one only closes it. Two scene classes prepare the stars and the message for display.
 */
#include "settings/rate_this_app/rate_this_app_dialog.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/scene_ui/ui_button.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/rate_this_app/rate_this_app_manager.h"

namespace OrvikStudios::RateThisApp {

RateThisAppDialogBuilder::RateThisAppDialogBuilder() : m_State(std::make_shared<State>()) {}

void RateThisAppDialogBuilder::Show() const {
    OrvikUI::DialogBuilder dialog;
    dialog.SetFlowAction(std::string(FLOW_ACTION));
    dialog.SetIsLocalized(true);
    dialog.SetIsInternetEnabled(true);
    dialog.SetTitleText(std::string(TITLE));
    dialog.SetMessageText(std::string(MESSAGE));
    dialog.SetConfirmButtonText(std::string(CONFIRM_BUTTON));
    // The callback holds the state itself and not the builder, which may be gone by the time yes
    // is pressed. The gate settings are read at that press, so a change made after showing still
    // counts.
    dialog.Confirmed().Add(Callback<>::Unowned([state = m_State] { state->OnConfirmed(); }));
    // Those who listen now hear of the closing; later ones belong to the next dialog.
    dialog.Closed().Add(
        Callback<>::Unowned([closed = std::make_shared<Event<>>(m_State->closed)] { closed->Raise(); }));
    dialog.ShowDialog();
}

void RateThisAppDialogBuilder::State::OnConfirmed() {
    if (!useAgeGate) {
        Rate();
        return;
    }
    AgeGates::AgeGateBuilder gate;
    gate.SetMaxAttempts(maxAgeGateAttempts);
    gate.Failed().Add(Callback<>::Unowned(&State::Close));
    // Needs the state to be owned by a shared pointer, as the constructor arranges; the copy keeps
    // it alive until the gate answers.
    gate.Succeeded().Add(Callback<>::Unowned([self = shared_from_this()] { self->Rate(); }));
    gate.ShowAgeGate();
}

void RateThisAppDialogBuilder::State::Rate() {
    if (!RateThisAppManager::IsInstanceNull()) {
        RateThisAppManager::Instance().HandleRateItPressed();
    }
    // Closes even when there is no manager to take the rating. The closed event isn't raised here
    // but by the dialog's own closing.
    Close();
}

void RateThisAppDialogBuilder::State::Close() {
    if (FlowManager* flow = FlowManager::Find()) {
        flow->TriggerAction(std::string(CLOSE_ACTION), nullptr, {}, eSceneLoadMode::Additive);
    }
}

void RateThisAppPromptStars::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Images", m_Images);
}

void RateThisAppPromptStars::OnCreate() {
    // Starts hidden; nothing in this class shows it again.
    Owner().SetActive(false);
}

void RateThisAppPromptStars::SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) {
    m_Style = style;
    // A null style is stored, but the stars keep the colour they had.
    if (!style) {
        return;
    }
    const Color primary = style->PrimaryColor().ToColor();
    for (const Ref<OrvikUI::OUIImage>& image : m_Images) {
        if (image) {
            // A duration of zero applies the colour at once, without a visible fade.
            image->CrossFadeColor(primary, 0.0f, true, true);
        }
    }
}

void RateThisAppView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_StarsContainer", m_StarsContainer, Required);
    fields.Add("m_Message", m_Message);
    fields.Add("NewPosition", NewPosition);
    fields.Add("m_RemindLater", m_RemindLater);
}

void RateThisAppView::OnCreate() {
    View::OnCreate();
    // Used without a null check because Describe marks this field as required; the message is
    // optional and is checked.
    m_StarsContainer->SetActive(false);
    if (SceneObject* message = m_Message.Get()) {
        message->GetTransform().SetPosition(NewPosition);
    }
}

} // namespace OrvikStudios::RateThisApp
