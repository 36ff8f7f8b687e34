/*
 * Checks how bowl contents change shape and colour as they are filled, stirred, poured and baked.
 * Small scenes are built from inline XML with round numbers, so the expected scales, heights and
 * colours can be worked out by hand. One group sets ratios, tints and stirring values on scalable
 * mixtures and reads the volumes and layers below them. Another tilts bowls described by two edge
 * outlines and follows the liquid's surface and remaining share. Several results are read straight
 * after a setter, while smoothing, clips and colour fades need frames to run first.
 */
#include "cooking/bowls/contents/mixture_layer.h"
#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "support/engine_test.h"

namespace {

using MixturesTest = EngineTest;
using ePouringEvent = DynamicMixture::ePouringEvent;

const char* const LAYER = R"(<MeshRenderer quad="100,100"><material shader="Orvik Studios/Icing"/></MeshRenderer>)";

// Builds a volume whose Visual child is moved between two markers: Empty at y 0 with scale 0, and
// Full at y 100 with scale 2. The kind becomes the component's tag, so the other volume types can
// be tested with the same layout and numbers.
std::string VolumeXml(const std::string& name, const std::string& kind = "Volume") {
    return R"(<object name=")" + name + R"("><)" + kind +
           R"( m_Volume="Visual" m_Full="Full" m_Empty="Empty" m_EmptyTransfer="Empty"/>
      <object name="Visual">)" +
           LAYER + R"(<MixtureLayer m_CanTintChange="false"/></object>
      <object name="Full" position="0,100,0" scale="2,2,1"/><object name="Empty" position="0,0,0" scale="0,0,1"/></object>)";
}

// The paths in the mixture's attributes look up children by name, so the names given to VolumeXml
// must stay Liquid, Powder and Mixed. A frame runs before the mixture is handed to the test.
ScalableMixture& SpawnScalable(EngineTest& test) {
    auto& mixture = test.Spawn<ScalableMixture>(
        R"(<object name="Batter"><ScalableMixture m_LiquidVolume="Liquid/:Volume" m_PowderVolume="Powder/:Volume"
             m_MixedPowderVolume="Mixed/:Volume" m_LiquidVortex="Vortex/:MixtureLayer"/>
           <object name="Vortex">)" +
        std::string(LAYER) + R"(<MixtureLayer m_LightnessAmount="0.3"/></object>)" + VolumeXml("Liquid") +
        VolumeXml("Powder") + VolumeXml("Mixed") + "</object>");
    test.RunFrames();
    return mixture;
}

TEST_F(MixturesTest, AVolumeGrowsInItsFirstHalfAndRisesInItsSecond) {
    auto& volume = Spawn<Volume>(VolumeXml("Liquid"));
    Transform& visual = *volume.VolumeTransform();
    // A quarter is halfway through the first half: the scale is midway between 0 and 2, and the
    // height has not moved yet.
    volume.SetRatio(0.25f);
    EXPECT_EQ(visual.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(visual.LocalPosition(), Vector3(0, 0, 0));
    // Three quarters is halfway through the second half, so the height is midway between 0 and
    // 100.
    volume.SetRatio(0.75f);
    EXPECT_EQ(visual.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(visual.LocalPosition(), Vector3(0, 50, 0));
    // Once the volume is marked as mixed, a ratio of 1 no longer lifts it to 100. It keeps the
    // height of 50 it already had.
    volume.SetIsMixedVolume(true);
    volume.SetRatio(1);
    EXPECT_EQ(visual.LocalPosition(), Vector3(0, 50, 0));

    auto& bowl = Spawn<Volume>(VolumeXml("Bowl", "VolumeMixingBowl"));
    // This kind grows and rises together over the whole range: a quarter of scale 2 is 0.5 and a
    // quarter of height 100 is 25.
    bowl.SetRatio(0.25f);
    EXPECT_EQ(bowl.VolumeTransform()->LocalScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(bowl.VolumeTransform()->LocalPosition(), Vector3(0, 25, 0));
}

TEST_F(MixturesTest, StirringSmoothsTheSpeedAndTheSwirlShowsOnlyAboveForty) {
    ScalableMixture& mixture = SpawnScalable(*this);
    mixture.LiquidVolume()->SetRatio(0.5f);
    mixture.UpdateContentAverageTint(0.5f, 0, Color{1, 0.5f, 0, 1});
    for (int frame = 0; frame < 60; ++frame) {
        mixture.Mix(120, 2, 0.1f);
        RunFrames();
    }
    // The value closes about 1/120 of its gap to 120 on each frame: 120 * (1 - (119/120)^60) is
    // 47.4, and the same sum with 120 frames gives the 76.0 expected further down.
    EXPECT_NEAR(mixture.LowPassValue(), 47.4f, 0.5f);
    // Opacity runs from 0 at a speed of 40 to 1 at 200, so 47.4 gives only about 0.046.
    EXPECT_NEAR(mixture.VortexOpacity(), (mixture.LowPassValue() - 40) / 160, 0.01f);
    EXPECT_TRUE(mixture.LiquidVortex()->GetRenderer()->IsEnabled());
    for (int frame = 0; frame < 60; ++frame) {
        mixture.Mix(120, 2, 0.1f);
        RunFrames();
    }
    EXPECT_NEAR(mixture.LowPassValue(), 76.0f, 0.5f);

    // Stopping does not fade the swirl out: after a single frame its opacity must be exactly 0 and
    // its renderer off.
    mixture.StopMixing();
    RunFrames();
    EXPECT_EQ(mixture.VortexOpacity(), 0.0f);
    EXPECT_FALSE(mixture.VortexEnabled());
    EXPECT_FALSE(mixture.LiquidVortex()->GetRenderer()->IsEnabled());
}

TEST_F(MixturesTest, PowderThatOutweighsTheLiquidRecoloursThePowderLayers) {
    ScalableMixture& mixture = SpawnScalable(*this);
    const Color cocoa{0.5f, 0.25f, 0, 1};
    MixtureLayer& powder = *mixture.PowderVolume()->Owner().GetComponentInChildren<MixtureLayer>();
    const Color before = powder.Tint();
    // The first amount is liquid and the second powder. With 0.6 against 0.2 the liquid wins, so
    // no mix colour is set, which shows as an alpha of 0.
    mixture.UpdateContentAverageTint(0.6f, 0.2f, cocoa);
    EXPECT_EQ(mixture.MixColor().a, 0.0f);
    EXPECT_EQ(powder.Tint().b, before.b);

    // Now powder leads with 0.4 against 0.1, so the colour is taken over as the mix colour and
    // passed on to the powder layer.
    mixture.UpdateContentAverageTint(0.1f, 0.4f, cocoa);
    EXPECT_EQ(mixture.MixColor(), cocoa);
    EXPECT_EQ(powder.Tint(), cocoa);
    // The vortex shows the mix colour lightened.
    EXPECT_GT(mixture.LiquidVortex()->Tint().g, cocoa.g);

    // The dry powder shrinks as it is stirred in, and never grows back.
    mixture.Mix(100, 5, 0.5f);
    RunFrames();
    // With a third argument of 0.5 both the dry and the mixed powder stand at scale 1, midway
    // between the markers' 0 and 2.
    EXPECT_NEAR(mixture.PowderVolume()->VolumeTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(mixture.MixedPowderVolume()->VolumeTransform()->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(MixturesTest, BatterWhiskedFromAMostlyLiquidBowlKeepsTheBowlsColour) {
    ScalableMixture& mixture = SpawnScalable(*this);
    const Color red{0.85f, 0.3f, 0.3f, 1};
    MixtureLayer& batter = *mixture.MixedPowderVolume()->Owner().GetComponentInChildren<MixtureLayer>();
    MixtureLayer& powder = *mixture.PowderVolume()->Owner().GetComponentInChildren<MixtureLayer>();
    const Color dry = powder.Tint();
    mixture.LiquidVolume()->SetRatio(1);
    // Milk and eggs outweigh the flour: the powder keeps its own look, the batter it turns into is red.
    mixture.UpdateContentAverageTint(0.6f, 0.2f, red);
    EXPECT_EQ(powder.Tint(), dry);
    EXPECT_EQ(batter.Tint(), red);
    // Thirty rounds of stirring, each followed by the same tint, must leave the batter the red it
    // was given before the stirring began.
    for (int frame = 0; frame < 30; ++frame) {
        mixture.Mix(120, 2, 0.6f);
        mixture.UpdateContentAverageTint(0.6f, 0.2f, red);
        RunFrames();
    }
    EXPECT_EQ(batter.Tint(), red);
}

TEST_F(MixturesTest, MeltingPiecesRaiseTheLiquidThatTheBowlCannotLower) {
    ScalableMixture& mixture = SpawnScalable(*this);
    mixture.SetContainsMeltingIngredientUnmelt(true);
    // The first two arguments are zero, so the rise to 0.3 comes from the third one alone while
    // unmelted pieces are present.
    mixture.Mix(0, 0, 0.3f);
    EXPECT_FLOAT_EQ(mixture.LiquidVolume()->Ratio(), 0.3f);
    // The level only goes up in this state: 0.25 is ignored because it is below 0.3, 0.35 is
    // accepted, and the later 0 is ignored as well.
    mixture.SetLiquidVolumeRatio(0.25f);
    EXPECT_FLOAT_EQ(mixture.LiquidVolume()->Ratio(), 0.3f);
    mixture.SetLiquidVolumeRatio(0.35f);
    EXPECT_FLOAT_EQ(mixture.LiquidVolume()->Ratio(), 0.35f);
    mixture.SetLiquidVolumeRatio(0);
    EXPECT_FLOAT_EQ(mixture.LiquidVolume()->Ratio(), 0.35f);
}

// Supplies a V-shaped bowl to the liquid tests. Each side runs 115.47 across over a height of 200,
// and atan(115.47 / 200) is 30 degrees.
class DynamicMixtureTest : public EngineTest {
protected:
    /// A pouring bowl whose side leans 30 degrees from the vertical, with a 2.05 s tilt clip.
    DynamicLiquidMixture& SpawnPouringBowl(const std::string& stream = "") {
        // The clips are provided before the spawn because the bowl's ClipPlayer refers to them by
        // path. Their track turns the Tilt object, the same one the mixture receives as
        // m_RotationComponent.
        Provide("Clips/Test/TiltIn.xml",
                R"(<Clip name="TiltIn"><track path="Tilt" field="rotation" keys="0: 0; 2.05: 70"/></Clip>)");
        Provide("Clips/Test/TiltOut.xml",
                R"(<Clip name="TiltOut"><track path="Tilt" field="rotation" keys="0: 70; 2.05: 0"/></Clip>)");
        auto& mixture = Spawn<DynamicLiquidMixture>(
            R"(<object name="Bowl"><ClipPlayer clips="Clips/Test/TiltIn, Clips/Test/TiltOut"/>
               <object name="Tilt"><object name="Liquid">
                 <DynamicLiquidMixture m_PouringAnimation="../../:ClipPlayer" m_PouringInAnimation="TiltIn"
                   m_PouringOutAnimation="TiltOut" m_RotationComponent="../" m_RefPath="Ref/:EdgeCollider"
                   m_FacingPath="Facing/:EdgeCollider" m_LiquidTopObject="Top" m_LiquidTopAsset="Surface/:OrvikSprite"
                   m_TransferParticleSystem=")" +
            stream + R"("/>
                 <object name="Ref"><EdgeCollider points="-115.47,200; 0,0"/></object>
                 <object name="Facing"><EdgeCollider points="115.47,200; 0,0"/></object>
                 <object name="Top"/>
                 <object name="Surface"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Plate"/></object>
                 <object name="Stream"><ParticleEmitter/></object>
               </object></object></object>)");
        RunFrames();
        return mixture;
    }
};

TEST_F(DynamicMixtureTest, AnOutlineMergesItsStepsOfOneSlope) {
    // The first two steps of Ref both fall 5 for every 1 across and merge into one segment ending
    // at (20, 0). The flat step to (100, 0) stays separate, and the two vertical steps of Facing
    // become one.
    auto& mixture = Spawn<DynamicSolidMixture>(
        R"(<object name="Bowl"><DynamicSolidMixture m_RefPath="Ref/:EdgeCollider" m_FacingPath="Facing/:EdgeCollider"/>
        <object name="Ref"><EdgeCollider points="0,100; 10,50; 20,0; 100,0"/></object>
        <object name="Facing"><EdgeCollider points="200,100; 200,50; 200,0"/></object></object>)");
    RunFrames();
    const std::vector<Line>& reference = mixture.UniqueSegmentsOnRef();
    ASSERT_EQ(reference.size(), 2u);
    EXPECT_EQ(reference[0].P2(), Vector2(20, 0));
    EXPECT_EQ(reference[1].P2(), Vector2(100, 0));
    ASSERT_EQ(mixture.UniqueSegmentsOnFacingPath().size(), 1u);
    // The bottom is where Ref ends, at x 100. Facing ends at x 200, which leaves a least width of
    // 100.
    EXPECT_EQ(mixture.GetBottomPosition(), Vector3(100, 0, 0));
    EXPECT_FLOAT_EQ(mixture.GetBowlMinWidth(), 100.0f);
}

TEST_F(DynamicMixtureTest, AFullBowlReachesTheRimAfterTwelveDegreesOfTilt) {
    DynamicLiquidMixture& mixture = SpawnPouringBowl();
    EXPECT_NEAR(mixture.BowlSideAngle(), 30.0f, 0.01f);
    mixture.SetMixtureRatio(1);
    EXPECT_NEAR(mixture.GetTopAssetHeight(), 160.0f, 0.05f);
    // The parent is the Tilt object. The ratio is set again after each turn because the height is
    // read at once, with no frame in between.
    mixture.Owner().Parent()->GetTransform().SetLocalAngle(12);
    mixture.SetMixtureRatio(1);
    // The rim point is carried through the same tilt, so the expected height follows the turned
    // bowl instead of being a fixed number.
    const Vector3 rim = mixture.Owner().FindDescendant("Ref")->GetTransform().PointToWorld({-115.47f, 200, 0});
    EXPECT_NEAR(mixture.GetTopAssetHeight(), rim.y, 0.05f);

    mixture.Owner().Parent()->GetTransform().SetLocalAngle(0);
    // A share of 0.05 already puts the surface at the bottom of the V, and not at 0.05 * 160 = 8.
    mixture.SetMixtureRatio(0.05f);
    EXPECT_NEAR(mixture.GetTopAssetHeight(), 0.0f, 1e-3f);
}

TEST_F(DynamicMixtureTest, PouringDrainsAtTheClipsPaceAndStopsAtTheShareToKeep) {
    DynamicLiquidMixture& mixture = SpawnPouringBowl("Stream");
    mixture.SetMixtureRatio(1);
    mixture.SetMinimumMixtureRatio(0.5f);
    mixture.BeginPouring();
    // The liquid does not have to flow as soon as pouring begins, so the test waits for it and
    // takes the starting ratio only then.
    EXPECT_TRUE(RunUntil([&] { return mixture.IsContentPouringOut(); }, 3));
    const float start = mixture.CurrentMixtureRatio();
    RunFrames(6);
    // At this pace a full bowl would drain in two seconds, so six frames at 60 a second take away
    // 0.05.
    EXPECT_NEAR(start - mixture.CurrentMixtureRatio(), 6 * FRAME_SECONDS / 2.0f, 0.01f);

    RunSeconds(2.5f);
    // Going from 1 to 0.5 takes about one second, so 2.5 seconds would overshoot if the share to
    // keep were not a hard stop. The comparison is exact for that reason.
    EXPECT_EQ(mixture.CurrentMixtureRatio(), 0.5f);
    EXPECT_FALSE(mixture.IsContentPouringOut());
    mixture.PausePouring();
    // Three seconds leave room for the 2.05 s clip that tilts the bowl back, during which no more
    // content may be lost.
    EXPECT_TRUE(RunUntil([&] { return !mixture.IsPouring(); }, 3));
    EXPECT_EQ(mixture.CurrentMixtureRatio(), 0.5f);
}

TEST_F(DynamicMixtureTest, ASurfaceWithNoWidthWhenMadeIsMeasuredWhenTheBowlIsNearlyEmpty) {
    auto& mixture = Spawn<DynamicLiquidMixture>(
        R"(<object name="Bowl"><DynamicLiquidMixture m_RefPath="Ref/:EdgeCollider" m_FacingPath="Facing/:EdgeCollider"
             m_LiquidTopObject="Top" m_LiquidTopAsset="Surface/:OrvikSprite"/>
           <object name="Ref"><EdgeCollider points="-100,200; -50,0"/></object>
           <object name="Facing"><EdgeCollider points="100,200; 50,0"/></object>
           <object name="Top"/>
           <object name="Surface" scale="0,0,1"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Plate"/></object></object>)");
    RunFrames();
    Transform& surface = mixture.Owner().FindChild("Surface")->GetTransform();
    // The surface was spawned with scale 0 and so had no width to measure at first. Giving it
    // scale 1 here lets the test read its true half width for the sum below.
    surface.SetLocalScale({1, 1, 1});
    const float halfWidth = surface.Owner().GetComponent<OrvikSprite>()->GetMeshRenderer().WorldBounds().Extents().x;
    ASSERT_GT(halfWidth, 0.0f);

    // At 0.025 the surface is still shrunk to almost nothing, and at 0.03 it must have a real
    // width.
    mixture.SetMixtureRatio(0.025f);
    EXPECT_FLOAT_EQ(surface.LocalScale().x, 0.0001f);
    mixture.SetMixtureRatio(0.03f);
    EXPECT_FLOAT_EQ(mixture.DistanceBetweenEdges(), 50.0f);
    // Below 0.05 the width shrinks in proportion: 0.03 / 0.05 is 0.6, and 0.6 of 50 makes the
    // surface reach 30 to each side.
    EXPECT_NEAR(surface.LocalScale().x, 0.03f / 0.05f * 50.0f / halfWidth, 1e-4f);
}

TEST_F(MixturesTest, TheRisingSpongeTakesTheBatterColoursRisesPastFullAndBakes) {
    auto& mould = Spawn<ScalableMixtureInOven>(
        R"(<object name="Mould"><ScalableMixtureInOven m_PowderVolume="Powder" m_RisingPowderVolume="Rising"/>)" +
        VolumeXml("Powder") + VolumeXml("Rising", "RisingPowderVolume") + "</object>");
    RunFrames();
    MixtureLayer& batter = *mould.PowderVolume()->Owner().GetComponentInChildren<MixtureLayer>();
    // The tint is set before the copy, since the sponge takes the batter's colour at that moment.
    // The copy also hides the batter's renderer, so the two are not drawn together.
    batter.SetTint({0.8f, 0.4f, 0.6f, 1});
    mould.CopyPowderVolumeToRisingVolume();
    Renderer& sponge = *mould.RisingVolume()->VolumeTransform()->Owner().GetComponent<Renderer>();
    EXPECT_EQ(sponge.SharedMaterial()->GetColor("_BaseColor"), (Color{0.8f, 0.4f, 0.6f, 1}));
    EXPECT_FALSE(batter.GetRenderer()->IsEnabled());

    // Rising is not capped at the Full marker: 1.5 times its height of 100 gives 150.
    mould.UpdateRising(1.5f);
    EXPECT_EQ(mould.RisingVolume()->VolumeTransform()->LocalPosition(), Vector3(0, 150, 0));

    // The target has an alpha of 0.5, yet the sponge must end fully opaque. The fade is given 1
    // second, and 1.1 seconds are run so that it can finish.
    mould.SetColor({0.5f, 0.3f, 0.1f, 0.5f}, 1);
    RunSeconds(1.1f);
    const Color baked = sponge.SharedMaterial()->MainColor();
    EXPECT_NEAR(baked.r, 0.5f, 0.02f);
    EXPECT_EQ(baked.a, 1.0f);
    // Resetting returns the material to plain white, and not to the batter colour copied earlier.
    mould.ResetColor();
    EXPECT_EQ(sponge.SharedMaterial()->MainColor(), Color::WHITE);
}

} // namespace
