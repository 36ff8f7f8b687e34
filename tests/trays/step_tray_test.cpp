/*
 * Checks trays from their XML definition to what the player sees and the listener hears, along
 * with the colour wheel and the dress list. Build turns a definition into TrayData, spawns a tray,
 * initialises it, attaches the listener and runs two frames, and the tests then open it, switch
 * tabs or tap pictures. Without a panel the tray opens within the call; with one it slides in, and
 * the open event comes when the slide is done. Lists are ordered by name, not by their place in
 * the definition, which decides what a tab index means.
 */
#include "engine/base/xml_element.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "goals/achievements/achievement_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/step_flows/game_flow.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/finger.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/colors/color_wheel.h"
#include "trays/recipe_tray/baking_tray_data.h"
#include "trays/step_tray/custom_tray_controller.h"
#include "trays/step_tray/dress_scroll_data.h"
#include "trays/step_tray/tray_data_controller.h"

#include <fmt/format.h>

namespace {

using Texts = std::vector<std::string>;

// Records taps as "tray:item", so that one comparison checks both the name the tray passes on and
// the item. The other notifications are required by the interface and ignored here.
class TrayListener : public Component, public ITrayListener {
public:
    void OnItemTouchTap(const std::string& trayName, ItemContainer& itemContainer) override {
        taps.push_back(trayName + ":" + itemContainer.m_ItemId);
    }
    void OnItemTouchDrag(const std::string& trayName, ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(const std::string& trayName, ItemContainer& itemContainer) override {}
    void OnTrayItemSelected(const std::string& trayName, ScrollDataItem* dataItem) override {}

    Texts taps;
};

/// A tray standing upright round the origin; with a panel, it hides 400 units to the right.
std::string TrayXml(bool hasPanel) {
    return fmt::format(R"(<object name="StepTray" layer="GUI">
      <CustomTrayController m_TrayDataController="Panel/Data" m_SubjectsList="Panel/Scroller" {}/>
      <object name="Panel">
        {}
        <object name="Data"><TrayDataController m_ScrollItemController="../Scroller"/></object>
        <object name="Scroller">
          <ScrollItemController m_BeginClippingPoint="Begin" m_EndClippingPoint="End" m_IsVertical="true"
                                m_FixedPadding="20"/>
          <object name="Begin" position="0,300,0"/>
          <object name="End" position="0,-300,0"/>
          <object name="Area" position="0,0,-5"><BoxCollider size="200,600,1"/><ScrollTouchController m_ScrollItemController=".."/></object>
        </object>
      </object>
    </object>)",
                       hasPanel ? R"(m_UIPanel="Panel")" : "",
                       hasPanel ? R"(<UIPanel m_HiddenPositionDiff="400,0,0" m_HideOnStart="true"/>)" : "");
}

// PotGrayscale is the part that takes an item's colour, and its alpha of 80 hexadecimal, 128 of
// 255, is what the tint test looks for. Frame is the part whose renderer shows the highlight.
constexpr const char* ITEM = R"(<object name="Swatch">
  <ColorScrollDataItem m_ToBeDisplayed="Picture"/>
  <object name="Picture">
    <BoxCollider size="100,100,1"/>
    <object name="PotGrayscale"><MeshRenderer quad="80,80"><material shader="Orvik Studios/Unlit Transparent" _Color="#ffffff80"/></MeshRenderer></object>
    <object name="Frame"><MeshRenderer quad="100,100"/><HighlightComponent/></object>
  </object>
</object>)";

// Items are named after their list, so "a" with a count of 3 gives a0, a1 and a2, and these names
// become the item ids. The attributes are pasted in as they are. "Plain" and "Swatch" must match
// the prefab files that the fixture provides.
std::string ListXml(const std::string& name, int count, const std::string& attributes = {}) {
    std::string items;
    for (int index = 0; index < count; ++index) {
        items += fmt::format(R"(<ScrollItem name="{}{}"/>)", name, index);
    }
    return fmt::format(R"(<ScrollData name="{}" scrollDataPrefab="Plain" itemPrefab="Swatch" {}>{}</ScrollData>)", name,
                       attributes, items);
}

class StepTrayTest : public EngineTest {
protected:
    StepTrayTest() {
        TypeRegistry::Current().Add<TrayListener>();
        Provide("Prefabs/GameScene/Tray/ScrollData/Plain.xml", "<object name='Plain'><InGameScrollData/></object>");
        Provide("Prefabs/GameScene/Tray/ScrollDataItem/Swatch.xml", ITEM);
        TouchManager& touches = TouchManager::Instance();
        if (Camera& camera = *CameraManager::Instance().GUICamera(); !touches.HasCamera(camera)) {
            touches.AddCamera(camera);
        }
    }

    void Build(const std::string& definition, bool hasPanel = false) { BuildFrom(definition, TrayXml(hasPanel)); }

    void BuildFrom(const std::string& definition, const std::string& tray) {
        const XmlElement element = XmlElement::Parse(definition);
        // The fixture owns the definition, so it lives on after this call, while the tray is in
        // use.
        m_Definition = std::make_unique<TrayData>(element);
        m_Tray = Spawn<CustomTrayController>(tray);
        m_Listener = SpawnWith<TrayListener>();
        m_Tray->InitTray(*m_Definition);
        // The listener is attached after InitTray, so taps are recorded from here on and not
        // during initialisation.
        m_Tray->SetTrayListener(m_Listener);
        m_Tray->m_OnTrayOpenEvent.Add(m_Listener.Get(), [this] { ++m_OpenEvents; });
        RunFrames(2);
    }

    // Asks the tray anew on each call, because SelectTab puts another list in place. A reference
    // obtained before a switch still means the old list.
    [[nodiscard]] ScrollData& List() const { return *m_Tray->GetScrollData(); }
    [[nodiscard]] SceneObject& Picture(const std::string& id) const {
        // The id must be in the current list, since the result is used without a check.
        return *List().GetScrollDataItemItemByItemId(id)->m_ToBeDisplayed;
    }
    [[nodiscard]] Texts Ids() const {
        Texts ids;
        for (const ScrollDataItem* item : List().ComponentList()) {
            ids.push_back(item->ItemId());
        }
        return ids;
    }

    std::unique_ptr<TrayData> m_Definition;
    Ref<CustomTrayController> m_Tray;
    Ref<TrayListener> m_Listener;
    int m_OpenEvents = 0;
    Finger m_Finger{*this};
};

TEST_F(StepTrayTest, WithoutAPanelATraySwitchesAtOnceAndTellsTheStepOfTaps) {
    Build(R"(<Tray trayName="ItemSelection">)" + ListXml("b", 2) + ListXml("a", 3) + "</Tray>");
    EXPECT_EQ(m_Tray->TrayState(), TrayController::eState::CLOSED);
    // Although b is defined first, a is shown first: tabs follow the names, so tab 0 is a and tab
    // 1 is b.
    EXPECT_EQ(Ids(), (Texts{"a0", "a1", "a2"}));
    m_Tray->OpenTray();
    // The second call finds the tray open and must not raise the open event again.
    m_Tray->OpenTray();
    EXPECT_EQ(m_Tray->TrayState(), TrayController::eState::OPENED);
    EXPECT_EQ(m_OpenEvents, 1);

    m_Finger.Tap(At(Picture("a1")));
    EXPECT_EQ(m_Listener->taps, Texts{"ItemSelection:a1"});
    // An unknown id is passed over, so the number of taps stays at one.
    m_Tray->SelectItemById("nothing");
    EXPECT_EQ(m_Listener->taps.size(), 1u);

    m_Tray->SelectTab(1);
    EXPECT_EQ(Ids(), (Texts{"b0", "b1"}));
    // Selecting the current tab again leaves it selected.
    m_Tray->SelectTab(1);
    EXPECT_EQ(m_Tray->SelectedTabIndex(), 1);
}

TEST_F(StepTrayTest, APanelSlidesInOnTheDefaultSelectionAndTapsIt) {
    Build(R"(<Tray trayName="ItemSelection" trayDefaultSelectionName="a5">)" + ListXml("a", 12) + "</Tray>", true);
    EXPECT_EQ(m_Tray->TrayState(), TrayController::eState::CLOSED);
    m_Tray->OpenTray();
    // The default item is tapped within OpenTray itself, while the open event has to wait for the
    // slide. Code that reacts to the tap can therefore run before the tray is fully in.
    EXPECT_EQ(m_Listener->taps, Texts{"ItemSelection:a5"});
    EXPECT_EQ(m_OpenEvents, 0);
    EXPECT_TRUE(RunUntil([this] { return m_OpenEvents == 1; }, 2.0f));
    // The list stands on the chosen item, at the top of the window, and the panel is in.
    EXPECT_NEAR(Picture("a5").GetTransform().Position().y, 230.0f, 0.5f);
    EXPECT_NEAR(Picture("a5").GetTransform().Position().x, 0.0f, 0.5f);
}

TEST_F(StepTrayTest, AnUnearnedRewardOfTheCharactersAchievementIsShownFirstYetTheDefaultIsStillTapped) {
    Provide("XML/Achievements.xml", R"(<Achievements><AchievementCategory name="Pim">
      <Achievement name="Crowned"><Requirement type="Hat" value="a1"/><Reward rewardName="a7"/></Achievement>
    </AchievementCategory></Achievements>)");
    Provide("XML/InGameFlow/Hats.xml", "<flow><Steps/></flow>");
    SaveManager::Instance().Load();
    // The order matters: the achievements and the flow are provided first, then the save is
    // loaded, then the flow, and the tray is built last. The flow says "PIM" and the category
    // "Pim", so the match does not depend on case.
    StepManager::Instance().LoadGameFlow("Hats", MakeTable({{"CharacterType", "PIM"}}));
    ASSERT_NE(StepManager::Instance().GetGameFlow(), nullptr);
    // Without a current achievement the tray would simply use its default, and the checks below
    // would be about something else. The test therefore stops here if there is none.
    ASSERT_NE(StepManager::Instance().GetGameFlow()->CurrentAchievement(), nullptr);

    Build(R"(<Tray trayName="ItemSelection" trayDefaultSelectionName="a2">)" + ListXml("a", 12) + "</Tray>", true);
    m_Tray->OpenTray();
    EXPECT_EQ(m_Listener->taps, Texts{"ItemSelection:a2"});
    EXPECT_TRUE(RunUntil([this] { return m_OpenEvents == 1; }, 2.0f));
    // Without the reward the list would stand on a2 at the top of the window; it stands on the reward.
    EXPECT_GT(Picture("a2").GetTransform().Position().y, 300.0f);
    EXPECT_LT(std::abs(Picture("a7").GetTransform().Position().y), 300.0f);
}

TEST_F(StepTrayTest, AListRecordsItsSelectionAcrossTabsOrStartsOnItsFirst) {
    Build(R"(<Tray>)" + ListXml("a", 3, R"(highlightSelected="true")") + ListXml("b", 3, R"(selectFirstItem="true")") +
          "</Tray>");
    // List a has highlightSelected, so it keeps a2 while b is on show and has it again when its
    // tab returns. List b has selectFirstItem and starts on b0 without being told.
    m_Tray->OnItemSuccessfullySelected("a2");
    m_Tray->SelectTab(1);
    EXPECT_EQ(List().HighlightedItemId(), "b0");
    m_Tray->SelectTab(0);
    EXPECT_EQ(List().HighlightedItemId(), "a2");
    // The highlighted id is right as soon as the tab changes; the renderer of the frame is looked
    // at after the scene has run on.
    RunFrames();
    EXPECT_TRUE(Picture("a2").FindChild("Frame")->GetComponent<Renderer>()->IsEnabled());
}

TEST_F(StepTrayTest, ColourItemsTakeTheirTintAndKeepTheirPicturesAlpha) {
    Build(
        R"(<Tray><ScrollData name="a" scrollDataPrefab="Plain" itemPrefab="Swatch"><ScrollItem name="Leaf" g="51"/></ScrollData></Tray>)");
    auto& swatch = *dynamic_cast<ColorScrollDataItem*>(List().ItemAt(0));
    swatch.Init();
    // 0.2 is the definition's g of 51 divided by 255. The tint is opaque, yet the material must
    // keep its own alpha of about 0.5, while GetColor still reports the tint's alpha of 1.
    swatch.SetColor({1.0f, 0.2f, 1.0f, 1.0f}, false);
    const Material& pot = *Picture("Leaf").FindChild("PotGrayscale")->GetComponent<Renderer>()->OwnMaterial();
    EXPECT_NEAR(pot.MainColor().g, 0.2f, 0.001f);
    EXPECT_NEAR(pot.MainColor().a, 128.0f / 255.0f, 0.01f);
    EXPECT_EQ(swatch.GetColor().a, 1.0f);
}

TEST_F(StepTrayTest, TheWheelSnapsTheNearestSwatchToTheMarkAndSpinsOnce) {
    std::string swatches;
    for (int index = 0; index < 8; ++index) {
        // Sine for x and cosine for y put S0 at the top, next to Mark, and the others clockwise
        // from there, 45 degrees apart.
        const float angle = glm::radians(45.0f * static_cast<float>(index));
        swatches += fmt::format(R"(<object name="S{}" position="{},{},0"><WheelDataItem/></object>)", index,
                                200.0f * std::sin(angle), 200.0f * std::cos(angle));
    }
    auto& wheel = Spawn<ColorWheel>(fmt::format(R"(<object name="Wheel" layer="GUI">
        <BoxCollider size="500,500,1"/>
        <ColorWheel m_ColorRotationAnchor="Ring" m_SelectionAnchor="Mark"
                    m_Colors="Ring/S0,Ring/S1,Ring/S2,Ring/S3,Ring/S4,Ring/S5,Ring/S6,Ring/S7"/>
        <object name="Ring">{}</object>
        <object name="Mark" position="0,220,0"/>
      </object>)",
                                                swatches));
    RunFrames(2);
    EXPECT_EQ(wheel.ColorRotationValue(), 45.0f);
    EXPECT_EQ(wheel.SelectedIndex(), 0);

    Transform& ring = wheel.Owner().FindChild("Ring")->GetTransform();
    // fmod keeps the sign of its input, so a full turn is added and the remainder taken again:
    // -100 becomes 260, and 360 becomes 0.
    const auto wrapped = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
    ring.SetLocalEulerAngles({0, 0, -100});
    RunFrames();
    // Turning by -100 degrees moves S6 from 270 to 370, which is 10 degrees past the top. S5 ends
    // 35 degrees short of it, so S6 is nearest.
    EXPECT_EQ(wheel.SelectedIndex(), 6);
    wheel.SnapToPosition();
    RunSeconds(0.6f);
    EXPECT_NEAR(wrapped(ring.LocalEulerAngles().z), 45.0f * 6, 0.5f);

    wheel.AutoScrollWheel();
    wheel.AutoScrollWheel();
    RunSeconds(3.2f);
    // The shift by 0.25 keeps an angle just under a multiple of 45 from failing: 269.9 would leave
    // 44.9, but 270.15 leaves 0.15.
    EXPECT_NEAR(std::fmod(wrapped(ring.LocalEulerAngles().z) + 0.25f, 45.0f), 0.25f, 0.5f);
    // An angle just under 360 rounds to 8, which is S0 again, hence the remainder.
    EXPECT_EQ(wheel.SelectedIndex(), static_cast<int>(std::lround(wrapped(ring.LocalEulerAngles().z) / 45.0f)) % 8);
}

TEST_F(StepTrayTest, TheDressListKeepsOnlyTheCurrentChildsClothes) {
    // The character is set before the list exists, because the list is filtered by it. Hat_Kirsa
    // matches, Hat_Pim belongs to another child and is dropped, and Shoe names no child and stays.
    MinigameManager::Instance().SetCurrentCharacterEntityId("Kirsa");
    auto& list = Spawn<DressScrollData>(R"(<object name="Dress"><DressScrollData/>
        <object name="Hat_Kirsa"><ScrollDataItem m_ItemId="1"/></object>
        <object name="Hat_Pim"><ScrollDataItem m_ItemId="2"/></object>
        <object name="Shoe"><ScrollDataItem m_ItemId="3"/></object></object>)");
    list.Initialization(true);
    Texts ids;
    for (const ScrollDataItem* item : list.ComponentList()) {
        ids.push_back(item->ItemId());
    }
    EXPECT_EQ(ids, (Texts{"1", "3"}));
}

TEST_F(StepTrayTest, TheActivitiesTraySlidesInAndHandsOverATappedItem) {
    BuildFrom(R"(<Tray prefab="StepTray" trayName="ItemSelection">
        <ScrollData name="MixIn" scrollDataPrefab="StepScrollData" itemPrefab="StepScrollDataItem"
                    spriteAtlas="Ingredients" highlightSelected="true">
          <ScrollItem name="ChocolateChips"/><ScrollItem name="Raisins"/><ScrollItem name="Nuts"/>
        </ScrollData></Tray>)",
              R"(<object template="Prefabs/GameScene/Tray/StepTray"/>)");
    m_Tray->OpenTray();
    EXPECT_TRUE(RunUntil([this] { return m_OpenEvents == 1; }, 2.0f));
    const SceneObject& raisins = Picture("Raisins");
    EXPECT_EQ(raisins.GetComponent<OrvikSprite>()->CurrentSprite(), "Raisins");
    // The tap waits for the end of the slide, since it is aimed at the place where the picture
    // stands at that moment.
    m_Finger.Tap(At(raisins));
    EXPECT_EQ(m_Listener->taps, Texts{"ItemSelection:Raisins"});
    m_Tray->OnItemSuccessfullySelected("Raisins");
    EXPECT_TRUE(raisins.FindChild("Frame")->GetComponent<Renderer>()->IsEnabled());
}

TEST_F(StepTrayTest, TrayDefinitionsKeepTheirDefaultsWhereAnAttributeIsEmptyOrAmiss) {
    // The raw string needs its own delimiter because the value "(10)" contains a bracket followed
    // by a quote, which would end a plain one.
    TrayData tray(XmlElement::Parse(R"xml(<Tray prefab="" trayDraggable="" AutoScrollOnOpened=" TRUE ">
        <ScrollData name="b" itemPrefab="" spacing="1e2" useClearItem="maybe"/>
        <ScrollData name="a" spacing="wide"><ScrollItem/><ScrollItem name="x" r="" g="(10)"/></ScrollData>
      </Tray>)xml"));
    // A malformed value is reported and replaced by the default, whereas an empty one such as
    // prefab="" takes the default and no report is looked for.
    EXPECT_TRUE(TakeError(R"(cannot have useClearItem="maybe")"));
    EXPECT_TRUE(TakeError(R"(cannot have spacing="wide")"));
    EXPECT_EQ(tray.TrayTemplateName(), "DefaultTray");
    EXPECT_TRUE(tray.TrayDraggable());
    // " TRUE " counts as true, so case and surrounding spaces do not matter.
    EXPECT_TRUE(tray.AutoScrollOnOpened());
    ASSERT_EQ(tray.ScrollDatas().size(), 2u);
    const StepScrollData& first = tray.ScrollDatas().begin()->second;
    EXPECT_EQ(first.ID(), "a");
    EXPECT_EQ(first.Spacing(), 0.0f);
    // The item without a name is left out, so one of the two remains.
    ASSERT_EQ(first.ScrollItems().size(), 1u);
    const StepScrollData::sScrollItem& item = first.ScrollItems().front();
    // An empty r and an absent b both give 255. Brackets round a number make it negative, so
    // "(10)" is read as -10.
    EXPECT_EQ((std::vector{item.m_R, item.m_G, item.m_B}), (std::vector{255.0f, -10.0f, 255.0f}));
    const StepScrollData& second = tray.ScrollDatas().at("b");
    EXPECT_EQ(second.ScrollItemTemplate(), "DefaultScrollDataItem");
    EXPECT_EQ(second.Spacing(), 100.0f);
    EXPECT_FALSE(second.UseClearItem());

    const BakingTrayData recipeTray(
        XmlElement::Parse(R"(<Tray prefab=""><ScrollData name="a" spacing="" centered=""/></Tray>)"));
    EXPECT_EQ(recipeTray.TrayTemplateName(), "DefaultTray");
    // The recipe tray's lists have defaults of their own: an empty spacing gives 120 here, against
    // 0 for a malformed one in the step tray above.
    EXPECT_EQ(recipeTray.ScrollDatas().at("a").Spacing(), 120.0f);
    EXPECT_TRUE(recipeTray.ScrollDatas().at("a").CenteredTrayItems());
}

} // namespace
