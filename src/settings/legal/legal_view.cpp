/*
 * Opening the first view here reloads the popup's configuration, remembers the action that the
 * flow wants next, and then either goes straight on or opens a dialog. The dialog travels through
 * the flow with the configuration among its parameters, and the second view takes it from there to
 * fill in the links and the logo. Closing leads back to the first view's handlers, where a
 * confirmation is saved before the remembered action is triggered. The reading of that action must
 * therefore come before anything that can close.
 */
#include "settings/legal/legal_view.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "flow/navigation/flow_manager.h"
#include "flow/navigation/view_node.h"
#include "input_ui/canvas/dialog_builder.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "settings/legal/legal_popup_ui.h"
#include "settings/legal/legal_requirements.h"

namespace Orvik::LegalRequirements {

using OrvikStudios::OrvikUI::DialogBuilder;

void LegalView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_ActionKey", m_ActionKey);
    fields.AddMethod("OnConfirmed", this, &LegalView::OnConfirmed);
    fields.AddMethod("OnClose", this, &LegalView::OnClose);
}

void LegalView::OnViewOpened() {
    View::OnViewOpened();
    const std::shared_ptr<LegalPopupConfiguration> configuration = LegalRequirementsInitializer::Configuration();
    if (configuration) {
        // The newest copy decides.
        configuration->Load();
    }
    // This has to run before the check below, since OnClose triggers whatever m_ActionKey holds by
    // then.
    if (!FlowManager::IsInstanceNull()) {
        if (const ViewNodePtr node = FlowManager::Instance().CurrentViewNode()) {
            const Boxed next = node->GetParameter(NEXT_ACTION_KEY);
            m_ActionKey = next.ToString();
        }
    }
    if (!LegalRequirementsManager::ShouldShowPopup()) {
        OnClose();
        return;
    }
    ShowPopup(configuration);
}

void LegalView::ShowPopup(const std::shared_ptr<LegalPopupConfiguration>& configuration) {
    DialogBuilder dialog;
    dialog.SetFlowAction(std::string(ACTION_KEY));
    // With localization on, the title, message and button values set here are keys to look up, not
    // finished texts.
    dialog.SetIsLocalized(true);
    dialog.SetTitleText(configuration->TitleKey());
    dialog.SetMessageText(configuration->MessageKey());
    dialog.SetConfirmButtonText(std::string(LegalPromptView::CONFIRM_BUTTON));
    dialog.SetIsCloseButtonActive(configuration->ShowCloseButton());
    // Boxed as a shared pointer, and LegalPromptView::OnViewLoaded unboxes exactly that type.
    // Boxing another pointer type here would make its TryAs fail, and the popup would open without
    // its links set up.
    dialog.FlowParameters().Set(LegalPromptView::CONFIG_KEY, Boxed(configuration));
    dialog.Closed().Add(this, &LegalView::OnClose);
    dialog.Confirmed().Add(this, &LegalView::OnConfirmed);
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::POPUP_SHOWN);
    dialog.ShowDialog();
}

void LegalView::OnConfirmed() {
    // Saved first, because OnClose may move the flow away from this view. OnClose by itself
    // records nothing.
    LegalRequirementsManager::SaveLastShown();
    OnClose();
}

void LegalView::OnClose() {
    // An empty key means that no next action was handed over, so the flow stays where it is.
    if (!FlowManager::IsInstanceNull() && !m_ActionKey.empty()) {
        FlowManager::Instance().TriggerAction(m_ActionKey);
    }
}

void LegalPromptView::Describe(Fields& fields) {
    DialogPromptView::Describe(fields);
    fields.Add("m_LinkParent", m_LinkParent);
    fields.Add("m_LinkAnchor", m_LinkAnchor, Required);
    fields.Add("m_LinkTemplate", m_LinkTemplate, Required);
    fields.Add("m_ESRBLogo", m_ESRBLogo, Required);
}

void LegalPromptView::OnViewLoaded(const TablePtr& parameters) {
    DialogPromptView::OnViewLoaded(parameters);
    // Null parameters give an empty box. The cast below then fails and the view keeps its elements
    // as the scene has them.
    const Boxed value = parameters ? parameters->Get(CONFIG_KEY) : Boxed();
    if (const auto* configuration = value.TryAs<std::shared_ptr<LegalPopupConfiguration>>();
        configuration && *configuration) {
        SetupElements((*configuration)->Links());
        if (OrvikStudios::OrvikUI::OUIImage* logo = m_ESRBLogo.Get()) {
            logo->Owner().SetActive((*configuration)->ESRBLogo().Show);
        }
    }
    // CloseView writes this value back, so it must be read while the view loads.
    m_HandleMultiTouchCachedValue = Input::IsMultiTouchEnabled();
}

void LegalPromptView::CloseView(const TablePtr& parameters) {
    OUIView::CloseView(parameters);
    Input::SetMultiTouchEnabled(m_HandleMultiTouchCachedValue);
}

void LegalPromptView::OnCloseButtonReleased(OrvikStudios::OrvikUI::IOUIButton&) {
    if (!FlowManager::IsInstanceNull()) {
        FlowManager::Instance().TriggerAction(std::string(CLOSE_ACTION));
    }
}

void LegalPromptView::SetupElements(const std::vector<LegalPopupConfiguration::PopupItem>& links) {
    // Without links the whole link area is hidden, not just left without rows.
    if (links.empty()) {
        if (RectTransform* parent = m_LinkParent.Get()) {
            parent->Owner().SetActive(false);
        }
        return;
    }
    const SceneObject* prototype = Assets::LoadTemplate(m_LinkTemplate);
    if (!prototype) {
        Log::Warning("{}: the link row \"{}\" is missing", Owner().Path(), m_LinkTemplate);
        return;
    }
    for (const LegalPopupConfiguration::PopupItem& item : links) {
        SceneObject& row = Instantiate(*prototype, &m_LinkAnchor->Owner());
        // A row whose template lacks the link component still appears, but nothing fills it.
        if (auto* link = row.GetComponent<Popup::UI::LegalLink>()) {
            link->Setup(item);
        }
    }
}

} // namespace Orvik::LegalRequirements
