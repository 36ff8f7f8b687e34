/*
 * Follows slush from the tanks to the glass in small scenes built from XML. A pressed tank starts
 * a stream along its line, the outlet counts and mixes the streams that reach it, and its fill
 * ratio in the end closes the tanks. Expected values come from path lengths, travel times and fill
 * rates, so the amount of time run before each check matters. Further fixtures cover the painted
 * canvas in the glass, the bowl that holds several tanks, recipe steps and anchors, and how high a
 * tilted pitcher reaches.
 */
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "recipe_engine/recipes/recipe.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_bowl.h"
#include "steps_finishing/slush/slush_bowl_transfer_step_view.h"
#include "steps_finishing/slush/slush_canvas.h"
#include "steps_finishing/slush/slush_container.h"
#include "steps_finishing/slush/slush_flow_movement_controller.h"
#include "steps_finishing/slush/slush_flow_renderer.h"
#include "steps_finishing/slush/slush_item_anchor.h"
#include "steps_finishing/slush/slush_line_controller.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_finishing/slush/slush_machine_controller.h"
#include "steps_finishing/slush/slush_mixture.h"
#include "steps_finishing/slush/slush_output_controller.h"
#include "support/engine_test.h"
#include "support/notification_log.h"

#include <algorithm>
#include <cmath>

namespace {

using LineEvent = SlushLineController::eLineEvent;

class SlushMachineTest : public EngineTest {
protected:
    // The streams name their pieces by path, without the .xml ending, so the names here and in the
    // templates below have to stay in step.
    SlushMachineTest() {
        Provide("Prefabs/Tests/SlushPiece.xml",
                R"(<object name="SlushPiece"><LineRenderer/><SlushLineRenderer/></object>)");
        Provide("Prefabs/Tests/SlushCurvePiece.xml",
                R"(<object name="SlushCurvePiece"><MeshRenderer quad="10,10"/><SlushCurveRenderer/></object>)");
        Provide("Prefabs/Tests/SlushStream.xml", R"(<object name="SlushStream">
            <SlushLineMovementController m_PieceTemplate="@Prefabs/Tests/SlushPiece"/></object>)");
        Provide("Prefabs/Tests/SlushCurveStream.xml", R"(<object name="SlushCurveStream">
            <SlushCurveMovementController m_PieceTemplate="@Prefabs/Tests/SlushCurvePiece"/></object>)");
    }

    /// A stream path of three points, from high at the side to the middle.
    static std::string Path(float x) {
        // With x = -100 the path is 100 down and then about 141.4 along the diagonal, 241.4 in
        // all. With x = 0 it is a straight 200.
        const std::string left = std::to_string(x);
        return R"(<object name="A" position=")" + left + R"(,300,0"/><object name="B" position=")" + left +
               R"(,200,0"/><object name="C" position="0,100,0"/>)";
    }

    // Each tank carries its own Line with its own A, B and C, so the same point names serve all
    // three. The text that Path adds goes inside Line, which is why two closing tags follow it.
    static std::string Container(const std::string& name, const std::string& color, float x) {
        return R"(<object name=")" + name + R"("><SlushContainer m_Color=")" + color +
               R"(" m_LineController="Line"/><object name="Line"><SlushLineController m_LineTime="0.5"
               m_MovingLineTemplate="@Prefabs/Tests/SlushStream" m_LinePoints="A, B, C"/>)" +
               Path(x) + "</object></object>";
    }

    /// Three tanks above an outlet that pours into a glass below; particles take no time to fall.
    SlushMachineController& Machine() {
        // The outlet's point A lies at (0, 100, 0), exactly where each tank's path ends, so the
        // streams meet where the outlet's own begins. The tanks' lines differ in length but share
        // a travel time of 0.5 s.
        auto& machine = Spawn<SlushMachineController>(
            R"(<object name="Machine"><SlushMachineController m_SlushOutputController="Output"/>)" +
            Container("Red", "1,0,0,1", -100) + Container("Blue", "0,0,1,1", 0) + Container("Yellow", "1,1,0,1", 100) +
            R"(<object name="Output"><SlushOutputController m_LineTime="0.2" m_MovingLineTemplate="@Prefabs/Tests/SlushStream"
                m_LinePoints="A, B" m_ParticleSystem="Drops"/><object name="A" position="0,100,0"/>
                <object name="B" position="0,0,0"/><object name="Drops"><ParticleEmitter autoPlay="false"/></object></object>
            </object>)");
        m_Glass = &Spawn<SlushBowl>(R"(<object name="Glass"><SlushBowl/></object>)");
        RunFrames();
        // The glass is handed to the machine here, so a test gets a machine that is ready to pour
        // and reads the fill ratios from its outlet.
        machine.Init(*m_Glass);
        return machine;
    }

    // The name has to be Red, Blue or Yellow, as given in Machine, since the child found is used
    // without a check.
    static SlushContainer& Tank(SlushMachineController& machine, const std::string& name) {
        return *machine.Owner().FindChild(name)->GetComponent<SlushContainer>();
    }

    Ref<SlushBowl> m_Glass;
};

TEST_F(SlushMachineTest, AStreamsSpeedFollowsItsTravelTimeTheLineDividingAndTheCurveMultiplying) {
    struct Case {
        std::string stream;
        float speed;
    };
    // The path is 100 + 200 = 300 units and the time is 2. The line stream divides, 300 / 2 = 150,
    // while the curve stream multiplies, 300 * 2 = 600.
    for (const Case& test :
         {Case{"Prefabs/Tests/SlushStream", 150.0f}, Case{"Prefabs/Tests/SlushCurveStream", 600.0f}}) {
        auto& line = Spawn<SlushLineController>(R"(<object name="Line"><SlushLineController m_LineTime="2"
            m_MovingLineTemplate="@)" + test.stream +
                                                R"(" m_LinePoints="A, B, C"/><object name="A" position="0,300,0"/>
            <object name="B" position="0,200,0"/><object name="C" position="0,0,0"/></object>)");
        line.StartLine();
        ASSERT_NE(line.ActiveLine(), nullptr);
        EXPECT_FLOAT_EQ(line.ActiveLine()->LineSpeed(), test.speed) << test.stream;
        line.StopLine(false);
        Destroy(&line.Owner());
        RunSeconds(3.0f);
    }
}

TEST_F(SlushMachineTest, AStreamStoppedAtOnceStillRunsItsHeadToTheEndAndThenItsTailAndVanishes) {
    auto& line = Spawn<SlushLineController>(R"(<object name="Line"><SlushLineController m_LineTime="1"
        m_MovingLineTemplate="@Prefabs/Tests/SlushStream" m_LinePoints="A, B, C"/>)" +
                                            Path(-100) + "</object>");
    NotificationLog& heard = NotificationLog::Hearing(line);
    line.StartLine();
    // Taken before the stop, because the controller lets go of its stream at once while the stream
    // itself lives on. The reference turns empty when the stream is destroyed, which the last
    // check relies on.
    Ref<SlushFlowMovementController> stream = line.ActiveLine();
    line.StopLine(false);
    EXPECT_EQ(line.ActiveLine(), nullptr);
    RunSeconds(0.5f);
    // Its head has run 121 of the 241 units: 21 into the second segment, which slopes down at 45 degrees.
    const auto pieces = stream->Owner().GetComponentsInChildren<SlushLineRenderer>();
    // One piece for each segment the head has entered, so the second appears only after the first
    // 100 units.
    ASSERT_EQ(pieces.size(), 2u);
    // The 20.7 units run on the slope lower the head by 20.7 / 1.414, about 14.6, from 200 to
    // 185.4. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(pieces[1]->GetPosition(0).y, 185.4f, 3.0f);
    // The start is announced when the head reaches the end of the path after 1 s, not when the
    // line is started: none at 0.5 s, one at 1.05 s.
    EXPECT_EQ(heard.Count(LineEvent::STARTED), 0);
    RunSeconds(0.55f);
    EXPECT_EQ(heard.Count(LineEvent::STARTED), 1);
    EXPECT_TRUE(stream);
    RunSeconds(1.0f);
    EXPECT_EQ(heard.Count(LineEvent::STOPPED), 1);
    // The stream may still exist when its stop is announced, so another frame passes before it is
    // expected to be gone.
    RunFrames();
    EXPECT_FALSE(stream);
}

TEST_F(SlushMachineTest, APathWithNoUsableStepMakesNoStreamAndSaysSo) {
    auto& bezier = Spawn<SlushLineController>(R"(<object name="Line"><SlushLineController UseBezierPath="true"
        m_BezierRatio="0" m_BezierPath="." m_MovingLineTemplate="@Prefabs/Tests/SlushStream"/><BezierPath/></object>)");
    bezier.StartLine();
    // Two messages are expected from one start: the step of 0 is reported, and so is the path that
    // is missing because of it.
    EXPECT_TRUE(TakeError("step of 0"));
    EXPECT_TRUE(TakeError("no path"));
    EXPECT_EQ(bezier.ActiveLine(), nullptr);

    // A point given twice is passed over, so that no end runs off in no direction.
    auto& doubled = Spawn<SlushLineController>(R"(<object name="Line"><SlushLineController m_LineTime="0.5"
        m_MovingLineTemplate="@Prefabs/Tests/SlushStream" m_LinePoints="A, A, B"/><object name="A" position="0,100,0"/>
        <object name="B" position="0,0,0"/></object>)");
    doubled.StartLine();
    RunSeconds(0.25f);
    const auto pieces = doubled.ActiveLine()->Owner().GetComponentsInChildren<SlushLineRenderer>();
    // Two pieces here would mean that the empty stretch from A to A had been given one of its own.
    ASSERT_EQ(pieces.size(), 1u);
    // A stretch of no length has no direction, and dividing by that length would give NaN
    // positions.
    EXPECT_FALSE(std::isnan(pieces[0]->GetPosition(0).y));
    // Half of the 0.5 s has passed on a path of 100 units, so the head is 50 below A. The doubled
    // point must not use up travel time.
    EXPECT_NEAR(pieces[0]->GetPosition(0).y, 50.0f, 3.0f);
}

TEST_F(SlushMachineTest, APiecesVertexCountKeepsOrRepeatsItsPositions) {
    auto& piece = Spawn<SlushLineRenderer>(R"(<object name="Piece"><LineRenderer/><SlushLineRenderer/></object>)");
    piece.SetVertexCount(3);
    piece.SetPosition(0, {1, 0, 0});
    piece.SetPosition(2, {3, 0, 0});
    // Growing from 3 to 4 repeats the last position, so the new end lies on the old one instead of
    // jumping to the origin.
    piece.SetVertexCount(4);
    EXPECT_EQ(piece.GetPosition(3), (Vector3{3, 0, 0}));
    // Shrinking cuts from the end and keeps the first position. The line renderer has to lose its
    // points too, or it would go on drawing the old ones.
    piece.SetVertexCount(1);
    ASSERT_EQ(piece.Positions().size(), 1u);
    EXPECT_EQ(piece.GetPosition(0), (Vector3{1, 0, 0}));
    EXPECT_EQ(piece.GetLineRenderer()->Points().size(), 1u);
    piece.SetVertexCount(0);
    EXPECT_TRUE(piece.Positions().empty());
}

TEST_F(SlushMachineTest, AtMostTwoTanksPourAndTwoFillTheGlassNoFasterThanOne) {
    SlushMachineController& machine = Machine();
    SlushContainer& red = Tank(machine, "Red");
    SlushContainer& blue = Tank(machine, "Blue");
    SlushContainer& yellow = Tank(machine, "Yellow");
    red.StartSlush();
    RunSeconds(1.0f);
    // The sum takes in slush that is on its way as well as what is already in the glass. It
    // therefore counts from the press: 1 s at 0.1 per second gives 0.1, although the stream needs
    // 0.5 s to reach the outlet.
    const float withOne =
        machine.OutputController()->FutureFillRatio() + machine.OutputController()->CurrentFillRatio();
    blue.StartSlush();
    yellow.StartSlush();
    EXPECT_TRUE(red.IsPouring());
    EXPECT_TRUE(blue.IsPouring());
    // The third tank is refused outright while two are pouring, and the first two are left as they
    // were.
    EXPECT_FALSE(yellow.IsPouring());
    RunSeconds(1.0f);
    const float withTwo =
        machine.OutputController()->FutureFillRatio() + machine.OutputController()->CurrentFillRatio();
    EXPECT_NEAR(withOne, 0.1f, 0.005f);
    // The second tank adds no speed: another second brings 0.1 more, not 0.2.
    EXPECT_NEAR(withTwo, 0.2f, 0.005f);
    blue.StopSlush();
    // No time runs between these two calls. The place is free as soon as the other tank is
    // released, even while its stream is still running out.
    yellow.StartSlush();
    EXPECT_TRUE(yellow.IsPouring());
}

TEST_F(SlushMachineTest, TheOutletPoursTheMixOfTheStreamsAtItAndThePureColourOfTheOneLeft) {
    SlushMachineController& machine = Machine();
    SlushOutputController& output = *machine.OutputController();
    Tank(machine, "Red").StartSlush();
    Tank(machine, "Yellow").StartSlush();
    // Both streams need 0.5 s to reach the outlet, so at 0.6 s both are counted.
    RunSeconds(0.6f);
    EXPECT_EQ(output.ActiveOutputCount(), 2u);
    const Color mix = output.SlushColor();
    EXPECT_NEAR(mix.r, 1.0f, 0.01f);
    // Red (1, 0, 0) and yellow (1, 1, 0) average to (1, 0.5, 0).
    EXPECT_NEAR(mix.g, 0.5f, 0.05f);
    EXPECT_NEAR(mix.b, 0.0f, 0.01f);
    Tank(machine, "Red").StopSlush();
    // Long enough for the released stream's tail to pass the outlet. Until then its colour still
    // belongs in the mix.
    RunSeconds(1.0f);
    EXPECT_EQ(output.ActiveOutputCount(), 1u);
    // Compared exactly, since no trace of red may stay once its stream has ended.
    EXPECT_EQ(output.SlushColor(), (Color{1, 1, 0, 1}));
    EXPECT_TRUE(output.IsPouring());
}

TEST_F(SlushMachineTest, AQuickSecondPressKeepsTheGlassFillingWhileItsStreamRuns) {
    SlushMachineController& machine = Machine();
    SlushOutputController& output = *machine.OutputController();
    SlushContainer& red = Tank(machine, "Red");
    red.StartSlush();
    RunSeconds(0.6f);
    red.StopSlush();
    RunSeconds(0.05f);
    // The second press comes while the first stream is still running, so for a while one tank has
    // two streams under way.
    red.StartSlush();
    // The first stream's tail runs out while the second is held.
    RunSeconds(1.5f);
    // The end of the first stream must take away only itself. If it cleared the whole tank, the
    // count would be 0 and the glass would stop filling with the button still held.
    EXPECT_EQ(output.ActiveOutputCount(), 1u);
    const float before = output.CurrentFillRatio();
    RunSeconds(1.0f);
    EXPECT_NEAR(output.CurrentFillRatio() - before, 0.1f, 0.01f);
    EXPECT_TRUE(output.IsActive());
}

TEST_F(SlushMachineTest, AFullGlassStopsEveryTankOnceAndForGoodAndTheSoundEndsWithTheLastStream) {
    SlushMachineController& machine = Machine();
    NotificationLog& heard = NotificationLog::Hearing(machine);
    SlushContainer& red = Tank(machine, "Red");
    SlushContainer& blue = Tank(machine, "Blue");
    red.StartSlush();
    blue.StartSlush();
    // At 0.1 per second a glass takes about 10 s to fill, also with two tanks, so 15 s is ample.
    ASSERT_TRUE(RunUntil([&] { return !red.IsPouring(); }, 15.0f));
    EXPECT_FALSE(blue.IsPouring());
    EXPECT_FALSE(red.IsActive());
    // The tanks are shut while slush is still on its way down, so the sound goes on and the full
    // glass is waited for separately below.
    EXPECT_TRUE(machine.IsPourSoundPlaying());
    // A press after the tanks are shut has to be ignored, or the glass would be filled beyond its
    // measure.
    red.StartSlush();
    EXPECT_FALSE(red.IsPouring());
    ASSERT_TRUE(RunUntil([&] { return heard.Count(SlushMachineController::eSlushEvent::GlassFull) > 0; }, 5.0f));
    // The extra seconds give a repeated announcement time to show itself, and the last streams
    // time to end.
    RunSeconds(3.0f);
    EXPECT_EQ(heard.Count(SlushMachineController::eSlushEvent::GlassFull), 1);
    EXPECT_GE(machine.OutputController()->CurrentFillRatio(), 1.0f);
    EXPECT_FALSE(machine.IsPourSoundPlaying());
}

TEST_F(SlushMachineTest, TheHintMovesFromTankToTankWhileNobodyPours) {
    SlushMachineController& machine = Machine();
    EXPECT_EQ(machine.CurrentHint(), 0);
    // The hint moves on every 5 s, and the extra 0.1 s puts the check safely past the change.
    RunSeconds(5.1f);
    EXPECT_EQ(machine.CurrentHint(), 1);
    Tank(machine, "Red").StartSlush();
    // Two intervals pass while a tank pours, yet the hint stays where it was.
    RunSeconds(10.0f);
    EXPECT_EQ(machine.CurrentHint(), 1);
    Tank(machine, "Red").StopSlush();
    RunSeconds(5.1f);
    EXPECT_EQ(machine.CurrentHint(), 2);
    // Now 10.1 s after the release, which holds two full intervals. From the last of three tanks,
    // index 2, the hint goes back to 0.
    RunSeconds(5.0f);
    EXPECT_EQ(machine.CurrentHint(), 0);
}

} // namespace

namespace {

class SlushGlassTest : public EngineTest {
protected:
    /// A glass whose slush paints onto a canvas, with a brush that sweeps above the level.
    SlushBowl& Glass() {
        // The two edges are mirror images that narrow from 230 units across at height 200 to 160
        // at the foot. The canvas, 240 by 200 and centred at height 100, covers the whole of that
        // shape.
        auto& glass = Spawn<SlushBowl>(R"(<object name="Glass"><SlushBowl/>
            <BowlContentController m_BowlContents="Mixture"/>
            <object name="Mixture"><SlushMixture m_SlushCanvas="../Canvas" m_MovingBrushTarget="../Brush"
                m_LiquidTopObject="../Top" m_LiquidTopAsset="../Surface/:OrvikSprite" m_ResetMixtureOnStart="true"
                m_RefPath="Ref/:EdgeCollider" m_FacingPath="Facing/:EdgeCollider"/>
              <object name="Ref"><EdgeCollider points="-115,200; -80,0"/></object>
              <object name="Facing"><EdgeCollider points="115,200; 80,0"/></object></object>
            <object name="Top" position="0,0,0"/><object name="Brush" position="0,0,0"/>
            <object name="Surface"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Plate"/></object>
            <object name="Canvas" position="0,100,0"><MeshRenderer quad="240,200"/><RectCollider size="240,200"/>
              <SlushCanvas m_Renderer="." m_Collider2D="."/></object></object>)");
        RunFrames();
        return glass;
    }
};

TEST_F(SlushGlassTest, TheFirstColourShowsAtOnceAndASecondBlendsInOverAMomentWhileTheGlassFills) {
    SlushBowl& glass = Glass();
    SlushMixture& slush = *glass.Mixture();
    auto& canvas = *slush.GetSlushCanvas();
    glass.SetColor({1, 0, 0, 1});
    EXPECT_EQ(canvas.BrushColor(), (Color{1, 0, 0, 1}));
    // Only a change from an earlier colour is blended; the first one had nothing to blend from and
    // was taken at once.
    glass.SetColor({0, 0, 1, 1});
    float level = 0.1f;
    for (int frame = 0; frame < 18; ++frame) {
        // The level has to keep rising while the blend runs, as it does when the machine pours.
        // Each pass is one frame of 1/60 s, so 18 passes make 0.3 s.
        glass.Fill(level += 0.001f);
        RunFrames();
    }
    // 0.3 of the 0.625 seconds.
    EXPECT_NEAR(canvas.BrushColor().b, 0.48f, 0.05f);
    // 0.3 / 0.625 = 0.48 of the way to blue leaves 0.52 of the red.
    EXPECT_NEAR(canvas.BrushColor().r, 0.52f, 0.05f);
    // 24 more frames bring the total to 42, or 0.7 s. That is past the 0.625 s, so the colour must
    // now be exactly blue.
    for (int frame = 0; frame < 24; ++frame) {
        glass.Fill(level += 0.001f);
        RunFrames();
    }
    EXPECT_EQ(canvas.BrushColor(), (Color{0, 0, 1, 1}));
}

TEST_F(SlushGlassTest, TheCanvasShowsFromAThinLayerAndAFullGlassStopsPainting) {
    SlushBowl& glass = Glass();
    SlushMixture& slush = *glass.Mixture();
    Renderer& canvas = *slush.GetSlushCanvas()->GetRenderer();
    glass.Fill(0.04f);
    // The canvas stays hidden at 0.04 and shows at 0.05, so the limit itself already counts as
    // showing.
    EXPECT_FALSE(canvas.IsEnabled());
    glass.Fill(0.05f);
    EXPECT_TRUE(canvas.IsEnabled());
    // Past the brim the level stays at the top.
    glass.Fill(1.14f);
    EXPECT_FLOAT_EQ(slush.CurrentMixtureRatio(), 1.0f);
    const Vector3 brush = slush.MovingBrushTarget()->Position();
    // The same level is given again after a frame, so the brush can only have moved because time
    // passed. It keeps sweeping in a full glass until filling is switched off.
    RunFrames();
    glass.Fill(1.14f);
    EXPECT_NE(slush.MovingBrushTarget()->Position(), brush);
    slush.SetIsFilling(false);
    const Vector3 still = slush.MovingBrushTarget()->Position();
    RunFrames();
    // Neither another frame nor a different level may move the brush once filling is off.
    glass.Fill(0.5f);
    EXPECT_EQ(slush.MovingBrushTarget()->Position(), still);
}

} // namespace

namespace {

class SlushMachineBowlTest : public EngineTest {};

TEST_F(SlushMachineBowlTest, WhatIsDroppedOnTheMachineLandsInTheTankBeingFilledAndTheTanksWrapRound) {
    auto& machine = Spawn<SlushMachineBowl>(R"(<object name="Machine" position="0,0,0">
        <SlushMachineBowl m_SlushBowls="Tank1/:SlushContainerBowl, Tank2/:SlushContainerBowl"/>
        <object name="Tank1" position="-100,0,0"><SlushContainerBowl m_AddIngredientAnchor="Mouth"/>
          <object name="Mouth"/></object>
        <object name="Tank2" position="100,0,0"><SlushContainerBowl m_AddIngredientAnchor="Mouth"/>
          <object name="Mouth"/></object></object>)");
    RunFrames();
    const SceneObject& first = *machine.Owner().FindChild("Tank1");
    EXPECT_EQ(machine.SlushBowl(), first.GetComponent<Bowl>());
    // The machine's own anchor is pointed at the mouth of the tank being filled, so whatever is
    // dropped on the machine ends up there.
    EXPECT_EQ(machine.m_AddIngredientAnchor.Get(), &first.FindChild("Mouth")->GetTransform());
    // The offset is the tank's place turned round: the tank stands at -100, so moving the machine
    // by +100 brings it to the middle.
    EXPECT_EQ(machine.ContainerOffset(), (Vector3{100, 0, 0}));
    machine.IncrementBowlIndex();
    EXPECT_EQ(machine.ContainerOffset(), (Vector3{-100, 0, 0}));
    EXPECT_EQ(machine.m_AddIngredientAnchor.Get(),
              &machine.Owner().FindChild("Tank2")->FindChild("Mouth")->GetTransform());
    // With two tanks, index 1 is followed by 0. The machine is expected to be ready to leave after
    // this full round.
    machine.IncrementBowlIndex();
    EXPECT_EQ(machine.SlushBowlIndex(), 0);
    EXPECT_TRUE(machine.IsReadyToExit());
}

TEST_F(SlushMachineBowlTest, TheTankBeingFilledLandsOnAStepsAnchorWhateverScaleTheMachineCameWith) {
    // The first step meets the machine at its full size; the anchor gives it a smaller one.
    auto& machine = Spawn<SlushMachineBowl>(R"(<object name="Machine" position="40,-20,0">
        <SlushMachineBowl m_SlushBowls="Tank1/:SlushContainerBowl"/>
        <object name="Tank1" position="-270,480,0"><SlushContainerBowl/></object></object>)");
    RunFrames();
    const Vector3 anchor{100.0f, -30.0f, 0.0f};
    const Vector3 anchorScale{0.72f, 0.72f, 1.0f};
    // The offset has to use the scale passed in, since the machine still has its old one when it
    // is placed. At 0.72 the offset is (194.4, -345.6), which puts the machine at (294.4, -375.6)
    // and the tank at exactly (100, -30). Taking the old scale of 1 would leave the tank at x =
    // 175.6.
    for (const float cameWith : {1.0f, 0.5f, 0.72f}) {
        machine.GetTransform().SetLocalScale({cameWith, cameWith, 1.0f});
        machine.GetTransform().SetPosition(anchor + machine.ContainerOffsetAtScale(anchorScale));
        machine.GetTransform().SetLocalScale(anchorScale);
        const Vector3 tank = machine.SlushBowl()->GetTransform().Position();
        EXPECT_NEAR(tank.x, anchor.x, 0.01f) << "came with " << cameWith;
        EXPECT_NEAR(tank.y, anchor.y, 0.01f) << "came with " << cameWith;
    }
}

TEST_F(SlushMachineBowlTest, EachTankAndItsJugReadFullOnceTheyHoldAllTheRecipesQuantityOfWhatIsInThem) {
    // The four tanks share the recipe's liquid; each is full with its own part, blended fruit as juice is.
    RecipeManager& recipes = RecipeManager::Instance();
    // The quantities use different units, and each level below is a share of its own ingredient's
    // amount, not of the total liquid.
    recipes.AddIngredientToRecipe("Water", 1, BakingEnums::eIngredientUnit::CUP);
    recipes.AddIngredientToRecipe("IceWater", 500, BakingEnums::eIngredientUnit::ML);
    recipes.AddIngredientToRecipe("Pomegranate", 1, BakingEnums::eIngredientUnit::UNIT);
    recipes.AddIngredientToRecipe("LemonJuice", 0.5f, BakingEnums::eIngredientUnit::CUP);
    recipes.AddIngredientToRecipe("LimeJuice", 0.5f, BakingEnums::eIngredientUnit::CUP);
    auto& machine = Spawn<SlushMachineBowl>(R"(<object template="Prefabs/GameScene/Bowl/SlushMachineBowl"/>)");
    auto& jug = Spawn<Bowl>(R"(<object template="Prefabs/GameScene/Bowl/IcePitcher"/>)");
    RunFrames(2);
    const auto tanks = machine.AllSlushBowls();
    ASSERT_EQ(tanks.size(), 4u);
    tanks[0]->AddIngredient("IceWater", 250.0f, true);
    tanks[1]->AddIngredient("Pomegranate", 120.0f, true);
    tanks[2]->AddIngredient("LemonJuice", 0.5f);
    jug.AddIngredient("IceWater", 500.0f, true);
    RunSeconds(2.0f);
    const auto level = [](const Bowl& tank) {
        // The height of the liquid is read from the vertical scale of the tank's visual, where 0
        // is empty and 1 is full.
        return tank.Owner().FindChild("Juice")->FindChild("Level")->FindChild("Visual")->GetTransform().LocalScale().y;
    };
    // 250 of the recipe's 500 is half. The jug below gets all 500 of the same ingredient and reads
    // full.
    EXPECT_NEAR(level(*tanks[0]), 0.5f, 0.02f);
    EXPECT_NEAR(level(*tanks[1]), 1.0f, 0.02f);
    EXPECT_NEAR(level(*tanks[2]), 1.0f, 0.02f);
    // Nothing was put into the fourth tank, so the recipe's quantities alone must not raise its
    // level.
    EXPECT_NEAR(level(*tanks[3]), 0.0f, 0.02f);
    // The jug is measured through its mixture's ratio instead of a visual, so its content has to
    // be a DynamicMixture.
    const auto* content = dynamic_cast<const DynamicMixture*>(jug.GetBowlContentController()->CurrentBowlContent());
    ASSERT_NE(content, nullptr);
    EXPECT_NEAR(content->CurrentMixtureRatio(), 1.0f, 0.02f);
}

} // namespace

namespace {

class SlushStepsTest : public EngineTest {};

TEST_F(SlushStepsTest, ATransferIntoATankReadsItsExitDelayInAnyNumberStyle) {
    Provide("XML/Recipes/SlushSteps.xml", R"(<recipe><steps>
        <SlushBowlTransfer exitDelay="1.5"><components><component name="IceJug" tag="BowlFrom"/>
          <component name="SlushMachineBowl" tag="BowlTo"/></components></SlushBowlTransfer>
        <SlushBowlTransfer><components><component name="FruitJug" tag="BowlFrom"/>
          <component name="SlushMachineBowl" tag="BowlTo"/></components></SlushBowlTransfer>
      </steps></recipe>)");
    RecipeManager::Instance().LoadRecipe("SlushSteps");
    const Recipe& recipe = *RecipeManager::Instance().GetRecipe();
    const auto* first = dynamic_cast<const SlushBowlTransferRecipeStep*>(recipe.GetRecipeStep(0));
    const auto* second = dynamic_cast<const SlushBowlTransferRecipeStep*>(recipe.GetRecipeStep(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->ExitDelayTime(), 1.5f);
    EXPECT_EQ(first->BowlTo(), "SlushMachineBowl");
    // The XML names no tank, which is read as -1 and so stays distinct from the first tank, index
    // 0.
    EXPECT_EQ(first->TankIndex(), -1);
    // A missing delay counts as none.
    EXPECT_FLOAT_EQ(second->ExitDelayTime(), 0.0f);
}

} // namespace

namespace {

TEST_F(SlushStepsTest, ASlushAnchorPosesTheGlassUnderItsOwnParent) {
    auto& anchor = Spawn<SlushItemAnchor>(
        R"(<object name="Shelf"><object name="Anchor" position="30,40,0" scale="0.5,0.5,1"><SlushItemAnchor/></object></object>)");
    auto& glass = Spawn<SlushBowl>(R"(<object name="Holder"><object name="Glass"><SlushBowl/></object></object>)");
    SceneObject* holder = glass.Owner().Parent();
    anchor.SetItem("Glass_1", glass);
    // The glass takes over the anchor's local position and scale but stays in its holder. Its pose
    // is therefore read against the holder, not the shelf.
    EXPECT_EQ(glass.Owner().Parent(), holder);
    EXPECT_EQ(glass.GetTransform().LocalPosition(), (Vector3{30, 40, 0}));
    EXPECT_EQ(glass.GetTransform().LocalScale(), (Vector3{0.5f, 0.5f, 1}));
}

} // namespace

// Poured into any tank, from its first lean to its full tilt, each pitcher stays below the top of the screen: the
// camera sees 384 above the middle, the transfer step stands the tank being filled at (62, -30), the machine at
// 0.66 of its size, and a pitcher takes the size its anchor is given.
TEST_F(SlushMachineTest, APitcherTippedOverAnyTankStaysBelowTheTopOfTheScreen) {
    constexpr float SCREEN_TOP = 384.0f;
    constexpr float ANCHOR_ROTATION = 20.0f;
    constexpr float FULL_TILT = 75.0f;
    const Vector3 tankPlace(62.0f, -30.0f, 0.0f);
    // Has to match the scale written in the machine's XML below, or the tank would not land on its
    // place.
    constexpr float MACHINE_SCALE = 0.66f;
    SceneObject& machine =
        Spawn(R"(<object template="Prefabs/GameScene/Bowl/SlushMachineBowl" name="Machine" scale="0.66,0.66,1"/>)");
    for (const std::string pitcherName : {"IcePitcher", "FruitPitcher"}) {
        SceneObject& pitcher = Spawn(R"(<object template="Prefabs/GameScene/Bowl/)" + pitcherName + R"(" name="P"/>)");
        SceneObject& tilt = *pitcher.FindChild("Tilt");
        for (const std::string tank : {"Tank1", "Tank2", "Tank3", "Tank4"}) {
            const Vector3 tankAt = machine.FindChild(tank)->GetTransform().LocalPosition();
            // The tank's local place is multiplied by the machine's scale and taken off, so that
            // this tank, whichever it is, stands at the same point of the screen.
            machine.GetTransform().SetPosition(tankPlace - tankAt * MACHINE_SCALE);
            const Transform& anchor = machine.FindChild(tank + "/Juice/TransferAnchor")->GetTransform();
            // Read after the machine has moved, because the anchor's world position moves with it.
            // The size below is the anchor's own local scale, without the machine's 0.66.
            pitcher.GetTransform().SetPosition(anchor.Position());
            pitcher.GetTransform().SetLocalScale(anchor.LocalScale());
            pitcher.GetTransform().SetLocalEulerAngles({0, 0, ANCHOR_ROTATION});
            // Starts at the bottom edge of the screen, so any vertex higher than that replaces it.
            float highest = -SCREEN_TOP;
            // The tilt adds to the 20 degrees the pitcher already leans, so it is tried from 20 to
            // 95 degrees. Steps of 2.5 are exact in a float, so the full 75 is reached. The
            // highest point may come anywhere on the way, not just at the end.
            for (float angle = 0.0f; angle <= FULL_TILT; angle += 2.5f) {
                tilt.GetTransform().SetLocalEulerAngles({0, 0, angle});
                for (const char* part : {"Back", "Front"}) {
                    const SceneObject& drawn = *tilt.FindChild(part);
                    const auto& sprite = *drawn.GetComponent<OrvikSprite>();
                    for (const Vector3& vertex :
                         sprite.AtlasData()->GetSpriteDataByIndex(sprite.SpriteId()).Vertices()) {
                        // The vertices are in the sprite's own space and have to pass through the
                        // part's transform, which brings in tilt, lean, scale and place. The
                        // highest point of a turned flat shape is one of its vertices, so checking
                        // those is enough.
                        highest = std::max(highest, drawn.GetTransform().PointToWorld(vertex).y);
                    }
                }
            }
            EXPECT_LT(highest, SCREEN_TOP) << pitcherName << " over " << tank;
        }
    }
}
