/*
 * Declares the gate's panel, together with the title and the shirt picture of the exit gate.
 * Outside code reaches the widgets through plain getters and arranges them directly, while the
 * setters cover the switches that the interface knows. The panel records its scene state in
 * OnCreate and RestoreLayout plays it back, so what one kind of challenge does to the recorded
 * widgets need not be undone by hand.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"

// These two live in the global namespace, so they are declared before the project's namespaces
// open. Declared inside, they would name different types.
class RectTransform;
class UIImage;

namespace OrvikStudios::OrvikUI {
class IOUIButton;
class OUIButton;
class OUIText;
} // namespace OrvikStudios::OrvikUI

namespace OrvikStudios::AgeGates::UI {

class AgeGateKeypad;
class AgeGateLabels;
class ExitGateTitleText;

/// The gate's panel: the widgets that the controller and the challenges lay out, and the ways to close it.
class AgeGateViewUI : public Component, public IAgeGateViewUI {
public:
    // Used as the x of the punch vector, so it sets how far the panel shakes sideways.
    static constexpr float FAIL_PUNCH_DISTANCE = 30.0f;
    static constexpr float FAIL_PUNCH_SECONDS = 0.7f;
    static constexpr int FAIL_PUNCH_VIBRATO = 10;
    static constexpr float FAIL_PUNCH_ELASTICITY = 0.3f;

    void Describe(Fields& fields) override;

    // Like the setters for the close button and the title, this one stores its flag as well as
    // applying it, because RestoreLayout applies the flag again after the recorded state.
    void SetShowChallengeMessage(bool isShown) override;
    void SetShowCloseButton(bool isShown) override;
    void SetShowLeavingAppDisclaimer(bool isShown) override;
    void SetFullScreenButtonState(bool isEnabled) override;
    void SetShowTitle(bool isShown) override;
    // Stands outside the interface and keeps no flag: the logo's object alone holds the state.
    void SetShowExitGateESRBLogo(bool isShown);

    void HideExitGateAppImage();
    void ShowEmptyExitGateAppImage();
    /// A shake of the panel and the failure sound.
    void DoFailFeedback();
    // Shared by the close buttons. The action it runs comes from a base class.
    void OnCloseButtonReleased(OrvikUI::IOUIButton& button);

    // The getters hand out borrowed pointers. Those whose fields are not Required in Describe can
    // be null, KeypadShapes() and ExitGateTitle() among them, so test them before use.
    [[nodiscard]] AgeGateKeypad* Keypad() const { return m_Keypad.Get(); }
    [[nodiscard]] AgeGateLabels* Labels() const { return m_Labels.Get(); }
    [[nodiscard]] SceneObject* ChallengePromptText() const { return m_ChallengePromptText.Get(); }
    [[nodiscard]] SceneObject* UserInputField() const { return m_UserInputField.Get(); }
    [[nodiscard]] SceneObject* KeypadNumbers() const { return m_KeypadNumbers.Get(); }
    [[nodiscard]] SceneObject* KeypadShapes() const { return m_KeypadShapes.Get(); }
    [[nodiscard]] SceneObject* KeypadTShirt() const { return m_KeypadTShirt.Get(); }
    [[nodiscard]] SceneObject* ExitGateContent() const { return m_ExitGateContent.Get(); }
    [[nodiscard]] OrvikUI::OUIButton* ExitGateBackButton() const { return m_ExitGateBackButton.Get(); }
    [[nodiscard]] SceneObject* InputLayout() const { return m_InputLayout.Get(); }
    [[nodiscard]] UIImage* TopSectionBackground() const { return m_TopSectionBackground.Get(); }
    [[nodiscard]] RectTransform* Background() const { return m_Background.Get(); }
    [[nodiscard]] UIImage* BackgroundGrayscaleImage() const { return m_BackgroundGrayscaleImage.Get(); }
    [[nodiscard]] UIImage* KeypadBackground() const { return m_KeypadBackground.Get(); }
    [[nodiscard]] UIImage* AppImage() const { return m_AppImage.Get(); }
    [[nodiscard]] UIImage* TitleBackground() const { return m_TitleBackground.Get(); }
    [[nodiscard]] UIImage* ExitGateAppImage() const { return m_ExitGateAppImage.Get(); }
    [[nodiscard]] OrvikUI::OUIText* LeavingAppDisclaimerText() const { return m_LeavingAppDisclaimerText.Get(); }
    [[nodiscard]] RectTransform* RightTextVerticalLayout() const { return m_RightTextVerticalLayout.Get(); }
    [[nodiscard]] RectTransform* CloseButtonGraphic() const { return m_CloseButtonGraphic.Get(); }
    [[nodiscard]] RectTransform* VerticalLayout() const { return m_VerticalLayout.Get(); }
    [[nodiscard]] ExitGateTitleText* ExitGateTitle() const { return m_ExitGateTitleText.Get(); }

    /// Puts every widget back as the scene has it, before another kind lays it out.
    void RestoreLayout();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // An object with the active flag it had when the snapshot was taken.
    struct ShownState {
        Ref<SceneObject> object;
        bool isActive = true;
    };
    // Kept apart from ShownState because an image can be off while its object stays active, as
    // ShowEmptyExitGateAppImage leaves it.
    struct EnabledState {
        Ref<UIImage> image;
        bool isEnabled = true;
    };

    // Replaces any earlier snapshot. Called on a panel that is already laid out, it would make
    // that layout the one to go back to.
    void RememberLayout();
    // True adds the close handler to the buttons that are set, false removes it. OnEnable and
    // OnDisable call it as a pair.
    void ListenToCloseButtons(bool isListening);

    Ref<OrvikUI::OUIButton> m_CloseButton;
    Ref<RectTransform> m_CloseButtonGraphic;
    Ref<OrvikUI::OUIButton> m_FullScreenCloseButton;
    Ref<OrvikUI::OUIText> m_LeavingAppDisclaimerText;
    Ref<SceneObject> m_ChallengeMessage;
    Ref<SceneObject> m_TitleText;
    Ref<UIImage> m_TopSectionBackground;
    Ref<SceneObject> m_ChallengePromptText;
    Ref<SceneObject> m_UserInputField;
    Ref<SceneObject> m_KeypadNumbers;
    Ref<SceneObject> m_InputLayout;
    Ref<RectTransform> m_Background;
    Ref<UIImage> m_BackgroundGrayscaleImage;
    Ref<UIImage> m_KeypadBackground;
    Ref<RectTransform> m_VerticalLayout;
    Ref<RectTransform> m_RightTextVerticalLayout;
    Ref<AgeGateKeypad> m_Keypad;
    Ref<AgeGateLabels> m_Labels;
    Ref<SceneObject> m_KeypadShapes;
    Ref<UIImage> m_AppImage;
    Ref<UIImage> m_TitleBackground;
    Ref<SceneObject> m_KeypadTShirt;
    Ref<SceneObject> m_ExitGateContent;
    Ref<ExitGateTitleText> m_ExitGateTitleText;
    Ref<OrvikUI::OUIButton> m_ExitGateBackButton;
    Ref<UIImage> m_ExitGateAppImage;
    Ref<UIImage> m_ExitGateAppImageOutline;
    Ref<SceneObject> m_ExitGateESRBLogo;
    AudioClipPtr m_ExitGateFailSFX;

    // Both lists are empty until OnCreate and then hold only the widgets that were set at that
    // moment.
    std::vector<ShownState> m_SceneShown;
    std::vector<EnabledState> m_SceneEnabled;
    // These count only when m_Background is set; the centre values stand until the snapshot reads
    // the real anchors.
    Vector2 m_BackgroundAnchorMin{0.5f};
    Vector2 m_BackgroundAnchorMax{0.5f};
    Vector3 m_CloseButtonGraphicPosition{0.0f};
};

/// The four parts of the picture exit gate's title.
class ExitGateTitleText : public Component {
public:
    void Describe(Fields& fields) override;

    /// "[APP_NAME]" in the first part becomes the app's name.
    void SetText(const std::string& firstPart, const std::string& appName, const std::string& middlePart,
                 const std::string& endPart);

private:
    Ref<OrvikUI::OUIText> m_FirstPartText;
    // Optional, unlike the other three: without it the name appears only where the first part has
    // the placeholder.
    Ref<OrvikUI::OUIText> m_AppName;
    Ref<OrvikUI::OUIText> m_MiddlePart;
    Ref<OrvikUI::OUIText> m_EndPart;
};

} // namespace OrvikStudios::AgeGates::UI

/// The picture on one T-shirt of the exit gate.
class ExitGateShirtGraphic : public Component {
public:
    static constexpr float DEFAULT_ALPHA = 1.0f;

    void Describe(Fields& fields) override;

    // Both overloads finish with DEFAULT_ALPHA, so a caller that wants a faded picture must call
    // SetAlpha after SetSprite, not before.
    void SetSprite(const std::shared_ptr<Texture>& texture);
    void SetSprite(const Sprite& sprite);
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

private:
    Ref<UIImage> m_TargetImage;
};
