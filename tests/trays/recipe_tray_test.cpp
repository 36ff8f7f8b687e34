/*
 * Plays a one-recipe game up to a step that shows a recipe tray, then checks the tray's lists,
 * scrolling, dragging and hints. The XML texts describe the flow, tray and items; the fixture
 * provides them before anything is launched. Open writes the recipe, goes through the flow to the
 * step and calls BuildTray, which spawns the tray with a listener. Tests then move a simulated
 * finger or call the tray, and read names, positions, materials and scales of its objects.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/requests/request_item.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "support/finger.h"
#include "support/flow_steps.h"
#include "trays/draggable/draggable_item_container.h"
#include "trays/draggable/draggable_item_container_manager.h"
#include "trays/recipe_tray/baking_highlight_component.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/recipe_tray/custom_baking_tray_controller.h"
#include "trays/scroller/scroll_item_controller.h"

#include <cmath>

#include <fmt/format.h>

// Adds nothing to RecipeStep; it gives the Pick element of the recipes below a type to be made
// from.
class PickRecipeStep : public RecipeStep {};

/// The game's recipe tray, given the wish of the activity by hand.
class WishTray : public CustomBakingTrayController {
public:
    void Wish(std::vector<RequestItemPtr> items) { m_RequestItems = std::move(items); }
};

namespace {

using Texts = std::vector<std::string>;

// Notes what the tray reports. Taps and drops are kept as item ids, while dragged refers to the
// live container. A drop does not clear it here, so when it turns empty the container itself has
// been destroyed.
class StepListener : public Component, public IBakingTrayListener {
public:
    void OnItemTouchTap(ItemContainer& itemContainer) override { taps.push_back(itemContainer.m_ItemId); }
    void OnItemTouchDrag(ItemContainer& itemContainer) override { dragged = &itemContainer; }
    void OnItemTouchDrop(ItemContainer& itemContainer) override { drops.push_back(itemContainer.m_ItemId); }

    Texts taps;
    Texts drops;
    Ref<ItemContainer> dragged;
};

// The first action's key spells PickRecipeStep in capitals, and its view leads to the Step scene
// that the fixture provides.
constexpr const char* FLOW = R"(<flow>
  <action key="GO_TO_PICK_RECIPE_STEP" view="STEP" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/><view key="STEP" name="Step"/>
</flow>)";

/// The tray stands upright round the origin, its window 600 units tall; items are 100 units square, 20 apart.
constexpr const char* TRAY = R"(<object name="TestTray" layer="GUI">
  <CustomBakingTrayController m_TrayDataController="Data"/>
  <object name="Data">
    <BakingTrayDataController m_ScrollItemController="../Scroller" m_ScrollTouchController="../Scroller/Area"
                              m_ItemManager=".." m_ClippingShader="Orvik Studios/Clip Height Alpha"/>
  </object>
  <object name="Scroller">
    <DraggableScrollItemController m_ItemContainersManager="../Dragged" m_BeginClippingPoint="Begin"
        m_EndClippingPoint="End" m_IsVertical="true" m_IsLoopable="true" m_SnapItems="true"
        m_FirstItemAtBegin="false" m_FixedPadding="20"/>
    <object name="Begin" position="0,300,0"/>
    <object name="End" position="0,-300,0"/>
    <object name="Area" position="0,0,-5"><BoxCollider size="200,600,1"/><ScrollTouchController m_ScrollItemController=".."/></object>
  </object>
  <object name="Dragged"><CustomDraggableItemContainerManager/></object>
</object>)";

// Picture is the part the tests touch and measure. Its collider and quad are both 100 units, so
// with the tray's padding of 20 neighbouring items lie 120 apart.
constexpr const char* ITEM = R"(<object name="TestItem">
  <DraggableScrollDataItem m_ToBeDisplayed="Picture"/>
  <object name="Picture">
    <BoxCollider size="100,100,1"/>
    <MeshRenderer quad="100,100"><material shader="Orvik Studios/Unlit Transparent"/></MeshRenderer>
    <object name="Frame"><BakingHighlightComponent/></object>
  </object>
</object>)";

// Items(3) gives I00, I01 and I02, and Items(2, 5) gives I05 and I06. A count of zero gives an
// empty text.
std::string Items(int count, int from = 0) {
    std::string items;
    for (int index = from; index < from + count; ++index) {
        items += fmt::format(R"(<ScrollItem name="I{:02}"/>)", index);
    }
    return items;
}

class RecipeTrayTest : public EngineTest {
protected:
    RecipeTrayTest() {
        // The types are registered first because the XML refers to them by name when it is loaded.
        TypeRegistry::Current().Add<PickRecipeStep, StepListener, WishTray>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Prefabs/GameScene/Tray/TestTray.xml", TRAY);
        Provide("Prefabs/GameScene/Tray/ScrollData/TestList.xml",
                "<object name='TestList'><BakingInGameScrollData/></object>");
        Provide("Prefabs/GameScene/Tray/ScrollDataItem/TestItem.xml", ITEM);
        for (const std::string name : {"Home", "Step"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
    }

    /// Plays the recipe's first step, whose tray the steps give, and builds the tray.
    void Open(const std::string& steps) {
        Provide("XML/Recipes/Cake.xml", "<recipe><steps>" + steps + "</steps></recipe>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        // The flow comes to rest at HOME before the minigame starts, and again in the step before
        // the tray is built, as the tray takes its lists from the current step.
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
        BuildTray();
    }

    void BuildTray() {
        TouchManager& touches = TouchManager::Instance();
        // BuildTray can run more than once in a test, so the camera is added when the touch
        // manager does not have it yet.
        if (Camera& camera = *CameraManager::Instance().GUICamera(); !touches.HasCamera(camera)) {
            touches.AddCamera(camera);
        }
        m_Tray = Spawn<CustomBakingTrayController>(TRAY);
        // Switched off before the first frames run, so that lists stand still unless a test asks
        // for the opening roll.
        m_Tray->SetAutoScrollOnStart(false);
        m_Listener = SpawnWith<StepListener>();
        m_Tray->SetTrayListener(m_Listener);
        RunFrames(2);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // These helpers dereference what they find, so they need a built tray with a current list, and
    // Picture needs an id that is in it.
    [[nodiscard]] ScrollData& List() const { return *m_Tray->TrayDataController()->CurrentScrollData(); }
    [[nodiscard]] ScrollItemController& Scroller() const {
        return *m_Tray->TrayDataController()->GetScrollItemController();
    }
    [[nodiscard]] SceneObject& Picture(const std::string& id) const {
        return *List().GetScrollDataItemItemByItemId(id)->m_ToBeDisplayed;
    }

    [[nodiscard]] Texts Names() const {
        Texts names;
        for (const ScrollDataItem* item : List().ComponentList()) {
            // Object names join a three-digit index and the item id, as in 001_Y, so they show
            // order as well as content.
            names.push_back(item->Owner().Name());
        }
        return names;
    }

    static float ClipTop(const SceneObject& picture) {
        // The clipping height travels in the red channel of a colour property. The material is the
        // renderer's own, so one picture can differ from the others.
        return picture.GetComponent<Renderer>()->OwnMaterial()->GetColor("_PositionTop").r;
    }

    Ref<CustomBakingTrayController> m_Tray;
    Ref<StepListener> m_Listener;
    Finger m_Finger{*this};
};

TEST_F(RecipeTrayTest, ListsComeInNameOrderAndItemsInTheOrderTheyAreNamed) {
    Open(R"(<Pick><Tray>
        <ScrollData name="b" scrollDataPrefab="TestList" itemPrefab="TestItem" spacing="40"><ScrollItem name="Z"/></ScrollData>
        <ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem" spacing="0">
          <ScrollItem name="X"/><ScrollItem name="Y"/><ScrollItem name="X"/>
        </ScrollData></Tray></Pick>)");
    // List a comes first although b is written first. X is named twice and both copies carry index
    // 000, its first place, so Y gets 001.
    EXPECT_EQ(Names(), (Texts{"000_X", "000_X", "001_Y"}));
    // A spacing of 0 leaves the tray's own padding of 20 in place; the 40 of list b replaces it
    // further down.
    EXPECT_EQ(Scroller().FixedPadding(), 20.0f);

    auto& list = static_cast<BakingInGameScrollData&>(List());
    list.SetHiddenItems({"Y"});
    // Hiding an item takes effect when the list is fed again, and the scroller is then reset to
    // work with the new set.
    list.FeedComponentList();
    Scroller().ResetScrollController();
    EXPECT_EQ(Names(), (Texts{"000_X", "000_X"}));

    m_Tray->SelectTab(1);
    EXPECT_EQ(Names(), Texts{"000_Z"});
    EXPECT_EQ(Scroller().FixedPadding(), 40.0f);
    m_Tray->SelectTab(0);
    RunFrames();
    // Y was hidden on this tab before; coming back to it gives the full list again.
    EXPECT_EQ(Names(), (Texts{"000_X", "000_X", "001_Y"}));
}

TEST_F(RecipeTrayTest, OpeningRollsTheListFromTenItemsAway) {
    Open(R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem">)" + Items(20) +
         "</ScrollData></Tray></Pick>");
    // BuildTray switched this off and has already shown the tray, so it is closed and opened again
    // to see the roll.
    m_Tray->SetAutoScrollOnStart(true);
    m_Tray->CloseTray();
    m_Tray->OpenTray();
    // The roll begins with I10 in the middle, at height 0, which puts I00 ten steps of 120, or
    // 1200 units, away. It ends with I00 there.
    EXPECT_NEAR(Picture("I10").GetTransform().Position().y, 0.0f, 0.5f);
    EXPECT_TRUE(RunUntil([this] { return !Scroller().IsScrolling(); }));
    EXPECT_NEAR(Picture("I00").GetTransform().Position().y, 0.0f, 0.5f);
}

TEST_F(RecipeTrayTest, OpeningRollsToTheItemThatTheOpenSpecialOrderAsksFor) {
    // The order is provided before Open because Open starts the recipe it belongs to.
    Provide("XML/Recipes/SpecialOrders.xml", R"(<orders><order name="Berry" recipe="Cake" friend="Pim">
      <request type="Flavor" value="I01" iconPath="Flavors"/></order></orders>)");
    Open(R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem">)" + Items(20) +
         "</ScrollData></Tray></Pick>");
    // The plain recipe tray, which follows special orders rather than the wish.
    std::string plain = TRAY;
    // The name occurs once in the text, in an element that closes itself, so one replacement
    // changes the type and keeps the attributes.
    plain.replace(plain.find("CustomBakingTrayController"), std::string("CustomBakingTrayController").size(),
                  "BakingTrayController");
    Ref<BakingTrayController> tray = Spawn<BakingTrayController>(plain);
    RunFrames(2);
    tray->CloseTray();
    tray->OpenTray();
    // This tray stands beside the one Open built, so its own scroller and list are used here and
    // not the fixture's helpers.
    ScrollItemController& scroller = *tray->TrayDataController()->GetScrollItemController();
    EXPECT_TRUE(RunUntil([&] { return !scroller.IsScrolling(); }));
    const ScrollData& list = *tray->TrayDataController()->CurrentScrollData();
    // Without the order the roll ends on the first item.
    EXPECT_NEAR(list.GetScrollDataItemItemByItemId("I01")->m_ToBeDisplayed->GetTransform().Position().y, 0.0f, 0.5f);
}

TEST_F(RecipeTrayTest, ATapGoesToTheStepAndFramesTheItem) {
    Open(
        R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem" highlightSelected="true">)" +
        Items(3) + "</ScrollData></Tray></Pick>");
    // The frame is held by reference from before the tap, so the checks after it look at the same
    // object.
    const SceneObject& frame = *Picture("I01").FindChild("Frame");
    EXPECT_FALSE(frame.IsActiveSelf());
    m_Finger.Tap(At(Picture("I01")));
    EXPECT_EQ(m_Listener->taps, Texts{"I01"});
    EXPECT_TRUE(frame.GetComponent<BakingHighlightComponent>()->IsHighlighted());
    EXPECT_TRUE(frame.IsActiveSelf());
}

TEST_F(RecipeTrayTest, PullingAnItemAcrossLiftsItOutUnclippedAndLeavesAFramedCopy) {
    Open(R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem">)" + Items(3) +
         "</ScrollData></Tray></Pick>");
    auto& manager = *m_Tray->Owner().FindChild("Dragged")->GetComponent<DraggableItemContainerManager>();
    const Vector3 start = Picture("I01").GetTransform().Position();
    m_Finger.Down(At(Picture("I01")));
    // The list runs upright, so a sideways move is what pulls an item out. 20 units are still too
    // few; after the moves to 60 and 200 the item is held.
    m_Finger.MoveTo(AtWorld(start.x - 20, start.y));
    EXPECT_FALSE(m_Listener->dragged);
    m_Finger.MoveTo(AtWorld(start.x - 60, start.y));
    m_Finger.MoveTo(AtWorld(start.x - 200, start.y + 10));
    ASSERT_TRUE(m_Listener->dragged);
    SceneObject& held = *m_Listener->dragged->Item();
    // The held item follows the finger, which ends 200 units to the left of where the item lay.
    EXPECT_NEAR(held.GetTransform().Position().x, start.x - 200, 1.0f);
    // The held picture must be visible outside the window, so its upper limit is lifted. The copy
    // in the list keeps 300, the height of the tray's Begin point, which shows that the two do not
    // share a material.
    EXPECT_EQ(ClipTop(held), BakingTrayDataController::UNCLIPPED_TOP);
    EXPECT_EQ(ClipTop(Picture("I01")), 300.0f);
    EXPECT_NE(&held, &Picture("I01"));
    // This list does not set highlightSelected, yet pulling an item out frames the copy that
    // stays.
    EXPECT_TRUE(Picture("I01").FindChild("Frame")->GetComponent<BakingHighlightComponent>()->IsHighlighted());
    EXPECT_EQ(manager.ManagedCount(), 1);

    m_Finger.Up();
    EXPECT_EQ(m_Listener->drops, Texts{"I01"});
    // Letting go destroys the container, which empties the listener's reference and brings the
    // manager's count back to 0.
    EXPECT_FALSE(m_Listener->dragged);
    EXPECT_EQ(manager.ManagedCount(), 0);
    EXPECT_NEAR(Picture("I01").GetTransform().Position().y, start.y, 0.5f);
}

TEST_F(RecipeTrayTest, TravelAlongTheListScrollsAndPullsNothingOut) {
    Open(R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem">)" + Items(12) +
         "</ScrollData></Tray></Pick>");
    const float before = Picture("I00").GetTransform().Position().y;
    // The drag goes 150 units along the list. The check asks for more than 100, which leaves room
    // for the travel used up before scrolling starts.
    m_Finger.Drag(At(Picture("I00")), At(Picture("I00"), {0, 150}));
    EXPECT_FALSE(m_Listener->dragged);
    EXPECT_TRUE(m_Listener->taps.empty());
    EXPECT_GT(Picture("I00").GetTransform().Position().y, before + 100);
}

TEST_F(RecipeTrayTest, AListCanHoldWhatAnEarlierStepAdded) {
    Open(
        R"(<Pick stepNickName="Fillings"><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="TestItem">)" +
        Items(4) + R"(<ScrollItem name="Flour"/></ScrollData></Tray></Pick>
         <Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" loadFromItemsAddedInStep="Fillings"/></Tray></Pick>)");
    RecipeManager& recipes = RecipeManager::Instance();
    // This acts on the current step, so it has to come before GoToNextStep; the second step finds
    // these items through the nickname Fillings.
    recipes.GetCurrentRecipeStep()->SetAddedItems({{"Flour", 1.0f}, {"Sugar", 2.0f}});
    recipes.GoToNextStep();
    Settle();
    BuildTray();
    // Sugar was added too but is not in the list of the earlier step, so it does not appear. Flour
    // is the fifth item there and keeps its index 004. The second list names no itemPrefab of its
    // own.
    EXPECT_EQ(Names(), Texts{"004_Flour"});
}

TEST_F(RecipeTrayTest, TheWishedItemPulsesAloneAndATrayWithoutItPulsesItselfUntilTheChildChooses) {
    Provide("Prefabs/GameScene/Tray/ScrollDataItem/PulsingItem.xml", R"(<object name="PulsingItem">
      <DraggableScrollDataItem m_ToBeDisplayed="Picture"/>
      <object name="Picture"><BoxCollider size="100,100,1"/><BakingPulseHint m_IsLooping="false"/></object>
    </object>)");
    Open(
        R"(<Pick><Tray><ScrollData name="a" scrollDataPrefab="TestList" itemPrefab="PulsingItem" highlightSelected="true">)" +
        Items(3) + "</ScrollData></Tray></Pick>");
    std::string wishing = TRAY;
    // The search text includes the opening bracket, so a pulse hint can be put in front of the
    // tray element while the rest of its attributes pass to WishTray. The path "." points the tray
    // at that hint on its own object.
    wishing.replace(wishing.find("<CustomBakingTrayController"), std::string("<CustomBakingTrayController").size(),
                    R"(<BakingPulseHint m_IsLooping="false"/>
                       <WishTray m_ShouldPulseTray="true" m_TrayPulse="." m_TimeBetweenPulse="1")");
    // What changes size from one frame to the next: the tray itself ("tray") or items of its list.
    const auto pulsing = [this](const WishTray& tray) {
        // The tray goes in at index 0, which is how its change is told from an item's below.
        std::vector<const SceneObject*> objects{&tray.Owner()};
        for (const ScrollDataItem* item : tray.TrayDataController()->CurrentScrollData()->ComponentList()) {
            objects.push_back(item->m_ToBeDisplayed);
        }
        std::vector<float> before;
        for (const SceneObject* object : objects) {
            before.push_back(object->GetTransform().LocalScale().x);
        }
        // Calling this runs the game on, so RunUntil can repeat it as a poll. Scale is compared
        // before and after, and a difference up to 0.0001 counts as standing still.
        RunFrames();
        Texts names;
        for (size_t index = 0; index < objects.size(); ++index) {
            if (std::abs(objects[index]->GetTransform().LocalScale().x - before[index]) > 0.0001f) {
                // A picture's parent is the list item, whose name carries the index as well as the
                // id. The check for I01 therefore looks at the index and at the name not being
                // "tray".
                names.push_back(index == 0 ? "tray" : objects[index]->Parent()->Name());
            }
        }
        return names;
    };
    // I01 is in the list and pulses itself. Elsewhere is not, so the tray pulses in its place.
    for (const auto& [wished, expected] : {std::pair{"I01", "I01"}, std::pair{"Elsewhere", "tray"}}) {
        Ref<WishTray> tray = Spawn<WishTray>(wishing);
        // The wish is set straight after spawning, before a frame runs, so that it is there when
        // the tray starts.
        tray->Wish({std::make_shared<RequestItem>("Pick", wished)});
        RunFrames(2);
        ASSERT_TRUE(RunUntil([&] { return !pulsing(*tray).empty(); }, 2.0f)) << "wished " << wished;
        // A second sample is taken once something moves, and exactly one object may be changing in
        // it.
        const Texts names = pulsing(*tray);
        ASSERT_EQ(names.size(), 1u) << "wished " << wished;
        if (std::string_view(expected) == "I01") {
            EXPECT_EQ(tray->TrayDataController()->CurrentScrollData()->GetIndex("I01"), 1);
            EXPECT_NE(names.front(), "tray");
        } else {
            EXPECT_EQ(names.front(), "tray");
            // Once the child has chosen (what a tap on an item does), the tray stops calling.
            tray->HighlightItem("I02");
            tray->StopGenericPulsing();
            // The limit of 4 is four times m_TimeBetweenPulse, long enough for another pulse to
            // show if the tray were still calling.
            EXPECT_FALSE(RunUntil([&] { return std::ranges::count(pulsing(*tray), std::string("tray")) > 0; }, 4.0f));
        }
        // The frames after this let the tray go before the next round spawns its own.
        Destroy(&tray->Owner());
        RunFrames(2);
    }
}

} // namespace
