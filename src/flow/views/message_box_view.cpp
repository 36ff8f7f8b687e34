/*
 * Passes a message from the flow parameters to a text label once the view is loaded, or from a
 * direct call to SetMessage.
 */
#include "flow/views/message_box_view.h"

#include "engine/scene/fields.h"
#include "input_ui/scene_ui/text/bounded_text.h"

void MessageBoxView::SetMessage(const std::string& message) {
    m_MessageText->UpdateText(message);
}

void MessageBoxView::Describe(Fields& fields) {
    View::Describe(fields);
    // Required, because SetMessage uses the reference without a null check.
    fields.Add("m_MessageText", m_MessageText, Required);
}

void MessageBoxView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    const Boxed* message = TableView(parameters).Find("MessageBoxText");
    if (message != nullptr && message->Is<std::string>()) {
        SetMessage(message->As<std::string>());
    }
}
