/*
 * Runs blenders, their meter and their jug in small XML scenes or from the game's own prefabs,
 * lets engine time pass, and checks where they end up. The blender tests call OnBlend and
 * OnStopBlend directly and read both the current state and a NotificationLog, because a state can
 * change here without a notice. The layer tests stack boxes between two anchors and compare
 * heights. The last tests join the parts: a finger turns a wheel, and fruit added to a Bowl
 * becomes layers that its content controller fades into a mixture.
 */
#include "cooking/appliances/automatic_blender.h"
#include "cooking/appliances/blender_content_controller.h"
#include "cooking/appliances/blender_layer.h"
#include "cooking/appliances/blender_layer_controller.h"
#include "cooking/appliances/blender_meter.h"
#include "cooking/appliances/manual_blender.h"
#include "cooking/bowls/bowl.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace {

using BlenderState = BlenderBase::eState;

class BlenderTest : public EngineTest {
protected:
    // The blender finds its flash, explosion and button by the names in its attributes. No times
    // are given, so it runs on its defaults: 4.5 s to blend and 8 s until it explodes.
    AutomaticBlender& SpawnBlender() {
        auto& blender = Spawn<AutomaticBlender>(
            R"(<object name="Blender">)"
            R"(<object name="Flash"><MeshRenderer/><BakingFlash m_FlashAsset="." /></object>)"
            R"(<object name="Boom" active="false"><ClipPlayer><clip name="explosion" length="0.4">)"
            R"(<track field="scale" keys="0: 1; 0.4: 2"/></clip></ClipPlayer></object>)"
            R"(<object name="Button"><BoxCollider size="120,120,1"/><UIButton/></object>)"
            R"(<AutomaticBlender m_BlenderAnchor="." m_FlashAnimation="Flash" m_ExplosionAnimation="Boom" m_BlendingButton="Button"/></object>)");
        RunFrames();
        blender.Reset();
        return blender;
    }
};

// Blending time adds up over presses: 2.0 s and 2.7 s make 4.7 s, past the 4.5 s needed and well
// short of the 8 s limit.
TEST_F(BlenderTest, BlendingTimeSurvivesBreaksAndStoppingInTheShakeWins) {
    AutomaticBlender& blender = SpawnBlender();
    NotificationLog& heard = NotificationLog::Hearing(blender);
    blender.OnBlend();
    RunSeconds(2.0f);
    blender.OnStopBlend();
    // A stop before the time is up goes back to IDLE silently: the state changes, but the log
    // hears no IDLE.
    EXPECT_EQ(blender.CurrentState(), BlenderState::IDLE);
    EXPECT_EQ(heard.Count(BlenderState::IDLE), 0);
    const float kept = blender.BlendTimer();
    EXPECT_NEAR(kept, 2.0f, 0.05f);

    blender.OnBlend();
    RunSeconds(2.7f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::BLENDING_ENOUGH);
    EXPECT_GT(blender.BlendingSpeed(), 0.5f);
    blender.OnStopBlend();
    EXPECT_EQ(blender.CurrentState(), BlenderState::SUCCESS);
    EXPECT_EQ(heard.Count(BlenderState::BLENDING), 2);
    EXPECT_EQ(heard.Count(BlenderState::SUCCESS), 1);
}

TEST_F(BlenderTest, OverBlendingExplodesAndResetsBehindTheFlashOnce) {
    AutomaticBlender& blender = SpawnBlender();
    NotificationLog& heard = NotificationLog::Hearing(blender);
    blender.OnBlend();
    // This is 0.1 s past the limit, so the blender fails by itself, without OnStopBlend. The timer
    // is back at zero while the explosion is still showing.
    RunSeconds(8.1f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::FAILED);
    EXPECT_EQ(heard.Count(BlenderState::FAILED), 1);
    EXPECT_FLOAT_EQ(blender.BlendTimer(), 0.0f);
    EXPECT_TRUE(blender.Owner().FindChild("Boom")->IsActiveSelf());
    // The clip's 0.4 s, the wait of 0.5 s and the flash's fade-in of 0.5 s.
    RunSeconds(1.2f);
    // After 1.2 s of the 1.4 s the IDLE notice must still be missing; the extra half second leaves
    // room for frame steps.
    EXPECT_EQ(heard.Count(BlenderState::IDLE), 0);
    EXPECT_TRUE(RunUntil([&] { return heard.Count(BlenderState::IDLE) == 1; }, 0.5f));
    RunSeconds(1.0f);
    EXPECT_EQ(heard.Count(BlenderState::IDLE), 1);
    // Outside a recipe the blender finds no jug to colour.
    EXPECT_TRUE(TakeError("Bowl ID is invalid."));
}

// What a pause does depends on the state: blending falls back to IDLE with no speed, whereas a
// failed blender holds FAILED and finishes its explosion after the resume.
TEST_F(BlenderTest, APauseStopsBlendingButNeverWedgesTheExplosion) {
    AutomaticBlender& blender = SpawnBlender();
    NotificationLog& heard = NotificationLog::Hearing(blender);
    blender.OnBlend();
    RunSeconds(1.0f);
    PauseManager::Instance().Pause();
    RunFrames(2);
    EXPECT_EQ(blender.CurrentState(), BlenderState::IDLE);
    EXPECT_FLOAT_EQ(blender.BlendingSpeed(), 0.0f);
    PauseManager::Instance().Resume();

    blender.OnBlend();
    RunUntil([&] { return blender.CurrentState() == BlenderState::FAILED; }, 9.0f);
    PauseManager::Instance().Pause();
    // Two seconds outlast the 1.4 s that explosion and flash need, so a sequence running on
    // through the pause would already have left FAILED.
    RunSeconds(2.0f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::FAILED);
    PauseManager::Instance().Resume();
    EXPECT_TRUE(RunUntil([&] { return heard.Count(BlenderState::IDLE) == 1; }, 3.0f));
    EXPECT_TRUE(TakeError("Bowl ID is invalid."));
}

// Fill is stretched along x by the share of the blending time done, and LetGo shows from
// BLENDING_ENOUGH until the release.
TEST_F(BlenderTest, TheMeterFillsWithTheBlendingAndAStarSaysWhenToLetGo) {
    auto& blender = Spawn<AutomaticBlender>(
        R"(<object name="Blender"><AutomaticBlender m_BlenderAnchor="." m_BlendingButton="Button"/><BlenderMeter m_Fill="Fill" m_LetGo="LetGo"/>)"
        R"(<object name="Button"><BoxCollider size="120,120,1"/><UIButton/></object>)"
        R"(<object name="Fill" scale="0,1,1"/><object name="LetGo" scale="2,2,1"/></object>)");
    RunFrames();
    blender.Reset();
    const SceneObject& fill = *blender.Owner().FindChild("Fill");
    const SceneObject& letGo = *blender.Owner().FindChild("LetGo");
    RunFrames();
    EXPECT_FALSE(letGo.IsActiveSelf());

    blender.OnBlend();
    RunSeconds(blender.BlendDuration() / 2.0f);
    blender.OnStopBlend();
    RunFrames();
    EXPECT_NEAR(fill.GetTransform().LocalScale().x, 0.5f, 0.02f);
    EXPECT_FALSE(letGo.IsActiveSelf());

    blender.OnBlend();
    // Both halves and 0.3 s more make 4.8 s in all. The fill stops at 1 instead of growing to
    // 1.07, and the star is at least as large as its authored scale of 2.
    RunSeconds(blender.BlendDuration() / 2.0f + 0.3f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::BLENDING_ENOUGH);
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(letGo.IsActiveSelf());
    EXPECT_GE(letGo.GetTransform().LocalScale().x, 2.0f);
    blender.OnStopBlend();
    RunFrames();
    EXPECT_FALSE(letGo.IsActiveSelf());
}

// Neither XML names a time, so these are the classes' own values; the cranked blender allows more
// time both to blend and to fail.
TEST_F(BlenderTest, EachKindReadsItsTimesOrFallsBackToItsOwn) {
    AutomaticBlender& automatic = SpawnBlender();
    EXPECT_FLOAT_EQ(automatic.BlendDuration(), 4.5f);
    EXPECT_FLOAT_EQ(automatic.BlendTimeOut(), 8.0f);
    auto& manual = Spawn<ManualBlender>(
        R"(<object name="Manual"><ManualBlender m_BlenderAnchor="." m_CrankingBehaviour="Wheel"/><object name="Wheel">)"
        R"(<BoxCollider size="220,220,1"/><CrankingBehaviour m_Handle="Knob"/><object name="Knob"/></object></object>)");
    manual.Reset();
    EXPECT_FLOAT_EQ(manual.BlendDuration(), 7.0f);
    EXPECT_FLOAT_EQ(manual.BlendTimeOut(), 12.0f);
}

class LayerTest : public EngineTest {
protected:
    BlenderLayerController& SpawnJug() {
        return Spawn<BlenderLayerController>(
            R"(<object name="Jug"><object name="Bottom" position="0,-100,0"/><object name="Top" position="0,60,0"/>)"
            R"(<BlenderLayerController m_MinLayer="Bottom" m_MaxLayer="Top"/></object>)");
    }

    // The collider's height is what the stacking works with. The layer is spawned as an object of
    // its own, and the jug then puts it in place.
    BlenderLayer& AddLayer(BlenderLayerController& jug, float height) {
        auto& layer = Spawn<BlenderLayer>(R"(<object name="Layer"><BoxCollider size="80,)" + std::to_string(height) +
                                          R"(,1"/><object name="Sprite"/><BlenderLayer/></object>)");
        jug.AddLayer(layer);
        return layer;
    }
};

// With layers of 50 the first spans -100 to -50, the second -60 to -10, the third -20 to 30 and
// the fourth 20 to 70, which passes the top at 60.
TEST_F(LayerTest, LayersStackIntoEachOtherUntilTheJugIsFull) {
    BlenderLayerController& jug = SpawnJug();
    BlenderLayer& first = AddLayer(jug, 50.0f);
    EXPECT_FLOAT_EQ(first.Box()->WorldBounds().Min().y, -100.0f);
    BlenderLayer& second = AddLayer(jug, 50.0f);
    // It sinks a fifth of the first one's height into it, and comes nearer the camera.
    EXPECT_FLOAT_EQ(second.Box()->WorldBounds().Min().y, -60.0f);
    EXPECT_FLOAT_EQ(second.Owner().GetTransform().Position().z, -0.5f);
    EXPECT_FALSE(jug.IsTopReached());
    EXPECT_TRUE(jug.IsExceedingOnAdd(100.0f));

    AddLayer(jug, 50.0f);
    AddLayer(jug, 50.0f);
    EXPECT_TRUE(jug.IsTopReached());
    // Taking a layer out of the middle frees no room at the top: 3 layers are left, but the jug
    // still counts as full.
    jug.RemoveLayer(second);
    EXPECT_TRUE(jug.IsTopReached());
    EXPECT_EQ(jug.Layers().size(), 3u);
}

} // namespace

namespace {

class CrankedBlenderTest : public TouchTest {};

// Negative turns are clockwise, the sense this blender accepts. The finger stays down while it
// reverses, so the stop comes from the direction and not from a release.
TEST_F(CrankedBlenderTest, TurningTheWheelTheRightWayBlendsAndTheWrongWayStops) {
    auto& blender = Spawn<ManualBlender>(R"(<object template="Prefabs/GameScene/ApplianceTool/ManualBlender"/>)");
    RunFrames(2);
    blender.EnableAppliance(true);
    EXPECT_TRUE(TakeError("Bowl ID is invalid."));
    const SceneObject& wheel = *blender.Owner().FindChild("Wheel");
    m_Finger.Down(At(wheel, {60, 0}));
    m_Finger.MoveAround(At(wheel), -1.0f, 1.0f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::BLENDING);
    EXPECT_GT(blender.BlendTimer(), 0.5f);
    m_Finger.MoveAround(At(wheel), 0.5f, 0.5f);
    EXPECT_EQ(blender.CurrentState(), BlenderState::IDLE);
    m_Finger.Up();
}

} // namespace

namespace {

class JugTest : public EngineTest {};

TEST_F(JugTest, FruitLandsAsLayersThatRevealThemselvesAndBlendingFadesThem) {
    // The recipe has to list both ingredients first, since a bowl does not take in what its recipe
    // lacks.
    RecipeManager::Instance().AddIngredientToRecipe("Watermelon", 1, BakingEnums::eIngredientUnit::UNIT);
    RecipeManager::Instance().AddIngredientToRecipe("IceCubes", 1, BakingEnums::eIngredientUnit::UNIT);
    auto& jug = Spawn<Bowl>(R"(<object template="Prefabs/GameScene/Bowl/BlenderJug"/>)");
    RunFrames(2);
    jug.AddIngredient("Watermelon", 1);
    jug.AddIngredient("IceCubes", 1);
    RunFrames();
    auto* content = dynamic_cast<BlenderContentController*>(jug.GetBowlContentController());
    ASSERT_NE(content, nullptr);
    const auto& layers = content->LayerController()->Layers();
    ASSERT_EQ(layers.size(), 2u);
    OrvikSprite& pieces = *layers[0]->LayerSprites().front();
    // Three frames, one each 0.2 s after the drop.
    EXPECT_FALSE(pieces.GetMeshRenderer().IsEnabled());
    // 0.25 s is past the first step at 0.2 s; 0.65 s in all is past the third at 0.6 s, when the
    // reveal is over.
    RunSeconds(0.25f);
    EXPECT_EQ(pieces.CurrentSprite(), "Watermelon1");
    RunSeconds(0.4f);
    EXPECT_EQ(pieces.CurrentSprite(), "Watermelon3");
    EXPECT_FALSE(layers[0]->IsRevealing());
    EXPECT_LT(layers[1]->Owner().GetTransform().Position().z, layers[0]->Owner().GetTransform().Position().z);

    // At 0.25 the pieces are half transparent; at 0.6 their renderer is switched off.
    // ResetBlendingStep has to undo both, or the next blend would start with invisible fruit.
    content->UpdateBlendingAnimation(0.5f, 0.25f, 7.0f);
    EXPECT_FLOAT_EQ(pieces.Alpha(), 0.5f);
    content->UpdateBlendingAnimation(0.5f, 0.6f, 7.0f);
    EXPECT_FALSE(pieces.GetMeshRenderer().IsEnabled());
    content->ResetBlendingStep();
    EXPECT_TRUE(pieces.GetMeshRenderer().IsEnabled());
    EXPECT_FLOAT_EQ(pieces.Alpha(), 1.0f);
}

// The mixture counts liquid and powder; blended fruit is neither, and must still fill the jug in its colour.
TEST_F(JugTest, BlendedFruitFillsTheJugInItsColourAndAResetLowersIt) {
    RecipeManager::Instance().AddIngredientToRecipe("Watermelon", 1, BakingEnums::eIngredientUnit::UNIT);
    auto& jug = Spawn<Bowl>(R"(<object template="Prefabs/GameScene/Bowl/BlenderJug"/>)");
    RunFrames(2);
    jug.AddIngredient("Watermelon", 1);
    RunSeconds(1.0f);
    auto* content = dynamic_cast<BlenderContentController*>(jug.GetBowlContentController());
    ASSERT_NE(content, nullptr);
    SceneObject* visual = jug.Owner().FindChild("Blend/Pose/Level/Visual");
    ASSERT_NE(visual, nullptr);
    const auto mix = [visual] { return visual->GetComponent<Renderer>()->SharedMaterial()->MainColor(); };
    EXPECT_FLOAT_EQ(mix().a, 0.0f);

    // 3.5 of 7 is half way and 7 of 7 the end. The level rises to a y scale of 1 while the mixture
    // goes from clear to nearly opaque, with more red than blue.
    content->UpdateBlendingAnimation(1.0f, 3.5f, 7.0f);
    const float halfway = visual->GetTransform().LocalScale().y;
    content->UpdateBlendingAnimation(1.0f, 7.0f, 7.0f);
    EXPECT_GT(mix().a, 0.9f);
    EXPECT_GT(mix().r, mix().b);
    EXPECT_GT(visual->GetTransform().LocalScale().y, halfway);
    EXPECT_FLOAT_EQ(visual->GetTransform().LocalScale().y, 1.0f);

    content->ResetBlendingStep();
    EXPECT_LT(visual->GetTransform().LocalScale().y, halfway);
}

} // namespace
