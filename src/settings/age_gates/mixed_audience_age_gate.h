#pragma once

#include "settings/age_gates/age_gate.h"

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace OrvikStudios::OrvikUI {
class IOUIButton;
class OUIButton;
class OUIImage;
} // namespace OrvikStudios::OrvikUI

namespace OrvikStudios::AgeGates {

/// The gate that asks a grown-up's age before ads: up to three digits, a check mark that lights up once the entry
/// may be confirmed, and a clear button. It always asks the age entry, whatever kind its opener names.
class MixedAudienceAgeGate : public AgeGate {
public:
    static constexpr std::string_view PASSED_MIXED_AUDIENCE_AGE_GATE = "PASSED_MIXED_AUDIENCE_AGE_GATE";
    static constexpr std::string_view USER_TYPE_EVENT = "AgeGate.UserType";

    void Describe(Fields& fields) override;

    void OnKeyboardRelease(const std::string& value, const std::string& localizedValue);
    void OnClearButtonReleased(OrvikUI::IOUIButton& button);
    void OnValidateButtonReleased(OrvikUI::IOUIButton& button);
    void SetValidateButtonActive();

    [[nodiscard]] bool HasSucceededGate() const { return m_HasSucceededGate; }
    [[nodiscard]] bool IsValidateButtonLit() const { return m_IsValidateButtonLit; }
    [[nodiscard]] const Timer& ValidAgeTimer() const { return m_ValidAgeTimer; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    [[nodiscard]] eChallengeType ResolveChallengeType(eChallengeType requested) const override;

    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void UpdateTimers() override;
    void OnChallengeSucceeded() override;
    void OnButtonReleased(const std::string& value, const std::string& localizedValue) override;
    void Backspace() override;

private:
    void RestorePlainCheckmark();
    void OnValidateButtonPressed(OrvikUI::IOUIButton& button);

    Ref<OrvikUI::OUIButton> m_ClearButton;
    Ref<OrvikUI::OUIButton> m_ValidateButton;
    Ref<OrvikUI::OUIImage> m_ValidateButtonImage;
    Sprite m_ValidatedCheckmarkSpriteUnpressed;
    Sprite m_ValidatedCheckmarkSpritePressed;
    Color m_ValidatedCheckmarkSpritePressedColor = Color::WHITE;
    Sprite m_CheckmarkSpriteUnpressed;
    Sprite m_CheckmarkSpritePressed;
    Color m_CheckmarkSpriteUnPressedColor = Color::WHITE;
    Timer m_ValidAgeTimer{0.0f};
    bool m_HasSucceededGate = false;
    bool m_IsValidateButtonLit = false;
    bool m_IsListeningToButtons = false;
};

} // namespace OrvikStudios::AgeGates
