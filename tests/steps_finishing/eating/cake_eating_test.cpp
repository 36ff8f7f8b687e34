/*
 * Plays the candle step and the eating step on a cake saved beforehand, from loading the recipe to
 * the eaten mark on disk. The fixture writes the cake's record and icing picture; loading the
 * recipe with the record's key rebuilds the cake and opens the candle step, which gives way to the
 * eating step once the candles are out. The candle tests vary the microphone's level and
 * permission, and the eating tests tap the canvas and read its evaluation. The cake belongs to the
 * recipe, not to a view, so it can be asked for in both steps. A few tests spawn a single
 * component instead.
 */
#include "core/display/image_manager.h"
#include "desktop/desktop_permissions.h"
#include "engine/audio/microphone.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/candles/blow_controller.h"
#include "steps_finishing/candles/blow_recipe_step_view.h"
#include "steps_finishing/candles/custom_microphone.h"
#include "steps_finishing/candles/custom_volume_meter.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/eating/crumbs.h"
#include "steps_finishing/eating/custom_eat_step_view.h"
#include "steps_finishing/eating/eating_canvas.h"
#include "support/engine_test.h"
#include "support/finger.h"

#include "engine/render/particles/particle_emitter.h"
#include "support/flow_steps.h"

namespace {

using DesktopPermissions::ePermission;
using DesktopPermissions::eState;
using OrvikStudios::Drawing::CanvasEvaluation;

// Both step actions are needed, since the recipe shows the candles first and the eating after
// them. The world map's action leads to the Home scene here, so leaving the table ends there.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="HOME" reload="true"/>
  <action key="GO_TO_BLOW_RECIPE_STEP" view="BLOW_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_EAT_RECIPE_STEP" view="EAT_RECIPE_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="BLOW_RECIPE_STEP" name="BlowRecipeStep"/>
  <view key="EAT_RECIPE_STEP" name="EatRecipeStep"/>
</flow>)";

// The key of the saved record. It is given to the recipe as ENTITY_KEY, and the rebuilt cake
// reports it as its map object.
constexpr const char* CAKE_ID = "CakeEntityObject0";

/// The shipped candle and eating steps, on a heart cake saved on the map with two icings and three candles.
class CakeEatingTest : public EngineTest {
protected:
    // The work is in Open so that a test which restarts the engine can set up the same flow and
    // cake again.
    CakeEatingTest() { Open(); }

    /// The flow at home, and the saved cake.
    void Open() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        // The record is filled in before any recipe is loaded, because the cake is built from it
        // at loading. It starts as not eaten, so that the eaten mark found at the end can only
        // come from playing the step.
        const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>(CAKE_ID);
        record->SetCakeType("CakeHeart");
        record->SetIcingColors({"VanillaIcing", "PinkIcing"});
        record->SetEated(false);
        record->SetCandle(0, "CandleTeal");
        record->SetCandle(1, "CandleCoral");
        record->SetCandle(2, "CandleGold");
        // The icing's picture, as the decorating step keeps it beside the record.
        Texture icing(Image(64, 64, {255, 240, 220, 255}));
        ImageManager::SaveTextureToDisk(Cake::PictureFolder(), "Icing0.png", icing);
    }

    void Settle() { FlowSteps::Settle(*this, 2); }

    // After this the candle step is the current view; the eating step has yet to come.
    void StartStepEat() {
        RecipeManager::Instance().LoadRecipe("StepEat", MakeTable({{"ENTITY_KEY", std::string(CAKE_ID)}}));
        Settle();
    }

    /// The eating step opened on the saved cake, once it takes bites; null when it never does.
    CustomEatStepView* StartEatingUntilPlaying() {
        StartStepEat();
        // No blowing is needed: without a microphone the candles go out by themselves after about
        // a second, well within the three allowed. The view appears before it takes bites, hence
        // the second wait for PLAYING.
        if (!RunUntil(IsEating, 3.0f)) {
            return nullptr;
        }
        auto* eating = View<CustomEatStepView>();
        const bool isPlaying =
            RunUntil([eating] { return eating->StepState() == RecipeStepView::eStepState::PLAYING; }, 3.0f);
        return isPlaying ? eating : nullptr;
    }

    // Null when another step is showing, which is how the tests tell one step from the other.
    template <class T>
    static T* View() {
        return dynamic_cast<T*>(FlowManager::Instance().CurrentView());
    }

    static Cake* RecipeCake() {
        return RecipeManager::Instance().GetRecipeItem<Cake>("Cake", BakingEnums::eComponentTypes::DESSERT);
    }

    static int LitCandles() {
        int lit = 0;
        // Inactive children are searched too, and each flame is judged by its own flag rather than
        // its parents'. The eating step hides the whole cake, so a count of visible flames would
        // be zero there even with every candle burning.
        for (const OrvikSprite* sprite : RecipeCake()->Owner().GetComponentsInChildren<OrvikSprite>(true)) {
            lit += sprite->Owner().Name() == "Flame" && sprite->Owner().IsActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    // Static and without arguments, so it can be passed to RunUntil as it is.
    static bool IsEating() { return View<CustomEatStepView>() != nullptr; }

    /// The flames' clip goes on over the change of scene.
    int LitCandlesOnceOut() {
        RunSeconds(0.4f);
        return LitCandles();
    }
};

TEST_F(CakeEatingTest, WithoutAMicrophoneTheSavedCakeComesBackAndItsCandlesGoOutAfterASecond) {
    StartStepEat();
    auto* blowing = View<BlowRecipeStepView>();
    ASSERT_NE(blowing, nullptr);
    ASSERT_NE(RecipeCake(), nullptr);
    EXPECT_EQ(RecipeCake()->CakeType(), "CakeHeart");
    EXPECT_EQ(RecipeCake()->WorldMapObjectId(), CAKE_ID);
    EXPECT_EQ(blowing->Controller()->CandleCount(), 3);
    EXPECT_EQ(LitCandles(), 3);
    EXPECT_FALSE(blowing->Controller()->Microphone());

    // At 0.6 seconds the same view must still be up, which shows that the candles wait before
    // going out and do not vanish as the step opens.
    RunSeconds(0.6f);
    EXPECT_EQ(View<BlowRecipeStepView>(), blowing);
    EXPECT_TRUE(RunUntil(IsEating, 3.0f));
    EXPECT_EQ(LitCandlesOnceOut(), 0);
}

TEST_F(CakeEatingTest, OnlyAnUnbrokenBlowPutsTheCandlesOut) {
    // Simulating a level, even silence, gives the step a microphone to listen to. It is set before
    // the step starts, since the step looks for one as it plays.
    Microphone::Current().SimulateLevel(0.0f);
    DesktopPermissions::Set(ePermission::Microphone, eState::Askable);
    StartStepEat();
    auto* blowing = View<BlowRecipeStepView>();
    ASSERT_NE(blowing, nullptr);
    ASSERT_TRUE(RunUntil([blowing] { return blowing->Controller()->HasShownMicrophone(); }, 3.0f));
    CustomMicrophone* microphone = blowing->Controller()->Microphone();
    ASSERT_NE(microphone, nullptr);
    EXPECT_TRUE(microphone->IsRecording());
    EXPECT_EQ(microphone->GetComponent<CustomVolumeMeter>()->LitCount(), 0);

    // Blowing, a breath, and blowing again, each time for less than the blowing time.
    for (int breath = 0; breath < 2; ++breath) {
        Microphone::Current().SimulateLevel(0.05f);
        RunSeconds(0.7f);
        EXPECT_GE(microphone->GetComponent<CustomVolumeMeter>()->LitCount(), 1);
        Microphone::Current().SimulateLevel(0.0f);
        RunSeconds(0.8f);
    }
    EXPECT_EQ(View<BlowRecipeStepView>(), blowing);
    EXPECT_EQ(LitCandles(), 3);

    // The level now stays up until the step changes, so this blow has no break in it.
    Microphone::Current().SimulateLevel(0.05f);
    EXPECT_TRUE(RunUntil(IsEating, 3.0f));
    EXPECT_EQ(LitCandlesOnceOut(), 0);
    Microphone::Current().SimulateLevel(0.0f);
}

TEST_F(CakeEatingTest, ASilentMicrophoneStillLetsTheCandlesGoOutAfterTheInactivityDelay) {
    Microphone::Current().SimulateLevel(0.0f);
    DesktopPermissions::Set(ePermission::Microphone, eState::Granted);
    StartStepEat();
    auto* blowing = View<BlowRecipeStepView>();
    ASSERT_NE(blowing, nullptr);
    // Stopping a second short of the delay leaves room for the time that already passed while the
    // step was settling. The change must then come within the next three seconds.
    RunSeconds(BlowController::DEFAULT_DELAY_FOR_INACTIVITY - 1.0f);
    EXPECT_EQ(View<BlowRecipeStepView>(), blowing);
    EXPECT_TRUE(RunUntil(IsEating, 3.0f));
}

TEST_F(CakeEatingTest, ARefusedPermissionPutsTheCandlesOutAsSoonAsTheStepPlays) {
    Microphone::Current().SimulateLevel(0.0f);
    DesktopPermissions::Set(ePermission::Microphone, eState::Denied);
    StartStepEat();
    // Half a second is less than the 0.6 seconds for which a step without a microphone is still
    // waiting, so a refusal cannot be passing through that slower path.
    EXPECT_TRUE(RunUntil(IsEating, 0.5f));
    EXPECT_EQ(LitCandlesOnceOut(), 0);
}

TEST_F(CakeEatingTest, AnyAnswerButGrantedOrUnrestrictedCountsAsARefusal) {
    auto& controller = SpawnWith<BlowController>();
    RunFrames();
    // The answer is a word that names no permission state. It must end the blowing within the call
    // itself, as no frame is run before the checks.
    controller.OnMicrophoneRequestResult("UNKNOWN");
    EXPECT_EQ(controller.CurrentBlowDirective(), BlowController::eBlowDirective::END);
    EXPECT_TRUE(controller.IsBlowCompleted());
}

TEST_F(CakeEatingTest, EachLightNeedsOneMoreThresholdOfLoudness) {
    auto& meter = Spawn<CustomVolumeMeter>(R"(<object name="Meter">
        <CustomVolumeMeter m_Lights="L1, L2, L3"/>
        <object name="L1"><MeshRenderer quad="10,10"/></object>
        <object name="L2"><MeshRenderer quad="10,10"/></object>
        <object name="L3"><MeshRenderer quad="10,10"/></object></object>)");
    RunFrames();
    EXPECT_EQ(meter.LitCount(), 0);
    const float threshold = BlowController::MICROPHONE_MIN_VOLUME_THRESHOLD_DEFAULT;
    // A light needs more than its own multiple of the threshold: exactly one threshold lights none
    // and a little over lights one, exactly two still lights one and a little over lights two.
    // Full volume stops at the three lights there are, and the silent case comes last to show that
    // lit lights go out again.
    const std::pair<float, int> cases[] = {
        {threshold, 0}, {threshold + 0.001f, 1}, {2 * threshold, 1}, {2 * threshold + 0.001f, 2}, {1.0f, 3}, {0.0f, 0}};
    for (const auto& [volume, lit] : cases) {
        meter.UpdateMeter(volume);
        EXPECT_EQ(meter.LitCount(), lit) << "at " << volume;
    }
}

TEST_F(CakeEatingTest, TapsBiteTheCakeAwayAndNextMarksItsRecordEatenOnDisk) {
    auto* eating = StartEatingUntilPlaying();
    ASSERT_NE(eating, nullptr);
    OrvikStudios::Drawing::EatingCanvas& canvas = *eating->Canvas();
    CanvasEvaluation& evaluation = *canvas.Evaluation();
    ASSERT_GT(evaluation.CheckPointCount(), 0);
    // The photo on the canvas stands in for the whole cake, plate and candles included.
    EXPECT_FALSE(RecipeCake()->Owner().IsActiveSelf());
    const SceneObject& next = *eating->Owner().FindChild("NextButton");
    EXPECT_FALSE(next.IsActiveSelf());

    // The crumbs take the cake's own colour and each icing's, in the record's order.
    const std::vector<Color>& crumbs = canvas.GetCrumbs()->Colors();
    // The cake's own colour and the two icings, VanillaIcing and then PinkIcing, make three.
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0], RecipeCake()->DefaultColor());
    // One step of an eight-bit channel is about 0.004, so this tolerance accepts 235 and neither
    // 234 nor 236.
    EXPECT_NEAR(crumbs[1].r, 235.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(crumbs[2].g, 77.0f / 255.0f, 1e-4f);

    Finger finger(*this);
    const Vector3 middle = RecipeCake()->EatablePartsAnchor()->GetTransform().Position();
    finger.Tap(AtWorld(middle.x, middle.y));
    const int firstBite = evaluation.HitCount();
    EXPECT_GT(firstBite, 0);
    // The button is hidden until the first bite, and a single bite is enough to show it; the cake
    // need not be finished.
    EXPECT_TRUE(next.IsActiveSelf());
    // An eaten spot takes nothing more.
    finger.Tap(AtWorld(middle.x, middle.y));
    EXPECT_EQ(evaluation.HitCount(), firstBite);

    // Taps on a grid 40 units apart, from 160 above the middle down to 240 below it and from 320
    // left of it to 200 right, 154 taps at most. Both loops stop at full percentage, because a
    // finished cake disables the canvas.
    for (float y = 160.0f; y > -260.0f && evaluation.Percentage() < 1.0f; y -= 40.0f) {
        for (float x = -320.0f; x < 240.0f && evaluation.Percentage() < 1.0f; x += 40.0f) {
            finger.Tap(AtWorld(middle.x + x, middle.y + y));
        }
    }
    // The button to start again appears only after a finished cake, so the rest of the test
    // depends on this.
    ASSERT_GE(evaluation.Percentage(), 1.0f);
    EXPECT_FALSE(canvas.IsEnabled());
    const SceneObject& again = eating->ResetButton()->Owner();
    EXPECT_FALSE(again.IsActiveSelf());
    // The button must be hidden right after the last bite and shown once the wait has passed; the
    // extra 0.1 seconds keeps the check off the exact moment.
    RunSeconds(EatStepView::WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON + 0.1f);
    ASSERT_TRUE(again.IsActiveSelf());

    // The cake comes back whole, with the same photo.
    eating->ResetButton()->OnButtonFire();
    RunFrames();
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_EQ(evaluation.HitCount(), 0);
    EXPECT_FALSE(again.IsActiveSelf());

    eating->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    RunSeconds(1.0f);
    // The restart and the fresh Initialize make the record come from disk. Without them the eaten
    // mark could be read from the object still in memory, whether or not it was saved. The cake
    // type shows that the rest of the record was kept with it.
    Restart();
    DataManager::Instance().Initialize();
    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>(CAKE_ID);
    EXPECT_TRUE(record->Eated());
    EXPECT_EQ(record->CakeType(), "CakeHeart");
}

TEST_F(CakeEatingTest, ABiteIsRoundAndCountsWhatItCoversAtEveryScreenSize) {
    const std::vector<std::pair<int, int>> sizes = {{1024, 768}, {1366, 768}, {1920, 1080}};
    std::vector<float> shares;
    for (const auto& [width, height] : sizes) {
        // Every size after the first gets a fresh engine and a whole cake, as the bites of the
        // round before would otherwise count in the next share.
        if (!shares.empty()) {
            Restart();
            Open();
        }
        // The size is set before the step opens, so that the canvas is made for it.
        Screen::SetSize(width, height);
        auto* eating = StartEatingUntilPlaying();
        ASSERT_NE(eating, nullptr) << width << "x" << height;
        OrvikStudios::Drawing::EatingCanvas& canvas = *eating->Canvas();
        CanvasEvaluation& evaluation = *canvas.Evaluation();
        ASSERT_GT(evaluation.CheckPointCount(), 0);

        // The stamp's size in the world, across and down, is the brush's in the canvas texture scaled by the
        // renderer: the same both ways, so the bite drawn is the round one that is counted.
        const Vector2 world = Vector2(canvas.GetRenderer()->WorldBounds().size);
        const Vector2 texels = canvas.CanvasTexture()->Size();
        Finger finger(*this);
        const Vector3 middle = RecipeCake()->EatablePartsAnchor()->GetTransform().Position();
        finger.Tap(AtWorld(middle.x, middle.y));
        const float stamp = canvas.StampWidth();
        // A stamp of zero would make both sides of the next comparison zero and let it pass
        // without showing anything.
        ASSERT_GT(stamp, 0.0f);
        EXPECT_NEAR(stamp * world.x / texels.x, stamp * world.y / texels.y, 1.0f) << width << "x" << height;

        // A row of bites across the middle eats the same share of the cake at every size.
        for (float x = -200.0f; x <= 200.0f; x += 100.0f) {
            finger.Tap(AtWorld(middle.x + x, middle.y));
        }
        // The plain share of check points is kept, not Percentage, which is measured against the
        // goal for finishing. The tap at x 0 falls on the first bite and adds nothing.
        shares.push_back(static_cast<float>(evaluation.HitCount()) / static_cast<float>(evaluation.CheckPointCount()));
        // A cake finished partway along the row would disable the canvas, so the later taps would
        // be lost and the shares could not be compared.
        EXPECT_LT(evaluation.Percentage(), 1.0f) << width << "x" << height;
    }
    // The tolerance is a tenth of the first share: a share of 0.30 would allow 0.27 to 0.33. A
    // failed ASSERT in the loop leaves the test, so all three shares exist here.
    EXPECT_NEAR(shares[1], shares[0], 0.1f * shares[0]);
    EXPECT_NEAR(shares[2], shares[0], 0.1f * shares[0]);
}

TEST_F(CakeEatingTest, TheCanvasDrawsOnlyOverTheCakeAndStillCoversTheView) {
    auto* eating = StartEatingUntilPlaying();
    ASSERT_NE(eating, nullptr);
    OrvikStudios::Drawing::EatingCanvas& canvas = *eating->Canvas();
    // Cast by reference, so a renderer of another type throws here instead of giving a null to
    // check.
    const auto& surface = dynamic_cast<const MeshRenderer&>(*canvas.GetRenderer());

    // Touches, bites and their counting still take the canvas as the whole view.
    const Camera& camera = *CameraManager::Instance().MainCamera();
    EXPECT_NEAR(surface.WorldBounds().size.x, camera.Aspect() * surface.WorldBounds().size.y, 1.0f);

    // What it draws holds every part of the cake that is in its photo, and little more.
    Bounds drawn;
    const Matrix4 localToWorld = surface.GetTransform().LocalToWorld();
    // The renderer's own bounds stand for the whole view, so the part really drawn has to be
    // measured from the mesh's corners, each taken to world space.
    for (size_t index = 0; index < surface.GetMesh()->Vertices().size(); ++index) {
        const Vector3 corner = localToWorld * Vector4(surface.GetMesh()->Vertices()[index], 1.0f);
        // The first corner starts the bounds at zero size. Growing them from a default box could
        // pull the world's origin into the measurement.
        if (index == 0) {
            drawn = {corner, Vector3(0.0f)};
        }
        drawn.Encapsulate(corner);
    }
    const int eatable = Layers::Named(CustomEatStepView::EATABLE_LAYER);
    int parts = 0;
    // The cake, hidden behind its photo, is shown again for as long as its parts that went into the photo are found.
    SceneObject& cake = RecipeCake()->Owner();
    cake.SetActive(true);
    // Only active children are returned, which is why the cake is switched on just for this call.
    const std::vector<Renderer*> shown = cake.GetComponentsInChildren<Renderer>();
    cake.SetActive(false);
    for (const Renderer* part : shown) {
        // Parts on other layers are not in the photo, so the canvas need not cover them.
        if (part->Owner().Layer() != eatable) {
            continue;
        }
        ++parts;
        const Bounds bounds = part->WorldBounds();
        EXPECT_LE(drawn.Min().x, bounds.Min().x) << part->Owner().Name();
        EXPECT_LE(drawn.Min().y, bounds.Min().y) << part->Owner().Name();
        EXPECT_GE(drawn.Max().x, bounds.Max().x) << part->Owner().Name();
        EXPECT_GE(drawn.Max().y, bounds.Max().y) << part->Owner().Name();
    }
    // Without a part on the eatable layer the loop would check nothing, so at least one is
    // required.
    EXPECT_GT(parts, 0);
    const Vector3 whole = surface.WorldBounds().size;
    EXPECT_LT(drawn.size.x * drawn.size.y, 0.6f * whole.x * whole.y);

    // The part drawn shows the same place of both pictures as the whole surface would.
    const Vector2 middle = Vector2(drawn.center);
    bool isInside = false;
    // The canvas maps the centre of the drawn part to a texel as it would for a touch there. As a
    // fraction of the texture's size it must equal the centre of the mesh's UVs; otherwise bites
    // would appear beside the finger.
    const Vector2 texel = canvas.WorldPositionToTexturePosition(WithZ(middle, 0.0f), &camera, isInside);
    const std::vector<Vector2>& corners = surface.GetMesh()->Uvs();
    Vector2 lowest = corners.front();
    Vector2 highest = corners.front();
    for (const Vector2& uv : corners) {
        lowest = glm::min(lowest, uv);
        highest = glm::max(highest, uv);
    }
    const Rect uvs = Rect::FromCorners(lowest, highest);
    const Vector2 size = canvas.CanvasTexture()->Size();
    EXPECT_NEAR(texel.x / size.x, uvs.Center().x, 0.01f);
    EXPECT_NEAR(texel.y / size.y, uvs.Center().y, 0.01f);
}

// The cake stands at the table well below its sheet's size for the whole step. Its sheet comes with its smaller levels
// from the first read: asked for them later, it would be read and sent again while the cake is eaten, a megabyte a
// frame on frames that already draw the whole table.
TEST_F(CakeEatingTest, TheCakesSheetComesWithItsSmallerLevelsAndIsNotSentAgainAtTheTable) {
    Screen::SetSize(1920, 1080);
    // Drawing is switched on for this test so that the plate's sheet is really used by the frames
    // that run.
    Screen::SetDrawing(true);
    ASSERT_NE(StartEatingUntilPlaying(), nullptr);
    const SceneObject* plate = Scenes::FindObject("EatRecipeStep/Plate");
    ASSERT_NE(plate, nullptr);
    const std::shared_ptr<Texture> sheet = plate->GetComponent<Renderer>()->SharedMaterial()->MainTexture();
    ASSERT_NE(sheet, nullptr);
    // The version is read only once the sheet is ready and nothing more is on its way. Read
    // earlier, it could change through the first load alone.
    ASSERT_TRUE(RunUntil([&sheet] { return sheet->IsReady() && !sheet->IsOnItsWay(); }, 3.0f));
    EXPECT_TRUE(sheet->HasSmallerLevels());
    const uint64_t sent = sheet->Version();
    RunSeconds(2.0f);
    Screen::SetDrawing(false);
    // The version would move if the sheet were sent again, so the same number after two seconds of
    // drawing means that it was not.
    EXPECT_EQ(sheet->Version(), sent);
}

TEST_F(CakeEatingTest, LeavingTheTableFreesEveryTextureThatEatingMade) {
    auto* eating = StartEatingUntilPlaying();
    ASSERT_NE(eating, nullptr);
    OrvikStudios::Drawing::EatingCanvas& canvas = *eating->Canvas();
    const Material& surface = *canvas.GetRenderer()->SharedMaterial();
    // The bites are painted into the very texture that the surface shows, made once at its final size.
    ASSERT_NE(canvas.CanvasTexture(), nullptr);
    EXPECT_EQ(surface.MainTexture(), canvas.CanvasTexture());
    // Weak pointers watch the textures without keeping them alive; a shared pointer held here
    // would itself stop them from being freed.
    const std::weak_ptr<Texture> bites = canvas.CanvasTexture();
    const std::weak_ptr<Texture> photo = surface.GetTexture("_SrcTex");
    // The photo must exist now, or finding it gone at the end would prove nothing.
    ASSERT_FALSE(photo.expired());

    Finger finger(*this);
    const Vector3 middle = RecipeCake()->EatablePartsAnchor()->GetTransform().Position();
    finger.Tap(AtWorld(middle.x, middle.y));
    // From here on canvas and surface must not be used, as they belong to the view being left.
    // Only the weak pointers are asked.
    FlowManager::Instance().TriggerAction("GO_TO_WORLD_MAP");
    ASSERT_TRUE(RunUntil([] { return !IsEating(); }, 5.0f));
    RunSeconds(1.0f);
    EXPECT_TRUE(bites.expired());
    EXPECT_TRUE(photo.expired());
}

TEST_F(CakeEatingTest, TheSavedCakeComesBackWithItsTreatsAndItsSprinklesOnTheIcing) {
    const CakeTreat cherry{
        .itemId = "Cherry", .localPosition = {-60.0f, 10.0f, -0.02f}, .angle = 20.0f, .localScale = {1.3f, 1.3f, 1.0f}};
    // The treats go into the record before the recipe is loaded, as the cake is built from it
    // then. The unknown one stands between two good ones, so leaving it out must disturb neither
    // its neighbours nor their order.
    DataManager::Instance().GetPersistentData<CakeEntityData>(CAKE_ID)->SetTreats(
        {cherry, {.itemId = "NoSuchTreat"}, {.itemId = "Macaron", .localPosition = {70.0f, 0.0f, -0.04f}}});
    StartStepEat();
    const Cake& cake = *RecipeCake();
    const std::vector<SceneObject*> treats = cake.DecorativeAnchor()->Children();
    ASSERT_EQ(treats.size(), 2u) << "a treat whose picture is gone is left out";
    const Transform& first = treats.front()->GetTransform();
    EXPECT_EQ(treats.front()->Name(), "Cherry");
    // Position and scale must come back exactly, while the angle gets a small tolerance because it
    // is read back from the transform's rotation.
    EXPECT_EQ(first.LocalPosition(), cherry.localPosition);
    EXPECT_NEAR(first.LocalAngle(), cherry.angle, 0.01f);
    EXPECT_EQ(first.LocalScale(), cherry.localScale);
    EXPECT_NE(treats.front()->GetComponentInChildren<Renderer>(), nullptr);
    EXPECT_EQ(treats.back()->Name(), "Macaron");

    // The sprinkles show only where the icing is, so they are given the saved icing to show on.
    const Material& sprinkles = *cake.SprinklesCanvasRenderer()->SharedMaterial();
    ASSERT_NE(sprinkles.GetTexture("_IcingTex"), nullptr);
    // The very same texture is expected, not an equal copy, so both canvases follow one icing.
    EXPECT_EQ(sprinkles.GetTexture("_IcingTex"), cake.IcingCanvasRenderer()->SharedMaterial()->MainTexture());

    // The treats are food: they go into the photo that is bitten away, with the cake. The step is shown once the
    // candles' step has gone, and readies its food as it is shown.
    ASSERT_TRUE(RunUntil(IsEating, 3.0f));
    auto* eating = View<CustomEatStepView>();
    ASSERT_TRUE(RunUntil([eating] { return eating->StepState() == RecipeStepView::eStepState::PLAYING; }, 3.0f));
    for (const SceneObject* treat : treats) {
        // Inactive renderers are included, because the cake and its treats are hidden behind the
        // photo by the time the step plays.
        for (const Renderer* renderer : treat->GetComponentsInChildren<Renderer>(true)) {
            EXPECT_EQ(renderer->Owner().Layer(), Layers::Named(CustomEatStepView::EATABLE_LAYER));
        }
    }
}

TEST_F(CakeEatingTest, ABurstFiresThreeDistinctEmittersAtMost) {
    // Two emitters are fewer than a burst wants and must both fire; five are more, and only some
    // of them may.
    for (const int emitters : {2, 5}) {
        std::string xml = "<object name='Crumbs'><Crumbs m_Particles='";
        for (int index = 0; index < emitters; ++index) {
            xml += (index > 0 ? ", E" : "E") + std::to_string(index);
        }
        xml += "'/>";
        for (int index = 0; index < emitters; ++index) {
            // The emitters never start by themselves and have a rate of zero, so every particle
            // comes from Explode. A lifetime of 5 seconds keeps them alive until they are counted
            // a frame later.
            xml += "<object name='E" + std::to_string(index) +
                   "'><ParticleEmitter autoPlay='false' loop='false' rate='0' lifetime='5' speed='0' "
                   "gravity='0'/></object>";
        }
        auto& crumbs = Spawn<Crumbs>(xml + "</object>");
        RunFrames();
        crumbs.Explode({Color{1, 0, 0, 1}});
        RunFrames();
        int fired = 0;
        for (const Ref<ParticleEmitter>& emitter : crumbs.Particles()) {
            // An emitter holds either nothing or exactly one burst. One picked twice would hold
            // more, which is how the check shows that the emitters are distinct.
            EXPECT_TRUE(emitter->ParticleCount() == 0 || emitter->ParticleCount() == Crumbs::PARTICLES_COUNT);
            fired += emitter->ParticleCount() > 0 ? 1 : 0;
        }
        EXPECT_EQ(fired, std::min(emitters, Crumbs::INDIVIDUAL_CRUMBS_COUNT)) << emitters << " emitters";
    }
}

TEST_F(CakeEatingTest, TheWideCanvasIsFittedToThreeTabletScreensOnly) {
    Camera& camera = *CameraManager::Instance().MainCamera();
    // Each case gives the aspect, the shift to the right and the widening. The last, 16 to 9, is
    // left as it is: no shift and a factor of 1.
    const std::tuple<float, float, float> cases[] = {
        {1.6f, 50.0f, OrvikStudios::Drawing::CustomEatingCanvas::SCALE_MULTIPLIER},
        {1.6666666f, 80.0f, OrvikStudios::Drawing::CustomEatingCanvas::SCALE_MULTIPLIER},
        {1.7066667f, 90.0f, OrvikStudios::Drawing::CustomEatingCanvas::SCALE_MULTIPLIER},
        {1.7777778f, 0.0f, 1.0f},
    };
    for (const auto& [aspect, offset, widening] : cases) {
        // The aspect is set before the spawn because the canvas fits itself as it is made; no
        // frame runs before the checks.
        camera.SetAspect(aspect);
        auto& canvas = Spawn<OrvikStudios::Drawing::CustomEatingCanvas>(R"(<object name="Canvas" position="10,0,0">
            <MeshRenderer quad="1,1"/><CustomEatingCanvas m_Renderer="." m_CanvasSize="768"/></object>)");
        // The shift is added to the position from the scene, so 1.6 gives 10 + 50 = 60. Only the
        // width is adjusted, starting from aspect times 768, about 1365 for 16 to 9; the height
        // stays at 768.
        EXPECT_FLOAT_EQ(canvas.GetTransform().LocalPosition().x, 10.0f + offset) << aspect;
        EXPECT_NEAR(canvas.GetTransform().LocalScale().x, aspect * 768.0f * widening, 0.01f) << aspect;
        EXPECT_FLOAT_EQ(canvas.GetTransform().LocalScale().y, 768.0f) << aspect;
    }
}

} // namespace
