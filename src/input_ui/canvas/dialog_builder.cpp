/*
 * Turns the builder's settings into the parameter table that DialogPromptView reads, and triggers
 * the flow action that opens the dialog. Buttons and content collect in shared containers, and
 * events reach the dialog as callbacks made by Relay. ShowDialog builds a new table on each call,
 * so settings have to be made before it.
 */
#include "input_ui/canvas/dialog_builder.h"

#include "core/state/i_flow_actions.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/dialog_prompt_view.h"

namespace OrvikStudios::OrvikUI {

// These three are held by shared pointers, so copies of a builder add to the same buttons and
// content and raise the same events, while texts and switches are separate in each copy.
DialogBuilder::DialogBuilder()
    : m_DynamicButtons(std::make_shared<LooseTable>()),
      m_DynamicContent(std::make_shared<LooseList>()),
      m_Events(std::make_shared<Events>()) {}

void DialogBuilder::AddButton(const std::string& text, const Callback<>& action) {
    // The caption is the table key, so the first button with a given text wins and a second "OK"
    // is ignored.
    if (!action || text.empty() || m_DynamicButtons->Contains(text)) {
        return;
    }
    m_DynamicButtons->Set(text, Boxed(action));
}

void DialogBuilder::AddContent(RectTransform* content) {
    if (content) {
        m_DynamicContent->push_back(Boxed(content));
    }
}

Callback<> DialogBuilder::Relay(Event<> Events::* event) const {
    // The dialog outlives the builder; the events live as long as either holds them.
    return Callback<>::Unowned([events = m_Events, event] { ((*events).*event).Raise(); });
}

TablePtr DialogBuilder::CreateFlowParameters() const {
    using Keys = DialogPromptView::Keys;
    auto table = std::make_shared<LooseTable>();
    table->Set(Keys::STYLE, m_Style ? Boxed(m_Style) : Boxed());
    table->Set(Keys::DYNAMIC_BUTTONS, Boxed(m_DynamicButtons));
    table->Set(Keys::DYNAMIC_CONTENT, Boxed(m_DynamicContent));
    table->Set(Keys::IS_BACKGROUND_BUTTON_ENABLED, m_IsBackgroundButtonEnabled);
    table->Set(Keys::IS_OVERLAY_ENABLED, m_IsOverlayEnabled);
    table->Set(Keys::IS_LOCALIZED, m_IsLocalized);
    table->Set(Keys::IS_CLOSE_BUTTON_ACTIVE, m_IsCloseButtonActive);
    table->Set(Keys::IS_INTERNET_ENABLED, m_IsInternetEnabled);
    // A handler or a caption is enough to enable the button. This is decided now: a handler added
    // to Confirmed after this call would be raised by the relay but would not enable the button.
    // Cancel follows the same rule.
    table->Set(Keys::IS_CONFIRM_BUTTON_ENABLED, m_Events->confirmed.HasHandlers() || !m_ConfirmButtonText.empty());
    table->Set(Keys::IS_CANCEL_BUTTON_ENABLED, m_Events->cancelled.HasHandlers() || !m_CancelButtonText.empty());
    table->Set(Keys::CANCELLED_ACTION, Boxed(Relay(&Events::cancelled)));
    table->Set(Keys::CLOSED_ACTION, Boxed(Relay(&Events::closed)));
    table->Set(Keys::CONFIRMED_ACTION, Boxed(Relay(&Events::confirmed)));
    table->Set(Keys::OPENED_ACTION, Boxed(Relay(&Events::opened)));
    table->Set(Keys::NO_BUTTON, m_CancelButtonText);
    table->Set(Keys::YES_BUTTON, m_ConfirmButtonText);
    table->Set(Keys::MESSAGE, m_MessageText);
    table->Set(Keys::SCROLLABLE_MESSAGE, m_ScrollMessageText);
    table->Set(Keys::TITLE, m_TitleText);
    table->Set(Keys::TEXT_SIZE_OVERRIDE, m_TextSizeOverride);
    for (const auto& [key, value] : m_FlowParameters) {
        table->Set(key, value);
    }
    return table;
}

void DialogBuilder::ShowDialog() const {
    IFlowActions* flow = IFlowActions::Find();
    // Without a flow or an action name no table is built and nothing opens.
    if (!flow || m_FlowAction.empty()) {
        return;
    }
    // A dialog asked for while the flow is busy is dropped, unless the flow file queues its action.
    static_cast<void>(flow->Trigger(m_FlowAction, CreateFlowParameters()));
}

} // namespace OrvikStudios::OrvikUI
