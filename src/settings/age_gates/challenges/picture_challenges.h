/*
 * Declares four gates in two pairs, where a plain gate holds the round and its image variant adds
 * a picture and other wording. The plain class of each pair keeps the buttons and the current
 * answer; the variant overrides SetupUI and the question method, which the plain class calls from
 * Construct and Reset. A gate is built, given the view through Construct, and then handed
 * responses through Attempt. The image variants start their first round inside Construct, while
 * the plain ones need a call to Reset afterwards.
 */
#pragma once

#include "core/values/loose_table.h"
#include "engine/base/ref.h"
#include "settings/age_gates/challenges/age_gate_challenge.h"

#include <memory>
#include <vector>

class ExitGateShirtGraphic;
class SceneObject;
class Texture;

namespace OrvikStudios::OrvikUI {
class OUIButton;
}

namespace OrvikStudios::AgeGates::UI {
class AgeGateViewUI;
class ExitGateTitleText;
} // namespace OrvikStudios::AgeGates::UI

namespace OrvikStudios::AgeGates::Challenges {

/// The caller's table of the picture gates' options.
struct PictureChallengeKeys {
    static constexpr std::string_view IMAGE_SHAPE_GATE = "IMAGE_SHAPE_GATE";
    static constexpr std::string_view MASK_SHAPE_GATE = "MASK_SHAPE_GATE";
    static constexpr std::string_view MESSAGE_DISPLAY_DELAY_DURATION = "MESSAGE_DISPLAY_DELAY_DURATION";
    static constexpr std::string_view APP_NAME = "APP_NAME";
    // Tested for presence alone; the value under it is not read.
    static constexpr std::string_view EXTERNAL_URL = "EXTERNAL_URL";
    // Spelled in mixed case, unlike the keys above, and looked up by this exact text.
    static constexpr std::string_view SHOULD_CHANGE_LAYER = "ShouldChangeLayer";
};

/// Tap the picture of one colour and shape among four. The picture kinds lay out the gate's widgets themselves.
class ShapeChallenge : public AgeGateChallenge {
public:
    // The values must run from zero without gaps, because random indices are cast to them. A new
    // shape needs its own case in GetPath, where the default is the triangle, and an entry in the
    // list Reset deals from.
    enum class Shapes { TRIANGLE = 0, SQUARE = 1, CIRCLE = 2, HEART = 3 };
    // Also cast from random indices, so gaps are not allowed. Reset paints a colour that is
    // neither WHITE nor GREY as black.
    enum class Colours { BLACK = 0, GREY = 1, WHITE = 2 };

    static constexpr std::string_view NAME = "SHAPE";
    static constexpr std::string_view GATE_TYPE_NAME = "Shape";
    static constexpr std::string_view TRIANGLE_TEXTURE_PATH = "Sprites/Triangle";
    static constexpr std::string_view SQUARE_TEXTURE_PATH = "Sprites/Square";
    static constexpr std::string_view CIRCLE_TEXTURE_PATH = "Sprites/Circle";
    static constexpr std::string_view HEART_TEXTURE_PATH = "Sprites/Heart";
    static constexpr int GREY_CHANNEL = 153;
    // With 0.16 left below and 1 - 0.84 = 0.16 above, the background spans the middle 0.68 between
    // its vertical anchors' limits.
    static constexpr float SHAPE_BACKGROUND_ANCHOR_MIN_Y = 0.16f;
    static constexpr float SHAPE_BACKGROUND_ANCHOR_MAX_Y = 0.84f;
    static constexpr std::string_view SHAPE_TITLE_KEY = "AGEGATE_SHAPE_{0}";
    static constexpr int MAX_RETRIES = 2;

    explicit ShapeChallenge(UI::AgeGateViewUI* ui);
    /// Lays out the widgets and collects the picture buttons.
    virtual void Construct(UI::AgeGateViewUI* ui);

    [[nodiscard]] int MaxRetryCount() const override { return MAX_RETRIES; }
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    void Reset() override;
    // An exact, case-sensitive match without side effects, unlike the exit gate's version.
    [[nodiscard]] bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    // Called by Reset with the answer's pair to set m_Title; virtual so that a variant can use
    // another key.
    virtual void SetLocalizedShapeQuestion(const std::string& colorShape);
    virtual void SetupUI(UI::AgeGateViewUI* ui);

    [[nodiscard]] static std::string GetPath(Shapes shape);
    // Empty until Reset has drawn a round.
    [[nodiscard]] const std::string& Answer() const { return m_Answer; }
    [[nodiscard]] const std::vector<Ref<OrvikUI::OUIButton>>& ShapeButtons() const { return m_ShapeButtons; }

protected:
    void SetupButtons(UI::AgeGateViewUI* ui);
    static void SetupUICommon(UI::AgeGateViewUI* ui);
    [[nodiscard]] Colours GenerateRandomColour() const;
    [[nodiscard]] Shapes GenerateRandomShape() const;

    // The buttons that were active when SetupButtons ran. Later changes to the keypad are not
    // noticed until the list is gathered again.
    std::vector<Ref<OrvikUI::OUIButton>> m_ShapeButtons;
    std::string m_Answer;
    // Starting values that match the enums above; Construct replaces them with the counted sizes.
    int m_AllShapesLength = 4;
    int m_AllColoursLength = 3;
};

/// The shape gate with the app's picture above it.
class ShapeImageChallenge : public ShapeChallenge {
public:
    static constexpr std::string_view NAME = "SHAPE_IMAGE";
    static constexpr std::string_view SHAPE_TOP_TITLE_KEY = "AGEGATE_SHAPE_TITLE";
    static constexpr std::string_view SHAPE_MIDDLE_TITLE_KEY = "AGEGATE_SHAPE_TITLE_2";
    // Hides the base constant rather than overriding it. Constants are not virtual, so base
    // methods go on using the base text.
    static constexpr std::string_view SHAPE_TITLE_KEY = "AGEGATE_SHAPE_{0}_2";
    static constexpr std::string_view SHADER_MAIN_TEX = "_MainTex";
    static constexpr std::string_view SHADER_MASK_TEX = "_SrcTex";

    ShapeImageChallenge(UI::AgeGateViewUI* ui, TablePtr challengeParameters);
    void Construct(UI::AgeGateViewUI* ui) override;

    void SetLocalizedShapeQuestion(const std::string& colorShape) override;
    // Left empty so that the base Construct does not lay out the plain gate. Construct calls
    // SetupImageUI instead, once the texture has been read.
    void SetupUI(UI::AgeGateViewUI* ui) override {}
    void SetupImageUI(UI::AgeGateViewUI* ui);

private:
    // May be null, which leaves the textures null and the message delay at its default.
    TablePtr m_Parameters;
    std::shared_ptr<Texture> m_Image;
    std::shared_ptr<Texture> m_Mask;
};

/// Tap the T-shirt with the named picture; shown before the child would leave the app.
class ExitGateChallenge : public AgeGateChallenge {
public:
    // The names matter more than the numbers: configured lists are parsed into them, and they go
    // into the sprite path, the title key, the button text and the reports. Renaming one means
    // renaming its sprite and texts as well.
    enum class ChallengeGraphic { APPLE = 0, CLOUD, FLOWER, HEART, HOUSE, LEAF, AIRPLANE, STAR, SUN };

    static constexpr std::string_view NAME = "EXIT_GATE";
    static constexpr float CHALLENGE_GRAPHIC_BACKGROUND_ANCHOR_MIN_Y = 0.16f;
    static constexpr float CHALLENGE_GRAPHIC_BACKGROUND_ANCHOR_MAX_Y = 0.84f;
    // Compared with m_AttemptsCount in Reset, so the first round is the one drawn while that count
    // is still zero.
    static constexpr int FIRST_ATTEMPT = 0;
    static constexpr int SECOND_ATTEMPT = 1;
    static constexpr std::string_view NO_ATTEMPT = "NoAttempt";
    static constexpr std::string_view CHALLENGE_GRAPHIC_TITLE_KEY = "AGEGATE_TSHIRT_{0}";
    static constexpr std::string_view GRAPHIC_PATH_FORMAT = "Sprites/ExitGate/{0}";
    // Put on the shirts once a response has been checked, until Reset brings back the default
    // alpha.
    static constexpr float DIMMED_ALPHA = 0.3f;
    static constexpr int MAX_RETRIES = 2;

    ExitGateChallenge(UI::AgeGateViewUI* ui, std::vector<std::string> configuredImages);
    virtual void Construct(UI::AgeGateViewUI* ui);

    [[nodiscard]] int MaxRetryCount() const override { return MAX_RETRIES; }
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    void Reset() override;
    [[nodiscard]] bool IsValidResponse(const std::string& input) override;
    // Called by Reset once the answer's picture is known. This version sets m_Title, whereas the
    // image variant writes to the title widget.
    virtual void SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic);
    virtual void SetupUI(UI::AgeGateViewUI* ui);

    [[nodiscard]] static std::string GetPath(ChallengeGraphic graphic);
    [[nodiscard]] static std::string GraphicName(ChallengeGraphic graphic);
    [[nodiscard]] const std::string& Answer() const { return m_Answer; }
    [[nodiscard]] const std::string& ImagesShown() const { return m_ImagesShown; }

protected:
    void SetupButtons(UI::AgeGateViewUI* ui);
    static void SetupUICommon(UI::AgeGateViewUI* ui);
    [[nodiscard]] static ChallengeGraphic GenerateRandomChallengeGraphic(const std::vector<ChallengeGraphic>& list);

    Ref<UI::AgeGateViewUI> m_AgeGateUI;
    std::vector<Ref<OrvikUI::OUIButton>> m_ChallengeButtons;
    // The shirts of the current round, rebuilt by Reset and dimmed together by IsValidResponse.
    std::vector<Ref<ExitGateShirtGraphic>> m_ChallengeGraphics;
    // Kept as text and parsed anew at each Reset that has buttons to fill, where unknown names are
    // logged and skipped.
    std::vector<std::string> m_ConfiguredExitGateImages;
    std::string m_Answer;
    // Comma-separated in button order; a button without a shirt graphic is not named.
    std::string m_ImagesShown;
};

/// The exit gate that names and shows the app the child would go to.
class ExitGateImageChallenge : public ExitGateChallenge {
public:
    static constexpr std::string_view NAME = "EXIT_SHAPE_IMAGE";
    static constexpr std::string_view GATE_TYPE_NAME = "Images";
    static constexpr std::string_view SHADER_MAIN_TEX = "_MainTex";
    static constexpr std::string_view SHADER_MASK_TEX = "_SrcTex";
    static constexpr std::string_view ORVIK_NETWORK_HUB_LAYER = "OrvikNetworkHub";
    static constexpr std::string_view EXIT_GATE_TSHIRT_KEY = "EXIT_GATE_{0}";
    static constexpr std::string_view EXIT_GATE_TO_DOWNLOAD = "EXIT_GATE_TO_DOWNLOAD";
    static constexpr std::string_view AGEGATE_TOCONTINUE = "AGEGATE_TOCONTINUE";
    static constexpr std::string_view EXIT_GATE_TAP_THE_BLURB = "EXIT_GATE_TAP_THE_BLURB";
    static constexpr std::string_view EXIT_GATE_WITH = "EXIT_GATE_WITH";
    static constexpr std::string_view APP_NAME_TOKEN = "[APP_NAME]";

    ExitGateImageChallenge(UI::AgeGateViewUI* ui, std::vector<std::string> configuredImages,
                           TablePtr challengeParameters);
    void Construct(UI::AgeGateViewUI* ui) override;

    void SetLocalizedChallengeGraphicQuestion(ChallengeGraphic graphic) override;
    void SetupUI(UI::AgeGateViewUI* ui) override;
    void SetupImageUI(UI::AgeGateViewUI* ui);
    static void SetShowESRBLogoInExitGate(UI::AgeGateViewUI* ui, bool isVisible);
    /// Puts the object and all below it on the named render layer; an unknown layer is an error and changes nothing.
    static void ChangeLayers(SceneObject& object, std::string_view layerName);

private:
    TablePtr m_Parameters;
    std::shared_ptr<Texture> m_Image;
    std::shared_ptr<Texture> m_Mask;
    // Set by SetupUI during the base Construct, which is early enough for the first question.
    Ref<UI::ExitGateTitleText> m_ExitGateTitle;
    std::string m_AppName;
    // The first part of the question. Empty means not decided yet, and the next question then
    // fills in the download text.
    std::string m_TapAction;
};

} // namespace OrvikStudios::AgeGates::Challenges
