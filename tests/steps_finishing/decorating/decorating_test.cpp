/*
 * Checks the parts of decorating one by one, without playing a minigame: how the step reads its
 * settings, how far a sticker may be sized, how icings are named and coloured, how the icing bag
 * moves and how many sprinkles fall. Objects are spawned or steps are built from short XML, then
 * called directly. Only the tests of icing names and colours load the game's own data, and the
 * naming test depends on doing so after its first check.
 */
#include "activities_creative/stickers/decorating_sticker_on_stage_manager.h"
#include "core/startup/module_initializer.h"
#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "engine/scene/scene.h"
#include "input_ui/touch/touch_event.h"
#include "input_ui/touch/transformable_controller.h"
#include "recipe_engine/recipes/recipe.h"
#include "steps_finishing/decorating/decorating_recipe_step.h"
#include "steps_finishing/decorating/icing_recipe_step.h"
#include "steps_finishing/decorating/icing_tool.h"
#include "steps_finishing/decorating/sprinkles_canvas.h"
#include "steps_finishing/decorating/sprinkles_hint.h"
#include "support/engine_test.h"

namespace {

class DecoratingTest : public EngineTest {};

// Builds a new step from the XML alone, so no value can carry over from an earlier load.
DecoratingRecipeStep LoadDecorating(const std::string& xml) {
    DecoratingRecipeStep step;
    step.LoadStep(XmlElement::Parse(xml));
    return step;
}

TEST_F(DecoratingTest, TheDecoratingStepReadsItsScalesAndMinimum) {
    const DecoratingRecipeStep defaults = LoadDecorating("<Decorating/>");
    EXPECT_EQ(defaults.DecorativeType(), "Default");
    EXPECT_EQ(defaults.BoundingObject(), "DecorativeAnchor");
    // A missing scale stays marked as not set, so later code can tell it from a scale the recipe
    // chose.
    EXPECT_EQ(defaults.StickerStartScale(), DecoratingRecipeStep::NOT_SET);
    const DecoratingRecipeStep set = LoadDecorating(
        R"(<Decorating minRequired="3" stickerStartScale="0.8" dragScale="1.2" maxStickerScale="1.5" defaultAnchor="Spot"/>)");
    EXPECT_EQ(set.MinRequiredDecorations(), 3);
    EXPECT_FLOAT_EQ(set.StickerStartScale(), 0.8f);
    EXPECT_FLOAT_EQ(set.StickerDragScale(), 1.2f);
    EXPECT_FLOAT_EQ(set.StickerMaxScale(), 1.5f);
    EXPECT_EQ(set.DefaultAnchor(), "Spot");
    // A number that cannot be read becomes 0 and loading goes on.
    EXPECT_EQ(LoadDecorating(R"(<Decorating minRequired="many"/>)").MinRequiredDecorations(), 0);
}

TEST_F(DecoratingTest, TheStepsScalesBoundHowFarAStickerCanBeSized) {
    struct Case {
        float start;
        float maximum;
        float ownMinimum;
        float expectedMinimum;
        float expectedMaximum;
    };
    // The expected minimum is the larger of the sticker's own minimum and the maximum less the
    // start scale. In the first row 1.5 - 0.8 = 0.7 beats 0.5. A start of -1 counts as 1, so the
    // third row gives 1.5 - 1 = 0.5 over 0.2, while in the second 0.9 is already larger. With a
    // maximum of -1, the last row keeps its own 0.3 and an upper bound of 2.
    const Case cases[] = {
        {0.8f, 1.5f, 0.5f, 0.7f, 1.5f}, {-1.0f, 1.5f, 0.9f, 0.9f, 1.5f}, {-1.0f, 1.5f, 0.2f, 0.5f, 1.5f},
        {1.4f, 1.6f, 0.5f, 0.5f, 1.6f}, {0.8f, -1.0f, 0.3f, 0.3f, 2.0f},
    };
    auto& stage = Spawn<DecoratingStickerOnStageManager>("<object><DecoratingStickerOnStageManager/></object>");
    for (const Case& item : cases) {
        // Each row gets a new container and controller, because setting the ratios writes into the
        // controller.
        SceneObject& container = SceneObject::Create("Container");
        container.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        auto& controller = container.AddComponent<TransformableController>();
        controller.m_MinScaleRatio = item.ownMinimum;
        stage.SetStickerStartScale(item.start);
        stage.SetStickerMaxScale(item.maximum);
        stage.SetStickerRatios(controller, container);
        // The current ratio comes from the container's scale of 0.8 in every row, whatever the
        // start scale is.
        EXPECT_FLOAT_EQ(controller.CurrentScaleRatio(), 0.8f);
        EXPECT_NEAR(controller.m_MinScaleRatio, item.expectedMinimum, 1e-5f) << item.start << " " << item.maximum;
        EXPECT_FLOAT_EQ(controller.m_MaxScaleRatio, item.expectedMaximum);
    }
}

TEST_F(DecoratingTest, AStartScaleKeepsTheStickerFromTakingTheCakesScale) {
    auto& stage = Spawn<DecoratingStickerOnStageManager>("<object><DecoratingStickerOnStageManager/></object>");
    stage.SetStickerCanvasScale({0.5f, 0.5f, 1.0f});
    SceneObject& container = SceneObject::Create("Container");
    stage.ScaleContainerToAnchor(container);
    EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 0.5f);
    stage.SetStickerStartScale(0.9f);
    stage.ScaleContainerToAnchor(container);
    EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 0.5f);
}

TEST_F(DecoratingTest, TheIcingsUsedNameTheStepInBold) {
    IcingRecipeStep withoutTexts;
    withoutTexts.AddItem("VanillaIcing", 1.0f);
    withoutTexts.AddItem("LightPinkIcing", 1.0f);
    EXPECT_EQ(withoutTexts.GetIngredientText(), "@, @") << "without texts only the separators are left";

    // Until these two modules are set up no texts can be found, so the check above has to stay
    // before this loop.
    for (const char* module : {"SaveManager", "Localization"}) {
        Assets::Load<ModuleInitializer>(std::string("Initialization/") + module + "Initializer")->Initialize();
    }
    IcingRecipeStep step;
    EXPECT_EQ(step.GetIngredientText(), "");
    step.AddItem("VanillaIcing", 1.0f);
    step.AddItem("LightPinkIcing", 1.0f);
    step.AddItem("MintIcing", 1.0f);
    // Known icings give their words, each marked with @. The mint icing comes out as its text key,
    // which shows what a player sees when a text is lacking.
    EXPECT_EQ(step.GetInstruction(), "@vanilla @icing, @light @pink @icing, @INGREDIENT_MINT_ICING");
    EXPECT_EQ(step.GetIngredientText(), step.GetInstruction());
}

TEST_F(DecoratingTest, TheRecipeNamesTheColoursOfTheIcingsUsedInItsIcingStep) {
    Recipe recipe("Cake");
    recipe.LoadRecipe("XML/Recipes/Cake");
    RecipeStep* icing = recipe.GetRecipeStep("IcingStep");
    ASSERT_NE(icing, nullptr);
    icing->AddItem("ChocolateIcing", 1.0f);
    // The unknown id stands between two known ones, so the result also shows that skipping it does
    // not upset the order.
    icing->AddItem("NoSuchIcing", 1.0f);
    icing->AddItem("VanillaIcing", 1.0f);
    std::vector<Color32> colors;
    // Turned into whole bytes so that the colours can be compared exactly, without float rounding.
    for (const Color& color : recipe.GetIcingColors("IcingStep", "IcingScrollData")) {
        colors.push_back(Color32::From(color));
    }
    // The list's inline colours: chocolate #8a5536, vanilla #fff3d6.
    EXPECT_EQ(colors, (std::vector<Color32>{{0x8a, 0x55, 0x36, 0xff}, {0xff, 0xf3, 0xd6, 0xff}}))
        << "in the order they were used, and an id the list lacks is passed over";
    // An unknown step gives an empty list and no failure.
    EXPECT_TRUE(recipe.GetIcingColors("NoSuchStep", "IcingScrollData").empty());
}

TEST_F(DecoratingTest, ThePressedBagGoesDownSlowlyAndBackQuickly) {
    auto& tool = Spawn<IcingPressTool>(R"(<object name="Bag">
        <IcingPressTool m_ToolVisual="Visual" m_ObjectToMove="Visual/Part" m_PressedPosition="Visual/Down"
                        m_UnpressedPosition="Visual/Up"/>
        <object name="Visual"><object name="Part"/><object name="Down" position="0,-10,0"/><object name="Up"/></object>
      </object>)");
    RunFrames();
    const SceneObject& part = *Scenes::FindObject("Bag/Visual/Part");
    const SceneObject& visual = *Scenes::FindObject("Bag/Visual");
    TouchEvent move;
    // Sends one touch move per frame, since the bag only advances while the finger moves.
    const auto moveFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            tool.OnTouchMoved(move);
        }
    };
    // The bag travels 10 units from Up to Down, so 5 below the visual is halfway, and a whole
    // press takes about 60 frames.
    moveFor(30);
    EXPECT_NEAR(part.GetTransform().Position().y - visual.GetTransform().Position().y, -5.0f, 0.5f);
    EXPECT_TRUE(tool.IsPressing());
    // Makes 61 frames in all, one more than the press needs, so the bag has just turned to go back
    // up.
    moveFor(31);
    EXPECT_FALSE(tool.IsPressing()) << "pressed down within about a second";
    // The way back takes about 15 frames, so after 16 the next press has begun.
    moveFor(16);
    EXPECT_TRUE(tool.IsPressing()) << "back up within about a quarter second";
    const float ratio = tool.AnimationRatio();
    // Half a second of frames without a touch move must leave the ratio as it is.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(tool.AnimationRatio(), ratio) << "it stops where it is when the finger does";
}

TEST_F(DecoratingTest, ASmallHintStillLetsAFewSprinklesFall) {
    EXPECT_FLOAT_EQ(SprinklesHint::EmissionRate({100.0f, 100.0f}), SprinklesHint::MIN_EMISSION);
    // Eight times the area of the small hint, and here the rate follows the size instead of
    // resting on the lower limit.
    EXPECT_NEAR(SprinklesHint::EmissionRate({400.0f, 200.0f}), 7.36f, 0.01f);
}

} // namespace
