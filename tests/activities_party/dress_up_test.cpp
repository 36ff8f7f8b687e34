/*
 * Plays through the dressing room as the flow opens it, for the child Kirsa. A category press
 * selects a body part and opens the tray, a tap on an item starts a twirl, and the item goes on
 * when the twirl ends. Next starts a celebration, after which the outfit can be read from the
 * child's record. Much of this depends on time, so the tests run the clock for set spans between a
 * press and its check.
 */
#include "activities_party/customization/character_customization_component.h"
#include "activities_party/dress_up/dress_up_step.h"
#include "activities_party/dress_up/dress_up_step_view.h"
#include "activities_party/wardrobe/dress_up_assets.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "goals/requests/request.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/toggle_button_group.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/step_flows/step.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/step_tray/tray_controller.h"
#include "worldmap_inhabitants/character_entity_data.h"

namespace {

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_DRESS_UP_STEP" view="DRESS" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="DRESS" name="DressUpStep"/>
</flow>)";

// One theme can stand for different items: Ballerine is TillyBallerinaDress for TDW but
// KirsaBallerinaDress for Kirsa. A dress named after a child keeps its one item whoever wears it,
// as Quen does for Kirsa.
TEST(DressUpAssets, ThemesMapBackToTheItemsOfTheWearer) {
    EXPECT_EQ(DressUpAssets::ItemIdToClothingId("QuennaBallerinaDress"), "Ballerine");
    EXPECT_EQ(DressUpAssets::ItemIdToClothingId("PimsyDress"), "Pim");
    EXPECT_EQ(DressUpAssets::ClothingIdToItemId("Ballerine", "TDW"), "TillyBallerinaDress");
    EXPECT_EQ(DressUpAssets::ClothingIdToItemId("Ballerine", "Kirsa"), "KirsaBallerinaDress");
    EXPECT_EQ(DressUpAssets::ClothingIdToItemId("Quen", "Kirsa"), "QuennaDress");
    // GoldStarTiara, the item of Wave, differs by one letter from GoldStarsTiara, which the tray
    // test below expects to be Star.
    EXPECT_EQ(DressUpAssets::HatIdToItemId("Wave"), "GoldStarTiara");
    EXPECT_EQ(DressUpAssets::ShoeIdToItemId("Winter"), "PinkBoots");
    EXPECT_EQ(DressUpAssets::GlassesIdToItemId("Heart"), "YellowGlasses");
    // The component's id decides which kind of item is looked up, so the same call serves dresses
    // and glasses. The wearer matters for the dress.
    EXPECT_EQ(DressUpAssets::CharacterDressIdToItemId("DressesPim", "Queen", "Pim"), "PimsyPrincessDress");
    EXPECT_EQ(DressUpAssets::CharacterDressIdToItemId("Glasses", "Violet", "Pim"), "PurpleGlasses");
    EXPECT_EQ(DressUpAssets::CharacterDressIdToItemId("Scarf", "Violet", "Pim"), "");
    // An id that is not in the table comes back unchanged.
    EXPECT_EQ(DressUpAssets::HatIdToItemId("Unknown"), "Unknown");
}

class DressUpTest : public EngineTest {
protected:
    // The order matters: the flow and its home scene are provided before the launch, and the
    // minigame data and the child's record exist before the minigame starts. The last second lets
    // the room finish opening, so tests begin with it at rest.
    void Open(const std::string& requestId = {}) {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        m_Record = DataManager::Instance().CreatePersistentData<CharacterEntityData>("Kirsa");
        MinigameManager::Instance().StartMinigame(
            WorldMap::eMiniGameId::DRESS_UP,
            MakeTable({{"CharacterEntityId", "Kirsa"}, {"MinigameRequestID", requestId}}));
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Throws when another view or none is current, so that a test stops with a clear message and
    // does not go on with a null view.
    static DressUpStepView& View() {
        auto* view = dynamic_cast<DressUpStepView*>(FlowManager::Instance().CurrentView());
        if (view == nullptr) {
            throw std::logic_error("the dressing room is not open");
        }
        return *view;
    }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    // Sends the button's number to the group's observers directly, without a touch. An unknown
    // category makes at() throw.
    static void Press(const char* category) {
        auto& group = *Scenes::FindObject("Closet")->GetComponent<ToggleButtonGroup>();
        const std::map<std::string, int> ids = {{"Hat", 0}, {"Glasses", 1}, {"Dresses", 2}, {"Shoes", 3}};
        group.NotifyObservers(ids.at(category));
    }

    static void Choose(const std::string& itemId) { View().OnItemTouchTap("ItemSelection", Container(itemId)); }

    // Reads the button's own switch, whatever the state of its parents.
    static bool NextShown() { return View().Owner().FindChild("NextButton")->IsActiveSelf(); }

    static void PressNext() {
        auto& next = *View().Owner().FindChild("NextButton")->GetComponent<UIButton>();
        View().OnNotify(next, ButtonComponent::ButtonState::ButtonFire);
    }

    // A dash means that no component has this id, which keeps that case apart from a component
    // that has not been given a theme.
    static std::string Worn(const std::string& componentId) {
        for (auto* component : Scenes::FindComponents<CharacterCustomizationComponent>()) {
            if (component->ID() == componentId) {
                return component->CurrentTheme();
            }
        }
        return "-";
    }

    /// The child's own puppet, put into the step's character.
    static const ClipPlayer& Puppet() {
        const SceneObject* character = Scenes::FindObject("Character(Clone)");
        // A missing character and a character without a clip player both end in the exception
        // below.
        const ClipPlayer* puppet = character != nullptr ? character->GetComponentInChildren<ClipPlayer>() : nullptr;
        if (puppet == nullptr) {
            throw std::logic_error("the child has no puppet");
        }
        return *puppet;
    }

    std::shared_ptr<CharacterEntityData> m_Record;
};

TrayController& Tray() {
    return *Scenes::FindComponents<TrayController>().at(0);
}

TEST_F(DressUpTest, ACategoryOpensTheTrayAndAChoiceGoesOnAfterTheTwirl) {
    Open();
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(Tray().TrayState(), TrayController::eState::CLOSED);
    Press("Hat");
    RunSeconds(0.6f);
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Tray().TrayState(), TrayController::eState::OPENED);
    EXPECT_EQ(View().BodyPart(), "Hat");

    Choose("GoldStarsTiara");
    EXPECT_TRUE(View().IsTwirling());
    // Straight after the tap the hat is not on yet. The theme changes only once the twirl is over,
    // which the next 0.9 seconds cover.
    EXPECT_NE(Worn("Hat"), "Star");
    RunSeconds(0.9f);
    EXPECT_EQ(Worn("Hat"), "Star");
    // The step keeps its items by body part and then by item id, with a quantity for each.
    EXPECT_EQ(View().GetStep()->AddedItems().at("Hat").count("GoldStarsTiara"), 1U);
    EXPECT_NE(Scenes::FindObject("Hat_Star_child"), nullptr);

    // The dresses are the child's own list.
    Press("Dresses");
    // The button is the same for every child, but the body part it selects carries her name.
    EXPECT_EQ(View().BodyPart(), "DressesKirsa");
    Choose("KirsaFlowerDress");
    RunSeconds(0.9f);
    EXPECT_EQ(Worn("DressesKirsa"), "Flower");
    EXPECT_NE(Scenes::FindObject("Dress_Flower_Cloth_K_child"), nullptr);
}

TEST_F(DressUpTest, APendingChoiceGoesOnBeforeAnotherCategoryOrTheEnd) {
    Open();
    Press("Glasses");
    Choose("PurpleGlasses");
    Press("Shoes");
    // No time has run since the tap, so it was the change of category that put the glasses on and
    // not the end of the twirl.
    EXPECT_EQ(Worn("Glasses"), "Violet");
    Choose("CitroShoes");
    PressNext();
    // The outfit is celebrated first: nothing more can be chosen, and a second Next changes nothing.
    EXPECT_TRUE(View().IsCelebrating());
    Press("Hat");
    EXPECT_EQ(View().BodyPart(), "Shoes");
    PressNext();
    // Long enough for the celebration to end and the outfit to be saved. The shoes were still
    // pending when Next was pressed, so finding them in the record shows that Next puts them on
    // too.
    RunSeconds(4.0f);
    const CharacterEntityData::Outfit& outfit = m_Record->ComponentCategories();
    EXPECT_EQ(outfit.at("Glasses"), "Violet");
    EXPECT_EQ(outfit.at("Shoes"), "Citro");
}

TEST_F(DressUpTest, TheWishedItemGetsTheBiggestCheerAndOtherCheersRest) {
    RequestManager::Instance().Initialize();
    // The request is made before the room is opened because its name is handed over with the
    // minigame's start data.
    const RequestPtr request = RequestManager::Instance().GenerateRequest("Kirsa", "DressUp");
    // Guards the front() below, which may not be called on an empty list.
    ASSERT_TRUE(request && !request->RequestItems().empty());
    const RequestItemPtr wish = request->RequestItems().front();
    Open(request->RequestName());
    // The room opens on the wished category.
    EXPECT_EQ(View().BodyPart(), wish->RequestType());
    // A wish for a dress carries the child's name, such as DressesKirsa, while the button is known
    // only as Dresses. The other categories match as they are.
    Press(wish->RequestType().starts_with("Dresses") ? "Dresses" : wish->RequestType().c_str());
    Choose(wish->RequestValue());
    // Just past the twirl, while the puppet's reaction is still playing.
    RunSeconds(0.85f);
    EXPECT_TRUE(Puppet().IsPlaying("SuperHappy"));

    // Lets the big cheer finish, so that it cannot be taken for the reaction to the next item.
    RunSeconds(3.0f);
    Press("Hat");
    Choose("GoldLoopsTiara");
    RunSeconds(0.85f);
    EXPECT_TRUE(Puppet().IsPlaying("FacialReaction"));
    // An ordinary cheer switches further ones off for a while. The next tiara goes on about four
    // seconds later and gets no reaction; after ten seconds more, cheers are allowed again.
    EXPECT_FALSE(View().IsJoyEnabled());
    RunSeconds(3.0f);
    Choose("GoldHeartTiara");
    RunSeconds(0.85f);
    EXPECT_FALSE(Puppet().IsPlaying("FacialReaction"));
    RunSeconds(10.0f);
    EXPECT_TRUE(View().IsJoyEnabled());
}

} // namespace
