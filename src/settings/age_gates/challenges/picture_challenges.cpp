/*
 * Runs two families of tap-a-picture gates: one asks for a colour and shape, the other for a
 * picture on a shirt. Construct hides the widgets of the other input kinds, collects the keypad
 * buttons left active and, in the image variants, reads the caller's table and starts the first
 * round. Reset deals pictures to the buttons, marks one as m_Answer and asks the question; Attempt
 * then passes a value to Judge, and IsValidResponse compares it with m_Answer. The widgets must be
 * laid out before the buttons are collected, and the buttons collected before Reset, which does
 * nothing without them.
 */
#include "settings/age_gates/challenges/picture_challenges.h"

#include "core/logging/deorvik.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "settings/age_gates/age_gate_utilities.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/age_gates/ui/age_gate_keypad.h"
#include "settings/age_gates/ui/age_gate_view_ui.h"

#include <algorithm>

namespace OrvikStudios::AgeGates::Challenges {

namespace {

constexpr std::string_view GATE_TYPE_PROPERTY = "gate_type";
// 153 of 255 comes to 0.6 in red, green and blue, with full alpha.
constexpr Color GREY_COLOR{153.0f / 255.0f, 153.0f / 255.0f, 153.0f / 255.0f, 1.0f};
// Black as the palette has it: the darkest ink.
constexpr Color BLACK_COLOR{0.16f, 0.09f, 0.2f, 1.0f};

// Switches a whole object on or off, while Enable below touches one image component and leaves its
// object as it was. Both skip null, so the layout code can pass a widget accessor's result
// straight in.
void Show(SceneObject* object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

void Enable(UIImage* image, bool isEnabled) {
    if (image) {
        image->SetEnabled(isEnabled);
    }
}

/// A picture of the resources, when it exists.
std::optional<Sprite> LoadPicture(const std::string& path) {
    // Two things end in nullopt: a path with no asset, and an asset that parses to a sprite
    // testing false. The callers then keep the picture the widget had.
    if (!Assets::Exists(path)) {
        return std::nullopt;
    }
    Sprite sprite;
    ParseValue(path, sprite);
    return sprite ? std::optional(sprite) : std::nullopt;
}

std::shared_ptr<Texture> TextureParameter(const TablePtr& parameters, std::string_view key) {
    // A null table stands for no options, so the caller simply gets no texture.
    return parameters ? parameters->Get(key).Shared<Texture>() : nullptr;
}

// Takes the horizontal anchors from the rect itself, so only the vertical extent changes.
void SetVerticalAnchors(RectTransform* rect, float minY, float maxY) {
    if (rect) {
        rect->SetAnchors({rect->AnchorMin().x, minY}, {rect->AnchorMax().x, maxY});
    }
}

// Writes to delay only when the table gives a number, so a null table or a value of another type
// leaves the member's existing default in place.
void ReadMessageDelay(const TablePtr& parameters, float& delay) {
    if (!parameters) {
        return;
    }
    const Boxed value = parameters->Get(PictureChallengeKeys::MESSAGE_DISPLAY_DELAY_DURATION);
    if (value.IsNumber()) {
        delay = static_cast<float>(value.Number());
    }
}

} // namespace

ShapeChallenge::ShapeChallenge(UI::AgeGateViewUI* ui) {}

// The enum counts are taken here because GenerateRandomColour and GenerateRandomShape use them as
// bounds. This method draws no round: m_Answer stays empty, and Attempt ignores input, until Reset
// has run.
void ShapeChallenge::Construct(UI::AgeGateViewUI* ui) {
    AgeGateChallenge::Construct();
    m_AllShapesLength = static_cast<int>(EnumValues<Shapes>().size());
    m_AllColoursLength = static_cast<int>(EnumValues<Colours>().size());
    // SetupUI is virtual, so for a ShapeImageChallenge this call reaches an empty override and the
    // layout waits for SetupImageUI.
    SetupUI(ui);
    SetupButtons(ui);
    AgeGateView::GatePropertyNoted().Raise(GATE_TYPE_PROPERTY, GATE_TYPE_NAME);
}

// Swaps the number entry for the shape keypad. It is kept apart from SetupUI so that
// ShapeImageChallenge can use it without the anchor change.
void ShapeChallenge::SetupUICommon(UI::AgeGateViewUI* ui) {
    if (!ui) {
        return;
    }
    Show(ui->ChallengePromptText(), false);
    Show(ui->UserInputField(), false);
    Show(ui->KeypadNumbers(), false);
    Show(ui->KeypadShapes(), true);
    Show(ui->InputLayout(), false);
    Enable(ui->TopSectionBackground(), false);
}

void ShapeChallenge::SetupUI(UI::AgeGateViewUI* ui) {
    SetupUICommon(ui);
    if (ui) {
        SetVerticalAnchors(ui->Background(), SHAPE_BACKGROUND_ANCHOR_MIN_Y, SHAPE_BACKGROUND_ANCHOR_MAX_Y);
    }
}

// Appends to m_ShapeButtons without clearing it, so a second call must follow a clear, as in
// ShapeImageChallenge::Construct. It also relies on SetupUICommon having run: a button under a
// hidden keypad is not active in the hierarchy and is left out.
void ShapeChallenge::SetupButtons(UI::AgeGateViewUI* ui) {
    if (!ui || !ui->Keypad()) {
        return;
    }
    for (const Ref<OrvikUI::OUIButton>& button : ui->Keypad()->Buttons()) {
        if (button && button->Owner().IsActiveInHierarchy()) {
            m_ShapeButtons.push_back(button);
        }
    }
}

ShapeChallenge::Colours ShapeChallenge::GenerateRandomColour() const {
    // The cast holds because the enumerators count up from zero without gaps, so an index below
    // the count is a real colour.
    return static_cast<Colours>(Random::Range(0, m_AllColoursLength));
}

ShapeChallenge::Shapes ShapeChallenge::GenerateRandomShape() const {
    return static_cast<Shapes>(Random::Range(0, m_AllShapesLength));
}

std::string ShapeChallenge::GetPath(Shapes shape) {
    switch (shape) {
    case Shapes::SQUARE:
        return std::string(SQUARE_TEXTURE_PATH);
    case Shapes::CIRCLE:
        return std::string(CIRCLE_TEXTURE_PATH);
    case Shapes::HEART:
        return std::string(HEART_TEXTURE_PATH);
    // TRIANGLE comes here, and so would a new shape that has no case of its own.
    default:
        return std::string(TRIANGLE_TEXTURE_PATH);
    }
}

// Drops the call, without using responseCallback, when no round has been drawn or the value is
// empty.
void ShapeChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (!m_Answer.empty() && !value.empty()) {
        Judge(value, responseCallback);
    }
}

// Deals a colour and a shape to the buttons and picks one button as the answer. With four buttons
// the shapes all differ, while three colours have to cover them. For example WHITE HEART, GREY
// CIRCLE and BLACK SQUARE use up the colours, so the last button gets TRIANGLE in a colour drawn
// again from the full set, say GREY.
void ShapeChallenge::Reset() {
    if (m_ShapeButtons.empty()) {
        return;
    }
    std::vector<Shapes> shapes = {Shapes::TRIANGLE, Shapes::SQUARE, Shapes::CIRCLE, Shapes::HEART};
    std::vector<Colours> colours = {Colours::WHITE, Colours::GREY, Colours::BLACK};
    // Chosen before dealing, so the question can be set in the same pass that fills the buttons.
    const size_t answerIndex = Random::Index(m_ShapeButtons.size());
    Colours colour = GenerateRandomColour();
    Shapes shape = GenerateRandomShape();
    for (size_t index = 0; index < m_ShapeButtons.size(); ++index) {
        // One string serves as the button's text, the answer and the {0} part of the title key, so
        // the names in both enums have to fit the localisation keys.
        const std::string pair = EnumName(colour) + EnumName(shape);
        if (index == answerIndex) {
            m_Answer = pair;
            SetLocalizedShapeQuestion(pair);
        }
        OrvikUI::OUIButton* button = m_ShapeButtons[index].Get();
        if (button) {
            if (button->Text()) {
                button->Text()->SetValue(pair);
            }
            if (auto* image = button->Owner().GetComponentInChildren<UIImage>(true)) {
                if (const std::optional<Sprite> picture = LoadPicture(GetPath(shape))) {
                    image->SetSprite(*picture);
                }
                image->SetColor(colour == Colours::WHITE  ? Color::WHITE
                                : colour == Colours::GREY ? GREY_COLOR
                                                          : BLACK_COLOR);
            }
        }
        // What was just dealt leaves both pools. Erasing a colour that is no longer there, as
        // happens on the fourth button, changes nothing.
        std::erase(shapes, shape);
        std::erase(colours, colour);
        // Once the shapes are used up there is nothing left for Random::Pick to choose from, so no
        // draw is made.
        if (!shapes.empty()) {
            colour = colours.empty() ? GenerateRandomColour() : Random::Pick(colours);
            shape = Random::Pick(shapes);
        }
    }
}

void ShapeChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    // A pair of WHITEHEART turns the key into AGEGATE_SHAPE_WHITEHEART, whose localised text
    // becomes the title.
    m_Title = AgeGateUtilities::GetLocalizedText(Strings::Replace(SHAPE_TITLE_KEY, "{0}", colorShape));
}

ShapeImageChallenge::ShapeImageChallenge(UI::AgeGateViewUI* ui, TablePtr challengeParameters)
    : ShapeChallenge(ui), m_Parameters(std::move(challengeParameters)) {}

// The base call meets an empty SetupUI, so it gathers the buttons before this gate's layout
// exists. SetupImageUI therefore runs here first, and then the list is cleared and gathered again.
// Without the clear, a button active both times would be listed twice and dealt two pictures.
void ShapeImageChallenge::Construct(UI::AgeGateViewUI* ui) {
    ShapeChallenge::Construct(ui);
    m_TopTitle = AgeGateUtilities::GetLocalizedText(SHAPE_TOP_TITLE_KEY);
    m_MiddleTitle = AgeGateUtilities::GetLocalizedText(SHAPE_MIDDLE_TITLE_KEY);
    // Has to be read before SetupImageUI, which puts m_Image on the app picture.
    m_Image = TextureParameter(m_Parameters, PictureChallengeKeys::IMAGE_SHAPE_GATE);
    m_Mask = TextureParameter(m_Parameters, PictureChallengeKeys::MASK_SHAPE_GATE);
    ReadMessageDelay(m_Parameters, m_MessageDisplayDelayDuration);
    SetupImageUI(ui);
    m_ShapeButtons.clear();
    SetupButtons(ui);
    // Comes last because it needs the final button list; it also sets the first question.
    Reset();
}

void ShapeImageChallenge::SetupImageUI(UI::AgeGateViewUI* ui) {
    if (!ui) {
        return;
    }
    // The common layout is applied here since SetupUI does nothing for this class. The background
    // keeps the vertical anchors it had.
    SetupUICommon(ui);
    Enable(ui->TitleBackground(), false);
    // Without a texture the picture widget is left as it was. With one, both the object and its
    // image component are switched on, because either being off would keep the picture hidden.
    if (m_Image && ui->AppImage()) {
        ui->AppImage()->SetSpriteFromTexture(m_Image);
        ui->AppImage()->Owner().SetActive(true);
        ui->AppImage()->SetEnabled(true);
    }
    Enable(ui->TopSectionBackground(), false);
    Enable(ui->KeypadBackground(), true);
    if (ui->Labels() && ui->Labels()->TitleText()) {
        ui->Labels()->TitleText()->SetStyle(OrvikUI::OUIText::eFontStyle::Bold);
    }
    // The note under the picture reads as part of the title above it.
    if (ui->LeavingAppDisclaimerText() && ui->Labels() && ui->Labels()->TopTitleText()) {
        ui->LeavingAppDisclaimerText()->SetColor(ui->Labels()->TopTitleText()->GetColor());
    }
    ui->SetShowLeavingAppDisclaimer(true);
    if (ui->CloseButtonGraphic()) {
        ui->CloseButtonGraphic()->GetTransform().SetLocalPosition({-25.0f, -25.0f, 0.0f});
    }
}

void ShapeImageChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    // SHAPE_TITLE_KEY means this class's own constant here, so WHITEHEART gives
    // AGEGATE_SHAPE_WHITEHEART_2. The base method would use the base constant, which is why the
    // same statement needs an override.
    m_Title = AgeGateUtilities::GetLocalizedText(Strings::Replace(SHAPE_TITLE_KEY, "{0}", colorShape));
}

ExitGateChallenge::ExitGateChallenge(UI::AgeGateViewUI* ui, std::vector<std::string> configuredImages)
    : m_AgeGateUI(ui), m_ConfiguredExitGateImages(std::move(configuredImages)) {}

// Draws no round itself, so Attempt ignores input until Reset has run. SetupUI is virtual, and in
// ExitGateImageChallenge it only fetches the title widget.
void ExitGateChallenge::Construct(UI::AgeGateViewUI* ui) {
    AgeGateChallenge::Construct();
    SetupUI(ui);
    SetupButtons(ui);
}

// Used by both exit gates; ExitGateImageChallenge reaches it through SetupImageUI and so skips the
// anchor change made in SetupUI.
void ExitGateChallenge::SetupUICommon(UI::AgeGateViewUI* ui) {
    if (!ui) {
        return;
    }
    Enable(ui->BackgroundGrayscaleImage(), false);
    ui->SetShowCloseButton(false);
    // Without its close button the board would leave a child no way back but a tap beside it.
    if (OrvikUI::OUIButton* back = ui->ExitGateBackButton()) {
        back->Owner().SetActive(true);
    }
    Show(ui->ChallengePromptText(), false);
    Show(ui->UserInputField(), false);
    Show(ui->KeypadNumbers(), false);
    Show(ui->KeypadTShirt(), true);
    Show(ui->ExitGateContent(), true);
    Show(ui->InputLayout(), false);
    Enable(ui->TopSectionBackground(), false);
}

void ExitGateChallenge::SetupUI(UI::AgeGateViewUI* ui) {
    SetupUICommon(ui);
    if (ui) {
        SetVerticalAnchors(ui->Background(), CHALLENGE_GRAPHIC_BACKGROUND_ANCHOR_MIN_Y,
                           CHALLENGE_GRAPHIC_BACKGROUND_ANCHOR_MAX_Y);
    }
}

// Appends the buttons that are active at this moment, so it belongs after the layout step, and a
// repeated call needs the list cleared first.
void ExitGateChallenge::SetupButtons(UI::AgeGateViewUI* ui) {
    if (!ui || !ui->Keypad()) {
        return;
    }
    for (const Ref<OrvikUI::OUIButton>& button : ui->Keypad()->Buttons()) {
        if (button && button->Owner().IsActiveInHierarchy()) {
            m_ChallengeButtons.push_back(button);
        }
    }
}

std::string ExitGateChallenge::GraphicName(ChallengeGraphic graphic) {
    return EnumName(graphic);
}

// The enum name is also the sprite's name: a graphic named SUN leads to Sprites/ExitGate/SUN.
std::string ExitGateChallenge::GetPath(ChallengeGraphic graphic) {
    return Strings::Replace(GRAPHIC_PATH_FORMAT, "{0}", GraphicName(graphic));
}

// The list must not be empty, since at() throws for whatever index is drawn from an empty one.
// Reset checks this before both of its calls.
ExitGateChallenge::ChallengeGraphic
ExitGateChallenge::GenerateRandomChallengeGraphic(const std::vector<ChallengeGraphic>& list) {
    return list.at(Random::Index(list.size()));
}

// Turns the configured names into pictures, deals them to the buttons and reports the round. Both
// early returns come before m_Answer is written, so a round that cannot be drawn leaves the last
// answer and question standing.
void ExitGateChallenge::Reset() {
    if (m_ChallengeButtons.empty() || m_ConfiguredExitGateImages.empty()) {
        return;
    }
    std::vector<ChallengeGraphic> graphics;
    for (const std::string& name : m_ConfiguredExitGateImages) {
        const std::optional<ChallengeGraphic> graphic = ParseEnum<ChallengeGraphic>(name, true);
        if (!graphic) {
            // A downloaded list may name a picture that does not exist.
            Deorvik::LogWarningFormat(DEBUG_TAG, "No exit gate picture is called \"{0}\"; it is skipped", name);
            continue;
        }
        // Keeps one entry per picture. Otherwise a name configured twice would count twice in the
        // draw: STAR, STAR, SUN would give STAR two of the three entries.
        if (std::find(graphics.begin(), graphics.end(), *graphic) == graphics.end()) {
            graphics.push_back(*graphic);
        }
    }
    if (graphics.empty()) {
        return;
    }
    const size_t answerIndex = Random::Index(m_ChallengeButtons.size());
    ChallengeGraphic graphic = GenerateRandomChallengeGraphic(graphics);
    // Both describe a single round. Without the clearing, the report would also list the pictures
    // of earlier rounds and the shirts would be held more than once.
    m_ImagesShown.clear();
    m_ChallengeGraphics.clear();
    for (size_t index = 0; index < m_ChallengeButtons.size(); ++index) {
        if (index == answerIndex) {
            m_Answer = GraphicName(graphic);
            SetLocalizedChallengeGraphicQuestion(graphic);
        }
        if (OrvikUI::OUIButton* button = m_ChallengeButtons[index].Get()) {
            if (button->Text()) {
                button->Text()->SetValue(GraphicName(graphic));
            }
            auto* shirt = button->Owner().GetComponentInChildren<ExitGateShirtGraphic>(true);
            const std::optional<Sprite> picture = LoadPicture(GetPath(graphic));
            if (shirt) {
                if (picture) {
                    shirt->SetSprite(*picture);
                }
                // Undoes the dimming that IsValidResponse applied in the round before.
                shirt->SetAlpha(ExitGateShirtGraphic::DEFAULT_ALPHA);
                m_ChallengeGraphics.push_back(shirt);
                // Builds the list in button order, such as APPLE,SUN,STAR, with no comma in front
                // of the first name.
                m_ImagesShown += (m_ImagesShown.empty() ? "" : ",") + GraphicName(graphic);
            }
        }
        // A dealt picture leaves the pool and is not drawn again. The check that follows keeps an
        // empty list away from GenerateRandomChallengeGraphic.
        std::erase(graphics, graphic);
        if (!graphics.empty()) {
            graphic = GenerateRandomChallengeGraphic(graphics);
        }
    }
    // The first round also raises the second attempt's properties with NO_ATTEMPT, so they have a
    // value even if the player never gets that far. The second round raises them again with real
    // values, and a round at a higher count raises nothing here.
    if (m_AttemptsCount == FIRST_ATTEMPT) {
        AgeGateView::GatePropertyNoted().Raise("attempt1_correct_answer", m_Answer);
        AgeGateView::GatePropertyNoted().Raise("attempt1_images", m_ImagesShown);
        AgeGateView::GatePropertyNoted().Raise("attempt2_correct_answer", NO_ATTEMPT);
        AgeGateView::GatePropertyNoted().Raise("attempt2_images", NO_ATTEMPT);
    } else if (m_AttemptsCount == SECOND_ATTEMPT) {
        AgeGateView::GatePropertyNoted().Raise("attempt2_correct_answer", m_Answer);
        AgeGateView::GatePropertyNoted().Raise("attempt2_images", m_ImagesShown);
    }
}

void ExitGateChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (m_Answer.empty() || value.empty()) {
        return;
    }
    // The pictures and the answer are raised before Judge is called, so they are those of the
    // round being answered.
    if (!m_ImagesShown.empty()) {
        AgeGateView::GatePropertyNoted().Raise("attempt_images", m_ImagesShown);
    }
    AgeGateView::GatePropertyNoted().Raise("attempt_correct_answer", m_Answer);
    Judge(value, responseCallback);
}

// Does more than compare: a wrong input sets off the fail feedback, and right or wrong the shirts
// are dimmed. They stay dim until Reset deals another round, so calling this merely to test a
// value would change the screen.
bool ExitGateChallenge::IsValidResponse(const std::string& input) {
    const bool isValid = input == m_Answer;
    if (!isValid && m_AgeGateUI) {
        m_AgeGateUI->DoFailFeedback();
    }
    for (const Ref<ExitGateShirtGraphic>& shirt : m_ChallengeGraphics) {
        if (shirt) {
            shirt->SetAlpha(DIMMED_ALPHA);
        }
    }
    return isValid;
}

void ExitGateChallenge::SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) {
    m_Title =
        AgeGateUtilities::GetLocalizedText(Strings::Replace(CHALLENGE_GRAPHIC_TITLE_KEY, "{0}", GraphicName(graphic)));
}

ExitGateImageChallenge::ExitGateImageChallenge(UI::AgeGateViewUI* ui, std::vector<std::string> configuredImages,
                                               TablePtr challengeParameters)
    : ExitGateChallenge(ui, std::move(configuredImages)), m_Parameters(std::move(challengeParameters)) {}

// The order matters. The base call stores the title widget through the virtual SetupUI, and the
// app name and tap action are read before Reset, which writes them into that title. The buttons
// are gathered a second time because the base call did so before SetupImageUI had run.
void ExitGateImageChallenge::Construct(UI::AgeGateViewUI* ui) {
    ExitGateChallenge::Construct(ui);
    m_Image = TextureParameter(m_Parameters, PictureChallengeKeys::IMAGE_SHAPE_GATE);
    m_Mask = TextureParameter(m_Parameters, PictureChallengeKeys::MASK_SHAPE_GATE);
    ReadMessageDelay(m_Parameters, m_MessageDisplayDelayDuration);
    if (m_Parameters) {
        const Boxed name = m_Parameters->Get(PictureChallengeKeys::APP_NAME);
        // A value of another type leaves m_AppName empty.
        if (const auto* text = name.TryAs<std::string>()) {
            m_AppName = *text;
        }
        const Boxed layer = m_Parameters->Get(PictureChallengeKeys::SHOULD_CHANGE_LAYER);
        // Only a boxed bool holding true moves the view to the other layer; a number or a string
        // is ignored.
        if (ui && layer.Is<bool>() && layer.As<bool>()) {
            ChangeLayers(ui->Owner(), ORVIK_NETWORK_HUB_LAYER);
        }
        // Only the key's presence counts; its value is not read. Filling m_TapAction now keeps
        // SetLocalizedChallengeGraphicQuestion from falling back to the download wording.
        if (m_Parameters->Contains(PictureChallengeKeys::EXTERNAL_URL)) {
            if (ui) {
                ui->HideExitGateAppImage();
            }
            m_TapAction = AgeGateUtilities::GetLocalizedText(AGEGATE_TOCONTINUE);
        }
    }
    SetupImageUI(ui);
    m_ChallengeButtons.clear();
    SetupButtons(ui);
    AgeGateView::GatePropertyNoted().Raise("gate_type", GATE_TYPE_NAME);
    Reset();
}

// Replaces the base layout, whose common part SetupImageUI applies later, and just keeps the title
// widget for the question.
void ExitGateImageChallenge::SetupUI(UI::AgeGateViewUI* ui) {
    if (ui) {
        m_ExitGateTitle = ui->ExitGateTitle();
    }
}

void ExitGateImageChallenge::SetupImageUI(UI::AgeGateViewUI* ui) {
    if (!ui) {
        return;
    }
    SetupUICommon(ui);
    Enable(ui->TitleBackground(), false);
    // A texture with a widget shows the picture and no texture shows the empty one, while a
    // texture without a widget changes nothing.
    if (m_Image && ui->ExitGateAppImage()) {
        ui->ExitGateAppImage()->SetSpriteFromTexture(m_Image);
        ui->ExitGateAppImage()->SetEnabled(true);
    } else if (!m_Image) {
        ui->ShowEmptyExitGateAppImage();
    }
    Enable(ui->TopSectionBackground(), false);
    ui->SetShowLeavingAppDisclaimer(false);
}

void ExitGateImageChallenge::SetShowESRBLogoInExitGate(UI::AgeGateViewUI* ui, bool isVisible) {
    if (ui) {
        ui->SetShowExitGateESRBLogo(isVisible);
    }
}

// Writes the question to the title widget in four parts and, unlike the base method, leaves
// m_Title alone.
void ExitGateImageChallenge::SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) {
    // Filled once and kept for later rounds, so a wording already set in Construct wins.
    if (m_TapAction.empty()) {
        m_TapAction = AgeGateUtilities::GetLocalizedText(EXIT_GATE_TO_DOWNLOAD);
    }
    const std::string endPart =
        AgeGateUtilities::GetLocalizedText(EXIT_GATE_WITH) +
        AgeGateUtilities::GetLocalizedText(Strings::Replace(EXIT_GATE_TSHIRT_KEY, "{0}", GraphicName(graphic)));
    if (m_ExitGateTitle) {
        m_ExitGateTitle->SetText(m_TapAction, m_AppName, AgeGateUtilities::GetLocalizedText(EXIT_GATE_TAP_THE_BLURB),
                                 endPart);
        m_ExitGateTitle->Owner().SetActive(true);
    }
}

void ExitGateImageChallenge::ChangeLayers(SceneObject& object, std::string_view layerName) {
    const std::optional<int> layer = Layers::Find(layerName);
    if (!layer) {
        Deorvik::LogError(DEBUG_TAG, fmt::format("\"{0}\" can't be found at the correct position in your list of "
                                                 "layers. Please add it at position 31.",
                                                 layerName));
        return;
    }
    object.SetLayerRecursively(*layer);
}

} // namespace OrvikStudios::AgeGates::Challenges
