#pragma once

#include "core/timing/timer.h"
#include "core/values/loose_table.h"
#include "engine/scene/component.h"
#include "settings/age_gates/age_gate_types.h"
#include "settings/age_gates/challenges/age_gate_challenge.h"
#include "settings/age_gates/ui/age_gate_event_system_initializer.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"

#include <memory>

namespace OrvikStudios::AgeGates::Configurations {
class AgeGateConfiguration;
}

namespace OrvikStudios::AgeGates::UI {
class AgeGateViewUI;
} // namespace OrvikStudios::AgeGates::UI

namespace OrvikStudios::AgeGates {

/// The gate's controller: it owns the question, collects the keys, judges, shows the result message and reports.
/// It never stops by itself; the view that hosts it closes it.
class AgeGate : public Component {
public:
    using eChallengeType = AgeGates::eChallengeType;
    using eResult = AgeGates::eResult;
    using eResponse = Challenges::AgeGateChallenge::eResponse;

    struct LocalizationKeys {
        static constexpr std::string_view FAILURE = "AGEGATE_FAIL";
        static constexpr std::string_view RETRY = "AGEGATE_TRY";
        static constexpr std::string_view SUCCESS = "AGEGATE_VALID";
    };

    static constexpr eChallengeType DEFAULT_CHALLENGE_TYPE = eChallengeType::SEQUENCE;
    static constexpr std::string_view BIRTHYEAR_SAVE_KEY = "BIRTHYEAR";
    static constexpr std::string_view UNDERAGE_SAVE_KEY = "UNDERAGE";
    static constexpr std::string_view KEYPAD_NUMBER_LOCALIZED_KEY = "AGEGATE_DIGIT_";

    /// Raised once per final result.
    Event<eResult> ResultReceived;

    /// Exact and case-sensitive; anything but the eight named kinds gives DEFAULT.
    [[nodiscard]] static eChallengeType GetChallengeType(std::string_view name);

    void Describe(Fields& fields) override;

    [[nodiscard]] eChallengeType ChallengeType() const { return m_ChallengeType; }
    /// Sets the kind, creates its challenge and asks its first question.
    void SetChallengeType(eChallengeType type);
    [[nodiscard]] Challenges::AgeGateChallenge* Challenge() const { return m_Challenge.get(); }
    /// Replaces the challenge and clears the input, without asking.
    void SetChallenge(std::unique_ptr<Challenges::AgeGateChallenge> challenge);
    [[nodiscard]] int GetMaxRetryCount() const;
    void SetMaxRetryCount(int count);
    [[nodiscard]] bool SaveBirthYear() const { return m_SaveBirthYear; }
    void SetSaveBirthYear(bool isSaved) { m_SaveBirthYear = isSaved; }
    [[nodiscard]] bool ShowResultMessage() const { return m_ShowResultMessage; }
    void SetShowResultMessage(bool isShown) { m_ShowResultMessage = isShown; }
    [[nodiscard]] const TablePtr& ChallengeParameters() const { return m_ChallengeParameters; }
    void SetChallengeParameters(TablePtr parameters) { m_ChallengeParameters = std::move(parameters); }
    [[nodiscard]] UI::IAgeGateKeypad* Keypad() const { return m_Keypad.Get(); }
    void SetKeypad(UI::IAgeGateKeypad* keypad) { m_Keypad = keypad; }
    [[nodiscard]] UI::IAgeGateLabels* Labels() const { return m_Labels.Get(); }
    void SetLabels(UI::IAgeGateLabels* labels) { m_Labels = labels; }
    [[nodiscard]] UI::AgeGateViewUI* ViewUI() const { return m_AgeGateViewUI.Get(); }
    [[nodiscard]] eResult Result() const { return m_Result; }
    [[nodiscard]] Configurations::AgeGateConfiguration* Configuration() const { return m_Configuration.get(); }

    [[nodiscard]] std::unique_ptr<Challenges::AgeGateChallenge> CreateChallenge(eChallengeType type);
    void InitializeChallenge();
    void AttemptChallenge(const std::string& text);
    void ClearUserInput();
    [[nodiscard]] const std::string& GetUserInput() const { return m_UserInput; }
    [[nodiscard]] const std::string& GetLocalizedUserInput() const { return m_LocalizedUserInput; }
    void SetUserInputText(const std::string& text);
    void LockKeypad() { SetKeypadInteractable(false); }
    void UnlockKeypad() { SetKeypadInteractable(true); }
    void SetKeypadInteractable(bool isInteractable);
    void CheckOverrideLocation(std::string_view location);
    void DisplayMessage(std::string_view key, std::vector<Callback<>> actions);
    void StartWaitTimer(float seconds, const Callback<>& action);
    void SignalResult();
    void OnOkButtonPressed();
    void OnConfigurationUpdated(Configurations::AgeGateConfiguration* configuration);
    /// The start-time question: the configured kind. Runs once, from the start hook or from the hosting view,
    /// whichever comes first, so that the view's own choices are never replaced by it.
    void StartChallenge();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The kind that this controller actually asks when `requested` is set or configured.
    [[nodiscard]] virtual eChallengeType ResolveChallengeType(eChallengeType requested) const { return requested; }
    virtual void RegisterDelegates();
    virtual void UnregisterDelegates();
    virtual void UpdateTimers();
    virtual void OnChallengeFailed();
    virtual void OnChallengeRetry();
    virtual void OnChallengeSucceeded();
    virtual void OnButtonReleased(const std::string& value, const std::string& localizedValue);
    /// One character, not one byte.
    virtual void Backspace();

    void OnChallengeResponse(eResponse response);
    void ShowUserInput();

    eChallengeType m_ChallengeType = DEFAULT_CHALLENGE_TYPE;
    float m_MessageDisplayDelayDuration = 1.0f;
    bool m_SaveBirthYear = false;
    bool m_ShowResultMessage = true;
    eResult m_Result = eResult::CANCELLED;
    Timer m_WaitTimer{0.0f, true};
    Ref<UI::AgeGateViewUI> m_AgeGateViewUI;
    Ref<UI::IAgeGateKeypad> m_Keypad;
    Ref<UI::IAgeGateLabels> m_Labels;
    Ref<AgeGateEventSystemInitializer> m_EventSystemInitializer;
    std::unique_ptr<Challenges::AgeGateChallenge> m_Challenge;
    std::shared_ptr<Configurations::AgeGateConfiguration> m_Configuration;
    std::string m_UserInput;
    std::string m_LocalizedUserInput;
    TablePtr m_ChallengeParameters;
    bool m_IsChallengeStarted = false;
};

} // namespace OrvikStudios::AgeGates
