#pragma once

#include "engine/base/event.h"
#include "input_ui/canvas/oui_view.h"
#include "settings/age_gates/age_gate_types.h"

#include "engine/platform/random.h"
#include <map>

namespace OrvikStudios::AgeGates {

class AgeGate;

namespace UI {
class IAgeGateViewUI;
}

/// The parental gate's popup: it applies the builder's parameters to the controller and the panel, turns the result
/// into "SUCCESS" or "CLOSE", and calls the builder back as it closes.
class AgeGateView : public OrvikUI::OUIView {
public:
    enum class eAgeGateResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };

    struct FlowActionKeys {
        static constexpr std::string_view CLOSE = "CLOSE";
        static constexpr std::string_view SUCCESS = "SUCCESS";
    };
    struct Messages {
        static constexpr std::string_view CLOSED = "OnAgeGateClosed";
    };

    static constexpr std::string_view DEBUG_TAG = "AgeGate";
    static constexpr std::string_view TELEMETRY_USER_PROPERTY_AGE_GATE_SUCCESS = "{0}_AgeGateSuccess";
    static constexpr std::string_view AGE_GATE_SUCCESSES_SAVE_KEY = "AGE_GATE_SUCCESSES_";
    static constexpr std::string_view TITLE = "TITLE";
    static constexpr std::string_view RESULT_KEY = "RESULT";

    /// Every gate of the app, as it opens and as it closes with its result, for those who report on the gates.
    static Event<>& GateOpened();
    static Event<eResult>& GateClosed();
    /// For the same: a property that the gate notes for its telemetry, and each attempt at its challenge.
    static Event<std::string_view, std::string_view>& GatePropertyNoted();
    static Event<>& GateAttempted();

    /// Nothing without a flow manager or for an empty action.
    static void TriggerFlowAction(const std::string& action, const TablePtr& parameters);
    /// A name gives its kind, a kind itself, anything else DEFAULT.
    [[nodiscard]] static eChallengeType ParseChallengeType(const Boxed& value);

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;
    void OpenView(const TablePtr& parameters) override;
    void CloseView(const TablePtr& parameters) override;

    void SetChallengeType(eChallengeType type);
    void SetChallengeMessageActive(bool isActive);
    void SetCloseButtonActive(bool isActive);
    void SetFullScreenCloseButtonEnabled(bool isEnabled);
    void SetNoteMessageActive(bool isActive);
    void SetShowTitle(bool isShown);

    [[nodiscard]] AgeGate* Controller() const { return m_AgeGate.Get(); }
    [[nodiscard]] eResult Result() const { return m_Result; }
    [[nodiscard]] const std::string& FiringLocation() const { return m_FiringLocation; }

protected:
    void OnCreate() override;
    void OnViewClosed() override;

    void BackupRandomState();
    void ReseedRandom();
    void RestoreRandomState();
    void SendTelemetryAgeGateOpen();
    void SendTelemetryAgeGateClose();
    void SendTelemetryAgeGateSuccess();
    void OnAgeGateResultReceived(eResult result);
    /// Keeps the gate's one result and counts a success at its firing location; reported again, it changes nothing.
    void KeepResult(eResult result);
    void OnCloseButtonReleased();
    virtual void RegisterDelegates();
    virtual void UnregisterDelegates();

    Ref<AgeGate> m_AgeGate;
    Ref<UI::IAgeGateViewUI> m_UI;

private:
    void ApplyParameters(const TablePtr& parameters);

    Callback<> m_Opened;
    Callback<eResult> m_Closed;
    eResult m_Result = eResult::CANCELLED;
    bool m_IsResultKept = false;
    Boxed m_ViewLoadedParameters;
    std::string m_Location;
    bool m_InputMultitouchEnabledValue = true;
    std::string m_FiringLocation;
    std::map<std::string, int> m_AgeGateSuccessesTracker;
    Random::State m_RandomState;
    bool m_IsListening = false;
};

} // namespace OrvikStudios::AgeGates

/// The gate's keys as plain constants, for callers that read the gate's result parameters.
class AgeGateView {
public:
    enum class eAgeGateResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };

    static constexpr std::string_view CLOSE_ACTION_KEY = "CLOSE";
    static constexpr std::string_view LOCATION_KEY = "LOCATION";
    static constexpr std::string_view PARAMETER_KEY = "PARAMETER";
    static constexpr std::string_view RESULT_KEY = "RESULT";
    static constexpr std::string_view SUCCESS_ACTION_KEY = "SUCCESS";
    static constexpr std::string_view VIEW_CLOSED_ACTION = "CLOSED_ACTION";
};
