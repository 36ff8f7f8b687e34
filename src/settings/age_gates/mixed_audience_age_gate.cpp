/*
 * This gate takes a typed age, lights a check mark when the entry may be confirmed, and passes the
 * entry to the challenge when the validate button is released. A key first extends the input, and
 * a second handler then decides whether the mark lights at once or after a delay. A full entry
 * locks the keypad until a digit is removed or the input is cleared. Success saves a passed mark,
 * and destroying the gate logs whether an adult age was declared.
 */
#include "settings/age_gates/mixed_audience_age_gate.h"

#include "ads/advertisement_helper.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate_configuration.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_event.h"

namespace OrvikStudios::AgeGates {

namespace {

// Taken from the challenge itself, so the length at which the keypad locks cannot drift from the
// challenge's own limit.
constexpr size_t AGE_LENGTH = Challenges::MixedAudienceChallenge::MAX_AGE_STRING_LENGTH;

} // namespace

void MixedAudienceAgeGate::Describe(Fields& fields) {
    AgeGate::Describe(fields);
    // These three are required because the code uses them without a null test, for example in
    // OnCreate and RegisterDelegates.
    fields.Add("m_ClearButton", m_ClearButton, Required);
    fields.Add("m_ValidateButton", m_ValidateButton, Required);
    fields.Add("m_ValidateButtonImage", m_ValidateButtonImage, Required);
    fields.Add("m_ValidatedCheckmarkSpriteUnpressed", m_ValidatedCheckmarkSpriteUnpressed);
    fields.Add("m_ValidatedCheckmarkSpritePressed", m_ValidatedCheckmarkSpritePressed);
    fields.Add("m_ValidatedCheckmarkSpritePressedColor", m_ValidatedCheckmarkSpritePressedColor);
    fields.Add("m_CheckmarkSpritePressed", m_CheckmarkSpritePressed);
}

eChallengeType MixedAudienceAgeGate::ResolveChallengeType(eChallengeType) const {
    // Whatever its opener names, this gate is made for the three-digit age entry.
    return eChallengeType::AGE;
}

void MixedAudienceAgeGate::OnCreate() {
    AgeGate::OnCreate();
    // The plain look is read from the scene before anything can light the mark.
    // RestorePlainCheckmark returns to this sprite and colour, so reading them later could store
    // the lit look as the plain one.
    m_CheckmarkSpriteUnpressed = m_ValidateButtonImage->GetSprite();
    // With no pressed sprite set, pressing the plain mark simply keeps its normal picture.
    if (!m_CheckmarkSpritePressed) {
        m_CheckmarkSpritePressed = m_CheckmarkSpriteUnpressed;
    }
    m_CheckmarkSpriteUnPressedColor = m_ValidateButtonImage->GetColor();
    m_ValidAgeTimer = Timer(m_Configuration ? m_Configuration->AgeEnteredDelay() : 0.0f);
    // Set after the assignment above, which replaces the whole timer and would drop a callback set
    // earlier.
    m_ValidAgeTimer.m_OnDone = {this, &MixedAudienceAgeGate::SetValidateButtonActive};
    m_HasSucceededGate = false;
}

void MixedAudienceAgeGate::OnDestroy() {
    AgeGate::OnDestroy();
    // Sent whenever the gate is destroyed, answered or not. "False" therefore covers a gate that
    // was closed early as well as one passed with an age that did not count as adult.
    TelemetryEvent event{std::string(USER_TYPE_EVENT)};
    event.AddParameter("result", m_HasSucceededGate ? "True" : "False");
    OrvikTelemetry::LogEvent(event);
}

void MixedAudienceAgeGate::RegisterDelegates() {
    // The base registers first because OnKeyboardRelease judges m_UserInput, not the key's value,
    // so the new digit has to be in the input by then.
    AgeGate::RegisterDelegates();
    if (m_IsListeningToButtons) {
        return;
    }
    m_IsListeningToButtons = true;
    if (m_Keypad) {
        m_Keypad->ButtonReleased.Add(this, &MixedAudienceAgeGate::OnKeyboardRelease);
    }
    m_ClearButton->AddReleased({this, &MixedAudienceAgeGate::OnClearButtonReleased});
    m_ValidateButton->AddReleased({this, &MixedAudienceAgeGate::OnValidateButtonReleased});
    m_ValidateButton->AddPressed({this, &MixedAudienceAgeGate::OnValidateButtonPressed});
}

void MixedAudienceAgeGate::UnregisterDelegates() {
    AgeGate::UnregisterDelegates();
    if (!m_IsListeningToButtons) {
        return;
    }
    m_IsListeningToButtons = false;
    if (m_Keypad) {
        m_Keypad->ButtonReleased.Remove(this, &MixedAudienceAgeGate::OnKeyboardRelease);
    }
    if (m_ClearButton) {
        m_ClearButton->RemoveReleased({this, &MixedAudienceAgeGate::OnClearButtonReleased});
    }
    if (m_ValidateButton) {
        m_ValidateButton->RemoveReleased({this, &MixedAudienceAgeGate::OnValidateButtonReleased});
        m_ValidateButton->RemovePressed({this, &MixedAudienceAgeGate::OnValidateButtonPressed});
    }
}

void MixedAudienceAgeGate::UpdateTimers() {
    AgeGate::UpdateTimers();
    m_ValidAgeTimer.Update();
}

void MixedAudienceAgeGate::OnButtonReleased(const std::string& value, const std::string&) {
    // With "12" typed, a "3" makes three characters and locks the keypad. A further key that still
    // got through would be dropped by this length test.
    if (value.empty() || m_UserInput.size() >= AGE_LENGTH) {
        return;
    }
    m_UserInput += value;
    SetUserInputText(m_UserInput);
    if (m_UserInput.size() >= AGE_LENGTH) {
        SetKeypadInteractable(false);
    }
}

void MixedAudienceAgeGate::OnKeyboardRelease(const std::string&, const std::string&) {
    if (!m_Challenge || !m_Challenge->IsValidResponse(m_UserInput)) {
        return;
    }
    // Stopping and starting again makes the delay count from the latest valid key. For "4" and
    // then "42" the mark waits a full delay after the 2, while a third digit lights it without
    // waiting.
    m_ValidAgeTimer.Stop();
    if (m_UserInput.size() >= AGE_LENGTH) {
        SetValidateButtonActive();
    } else {
        m_ValidAgeTimer.Start();
    }
}

// Also the timer's callback. It changes only the look and the flag: OnValidateButtonReleased sends
// the entry to the challenge whether the mark is lit or not.
void MixedAudienceAgeGate::SetValidateButtonActive() {
    m_IsValidateButtonLit = true;
    m_ValidateButtonImage->SetSprite(m_ValidatedCheckmarkSpriteUnpressed);
    m_ValidateButtonImage->SetColor(m_ValidatedCheckmarkSpritePressedColor);
}

void MixedAudienceAgeGate::RestorePlainCheckmark() {
    m_IsValidateButtonLit = false;
    m_ValidateButtonImage->SetSprite(m_CheckmarkSpriteUnpressed);
    m_ValidateButtonImage->SetColor(m_CheckmarkSpriteUnPressedColor);
}

void MixedAudienceAgeGate::OnValidateButtonPressed(OrvikUI::IOUIButton&) {
    // The pressed picture follows the lit state. An empty sprite leaves the current picture, and
    // the colour does not change on a press.
    const Sprite& pressed = m_IsValidateButtonLit ? m_ValidatedCheckmarkSpritePressed : m_CheckmarkSpritePressed;
    if (pressed) {
        m_ValidateButtonImage->SetSprite(pressed);
    }
}

void MixedAudienceAgeGate::OnValidateButtonReleased(OrvikUI::IOUIButton&) {
    // The press picture is undone before the attempt, while the lit flag still describes the entry
    // being sent.
    m_ValidateButtonImage->SetSprite(m_IsValidateButtonLit ? m_ValidatedCheckmarkSpriteUnpressed
                                                           : m_CheckmarkSpriteUnpressed);
    AttemptChallenge(m_UserInput);
}

void MixedAudienceAgeGate::OnClearButtonReleased(OrvikUI::IOUIButton&) {
    // A delay already running still lights the check mark when it ends.
    ClearUserInput();
    RestorePlainCheckmark();
    // A full entry has locked the keys, so clearing must unlock them or no new age could be typed.
    SetKeypadInteractable(true);
}

void MixedAudienceAgeGate::Backspace() {
    AgeGate::Backspace();
    // The base has already shortened the input. Going from "123" to "12" unlocks the keys but
    // leaves a lit mark lit; it turns plain only once the input is empty.
    if (m_UserInput.size() < AGE_LENGTH) {
        SetKeypadInteractable(true);
    }
    if (m_UserInput.empty()) {
        RestorePlainCheckmark();
    }
}

void MixedAudienceAgeGate::OnChallengeSucceeded() {
    // The success message clears the input, so the declared age is read before it.
    const std::optional<int> age = Strings::ToInt(Strings::Trim(m_UserInput));
    // An entry that does not parse as a number leaves this false. The flag feeds the telemetry
    // event only in this file and does not decide whether the gate is passed.
    m_HasSucceededGate = age && *age > Orvik::Advertisements::AdvertisementHelper::AdulthoodAge();
    AgeGate::OnChallengeSucceeded();
    // Saved for every success, including one where m_HasSucceededGate is false.
    SaveManager::Instance().Save(PASSED_MIXED_AUDIENCE_AGE_GATE, true);
}

} // namespace OrvikStudios::AgeGates
