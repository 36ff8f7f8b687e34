/*
 * Spawns scene objects, lets simulated time pass and reads back where they ended up, for items
 * that slide in and out, a hint stopped midway and step items that copy one another. Components
 * are set up first, then driven by the call under test, and transforms, states or recorded events
 * are compared after RunSeconds or RunUntil. The managers are shared through Instance(), so
 * objects and XML must be handed over before the call that uses them.
 */
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/hints/inactivity_object.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"

namespace {

using ItemsTest = EngineTest;
using eEvents = StepItemPositionner::eEvents;

// Keeps events in arrival order, so one comparison checks kind, order and count. OnNotify reads
// each argument as eEvents, so it suits only subjects that send that type.
struct Recorder : Referable, IObserver {
    void OnNotify(ISubject&, const Boxed& args) override { events.push_back(args.As<eEvents>()); }

    std::vector<eEvents> events;
};

TEST_F(ItemsTest, ItemsSlideInAndOutAndOneThatVanishesHoldsNothingUp) {
    auto& positioner = SpawnWith<StepItemPositionner>();
    auto& bowl = SpawnWith<RecipeItem>();
    auto& spoon = SpawnWith<RecipeItem>();
    Recorder recorder;
    positioner.RegisterObserver(&recorder);
    bowl.Owner().SetActive(false);
    bowl.SetDisplayPosition({100, 20, 3});
    positioner.RegisterItem(bowl);
    positioner.RegisterItem(spoon);
    // This x is both the start of the slide in and the end of the slide out.
    const float offScreen = StepItemPositionner::GetScreenEdge(true) - StepItemPositionner::ITEM_DEFAULT_OFFSET;

    positioner.DisplayItems();
    // Read before a frame runs: DisplayItems itself must put the bowl at its starting place.
    EXPECT_EQ(bowl.GetTransform().Position().x, offScreen);
    RunSeconds(2);
    EXPECT_EQ(bowl.GetTransform().Position(), Vector3(100, 20, 3));

    positioner.OnStepChange(true);
    // The spoon goes inactive once the hide has begun. It must still end as HIDDEN, or ItemsHidden
    // would not come.
    spoon.Owner().SetActive(false);
    RunSeconds(2);
    EXPECT_NEAR(bowl.GetTransform().Position().x, offScreen, 0.01f);
    EXPECT_EQ(spoon.ItemState(), RecipeItem::eItemState::HIDDEN);
    EXPECT_EQ(recorder.events,
              (std::vector{eEvents::ItemDisplayStarted, eEvents::ItemsDisplayed, eEvents::ItemsHidden}));
}

TEST_F(ItemsTest, AWideScreenKeepsTheChildWaitingNoLongerForAnItemToSlideIn) {
    std::vector<int> framesToArrive;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        Screen::SetSize(width, height);
        RunFrames();
        auto& positioner = SpawnWith<StepItemPositionner>();
        auto& bowl = SpawnWith<RecipeItem>();
        bowl.Owner().SetActive(false);
        bowl.SetDisplayPosition({0, 20, 3});
        positioner.RegisterItem(bowl);
        positioner.DisplayItems();
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] {
            ++frames;
            return bowl.ItemState() == RecipeItem::eItemState::DISPLAYED;
        }));
        framesToArrive.push_back(frames);
    }
    // Two polls of slack: if the narrow screen took 40, the wide one may take 42.
    EXPECT_LE(framesToArrive.at(1), framesToArrive.at(0) + 2);
}

TEST_F(ItemsTest, StoppingAHintRestoresThePoseAndSparesOtherTweens) {
    auto& hint = SpawnWith<InactivityObject>();
    Transform& transform = hint.GetTransform();
    hint.m_InactivityAnimation = InactivityAnimation::PULSE_ANIMATION;
    InactivityManager::Instance().AddInactivityObject(hint.Owner());
    InactivityManager::Instance().StartInactivityObject();
    // Waits for a scale clearly off 1, since stopping at rest would prove nothing about restoring
    // it.
    ASSERT_TRUE(RunUntil([&] { return transform.LocalScale().x > 1.1f; }));
    EXPECT_GT(Time::Now(), InactivityObject::FIRST_WAIT_DELAY);

    // The move shares the pulse's transform, so a stop that ended every tween there would leave x
    // short of 50.
    Tween::Move(transform, {50, 0, 0}, 1);
    InactivityManager::Instance().StopAllInactivityObjects();
    RunSeconds(2);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
    EXPECT_EQ(transform.Position().x, 50.0f);
}

TEST_F(ItemsTest, AStepItemCopiesFromAnotherWhoseLastComponentServesForTheRest) {
    Provide("XML/InGameFlow/Hats.xml", R"(<flow><Steps/>
      <PersistentObjects><PersistentObject name="Rack" prefabPath="Rack"/></PersistentObjects></flow>)");
    Provide("Prefabs/GameScene/StepItem/Rack.xml", R"(<object name="Rack"><StepItem m_ItemID="Rack"/>
      <object name="Hat"><StepComponent m_ID="Hat"/></object></object>)");
    StepManager::Instance().LoadGameFlow("Hats");
    StepManager::Instance().LoadPersistentObject("Rack")->RefreshComponentList();
    auto& doll = Spawn<StepItem>(R"(<object name="Doll"><StepItem/>
      <object name="Brim"><StepComponent m_ID="Hat"/></object>
      <object name="Top"><StepComponent m_ID="Hat"/></object></object>)");
    doll.RefreshComponentList();
    const SceneObject& top = *doll.Owner().FindChild("Top");
    EXPECT_FALSE(top.IsActiveSelf());

    // Rack has one Hat for the doll's two, so Top, the second, becomes active only if that last
    // Hat is used again.
    doll.CopyFrom("Rack", "Hat");
    EXPECT_TRUE(top.IsActiveSelf());
    doll.CopyFrom("Rack", "Shoes");
    EXPECT_TRUE(TakeError("Could not retrieve the characterPart named : Shoes"));
}

} // namespace
