/*
 * Opens the special orders popup through the flow, as a player's action would, and checks its
 * list, its movement and its way out. Open launches the flow at HOME and triggers the popup's
 * action; the tests then look at the board while it moves and after it has settled. Closing leads
 * back to HOME and destroys the popup. Choosing an order loads its recipe and sends the flow on to
 * the recipe's first step.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/special_orders/special_order_manager.h"
#include "goals/special_orders/special_order_play_button.h"
#include "goals/special_orders/special_order_popup.h"
#include "goals/special_orders/special_order_scroll_data.h"
#include "recipe_engine/recipes/recipe.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

namespace {

// CLOSE names no view, and the popup test expects it to return to HOME. The recipe step action
// leads to EMPTY_STEP, which is where the Empty step of the Pour recipe ends up.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_SPECIAL_ORDERS_POPUP" view="SPECIAL_ORDERS_POPUP" popup="true" overlay="false"/>
  <action key="GO_TO_EMPTY_RECIPE_STEP" view="EMPTY_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="EMPTY_STEP" name="Step"/>
  <view key="SPECIAL_ORDERS_POPUP" name="OrderList"/>
</flow>)";

/// A board 400 tall whose list holds, besides its header, two rows left over from an earlier opening.
constexpr const char* SCENE = R"(<scene><object name="OrderList" layer="GUI">
  <SpecialOrderPopup m_TouchBlockerAll="Blocker" m_SpecialOrdersContainer="Board" m_ScrollData="Board/List"
                     m_Header="Header"/>
  <object name="Blocker" active="false"><BoxCollider size="1600,800,1"/></object>
  <object name="Header"><ScrollDataItem m_ItemId="Header"/></object>
  <object name="Board">
    <MeshRenderer quad="600,400" gradient="#fff6e3 #fff6e3"/>
    <object name="List"><SpecialOrderScrollData/>
      <object name="Old1"><ScrollDataItem m_ItemId="Old1"/></object>
      <object name="Old2"><ScrollDataItem m_ItemId="Old2"/></object>
    </object>
  </object>
</object></scene>)";

// The recipe name has to match the Pour file provided by the fixture, because choosing this order
// loads it.
constexpr const char* ORDERS = R"(<orders>
  <order name="Berry" recipe="Pour" friend="Pim"><request type="Flavor" value="Vanilla" iconPath="Flavors"/></order>
</orders>)";

class SpecialOrderPopupTest : public EngineTest {
protected:
    SpecialOrderPopupTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/OrderList.xml", SCENE);
        Provide("XML/Recipes/SpecialOrders.xml", ORDERS);
        Provide("XML/Recipes/Pour.xml", "<recipe><steps><Empty/></steps></recipe>");
        Provide("Scenes/Step.xml", "<scene><object name='Step'><View/></object></scene>");
    }

    // Returns as soon as the popup is the current view, while its board is still on the way down.
    // A test that needs it at rest must call Settle afterwards.
    SpecialOrderPopup& Open() {
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        FlowManager::Instance().TriggerAction("GO_TO_SPECIAL_ORDERS_POPUP");
        EXPECT_TRUE(RunUntil([] { return Popup() != nullptr; }));
        return *Popup();
    }

    void Settle() { FlowSteps::Settle(*this, 2); }

    // Null as long as another view, such as HOME, is current, which makes it usable as the
    // condition Open waits for.
    static SpecialOrderPopup* Popup() {
        return dynamic_cast<SpecialOrderPopup*>(FlowManager::Instance().CurrentView());
    }

    static SceneObject& Find(SpecialOrderPopup& popup, std::string_view path) { return *popup.Owner().FindChild(path); }

    // The orthographic size is half the height of the view, so it equals the top edge for a camera
    // at height 0.
    static float TopOfView() { return CameraManager::Instance().MainCamera()->OrthographicSize(); }
};

TEST_F(SpecialOrderPopupTest, TheBoardDropsFromAboveTheScreenWithOnlyItsHeaderAndTouchesWaitForIt) {
    SpecialOrderPopup& popup = Open();
    SceneObject& board = Find(popup, "Board");
    auto& list = *Find(popup, "Board/List").GetComponent<SpecialOrderScrollData>();
    // The two old rows are gone, and the header, which the scene keeps outside the list, has been
    // moved into it as its only entry.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemAt(0)->ItemId(), "Header");
    EXPECT_EQ(Find(popup, "Board/List/Header").Parent(), &Find(popup, "Board/List"));

    // It starts with its lowest edge at the top of the view, and touches are held off while it comes down.
    EXPECT_TRUE(Find(popup, "Blocker").IsActiveSelf());
    // The board is 400 tall, so 200 below its centre is its lower edge. The 30 units of slack
    // allow for the movement already made in the frames before this check.
    EXPECT_GE(board.GetTransform().Position().y - 200.0f, TopOfView() - 30.0f);
    Settle();
    EXPECT_EQ(popup.State(), View::eStateId::OPENED);
    // At rest the upper edge, 200 above the centre, lines up with the top of the view.
    EXPECT_NEAR(board.GetTransform().Position().y + 200.0f, TopOfView(), 0.5f);
    EXPECT_FALSE(Find(popup, "Blocker").IsActiveSelf());

    // This reference turns false when the popup is destroyed. The plain reference above it must
    // not be used after the last Settle, because its object is gone by then.
    const Ref<SpecialOrderPopup> alive = &popup;
    FlowManager::Instance().TriggerAction("CLOSE");
    // After 0.3 seconds the popup is still closing, and the blocker is back on so that touches are
    // held off on the way out too.
    RunSeconds(0.3f);
    EXPECT_TRUE(Find(popup, "Blocker").IsActiveSelf());
    Settle();
    EXPECT_FALSE(alive);
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Key(), "HOME");
}

TEST_F(SpecialOrderPopupTest, AChosenOrderOpensItsRecipeAndAPlayButtonKeepsItsOrder) {
    SpecialOrder* berry = SpecialOrderManager::Instance().SpecialOrders().front();
    auto& button = SpawnWith<SpecialOrderPlayButton>("Play");
    button.SetSpecialOrder(berry);
    EXPECT_EQ(button.GetSpecialOrder(), berry);
    // Null is accepted and simply leaves the button without an order.
    button.SetSpecialOrder(nullptr);
    EXPECT_EQ(button.GetSpecialOrder(), nullptr);

    SpecialOrderPopup& popup = Open();
    Settle();
    popup.OnSpecialOrderChosen(*berry);
    ASSERT_NE(RecipeManager::Instance().GetRecipe(), nullptr);
    EXPECT_EQ(RecipeManager::Instance().GetRecipe()->RecipeName(), "Pour");
    // The recipe is there at once, but the change of view follows later, so the test waits for the
    // action key instead of checking it directly.
    EXPECT_TRUE(RunUntil([] { return FlowManager::Instance().LastUsedActionKey() == "GO_TO_EMPTY_RECIPE_STEP"; }));
}

} // namespace
