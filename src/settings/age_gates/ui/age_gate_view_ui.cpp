/*
 * Carries out the visibility, close and failure behaviour of the age gate's panel. On creation it
 * records how the scene set up the widgets; after that a challenge can rearrange them, and
 * RestoreLayout brings the recorded state back before the next kind. While the panel is enabled,
 * up to three buttons lead into one close handler. Two small components at the end fill the exit
 * gate's title and the picture on a shirt.
 */
#include "settings/age_gates/ui/age_gate_view_ui.h"

#include "audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "settings/age_gates/ui/age_gate_keypad.h"

namespace OrvikStudios::AgeGates::UI {

namespace {

// Takes null, so optional widgets need no check at the call.
void Show(SceneObject* object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

} // namespace

// Fields added without Required may be unset, and the methods below test them before use. Required
// ones, such as m_FullScreenCloseButton, are used directly.
void AgeGateViewUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CloseButton", m_CloseButton, Required);
    fields.Add("m_CloseButtonGraphic", m_CloseButtonGraphic, Required);
    fields.Add("m_FullScreenCloseButton", m_FullScreenCloseButton, Required);
    fields.Add("m_LeavingAppDisclaimerText", m_LeavingAppDisclaimerText, Required);
    fields.Add("m_ShowLeavingAppDisclaimer", m_ShowLeavingAppDisclaimer);
    fields.Add("m_ShowCloseButton", m_ShowCloseButton);
    fields.Add("m_ShowChallengeMessage", m_ShowChallengeMessage);
    fields.Add("m_ShowTitle", m_ShowTitle);
    fields.Add("m_FullScreenCloseButtonEnabled", m_FullScreenCloseButtonEnabled);
    fields.Add("m_ChallengeMessage", m_ChallengeMessage, Required);
    fields.Add("m_TitleText", m_TitleText, Required);
    fields.Add("m_TopSectionBackground", m_TopSectionBackground);
    fields.Add("m_ChallengePromptText", m_ChallengePromptText, Required);
    fields.Add("m_UserInputField", m_UserInputField, Required);
    fields.Add("m_KeypadNumbers", m_KeypadNumbers, Required);
    fields.Add("m_InputLayout", m_InputLayout, Required);
    fields.Add("m_Background", m_Background);
    fields.Add("m_BackgroundGrayscaleImage", m_BackgroundGrayscaleImage);
    fields.Add("m_KeypadBackground", m_KeypadBackground);
    fields.Add("m_VerticalLayout", m_VerticalLayout);
    fields.Add("m_RightTextVerticalLayout", m_RightTextVerticalLayout);
    fields.Add("m_Keypad", m_Keypad, Required);
    fields.Add("m_Labels", m_Labels, Required);
    fields.Add("m_KeypadShapes", m_KeypadShapes);
    fields.Add("m_AppImage", m_AppImage);
    fields.Add("m_TitleBackground", m_TitleBackground);
    fields.Add("m_KeypadTShirt", m_KeypadTShirt);
    fields.Add("m_ExitGateContent", m_ExitGateContent);
    fields.Add("m_ExitGateTitleText", m_ExitGateTitleText);
    fields.Add("m_ExitGateBackButton", m_ExitGateBackButton);
    fields.Add("m_ExitGateAppImage", m_ExitGateAppImage);
    fields.Add("m_ExitGateAppImageOutline", m_ExitGateAppImageOutline);
    fields.Add("m_ExitGateESRBLogo", m_ExitGateESRBLogo);
    fields.Add("m_ExitGateFailSFX", m_ExitGateFailSFX);
}

// The snapshot has to be taken here, before a challenge changes anything. A later one would record
// the changed panel as the scene's own.
void AgeGateViewUI::OnCreate() {
    Component::OnCreate();
    RememberLayout();
}

void AgeGateViewUI::RememberLayout() {
    // Cleared first, so a second call replaces the snapshot instead of doubling it.
    m_SceneShown.clear();
    for (SceneObject* object : {m_ChallengePromptText.Get(), m_UserInputField.Get(), m_KeypadNumbers.Get(),
                                m_KeypadShapes.Get(), m_InputLayout.Get(), m_KeypadTShirt.Get(),
                                m_ExitGateContent.Get(), m_ChallengeMessage.Get(), m_TitleText.Get()}) {
        if (object) {
            // IsActiveSelf is the object's own flag, so a parent that happens to be inactive now
            // does not get its children recorded as hidden.
            m_SceneShown.push_back({object, object->IsActiveSelf()});
        }
    }
    // The close button is held as a button rather than as an object, so its owner is added apart
    // from the loop above.
    m_SceneShown.push_back({&m_CloseButton->Owner(), m_CloseButton->Owner().IsActiveSelf()});
    m_SceneEnabled.clear();
    for (UIImage* image :
         {m_TopSectionBackground.Get(), m_BackgroundGrayscaleImage.Get(), m_KeypadBackground.Get(), m_AppImage.Get(),
          m_TitleBackground.Get(), m_ExitGateAppImage.Get(), m_ExitGateAppImageOutline.Get()}) {
        if (image) {
            // Images are remembered by their enabled flag, not by their object's active flag: a
            // picture can be off while its object stays in place.
            m_SceneEnabled.push_back({image, image->IsEnabled()});
        }
    }
    if (m_Background) {
        m_BackgroundAnchorMin = m_Background->AnchorMin();
        m_BackgroundAnchorMax = m_Background->AnchorMax();
    }
    // A local position, so it stays valid when the panel itself has moved, as it does during the
    // failure shake.
    m_CloseButtonGraphicPosition = m_CloseButtonGraphic->GetTransform().LocalPosition();
}

// The order matters: the recorded scene state goes in first, then the flags, whose setters write
// to some of the same objects. With the title visible in the scene and m_ShowTitle false, the
// title is first activated and then hidden again.
void AgeGateViewUI::RestoreLayout() {
    for (const ShownState& state : m_SceneShown) {
        if (state.object) {
            state.object->SetActive(state.isActive);
        }
    }
    for (const EnabledState& state : m_SceneEnabled) {
        if (state.image) {
            state.image->SetEnabled(state.isEnabled);
        }
    }
    if (m_Background) {
        m_Background->SetAnchors(m_BackgroundAnchorMin, m_BackgroundAnchorMax);
    }
    m_CloseButtonGraphic->GetTransform().SetLocalPosition(m_CloseButtonGraphicPosition);
    // The flags of the view hold over the scene's own visibility.
    SetShowCloseButton(m_ShowCloseButton);
    SetShowChallengeMessage(m_ShowChallengeMessage);
    SetShowTitle(m_ShowTitle);
}

void AgeGateViewUI::OnEnable() {
    Component::OnEnable();
    // Added on enable and removed on disable, so a panel that is shown twice does not run its
    // close action twice for one tap.
    ListenToCloseButtons(true);
}

void AgeGateViewUI::OnDisable() {
    ListenToCloseButtons(false);
    Component::OnDisable();
}

void AgeGateViewUI::ListenToCloseButtons(bool isListening) {
    // Built from the same object and method for both cases, so the removal names the handler that
    // was added.
    const OrvikUI::IOUIButton::ButtonCallback handler(this, &AgeGateViewUI::OnCloseButtonReleased);
    for (OrvikUI::OUIButton* button :
         {m_CloseButton.Get(), m_ExitGateBackButton.Get(), m_FullScreenCloseButton.Get()}) {
        if (!button) {
            continue;
        }
        if (isListening) {
            button->AddReleased(handler);
        } else {
            button->RemoveReleased(handler);
        }
    }
}

void AgeGateViewUI::SetShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    Show(m_ChallengeMessage.Get(), isShown);
}

void AgeGateViewUI::SetShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    m_CloseButton->Owner().SetActive(isShown);
}

// Acts on the text's parent, so whatever else sits under that parent appears and disappears with
// it. For a text without a parent only the flag changes.
void AgeGateViewUI::SetShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    if (m_LeavingAppDisclaimerText->Owner().Parent()) {
        m_LeavingAppDisclaimerText->Owner().Parent()->SetActive(isShown);
    }
}

// Changes whether the button reacts, not whether its object is active.
void AgeGateViewUI::SetFullScreenButtonState(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    m_FullScreenCloseButton->SetInteractable(isEnabled);
}

void AgeGateViewUI::SetShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    Show(m_TitleText.Get(), isShown);
}

void AgeGateViewUI::SetShowExitGateESRBLogo(bool isShown) {
    Show(m_ExitGateESRBLogo.Get(), isShown);
}

// Nothing happens unless both pictures are set, so a panel with just one of them stays as it was.
// The objects stay active; only the drawing stops.
void AgeGateViewUI::HideExitGateAppImage() {
    if (m_ExitGateAppImage && m_ExitGateAppImageOutline) {
        m_ExitGateAppImage->SetEnabled(false);
        m_ExitGateAppImageOutline->SetEnabled(false);
    }
}

// Keeps the image's object active with its picture off, so the object can still hold its place.
// The outline is switched off as a whole object.
void AgeGateViewUI::ShowEmptyExitGateAppImage() {
    if (m_ExitGateAppImage && m_ExitGateAppImageOutline) {
        m_ExitGateAppImage->Owner().SetActive(true);
        m_ExitGateAppImage->SetEnabled(false);
        m_ExitGateAppImageOutline->Owner().SetActive(false);
    }
}

// The offset has only an x part, so the panel shakes sideways. The sound is optional, and the
// shake runs without it.
void AgeGateViewUI::DoFailFeedback() {
    Tween::PunchPosition(GetTransform(), Vector3(FAIL_PUNCH_DISTANCE, 0.0f, 0.0f), FAIL_PUNCH_SECONDS,
                         FAIL_PUNCH_VIBRATO, FAIL_PUNCH_ELASTICITY);
    if (m_ExitGateFailSFX) {
        AudioManager::Instance().PlaySFX(m_ExitGateFailSFX);
    }
}

// Which button was released makes no difference: all of them end in the same action.
void AgeGateViewUI::OnCloseButtonReleased(OrvikUI::IOUIButton& button) {
    RunCloseButtonAction();
}

void ExitGateTitleText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FirstPartText", m_FirstPartText, Required);
    fields.Add("m_AppName", m_AppName);
    fields.Add("m_MiddlePart", m_MiddlePart, Required);
    fields.Add("m_EndPart", m_EndPart, Required);
}

// The placeholder is replaced in the first part only; in the other parts it would show as written.
// With "Leave [APP_NAME]?" and the name "Demo", the first text reads "Leave Demo?" and the
// optional name text reads "Demo".
void ExitGateTitleText::SetText(const std::string& firstPart, const std::string& appName, const std::string& middlePart,
                                const std::string& endPart) {
    m_FirstPartText->SetValue(Strings::Replace(firstPart, "[APP_NAME]", appName));
    if (m_AppName) {
        m_AppName->SetValue(appName);
    }
    m_MiddlePart->SetValue(middlePart);
    m_EndPart->SetValue(endPart);
}

} // namespace OrvikStudios::AgeGates::UI

void ExitGateShirtGraphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TargetImage", m_TargetImage, Required);
}

void ExitGateShirtGraphic::SetSprite(const std::shared_ptr<Texture>& texture) {
    m_TargetImage->SetSpriteFromTexture(texture);
    // Back to full opacity with a new picture, so a shirt faded earlier by SetAlpha(0.3) does not
    // pass its fading on.
    SetAlpha(DEFAULT_ALPHA);
}

void ExitGateShirtGraphic::SetSprite(const Sprite& sprite) {
    m_TargetImage->SetSprite(sprite);
    SetAlpha(DEFAULT_ALPHA);
}

void ExitGateShirtGraphic::SetAlpha(float alpha) {
    // The colour is read, changed in its alpha and written back, which keeps the tint.
    Color color = m_TargetImage->GetColor();
    color.a = alpha;
    m_TargetImage->SetColor(color);
}

float ExitGateShirtGraphic::Alpha() const {
    return m_TargetImage->GetColor().a;
}
