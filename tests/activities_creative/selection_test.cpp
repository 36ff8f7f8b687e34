/*
 * Opens a selection step through a small test flow, taps and drops tray items on it, and checks
 * what lies on the anchors and what the step records. The fixture supplies the flow, scenes,
 * prefabs and step as XML by path, then launches the flow and starts the minigame, so a test
 * begins with the step open and nothing chosen. Tests act on the view's touch hooks directly and
 * read back through static helpers, which fetch the current view anew on each call. A listener
 * component placed in the scene gathers the step events.
 */
#include "activities_creative/selection/selection_loading.h"
#include "activities_creative/selection/selection_step.h"
#include "activities_creative/selection/selection_step_component.h"
#include "activities_creative/selection/selection_step_view.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/step_flows/step_listener.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

/// Writes down the step events of its scene.
class ShelfListener : public StepListener {
public:
    // Joins the name and a string parameter with a colon, as in ItemSelected:Toy. A parameter of
    // another type is left out and the bare name is kept.
    void OnStepEvent(View&, Step&, std::string_view eventName, const Boxed& parameter) override {
        Events.push_back(std::string(eventName) + (parameter.Is<std::string>() ? ":" + parameter.ToString() : ""));
    }

    std::vector<std::string> Events;
};

namespace {

using Texts = std::vector<std::string>;

// HOME is the key the fixture hands to Launch, and the view names match the scene files it
// provides under Scenes/.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_SELECTION_STEP" view="SELECTION" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="SELECTION" name="SelectionStep"/>
</flow>)";

// The view component takes the place of the template's StepView, and m_StepListener points at the
// child object by name, so renaming that child would leave the event checks without a listener.
constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/ActivityStepScene" name="SelectionStep">
    <SelectionStepView replaces="StepView" m_StepListener="Listener"/>
    <object name="Listener"><ShelfListener/></object>
  </object>
</scene>)";

// Three boxes 150 wide stand 200 apart, so they cover x from -275 to -125, -75 to 75 and 125 to
// 275. They never overlap, which leaves no doubt about the anchor a drop belongs to.
constexpr const char* SHELF = R"(<object name='Shelf'>
  <StepItem m_ItemID='Shelf'/>
  <object name='Left' position='-200,0,0'><BoxCollider size='150,150,1'/><SelectionStepComponent m_ID='Toy'/></object>
  <object name='Middle' position='0,0,0'><BoxCollider size='150,150,1'/><SelectionStepComponent m_ID='Toy'/></object>
  <object name='Right' position='200,0,0'><BoxCollider size='150,150,1'/><SelectionStepComponent m_ID='Toy'/></object>
</object>)";

// The component type Toy equals the m_ID of the anchors, and it is the key under which the helpers
// look up choices and added items. The tray offers five items, one more than the fixture has
// prefabs for.
constexpr const char* STEP = R"(<flow><Steps>
  <Selection componentType="Toy" itemPrefabPath="Toys">
    <StepObjects><Object name='Shelf' primaryComponent='true' activeOnStart='true'/></StepObjects>
    <Trays><Tray prefab="StepTray" trayName="ItemSelection">
      <ScrollData name="Toy" scrollDataPrefab="StepScrollData" itemPrefab="StepScrollDataItem" spriteAtlas="Ingredients">
        <ScrollItem name="ChocolateChips"/><ScrollItem name="Raisins"/><ScrollItem name="Nuts"/>
        <ScrollItem name="FoodColoringRed"/><ScrollItem name="FoodColoringYellow"/>
      </ScrollData></Tray></Trays>
  </Selection>
</Steps><PersistentObjects><PersistentObject name='Shelf' prefabPath='Shelf'/></PersistentObjects></flow>)";

class SelectionTest : public EngineTest {
protected:
    SelectionTest() {
        // The step's scene names this type as an element, so it has to be registered before the
        // launch below can lead to that scene.
        TypeRegistry::Current().Add<ShelfListener>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/SelectionStep.xml", SCENE);
        Provide("Prefabs/GameScene/StepItem/Shelf.xml", SHELF);
        // FoodColoringYellow is left out here although the tray lists it, which gives the
        // missing-template test its case.
        for (const char* toy : {"ChocolateChips", "Raisins", "Nuts", "FoodColoringRed"}) {
            Provide(std::string("Prefabs/GameScene/Toys/") + toy + ".xml", std::string("<object name='") + toy + "'/>");
        }
        Provide("XML/InGameFlow/DressUp.xml", STEP);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::DRESS_UP);
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    static SelectionStepView& View() {
        auto* view = dynamic_cast<SelectionStepView*>(FlowManager::Instance().CurrentView());
        // A step that did not open ends the test with this message; otherwise each helper would go
        // on to use a null view.
        if (view == nullptr) {
            throw std::logic_error("the selection step is not open");
        }
        return *view;
    }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    // Calls the tap hook without moving a finger. The tray name must be the trayName given in the
    // step XML.
    static void Tap(const std::string& id) { View().OnItemTouchTap("ItemSelection", Container(id)); }

    // Gives an empty list when the Toy entry is missing or is no list, which a test can tell from
    // a list that has an entry for each anchor.
    static Texts Recorded() {
        Texts ids;
        const Boxed* entry = TableView(View().GetStep()->StepParameters()).Find("Toy");
        if (entry != nullptr && entry->List()) {
            for (const Boxed& id : *entry->List()) {
                ids.push_back(id.ToString());
            }
        }
        return ids;
    }

    static Texts OnAnchors() {
        Texts ids;
        for (const SelectionStepComponent* anchor : View().Anchors()) {
            // A free anchor is written as a dash, so the result keeps one entry for each anchor
            // and shows the position of every item.
            ids.push_back(anchor->Item() != nullptr ? anchor->ItemId() : "-");
        }
        return ids;
    }

    static Texts Added() {
        Texts ids;
        for (const auto& [id, quantity] : View().GetStep()->AddedItems().at("Toy")) {
            // An id whose quantity is down to zero does not count as added.
            if (quantity > 0.0f) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    static bool NextShown() { return View().Owner().FindChild("NextButton")->IsActiveSelf(); }
};

// The third choice fills the last free anchor and brings up the next button. After that the turn
// starts over: the fourth tap replaces the item on the first anchor and the fifth the one on the
// second.
TEST_F(SelectionTest, TapsFillTheAnchorsInOrderThenReplaceThemInTurn) {
    EXPECT_EQ(Recorded(), (Texts{"", "", ""}));
    EXPECT_FALSE(NextShown());

    Tap("ChocolateChips");
    Tap("Raisins");
    EXPECT_FALSE(NextShown());
    Tap("Nuts");
    EXPECT_EQ(Recorded(), (Texts{"ChocolateChips", "Raisins", "Nuts"}));
    EXPECT_EQ(OnAnchors(), (Texts{"ChocolateChips", "Raisins", "Nuts"}));
    EXPECT_TRUE(NextShown());

    Tap("FoodColoringRed");
    EXPECT_EQ(Recorded(), (Texts{"FoodColoringRed", "Raisins", "Nuts"}));
    Tap("ChocolateChips");
    EXPECT_EQ(Recorded(), (Texts{"FoodColoringRed", "ChocolateChips", "Nuts"}));
    // The step's added items follow what lies on the anchors.
    EXPECT_EQ(Added(), (Texts{"Nuts", "FoodColoringRed", "ChocolateChips"}));
    EXPECT_EQ(View().GetStep()->LastSelectedItem(), "ChocolateChips");

    const auto& events = View().Owner().FindDescendant("Listener")->GetComponent<ShelfListener>()->Events;
    // Five taps give five events, the two replacements included.
    EXPECT_EQ(events.size(), 5U);
    EXPECT_EQ(events.front(), "ItemSelected:Toy");
}

// The tap on the item without a prefab leaves the second anchor free, and the last selected item
// is still the one placed before.
TEST_F(SelectionTest, AnItemWithoutTemplateIsNeitherPlacedNorRecorded) {
    Tap("Raisins");
    Tap("FoodColoringYellow");
    EXPECT_TRUE(TakeError("Resource doesn't exist in this path Prefabs/GameScene/Toys/FoodColoringYellow"));
    EXPECT_EQ(Recorded(), (Texts{"Raisins", "", ""}));
    EXPECT_EQ(OnAnchors(), (Texts{"Raisins", "-", "-"}));
    EXPECT_EQ(View().GetStep()->LastSelectedItem(), "Raisins");
}

TEST_F(SelectionTest, AnItemTemplateWithoutTheAskedClassSaysSoAndGivesNothing) {
    EXPECT_EQ(SelectionLoading::LoadItem("StepItem", "Raisins", "Toys"), nullptr);
    EXPECT_TRUE(TakeError("Raisins(Clone): the template has no StepItem"));
    EXPECT_NE(SelectionLoading::LoadItem("", "Raisins", "Toys"), nullptr);
}

TEST_F(SelectionTest, AClearedChoiceListIsMadeAgainWithAnEntryForEachAnchor) {
    Tap("ChocolateChips");
    Tap("Raisins");
    // Only the recorded list is dropped; the two items stay on their anchors. The next tap
    // therefore goes to the third anchor, and the new list has Nuts at index 2 and no trace of the
    // earlier choices.
    View().GetStep()->StepParameters()->Remove("Toy");
    Tap("Nuts");
    EXPECT_EQ(Recorded(), (Texts{"", "", "Nuts"}));
}

TEST_F(SelectionTest, ADropLandsOnTheAnchorUnderItOrNowhere) {
    ItemContainer& nuts = Container("Nuts");
    // At 190, 20 the item is inside the right box, which spans 125 to 275 across and -75 to 75
    // upwards. A drop goes by place, so the two free anchors before it are passed over.
    nuts.Owner().GetTransform().SetPosition(Vector3(190.0f, 20.0f, -5.0f));
    View().OnItemTouchDrop("ItemSelection", nuts);
    EXPECT_EQ(OnAnchors(), (Texts{"-", "-", "Nuts"}));
    EXPECT_EQ(Recorded(), (Texts{"", "", "Nuts"}));

    ItemContainer& raisins = Container("Raisins");
    // At a height of 300 the item is above all three boxes, which end at 75, so no anchor takes
    // it.
    raisins.Owner().GetTransform().SetPosition(Vector3(0.0f, 300.0f, -5.0f));
    View().OnItemTouchDrop("ItemSelection", raisins);
    EXPECT_EQ(OnAnchors(), (Texts{"-", "-", "Nuts"}));
    const auto& events = View().Owner().FindDescendant("Listener")->GetComponent<ShelfListener>()->Events;
    // The second event has no colon because it came without a string parameter.
    EXPECT_EQ(events, (Texts{"ItemSelected:Toy", "ItemOutOfZone"}));
}

} // namespace
