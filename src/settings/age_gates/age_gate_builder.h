/*
 * Holds the choices for a parental gate and the events that report how it ended. The setters only
 * store values; CreateFlowParameters later puts them into a table of string keys, which
 * ShowAgeGate passes to the flow manager with the action's name. The events sit in a block shared
 * between the builder and the callbacks in that table. An option set after the table is built does
 * not reach it, except for changes inside the shared challenge parameters.
 */
#pragma once

#include "core/values/loose_table.h"
#include "engine/base/event.h"
#include "settings/age_gates/age_gate_types.h"

namespace OrvikStudios::OrvikUI {
class OUIStyleResource;
}

namespace OrvikStudios::AgeGates {

/// The one way to put the parental gate in front of an action: set the options, subscribe, show. A caller may let
/// the builder go right after `ShowAgeGate`; its events live on with the open gate.
///
///     AgeGateBuilder builder;
///     builder.Succeeded().Add(this, &Lantern::OpenShop);
///     builder.ShowAgeGate();
class AgeGateBuilder {
public:
    // Names of the entries in the flow table. The compiler does not check the values behind them,
    // so the stored type is part of the agreement: MAX_ATTEMPTS holds an int, CLOSED_ACTION a
    // boxed Callback<eResult>.
    struct FlowParameterKeys {
        static constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
        static constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
        static constexpr std::string_view STYLE = "STYLE";
        static constexpr std::string_view MAX_ATTEMPTS = "MAX_ATTEMPTS";
        static constexpr std::string_view SAVE_BIRTHYEAR = "SAVE_BIRTHYEAR";
        static constexpr std::string_view SHOW_CHALLENGE_MESSAGE = "SHOW_CHALLENGE_MESSAGE";
        static constexpr std::string_view SHOW_TITLE = "SHOW_TITLE";
        // Carries ShowCloseButton, despite the word message.
        static constexpr std::string_view SHOW_CLOSE_MESSAGE = "SHOW_CLOSE_MESSAGE";
        static constexpr std::string_view SHOW_RESULT_MESSAGE = "SHOW_RESULT_MESSAGE";
        // Carries ShowLeavingAgeGate; the note's own key travels apart, under NOTE_MESSAGE.
        static constexpr std::string_view SHOW_NOTE_MESSAGE = "SHOW_NOTE_MESSAGE";
        static constexpr std::string_view FULL_SCREEN_CLOSE_BUTTON = "FULL_SCREEN_CLOSE_BUTTON";
        static constexpr std::string_view NOTE_MESSAGE = "NOTE_MESSAGE";
        static constexpr std::string_view CHALLENGE_PARAMETERS = "CHALLENGE_PARAMETERS";
        // Present only when a kind other than DEFAULT was chosen, or when FlowParameters adds it.
        static constexpr std::string_view CHALLENGE_TYPE = "CHALLENGE_TYPE";
        // CreateFlowParameters does not write this key or the next one by itself; a caller that
        // needs them adds them through FlowParameters or to the built table.
        static constexpr std::string_view AGE_GATE_FIRING_LOCATION = "AGE_GATE_FIRING_LOCATION";
        static constexpr std::string_view PARAMETER = "PARAMETER";
    };

    static constexpr std::string_view DEFAULT_FLOW_ACTION = "GO_TO_AGE_GATE";
    static constexpr std::string_view DEFAULT_NOTE_MESSAGE = "AGEGATE_LEAVING_APP";
    static constexpr int DEFAULT_MAX_ATTEMPTS = 2;

    AgeGateBuilder();

    [[nodiscard]] eChallengeType ChallengeType() const { return m_ChallengeType; }
    void SetChallengeType(eChallengeType type) { m_ChallengeType = type; }
    [[nodiscard]] const std::shared_ptr<OrvikUI::OUIStyleResource>& Style() const { return m_Style; }
    void SetStyle(std::shared_ptr<OrvikUI::OUIStyleResource> style) { m_Style = std::move(style); }
    [[nodiscard]] bool SaveBirthYear() const { return m_SaveBirthYear; }
    void SetSaveBirthYear(bool isSaved) { m_SaveBirthYear = isSaved; }
    [[nodiscard]] bool ShowCloseButton() const { return m_ShowCloseButton; }
    void SetShowCloseButton(bool isShown) { m_ShowCloseButton = isShown; }
    [[nodiscard]] bool ShowChallengeMessage() const { return m_ShowChallengeMessage; }
    void SetShowChallengeMessage(bool isShown) { m_ShowChallengeMessage = isShown; }
    [[nodiscard]] bool ShowTitle() const { return m_ShowTitle; }
    void SetShowTitle(bool isShown) { m_ShowTitle = isShown; }
    [[nodiscard]] bool ShowResultMessage() const { return m_ShowResultMessage; }
    void SetShowResultMessage(bool isShown) { m_ShowResultMessage = isShown; }
    /// The note that the grown-up is about to leave the app.
    [[nodiscard]] bool ShowLeavingAgeGate() const { return m_ShowLeavingAgeGate; }
    void SetShowLeavingAgeGate(bool isShown) { m_ShowLeavingAgeGate = isShown; }
    [[nodiscard]] bool FullScreenCloseButtonEnabled() const { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) { m_FullScreenCloseButtonEnabled = isEnabled; }
    [[nodiscard]] int MaxAttempts() const { return m_MaxAttempts; }
    void SetMaxAttempts(int attempts) { m_MaxAttempts = attempts; }
    [[nodiscard]] const std::string& FlowAction() const { return m_FlowAction; }
    void SetFlowAction(std::string action) { m_FlowAction = std::move(action); }
    [[nodiscard]] const std::string& NoteMessage() const { return m_NoteMessage; }
    void SetNoteMessage(std::string key) { m_NoteMessage = std::move(key); }
    /// Handed to the gate as it is, not copied.
    [[nodiscard]] const TablePtr& ChallengeParameters() const { return m_ChallengeParameters; }
    /// Written over the built table last.
    [[nodiscard]] LooseTable& FlowParameters() { return m_FlowParameters; }

    [[nodiscard]] Event<>& Opened() { return m_Events->opened; }
    // Copied when the table is built, while the other four events are raised from the live block.
    // A handler added to Succeeded after ShowAgeGate is still heard; one added to Closed at that
    // moment is not.
    [[nodiscard]] Event<eResult>& Closed() { return m_Events->closed; }
    [[nodiscard]] Event<>& Succeeded() { return m_Events->succeeded; }
    [[nodiscard]] Event<>& Failed() { return m_Events->failed; }
    [[nodiscard]] Event<>& Cancelled() { return m_Events->cancelled; }

    // Each call makes a new table with its own copy of the Closed subscribers, but the tables
    // share one event block and one set of challenge parameters.
    [[nodiscard]] TablePtr CreateFlowParameters() const;
    void ShowAgeGate() const;
    /// A table that the caller built, as a rule from `CreateFlowParameters` with keys of its own.
    void ShowAgeGate(const TablePtr& parameters) const;

    /// Nothing for an empty action.
    static void TriggerFlowAction(const std::string& action, const TablePtr& parameters);
    // An empty callback is skipped, so callers need no test of their own.
    static void SafeInvoke(const Callback<>& callback);

private:
    struct Events {
        Event<> opened;
        Event<eResult> closed;
        Event<> succeeded;
        Event<> failed;
        Event<> cancelled;
    };

    eChallengeType m_ChallengeType = eChallengeType::DEFAULT;
    std::shared_ptr<OrvikUI::OUIStyleResource> m_Style;
    bool m_SaveBirthYear = false;
    bool m_ShowCloseButton = true;
    bool m_ShowChallengeMessage = true;
    bool m_ShowTitle = true;
    bool m_ShowResultMessage = true;
    bool m_ShowLeavingAgeGate = true;
    bool m_FullScreenCloseButtonEnabled = true;
    int m_MaxAttempts = DEFAULT_MAX_ATTEMPTS;
    std::string m_FlowAction{DEFAULT_FLOW_ACTION};
    std::string m_NoteMessage{DEFAULT_NOTE_MESSAGE};
    TablePtr m_ChallengeParameters;
    // These entries are not cleared after a show, so they go into each later table too.
    LooseTable m_FlowParameters;
    // The callbacks keep this block alive after the builder is gone. A copied builder points at
    // the same block, so it shares its subscribers with its source.
    std::shared_ptr<Events> m_Events;
};

} // namespace OrvikStudios::AgeGates
