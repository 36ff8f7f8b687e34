/*
 * Collects the captions, switches, extra buttons, content and handlers of a standard dialog. A
 * caller sets what it needs, subscribes to the events, then calls ShowDialog, or takes the table
 * from CreateFlowParameters to trigger the flow itself. Untouched settings give a dialog with a
 * close button, an overlay and an enabled background button, but no cancel or confirm button.
 */
#pragma once

#include "core/values/loose_table.h"
#include "engine/base/event.h"
#include "input_ui/canvas/oui_style.h"

class RectTransform;

namespace OrvikStudios::OrvikUI {

/// Fills in a standard dialog and opens it through the flow. Its events stay with whoever keeps a copy of it, or
/// with the open dialog: a caller may let the builder go right after ShowDialog.
class DialogBuilder {
public:
    // Used unless SetFlowAction replaces it; an empty action makes ShowDialog do nothing.
    static constexpr std::string_view DEFAULT_FLOW_ACTION = "GO_TO_DIALOG_PROMPT";

    DialogBuilder();

    [[nodiscard]] const std::shared_ptr<OUIStyleResource>& Style() const { return m_Style; }
    void SetStyle(std::shared_ptr<OUIStyleResource> style) { m_Style = std::move(style); }
    [[nodiscard]] bool IsBackgroundButtonEnabled() const { return m_IsBackgroundButtonEnabled; }
    void SetIsBackgroundButtonEnabled(bool isEnabled) { m_IsBackgroundButtonEnabled = isEnabled; }
    [[nodiscard]] bool IsOverlayEnabled() const { return m_IsOverlayEnabled; }
    void SetIsOverlayEnabled(bool isEnabled) { m_IsOverlayEnabled = isEnabled; }
    [[nodiscard]] bool IsLocalized() const { return m_IsLocalized; }
    // When true, the title, both messages and the button captions are taken as localization keys
    // instead of finished text.
    void SetIsLocalized(bool isLocalized) { m_IsLocalized = isLocalized; }
    [[nodiscard]] const std::string& CancelButtonText() const { return m_CancelButtonText; }
    // A text that is not empty also enables the cancel button, even with no handler on Cancelled.
    void SetCancelButtonText(std::string text) { m_CancelButtonText = std::move(text); }
    [[nodiscard]] const std::string& ConfirmButtonText() const { return m_ConfirmButtonText; }
    // Enables the confirm button as well, and lets the dialog disable that button while there is
    // no connection if SetIsInternetEnabled is on.
    void SetConfirmButtonText(std::string text) { m_ConfirmButtonText = std::move(text); }
    [[nodiscard]] const std::string& FlowAction() const { return m_FlowAction; }
    void SetFlowAction(std::string action) { m_FlowAction = std::move(action); }
    [[nodiscard]] const std::string& MessageText() const { return m_MessageText; }
    void SetMessageText(std::string text) { m_MessageText = std::move(text); }
    [[nodiscard]] const std::string& ScrollMessageText() const { return m_ScrollMessageText; }
    // Goes to a container of its own in the dialog, which is hidden while this text is empty.
    void SetScrollMessageText(std::string text) { m_ScrollMessageText = std::move(text); }
    [[nodiscard]] const std::string& TitleText() const { return m_TitleText; }
    void SetTitleText(std::string text) { m_TitleText = std::move(text); }
    [[nodiscard]] int TextSizeOverride() const { return m_TextSizeOverride; }
    // Zero or more replaces the dialog's phone text size; a negative value keeps it. Tablets do
    // not apply it.
    void SetTextSizeOverride(int size) { m_TextSizeOverride = size; }
    [[nodiscard]] bool IsCloseButtonActive() const { return m_IsCloseButtonActive; }
    void SetIsCloseButtonActive(bool isActive) { m_IsCloseButtonActive = isActive; }
    [[nodiscard]] bool IsInternetEnabled() const { return m_IsInternetEnabled; }
    // Makes the dialog follow the connection: while offline it puts a notice above the message.
    void SetIsInternetEnabled(bool isEnabled) { m_IsInternetEnabled = isEnabled; }
    /// Written over the dialog's parameters last.
    [[nodiscard]] LooseTable& FlowParameters() { return m_FlowParameters; }

    // Subscribe before ShowDialog: a handler here is one of the two things that enable the cancel
    // button.
    [[nodiscard]] Event<>& Cancelled() { return m_Events->cancelled; }
    [[nodiscard]] Event<>& Closed() { return m_Events->closed; }
    [[nodiscard]] Event<>& Confirmed() { return m_Events->confirmed; }
    [[nodiscard]] Event<>& Opened() { return m_Events->opened; }

    /// Nothing for an empty text, an empty action or a text already taken.
    void AddButton(const std::string& text, const Callback<>& action);
    // Null is ignored. The dialog moves the content under its message container, if it has one,
    // and applies its style to it.
    void AddContent(RectTransform* content);

    // Writes a new table on each call from the settings as they are at that moment.
    [[nodiscard]] TablePtr CreateFlowParameters() const;
    void ShowDialog() const;

private:
    // Kept together in one shared block so that a relay callback can hold all of it by a single
    // pointer after the builder has gone.
    struct Events {
        Event<> cancelled;
        Event<> closed;
        Event<> confirmed;
        Event<> opened;
    };

    /// A callback that raises one of the events as it stands when the callback runs.
    [[nodiscard]] Callback<> Relay(Event<> Events::* event) const;

    std::shared_ptr<OUIStyleResource> m_Style;
    bool m_IsBackgroundButtonEnabled = true;
    bool m_IsOverlayEnabled = true;
    bool m_IsLocalized = false;
    std::string m_CancelButtonText;
    std::string m_ConfirmButtonText;
    std::string m_FlowAction{DEFAULT_FLOW_ACTION};
    std::string m_MessageText;
    std::string m_ScrollMessageText;
    std::string m_TitleText;
    // Negative means no override.
    int m_TextSizeOverride = -1;
    TablePtr m_DynamicButtons;
    LooseTable m_FlowParameters;
    ListPtr m_DynamicContent;
    std::shared_ptr<Events> m_Events;
    bool m_IsCloseButtonActive = true;
    bool m_IsInternetEnabled = false;
};

} // namespace OrvikStudios::OrvikUI
