/*
 * These views build an in-scene gate on top of the shared gate view. On creation a view adds its
 * controller, panel, keypad and labels to its own object, takes the question from the
 * configuration or from its own fields, and then lets the base view finish. While enabled it
 * listens to the controller's result, keeps it and calls the matching hook for a subclass. The
 * order counts: input widgets come before the controller, and the hook listener comes before the
 * base view's delegates.
 */
#include "settings/age_gates/legacy/legacy_age_gate_views.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_configuration.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"

namespace OrvikStudios::AgeGates::Legacy::Views {

namespace {

/// The kinds that lay out the canvas panel's picture buttons, which an in-scene gate does not have.
bool IsPictureKind(eChallengeType kind) {
    return kind == eChallengeType::SHAPE || kind == eChallengeType::SHAPE_IMAGE || kind == eChallengeType::EXIT_GATE ||
           kind == eChallengeType::EXIT_SHAPE_IMAGE;
}

} // namespace

void AgeGateView::Describe(Fields& fields) {
    OrvikStudios::AgeGates::AgeGateView::Describe(fields);
    // Only the close button is required. The other two references may stay empty, which is why
    // ListenToButtons skips null buttons.
    fields.Add("m_CloseButton", m_CloseButton, Required);
    fields.Add("m_FullScreenCloseButton", m_FullScreenCloseButton);
    fields.Add("m_LeavingNote", m_LeavingNote);
    fields.Add("m_NbFailsAllowed", m_NbFailsAllowed);
}

void AgeGateView::OnCreate() {
    AgeGate& gate = Owner().AddComponent<AgeGate>();
    // ListenToResult does nothing until this pointer is set.
    m_AgeGate = &gate;
    // A loaded configuration decides the kind, with the challenge's own limit, as the controller's start would; a
    // picture kind there would need widgets this screen lacks, so the view's own kind stays then.
    const Configurations::AgeGateConfiguration* configuration = gate.Configuration();
    // With a configuration that names SHAPE this is false, so the kind, the retry limit and the
    // challenge settings all come from the view, just as with no configuration at all.
    const bool isConfigured = configuration && !IsPictureKind(configuration->AgeGateChallengeType());
    if (isConfigured) {
        gate.SetChallengeType(configuration->AgeGateChallengeType());
    } else {
        gate.SetChallengeType(GetChallengeType());
        gate.SetMaxRetryCount(m_NbFailsAllowed);
    }
    auto& ui = Owner().AddComponent<UI::LegacyAgeGateViewUI>();
    ui.SetCloseButton(m_CloseButton.Get());
    ui.SetFullScreenCloseButton(m_FullScreenCloseButton.Get());
    ui.SetLeavingAppDisclaimerText(m_LeavingNote.Get());
    m_UI = &ui;
    if (!isConfigured) {
        // Runs only for the view's own kind. With a usable configuration, fields such as
        // m_InputLength have no effect.
        ConfigureChallenge();
        // The question was drawn before the configuring: draw it again with the view's own settings.
        if (Challenges::AgeGateChallenge* challenge = gate.Challenge()) {
            // The limit is read before the redraw and written back after it, so whatever
            // InitializeChallenge does to it, the earlier value stands.
            const int limit = challenge->MaxRetryCount();
            gate.InitializeChallenge();
            challenge->SetMaxRetryCount(limit);
        }
    }
    // The base step comes last so that m_AgeGate and m_UI, both inherited from it, are already
    // filled when it runs.
    OrvikStudios::AgeGates::AgeGateView::OnCreate();
}

void AgeGateView::OnEnable() {
    OrvikStudios::AgeGates::AgeGateView::OnEnable();
    // RegisterDelegates may have subscribed already. The flag in ListenToResult makes a second
    // call harmless, so a result reaches the hooks once.
    ListenToResult(true);
    ListenToButtons(true);
}

void AgeGateView::OnDisable() {
    ListenToButtons(false);
    ListenToResult(false);
    OrvikStudios::AgeGates::AgeGateView::OnDisable();
}

void AgeGateView::RegisterDelegates() {
    // The hook listener has to be in place before the base adds its own, or the base would act on
    // a result before the subclass has seen it.
    ListenToResult(true);
    OrvikStudios::AgeGates::AgeGateView::RegisterDelegates();
}

void AgeGateView::UnregisterDelegates() {
    // The result listener stays on here. OnDisable removes it, so the hooks can still hear a
    // result that arrives in between.
    OrvikStudios::AgeGates::AgeGateView::UnregisterDelegates();
}

void AgeGateView::ListenToResult(bool isListening) {
    // Without a gate this returns before the flag changes, so a call made too early does not block
    // a later one from subscribing.
    if (m_IsListeningToResult == isListening || !m_AgeGate) {
        return;
    }
    m_IsListeningToResult = isListening;
    if (isListening) {
        m_AgeGate->ResultReceived.Add(this, &AgeGateView::OnLegacyResult);
    } else {
        m_AgeGate->ResultReceived.Remove(this, &AgeGateView::OnLegacyResult);
    }
}

void AgeGateView::ListenToButtons(bool isListening) {
    if (m_IsListeningToButtons == isListening) {
        return;
    }
    // One flag covers both buttons, so registering and unregistering stay paired even when one or
    // both are missing.
    m_IsListeningToButtons = isListening;
    for (UIButton* button : {m_CloseButton.Get(), m_FullScreenCloseButton.Get()}) {
        if (!button) {
            continue;
        }
        if (isListening) {
            button->RegisterObserver(*this);
        } else {
            button->UnregisterObserver(*this);
        }
    }
}

void AgeGateView::OnLegacyResult(eResult result) {
    // A hook that moves on closes the view before the gate's own result step runs: the closing reports the result
    // kept here, and that step's "SUCCESS" or "CLOSE" then finds the flow busy.
    KeepResult(result);
    switch (result) {
    case eResult::SUCCESS:
        OnSuccess();
        break;
    case eResult::FAILED:
        OnFailed();
        break;
    case eResult::CANCELLED:
        OnCancelled();
        break;
    }
}

void NumberAgeGateView::Describe(Fields& fields) {
    AgeGateView::Describe(fields);
    fields.Add("m_CodeText", m_CodeText, Required);
    fields.Add("m_InputText", m_InputText, Required);
    fields.Add("m_NumberPadButtons", m_NumberPadButtons);
}

void NumberAgeGateView::OnCreate() {
    auto& keypad = Owner().AddComponent<UI::LegacyAgeGateKeypad>();
    keypad.SetButtons(m_NumberPadButtons);
    auto& labels = Owner().AddComponent<UI::LegacyAgeGateLabels>();
    labels.SetChallengePromptText(m_CodeText.Get());
    labels.SetUserInputText(m_InputText.Get());
    // The keypad and labels are added first so that they are already on the owner when the base
    // step adds the AgeGate and draws its question.
    AgeGateView::OnCreate();
}

void SequenceAgeGateView::Describe(Fields& fields) {
    NumberAgeGateView::Describe(fields);
    fields.Add("m_InputLength", m_InputLength);
}

void SequenceAgeGateView::ConfigureChallenge() {
    // The cast gives null for a different kind of challenge, and then nothing is set. With the
    // default of 4, SetLength(4) is called here, and the redraw in AgeGateView::OnCreate then
    // draws the sequence with that length.
    if (auto* sequence = m_AgeGate ? dynamic_cast<Challenges::SequenceChallenge*>(m_AgeGate->Challenge()) : nullptr) {
        sequence->SetLength(m_InputLength);
    }
}

void YearsAgeOldGateView::Describe(Fields& fields) {
    NumberAgeGateView::Describe(fields);
    fields.Add("m_MinimumAge", m_MinimumAge);
}

void YearsAgeOldGateView::ConfigureChallenge() {
    if (auto* year = m_AgeGate ? dynamic_cast<Challenges::BirthYearChallenge*>(m_AgeGate->Challenge()) : nullptr) {
        year->MinAge = m_MinimumAge;
    }
}

} // namespace OrvikStudios::AgeGates::Legacy::Views
