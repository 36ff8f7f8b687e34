/*
 * Tips ice cubes into a jug and follows them through their life: dropped and shown one by one,
 * sunk and clipped while blending, then replaced by ice water when the step is left. The tests
 * reach the cubes through the jug's content controller, so a jug has to be built and filled before
 * anything else is read. A last test stands apart and reads one boolean attribute from recipe XML.
 */
#include "cooking/appliances/blender_layer_controller.h"
#include "cooking/bowls/bowl.h"
#include "core/extensions/step_xml.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/ice_processor/food_processing_recipe_step.h"
#include "steps_finishing/ice_processor/ice_blender_content_controller.h"
#include "steps_finishing/ice_processor/ice_cube_layer_ingredient.h"
#include "support/engine_test.h"

#include <cmath>

namespace {

class IceProcessorTest : public EngineTest {
protected:
    /// The ice processor's jug with the tray's cubes tipped into it.
    IceBlenderContentController& JugWithIce() {
        RecipeManager::Instance().AddIngredientToRecipe("IceCubes", 1, BakingEnums::eIngredientUnit::UNIT);
        m_Jug = &Spawn<Bowl>(R"(<object template="Prefabs/GameScene/Bowl/IceJug"/>)");
        RunFrames(2);
        m_Jug->AddIngredient("IceCubes", 1);
        RunFrames();
        return *dynamic_cast<IceBlenderContentController*>(m_Jug->GetBowlContentController());
    }

    static IceCubeLayerIngredient& Ice(IceBlenderContentController& content) {
        return *content.Owner().GetComponentInChildren<IceCubeLayerIngredient>(true);
    }

    // Counts enabled renderers rather than cubes, since all four cubes exist in the layer before
    // the first one is shown.
    static int ShownCubes(const IceCubeLayerIngredient& ice) {
        int shown = 0;
        for (const Ref<OrvikSprite>& cube : ice.IceCubes()) {
            shown += cube->GetMeshRenderer().IsEnabled() ? 1 : 0;
        }
        return shown;
    }

    // Empty until JugWithIce fills it, so a test has to call that before using the jug.
    Ref<Bowl> m_Jug;
};

TEST_F(IceProcessorTest, TheCubesShowOneByOneAfterTheDropEvenlyOverTheRevealTime) {
    IceBlenderContentController& content = JugWithIce();
    IceCubeLayerIngredient& ice = Ice(content);
    ASSERT_EQ(ice.IceCubes().size(), 4u);
    EXPECT_EQ(ShownCubes(ice), 0);
    // The layer waits 0.6 s, then shows a cube every 2.5 / 4 s, the first at once.
    RunSeconds(0.55f);
    EXPECT_EQ(ShownCubes(ice), 0);
    // Now at 0.65 s, just past the first cube at 0.6 s.
    RunSeconds(0.1f);
    EXPECT_EQ(ShownCubes(ice), 1);
    // Now at 1.275 s. The second cube was due at 0.6 + 0.625 = 1.225 s.
    RunSeconds(0.625f);
    EXPECT_EQ(ShownCubes(ice), 2);
    // Now at 2.525 s. The fourth cube was due at 0.6 + 3 * 0.625 = 2.475 s.
    RunSeconds(1.25f);
    EXPECT_EQ(ShownCubes(ice), 4);
}

TEST_F(IceProcessorTest, BlendingSinksTheCubesBelowTheLineWithAJoltAndCrushesOnlyWhileFast) {
    IceBlenderContentController& content = JugWithIce();
    RunSeconds(3.0f);
    IceCubeLayerIngredient& ice = Ice(content);
    const Vector3 start = ice.GetTransform().Position();
    // The layer stood in the jug before any blending: it is measured where it stands, not moved to the origin.
    content.UpdateBlendingAnimation(0.5f, 0.0f, 4.0f);
    EXPECT_EQ(content.IceCubeStartingPosition(), start);
    // The lowest cube is measured while no blending time has passed. Once the layer sinks, its
    // height would no longer match the line set at the start.
    EXPECT_NEAR(content.BottomPosition().y, ice.GetLowestIceCubeHeight() + 20.0f, 0.01f);
    content.UpdateBlendingAnimation(0.5f, 2.0f, 4.0f);
    const Vector3 half = ice.GetTransform().Position();
    // 2 of 4 seconds is half the way, so the layer should stand midway between start and target,
    // with the jolt added to x alone.
    const Vector3 middle = (content.IceCubeStartingPosition() + content.TargetPosition()) * 0.5f;
    EXPECT_NEAR(half.y, middle.y, 0.01f);
    EXPECT_NEAR(half.x, middle.x + IceBlenderContentController::GetShakeOffset(0.5f), 0.01f);
    // The jolt swings by up to 3 units: at 0.025 it is 3 * sin(0.5), about 1.44.
    EXPECT_NEAR(IceBlenderContentController::GetShakeOffset(0.025f), 3.0f * std::sin(0.5f), 0.001f);
    auto* frost = content.Owner().FindChild("Tilt")->FindChild("Frost");
    EXPECT_TRUE(frost->IsActiveSelf());
    // What sinks below the line is not drawn: every cube's picture is clipped there, however late it was built.
    for (const Ref<OrvikSprite>& cube : ice.IceCubes()) {
        const std::shared_ptr<Material> material = cube->GetMeshRenderer().SharedMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material->GetShader()->Name(), IceCubeLayerIngredient::CLIPPING_SHADER);
        EXPECT_FLOAT_EQ(material->GetFloat(IceCubeLayerIngredient::CLIPPING_MIN_POSITION_ATTRIBUTE),
                        content.BottomPosition().y);
    }

    content.ResetBlendingStep();
    // Switched off by hand, so that finding it on later could only come from the updates that
    // follow.
    frost->SetActive(false);
    content.UpdateBlendingAnimation(0.1f, 1.0f, 4.0f);
    EXPECT_FALSE(frost->IsActiveSelf());
    content.UpdateBlendingAnimation(0.5f, 3.0f, 4.0f);
    EXPECT_FALSE(frost->IsActiveSelf());
    // The layer has already sunk by now, yet the reset must not take its present place as a new
    // start.
    EXPECT_EQ(content.IceCubeStartingPosition(), start);
}

TEST_F(IceProcessorTest, LeavingForwardFillsTheJugWithIceWaterAndGoingBackLeavesItToBlend) {
    IceBlenderContentController& content = JugWithIce();
    RunSeconds(3.0f);
    content.SetIsLeavingBackwards(true);
    content.OnStepChanged();
    EXPECT_FALSE(content.IsBlendingFinished());
    EXPECT_FALSE(m_Jug->CurrentIngredientsInBowl().contains("IceWater"));
    // The backwards flag covers one step change only. This second call, made without setting it
    // again, counts as leaving forward.
    content.OnStepChanged();
    EXPECT_TRUE(content.IsBlendingFinished());
    EXPECT_TRUE(m_Jug->CurrentIngredientsInBowl().contains("IceWater"));
    EXPECT_EQ(ShownCubes(Ice(content)), 0);
}

TEST_F(IceProcessorTest, AutoFillIsReadAsABooleanInAnyCase) {
    struct Case {
        const char* attribute;
        bool autoFill;
    };
    // Anything but the word true, including "yes" and a missing attribute, has to read as false.
    for (const Case& test : {Case{R"(autoFill="True")", true}, Case{R"(autoFill="false")", false},
                             Case{R"(autoFill="yes")", false}, Case{"", false}}) {
        const std::optional<XmlElement> element =
            StepXml::ParseRoot(std::string("<FoodProcessing ") + test.attribute + "/>", "test");
        ASSERT_TRUE(element);
        // A new step for each case keeps the value read before from passing for this one.
        FoodProcessingRecipeStep step;
        step.LoadStep(*element);
        EXPECT_EQ(step.AutoFill(), test.autoFill) << test.attribute;
    }
}

} // namespace
