/*
 * Runs one challenge from the first key press to the reported result. OnStart picks the kind,
 * CreateChallenge builds it, and InitializeChallenge fills the labels and opens the keypad. Key
 * presses gather in m_UserInput, which AttemptChallenge hands to the challenge; the answer returns
 * through OnChallengeResponse. DisplayMessage then locks the keypad and starts m_WaitTimer, after
 * which the gate either resets the challenge or raises ResultReceived. Keypad, labels, view and
 * configuration may each be absent, so the gate tests for them before calling them.
 */
#include "settings/age_gates/age_gate.h"

#include "ads/advertisement_helper.h"
#include "engine/base/unicode.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/oui_text.h"
#include "settings/age_gates/age_gate_configuration.h"
#include "settings/age_gates/age_gate_utilities.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "settings/age_gates/challenges/picture_challenges.h"
#include "settings/age_gates/ui/age_gate_keypad.h"
#include "settings/age_gates/ui/age_gate_view_ui.h"

#include <array>

namespace OrvikStudios::AgeGates {

namespace {

using Initialization::AgeGateInitializer;

// Kinds that GetChallengeType can find by name; a kind left out of this list comes back as
// DEFAULT.
constexpr std::array<eChallengeType, 8> NAMED_KINDS = {
    eChallengeType::BIRTH_YEAR,  eChallengeType::SHAPE,         eChallengeType::EXIT_SHAPE_IMAGE,
    eChallengeType::SEQUENCE,    eChallengeType::SHAPE_IMAGE,   eChallengeType::EXIT_GATE,
    eChallengeType::ACCESS_CODE, eChallengeType::MULTIPLICATION};

/// The length of the last UTF-8 character of the text.
size_t LastCharacterLength(const std::string& text) {
    // Steps back over continuation bytes, which have the form 10xxxxxx, until it meets a lead
    // byte: the three bytes E2 82 AC give 3, and a plain digit gives 1.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80) {
        ++length;
    }
    // Yields 0 for empty text, where the count would otherwise stay at 1.
    return std::min(length, text.size());
}

} // namespace

eChallengeType AgeGate::GetChallengeType(std::string_view name) {
    for (const eChallengeType kind : NAMED_KINDS) {
        if (ChallengeTypeName(kind) == name) {
            return kind;
        }
    }
    return eChallengeType::DEFAULT;
}

void AgeGate::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ChallengeType", m_ChallengeType);
    fields.Add("m_MessageDisplayDelayDuration", m_MessageDisplayDelayDuration);
    fields.Add("m_SaveBirthYear", m_SaveBirthYear);
    fields.Add("m_ShowResultMessage", m_ShowResultMessage);
    // Optional: the older gate screens add the controller in code and lay their widgets out without this view.
    fields.Add("m_AgeGateViewUI", m_AgeGateViewUI);
    fields.Add("m_EventSystemInitializer", m_EventSystemInitializer);
}

// Keeps a keypad or labels that are already set and searches the children only for what is
// missing.
void AgeGate::OnCreate() {
    Component::OnCreate();
    if (!m_Keypad) {
        m_Keypad = Owner().GetComponentInChildren<UI::IAgeGateKeypad>(true);
    }
    if (!m_Labels) {
        m_Labels = Owner().GetComponentInChildren<UI::IAgeGateLabels>(true);
    }
    // The configuration may not exist yet, so the gate also listens for a later one.
    AgeGateInitializer::ConfigurationUpdated().Add(this, &AgeGate::OnConfigurationUpdated);
    m_Configuration = AgeGateInitializer::Configuration();
    m_WaitTimer.m_OnDone = {};
}

void AgeGate::OnStart() {
    Component::OnStart();
    StartChallenge();
}

// Does nothing when SetChallengeType has already run, so a kind chosen before OnStart is not
// replaced. Otherwise the configuration's kind takes precedence over the one set in the scene.
void AgeGate::StartChallenge() {
    if (m_IsChallengeStarted) {
        return;
    }
    m_IsChallengeStarted = true;
    if (m_Configuration) {
        m_ChallengeType = m_Configuration->AgeGateChallengeType();
    }
    m_ChallengeType = ResolveChallengeType(m_ChallengeType);
    m_Challenge = CreateChallenge(m_ChallengeType);
    InitializeChallenge();
}

void AgeGate::OnDestroy() {
    // Ends the subscription made in OnCreate, since the initializer's event is not owned by this
    // gate.
    AgeGateInitializer::ConfigurationUpdated().RemoveAll(this);
    Component::OnDestroy();
}

void AgeGate::OnEnable() {
    Component::OnEnable();
    RegisterDelegates();
}

void AgeGate::OnDisable() {
    UnregisterDelegates();
    Component::OnDisable();
}

void AgeGate::OnUpdate() {
    UpdateTimers();
}

void AgeGate::RegisterDelegates() {
    if (!m_Keypad) {
        return;
    }
    m_Keypad->ButtonReleased.Add(this, &AgeGate::OnButtonReleased);
    m_Keypad->OKButtonReleased.Add(this, &AgeGate::OnOkButtonPressed);
    m_Keypad->ResetInputButtonReleased.Add(this, &AgeGate::ClearUserInput);
}

// Mirrors RegisterDelegates: a handler added there must be removed here, or a disabled gate would
// go on taking key presses.
void AgeGate::UnregisterDelegates() {
    if (!m_Keypad) {
        return;
    }
    m_Keypad->ButtonReleased.Remove(this, &AgeGate::OnButtonReleased);
    m_Keypad->OKButtonReleased.Remove(this, &AgeGate::OnOkButtonPressed);
    m_Keypad->ResetInputButtonReleased.Remove(this, &AgeGate::ClearUserInput);
}

void AgeGate::UpdateTimers() {
    m_WaitTimer.Update();
}

// Replaces the running challenge at once, and the typed input goes with it. Setting the flag keeps
// a later StartChallenge from choosing again.
void AgeGate::SetChallengeType(eChallengeType type) {
    m_IsChallengeStarted = true;
    m_ChallengeType = ResolveChallengeType(type);
    m_Challenge = CreateChallenge(m_ChallengeType);
    InitializeChallenge();
}

void AgeGate::SetChallenge(std::unique_ptr<Challenges::AgeGateChallenge> challenge) {
    m_Challenge = std::move(challenge);
    ClearUserInput();
}

int AgeGate::GetMaxRetryCount() const {
    return m_Challenge ? m_Challenge->MaxRetryCount() : 0;
}

// The count lives in the challenge, so it has no effect before one exists and is lost when another
// kind is built.
void AgeGate::SetMaxRetryCount(int count) {
    if (m_Challenge) {
        m_Challenge->SetMaxRetryCount(count);
    }
}

std::unique_ptr<Challenges::AgeGateChallenge> AgeGate::CreateChallenge(eChallengeType type) {
    using namespace Challenges;
    UI::AgeGateViewUI* ui = m_AgeGateViewUI.Get();
    // A picture kind lays the panel out for itself; the next kind starts from the scene's own layout.
    if (ui) {
        ui->RestoreLayout();
    }
    // Without a configuration the exit gates fall back on the default images.
    const std::vector<std::string> images = m_Configuration
                                                ? m_Configuration->ExitGateImages()
                                                : *Configurations::AgeGateConfiguration::Defaults::EXIT_GATE_IMAGES;
    std::unique_ptr<AgeGateChallenge> challenge;
    switch (type) {
    case eChallengeType::AGE: {
        auto age = std::make_unique<MixedAudienceChallenge>();
        // Without a configuration the challenge keeps its own age limits.
        if (m_Configuration) {
            age->MaxAge = m_Configuration->MaximumAge();
            age->MinAge = m_Configuration->MinimumAge();
        }
        challenge = std::move(age);
        break;
    }
    case eChallengeType::BIRTH_YEAR: {
        auto year = std::make_unique<BirthYearChallenge>(ui);
        year->MixedAudienceChallenge = m_SaveBirthYear;
        if (m_Configuration) {
            year->AdultAge = Orvik::Advertisements::AdvertisementHelper::AdulthoodAge();
            year->MaxAge = m_Configuration->MaximumAge();
            year->MinAge = m_Configuration->MinimumAge();
        }
        challenge = std::move(year);
        break;
    }
    case eChallengeType::MULTIPLICATION:
        challenge = std::make_unique<MultiplicationChallenge>();
        break;
    case eChallengeType::SHAPE: {
        auto shape = std::make_unique<ShapeChallenge>(ui);
        shape->Construct(ui);
        challenge = std::move(shape);
        break;
    }
    case eChallengeType::SHAPE_IMAGE: {
        auto shape = std::make_unique<ShapeImageChallenge>(ui, m_ChallengeParameters);
        shape->Construct(ui);
        challenge = std::move(shape);
        break;
    }
    case eChallengeType::ACCESS_CODE: {
        auto code = std::make_unique<AccessCodeChallenge>();
        // The length is set ahead of the shared Construct call below.
        code->SetLength(5);
        challenge = std::move(code);
        break;
    }
    case eChallengeType::EXIT_GATE: {
        auto exit = std::make_unique<ExitGateChallenge>(ui, images);
        exit->Construct(ui);
        challenge = std::move(exit);
        break;
    }
    case eChallengeType::EXIT_SHAPE_IMAGE: {
        auto exit = std::make_unique<ExitGateImageChallenge>(ui, images, m_ChallengeParameters);
        exit->Construct(ui);
        ExitGateImageChallenge::SetShowESRBLogoInExitGate(ui,
                                                          m_Configuration && m_Configuration->ShowESRBLogoInExitGate());
        challenge = std::move(exit);
        break;
    }
    // Serves SEQUENCE and DEFAULT as well as kinds with no case of their own.
    default:
        challenge = std::make_unique<SequenceChallenge>();
        break;
    }
    // The four kinds listed here were already constructed with the view in their cases. A new kind
    // that does the same must be added to this condition, or it would be constructed twice.
    if (type != eChallengeType::SHAPE && type != eChallengeType::SHAPE_IMAGE && type != eChallengeType::EXIT_GATE &&
        type != eChallengeType::EXIT_SHAPE_IMAGE) {
        challenge->Construct();
    }
    return challenge;
}

// Runs for a new challenge and again after each retry message. Reset comes first, so the prompt
// and titles are read from the challenge in its fresh state.
void AgeGate::InitializeChallenge() {
    if (m_Challenge) {
        m_Challenge->Reset();
        if (m_Keypad) {
            m_Keypad->SetEnableOkButton(m_Challenge->EnableOkButton());
            m_Keypad->SetEnableResetInputButton(m_Challenge->EnableResetInputButton());
        }
        if (m_AgeGateViewUI && m_AgeGateViewUI->Keypad()) {
            const auto& digits = m_AgeGateViewUI->Keypad()->ButtonDigitTexts();
            for (size_t index = 0; index < digits.size(); ++index) {
                if (digits[index]) {
                    // The position in the list is the digit: the first text gets the key ending in
                    // 0, the second the one ending in 1.
                    digits[index]->SetLocalizationKey(std::string(KEYPAD_NUMBER_LOCALIZED_KEY) + std::to_string(index));
                }
            }
        }
        if (m_Labels) {
            m_Labels->SetChallengePrompt(m_Challenge->Prompt());
            m_Labels->SetTitle(m_Challenge->Title());
            m_Labels->SetTopTitle(m_Challenge->TopTitle());
            m_Labels->SetMiddleTitle(m_Challenge->MiddleTitle());
        }
    }
    // After a retry this wipes the message from the input label, and the next line undoes the
    // keypad lock set by DisplayMessage.
    ClearUserInput();
    SetKeypadInteractable(true);
}

void AgeGate::AttemptChallenge(const std::string& text) {
    // Pressing OK with nothing typed is ignored and never reaches the challenge as an attempt.
    if (!m_Challenge || text.empty()) {
        return;
    }
    m_Challenge->Attempt(text, Challenges::AgeGateChallenge::ResponseCallback(this, &AgeGate::OnChallengeResponse));
}

void AgeGate::OnChallengeResponse(eResponse response) {
    switch (response) {
    case eResponse::SUCCESS:
        OnChallengeSucceeded();
        break;
    case eResponse::RETRY:
        OnChallengeRetry();
        break;
    case eResponse::FAIL:
        OnChallengeFailed();
        break;
    default:
        break;
    }
}

// Clears the raw and localized text together, as the two must describe the same key presses.
void AgeGate::ClearUserInput() {
    m_UserInput.clear();
    m_LocalizedUserInput.clear();
    if (m_Labels) {
        m_Labels->SetUserInput({});
    }
}

void AgeGate::SetUserInputText(const std::string& text) {
    if (m_Labels) {
        m_Labels->SetUserInput(text);
    }
}

// The localized text is for display alone; the challenge is given m_UserInput. The raw text is
// shown when no localized form was supplied.
void AgeGate::ShowUserInput() {
    SetUserInputText(m_LocalizedUserInput.empty() ? m_UserInput : m_LocalizedUserInput);
}

void AgeGate::SetKeypadInteractable(bool isInteractable) {
    if (m_Keypad) {
        m_Keypad->SetInteractable(isInteractable);
    }
}

void AgeGate::OnButtonReleased(const std::string& value, const std::string& localizedValue) {
    if (value.empty() || !m_Challenge) {
        return;
    }
    const int maxLength = m_Challenge->MaxInputLength();
    // A negative maximum means no limit. With a maximum of 4 and "1990" typed, a fifth digit is
    // dropped before it reaches either text.
    if (maxLength >= 0 && m_UserInput.size() >= static_cast<size_t>(maxLength)) {
        return;
    }
    m_UserInput += value;
    m_LocalizedUserInput += localizedValue;
    ShowUserInput();
    // Such a challenge gets the whole input so far after every accepted key, not just the latest
    // key.
    if (m_Challenge->ChallengeOnButtonPress()) {
        AttemptChallenge(m_UserInput);
    }
}

void AgeGate::OnOkButtonPressed() {
    AttemptChallenge(m_UserInput);
}

// Each text is cut by its own last character, because a localized digit can take more bytes: "12"
// loses one byte, while the same number in Arabic-Indic digits loses two.
void AgeGate::Backspace() {
    bool hasChanged = false;
    if (!m_UserInput.empty()) {
        m_UserInput.resize(m_UserInput.size() - LastCharacterLength(m_UserInput));
        hasChanged = true;
    }
    if (!m_LocalizedUserInput.empty()) {
        m_LocalizedUserInput.resize(m_LocalizedUserInput.size() - LastCharacterLength(m_LocalizedUserInput));
        hasChanged = true;
    }
    // With nothing to delete the label is left alone, so a result message on display is not
    // blanked.
    if (hasChanged) {
        ShowUserInput();
    }
}

void AgeGate::OnChallengeSucceeded() {
    // Stored now because SignalResult reads it only when the wait is over.
    m_Result = eResult::SUCCESS;
    DisplayMessage(LocalizationKeys::SUCCESS, {Callback<>(this, &AgeGate::SignalResult)});
}

void AgeGate::OnChallengeRetry() {
    // No result is stored or raised here; once the wait ends the same challenge starts afresh.
    DisplayMessage(LocalizationKeys::RETRY, {Callback<>(this, &AgeGate::InitializeChallenge)});
}

void AgeGate::OnChallengeFailed() {
    m_Result = eResult::FAILED;
    DisplayMessage(LocalizationKeys::FAILURE, {Callback<>(this, &AgeGate::SignalResult)});
}

// Locks the keypad for the length of the wait. Only InitializeChallenge unlocks it here, so after
// success or failure it stays locked.
void AgeGate::DisplayMessage(std::string_view key, std::vector<Callback<>> actions) {
    SetKeypadInteractable(false);
    if (m_ShowResultMessage) {
        // Must come before the message is set, since both write to the same label.
        ClearUserInput();
        SetUserInputText(AgeGateUtilities::GetLocalizedText(key));
    }
    Callback<> combined;
    // With no actions the combined callback stays empty, and StartWaitTimer then starts nothing.
    if (!actions.empty()) {
        combined = Callback<>(this, [actions = std::move(actions)] {
            for (const Callback<>& action : actions) {
                action();
            }
        });
    }
    // A delay of -1 means that the challenge names none. A challenge delay of 0.5 is used as it
    // is, and so is 0, while -1 gives way to the gate's own m_MessageDisplayDelayDuration.
    const float challengeDelay = m_Challenge ? m_Challenge->MessageDisplayDelayDuration() : -1.0f;
    StartWaitTimer(challengeDelay == -1.0f ? m_MessageDisplayDelayDuration : challengeDelay, combined);
}

// An empty action returns before the timer is touched, so a wait already under way keeps its
// action.
void AgeGate::StartWaitTimer(float seconds, const Callback<>& action) {
    if (!action) {
        return;
    }
    m_WaitTimer.m_OnDone = action;
    m_WaitTimer.Start(seconds);
}

void AgeGate::SignalResult() {
    ResultReceived.Raise(m_Result);
}

// Rebuilds only when the resolved kind differs, because SetChallengeType would throw away the
// current challenge and what the user has typed.
void AgeGate::CheckOverrideLocation(std::string_view location) {
    if (!m_Configuration) {
        return;
    }
    const eChallengeType kind = ResolveChallengeType(m_Configuration->GetLocationOverride(location));
    if (kind != m_ChallengeType) {
        SetChallengeType(kind);
    }
}

// A null update keeps the earlier configuration. A new one does not disturb the challenge in
// progress; it is read when the next one is created or a location is checked.
void AgeGate::OnConfigurationUpdated(Configurations::AgeGateConfiguration* configuration) {
    if (configuration) {
        // Shares ownership, so the configuration stays alive as long as the gate holds it; it must
        // already be managed by a shared pointer.
        m_Configuration =
            std::static_pointer_cast<Configurations::AgeGateConfiguration>(configuration->shared_from_this());
    }
}

} // namespace OrvikStudios::AgeGates
