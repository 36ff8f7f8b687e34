/*
 * Checks that a child's outfit and the active objects of her puppet agree, in both directions.
 * Most tests save an outfit into the child's persistent record, spawn a puppet from the child's
 * template, set it up, and then read back which objects are active in the hierarchy. Saving comes
 * before dressing, because the setup is what puts the outfit on. The activity test goes the other
 * way, from a choice on a component back into the record. The last test reads the sheet on its
 * own, without any puppet.
 */
#include "activities_party/customization/character_customization_component.h"
#include "activities_party/customization/character_customizer.h"
#include "activities_party/customization/character_step_item.h"
#include "activities_party/wardrobe/dress_up_assets.h"
#include "activities_party/wardrobe/wardrobe_icon.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "trays/scroller/scroll_data_item.h"
#include "worldmap_inhabitants/character_entity_data.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Outfit = CharacterEntityData::Outfit;
constexpr const char* GREEN = "RGBA(0.000, 1.000, 0.000, 1.000)";

class CustomizationTest : public EngineTest {
protected:
    // Has to run before Dress for the same child. The record is returned as well as stored, so
    // that a test can look at it again after an activity has written to it.
    static std::shared_ptr<CharacterEntityData> SaveOutfit(const std::string& child, Outfit outfit) {
        auto record = DataManager::Instance().CreatePersistentData<CharacterEntityData>(child);
        record->SetComponentCategories(std::move(outfit));
        return record;
    }

    // With isShown false the object is spawned inactive but set up all the same, which gives a
    // puppet that was dressed before it was ever shown. The flag is formatted straight into the
    // attribute as true or false.
    MapCharacterCustomizer& Dress(const std::string& child, bool isShown = true) {
        auto& customizer = Spawn<MapCharacterCustomizer>(fmt::format(
            R"(<object name="Child" template="Prefabs/Cast/{}" active="{}">
                 <MapCharacterCustomizer m_CharacterSheetName="All"/></object>)",
            child, isShown));
        customizer.Initialize();
        customizer.SetupCharacter(child);
        return customizer;
    }

    // An object counts as worn only if it and all its parents are active, so a piece under a
    // hidden group is left out. Names are kept in subtree order and repeated when several objects
    // share one. The empty default prefix matches every name, and the list then includes the
    // puppet's own root.
    static std::vector<std::string> Worn(const Component& puppet, std::string_view prefix = {}) {
        std::vector<std::string> names;
        for (const SceneObject* object : puppet.Owner().Subtree()) {
            if (object->IsActiveInHierarchy() && object->Name().starts_with(prefix)) {
                names.push_back(object->Name());
            }
        }
        return names;
    }
};

// The plain puppet has no customizer and so shows the bare template. Both roots are called Child
// because the root's name is part of the compared lists, which must match in order too.
TEST_F(CustomizationTest, AChildWithNoOutfitLooksAsItsTemplateDoes) {
    for (const char* child : {"TDW", "Kirsa", "Quen", "Citro", "Ambro", "Pim"}) {
        const auto& plain =
            Spawn<ClipPlayer>(fmt::format(R"(<object name="Child" template="Prefabs/Cast/{}"/>)", child));
        EXPECT_EQ(Worn(Dress(child)), Worn(plain)) << child;
    }
}

// A dress's picture in a child's tray is the dress as she will wear it: her own clothes in their painted colours, the
// pale dresses in her tint. One picture draws them all in turn, as a tray rolls one container past several dresses.
TEST_F(CustomizationTest, ATrayDressLooksAsTheChildWearsIt) {
    for (const std::string child : {"TDW", "Kirsa", "Quen", "Citro", "Ambro", "Pim"}) {
        // This puppet is never dressed. It is the reference for the pictures and colours, and its
        // dresses are looked up by name whether or not they are switched on.
        const SceneObject& puppet = Spawn(fmt::format(R"(<object name="Child" template="Prefabs/Cast/{}"/>)", child));
        auto& icon = Spawn<WardrobeIcon>(
            fmt::format(R"(<object template="Prefabs/GameScene/Tray/ScrollDataItem/DressItem{}"/>)", child));
        auto& item = *icon.Owner().GetComponentInParent<ScrollDataItem>(true);
        // The child's own dress comes up twice, each time after a dress of another theme. A tint
        // left on the reused picture by the dress before it would show up as a wrong colour here.
        for (const char* theme : {"Ballerine", child.c_str(), "Flower", "Queen", child.c_str(), "Froufrou"}) {
            item.SetItemId(DressUpAssets::ClothingIdToItemId(theme, child));
            RunFrames(1);
            // Part 1 of the picture is compared with the cloth and part 2 with the trim. Part 0 is
            // not compared.
            for (const auto& [part, piece] : {std::pair{1, "Cloth"}, std::pair{2, "Trim"}}) {
                // The object's name ends in the child's first letter: Kirsa in the Queen theme
                // gives Dress_Queen_Cloth_K_child, and TDW gives a T.
                const auto* worn =
                    puppet.FindDescendant(fmt::format("Dress_{}_{}_{}_child", theme, piece, child.front()))
                        ->GetComponent<OrvikSprite>();
                const OrvikSprite& shown = *icon.Parts().at(part);
                EXPECT_EQ(shown.CurrentSprite(), worn->CurrentSprite()) << child << " " << theme;
                EXPECT_EQ(shown.GetColor(), worn->GetColor()) << child << " " << theme << " " << piece;
            }
        }
    }
}

TEST_F(CustomizationTest, ASavedOutfitReplacesOnlyItsOwnAccessories) {
    SaveOutfit("Kirsa", {{"Hat", "Star"}, {"Dress", "Queen"}, {"Glasses", "Heart"}, {"Shoes", ""}, {"Hair", "Bun"}});
    const auto& kirsa = Dress("Kirsa");
    EXPECT_THAT(Worn(kirsa, "Hat_"), ElementsAre("Hat_Star_child"));
    EXPECT_THAT(Worn(kirsa, "Glasses_"), ElementsAre("Glasses_Heart_child"));
    // The category is Shoes, but its objects begin with Shoe_. Two objects carry the same name, so
    // it is expected twice.
    EXPECT_THAT(Worn(kirsa, "Shoe_"), ElementsAre("Shoe_Kirsa_child", "Shoe_Kirsa_child"));
    // One dress theme switches on two objects, cloth and trim, in the variant with the child's
    // initial. Their order in the puppet does not matter here.
    EXPECT_THAT(Worn(kirsa, "Dress_"), UnorderedElementsAre("Dress_Queen_Cloth_K_child", "Dress_Queen_Trim_K_child"));
    EXPECT_THAT(Worn(kirsa, "Hair_"),
                ElementsAre("Hair_Bun_Back_K_child", "Hair_Bun_Front_K_child", "Hair_Bun_Trim_K_child"));
}

TEST_F(CustomizationTest, StreaksTakeTheSavedColourEvenOnAPuppetThatIsShownLater) {
    SaveOutfit("Pim", {{"Hair", "Bun"}, {"StreakColor", GREEN}});
    // The first pass dresses a visible puppet. The second dresses a hidden one and shows it
    // afterwards, so the colour must survive the activation.
    for (const bool isShown : {true, false}) {
        SceneObject& pim = Dress("Pim", isShown).Owner();
        pim.SetActive(true);
        RunFrames(2);
        const SceneObject& streak = *pim.FindDescendant("Hair_Bun_Streak_child");
        ASSERT_TRUE(streak.IsActiveInHierarchy());
        EXPECT_EQ(streak.GetComponent<Renderer>()->SharedMaterial()->MainColor(), Color(0, 1, 0, 1)) << isShown;
        // The rest of the hair must stay white. This catches a streak colour that spills onto the
        // material of the whole style.
        const auto* hair = pim.FindDescendant("Hair_Bun_Front_P_child")->GetComponent<Renderer>();
        EXPECT_EQ(hair->SharedMaterial()->MainColor(), Color::WHITE);
    }
}

TEST_F(CustomizationTest, OnlyTheChildsOwnVariantsStayOn) {
    // The names differ on purpose: hair_bun_K is in lower case and has no _child ending, yet it
    // must be found for the Bun theme. The pieces ending in P belong to another child and must
    // stay off even when their theme is chosen.
    auto& puppet = Spawn<CharacterCustomizer>(R"(<object name="Puppet"><CharacterCustomizer m_CharacterSheetName="All"/>
        <object name="hair_bun_K"/><object name="hair_bun_P"/><object name="Dress_Queen_K_child"/>
        <object name="Dress_Queen_P_child"/><object name="Dress_Kirsa_Apron"/></object>)");
    puppet.Initialize();
    puppet.SetupCharacter("Kirsa");
    EXPECT_THAT(Worn(puppet), ElementsAre("Puppet", "Dress_Kirsa_Apron"));
    // Each pair holds the theme first and the category second, the reverse of an Outfit, which is
    // keyed by category. The Queen dress also has to switch off the apron, which belongs to the
    // Kirsa dress.
    puppet.SetAccessories({{"Bun", "Hair"}, {"Queen", "Dress"}});
    EXPECT_THAT(Worn(puppet), ElementsAre("Puppet", "hair_bun_K", "Dress_Queen_K_child"));
}

TEST_F(CustomizationTest, AMapPuppetDropsWhatItDoesNotWear) {
    auto& quen = Dress("Quen");
    const auto worn = Worn(quen);
    quen.DestroyUnusedItemsAndSelf();
    RunFrames();
    // The lookup also finds objects that are switched off, so a null result means the hat has left
    // the puppet and is not merely hidden.
    EXPECT_EQ(quen.Owner().FindDescendant("Hat_Star_child"), nullptr);
    quen.SetAccessory("Heart", "Glasses", true);
    EXPECT_EQ(Worn(quen), worn);
}

TEST_F(CustomizationTest, AnActivityMergesItsChoicesIntoTheSavedOutfit) {
    const auto record = SaveOutfit("Citro", {{"Hair", "Bun"}, {"StreakColor", GREEN}, {"Hat", "Gold"}});
    // Set before the item is spawned, since the customizing components in the markup do not name
    // the child whose record they work on.
    MinigameManager::Instance().SetCurrentCharacterEntityId("Citro");
    // The three components stand in the order dress, hat, shoes. The indices 0 and 1 used below
    // rely on that order.
    auto& item = Spawn<CharacterStepItem>(R"(<object template="Prefabs/Cast/Citro">
        <CharacterStepItem m_CharacterCustomizer="." m_Animation="."/><CharacterCustomizer m_CharacterSheetName="All"/>
        <CharacterCustomizationComponent m_ID="DressesCitro" m_VisibleOnStart="true"/>
        <object name="Hats"><CharacterCustomizationComponent m_ID="Hat"/></object>
        <object name="Pairs"><CharacterCustomizationComponent m_ID="Shoes"/></object></object>)");
    const auto components = item.Owner().GetComponentsInChildren<CharacterCustomizationComponent>(true);
    EXPECT_EQ(components.at(1)->CurrentTheme(), "Gold");
    EXPECT_THAT(Worn(item, "Hat_"), ElementsAre("Hat_Gold_child"));
    EXPECT_THAT(Worn(item, "Glasses_"), IsEmpty());

    components.at(0)->SwapCharacterTheme("Flower", "Dress");
    EXPECT_THAT(Worn(item), Contains("Dress_Flower_Cloth_C_child"));
    item.Save();
    EXPECT_TRUE(record->IsDirty());
    // Loading the record's table into a fresh object compares what would be stored, not just what
    // the live record holds in memory.
    CharacterEntityData reloaded;
    reloaded.Load(*record->GetHashtable());
    // Hair and StreakColor have no component in this activity and must survive the save. Dress is
    // new, Hat keeps its saved theme, and the Shoes component, where nothing was chosen, adds no
    // entry.
    EXPECT_EQ(reloaded.ComponentCategories(),
              (Outfit{{"Hair", "Bun"}, {"StreakColor", GREEN}, {"Dress", "Flower"}, {"Hat", "Gold"}}));

    const auto& player = *item.GetComponent<ClipPlayer>();
    item.PlayVeryCheerfulAnimation();
    EXPECT_TRUE(player.IsPlaying("SuperHappy"));
    EXPECT_TRUE(RunUntil([&] { return player.IsPlaying("Idle"); }));
}

TEST_F(CustomizationTest, ASheetMergesRepeatedKeysAndPassesOverStrayElements) {
    // The theme without a key is dropped, and an element that is not an accessory adds nothing to
    // Bare even though it has a key. Sea appears twice: its object keys a and then a, b merge into
    // a, b, and the first objectKey, _S_, wins over late. Inside an accessory the element's name
    // does not matter, so x counts as an object key.
    Provide("Sheet.xml", R"(<sheet><themes><theme/><theme key="Bare"><other key="Hat"/></theme>
        <theme key="Sea" objectKey="_S_"><accessory key="Hat"><objectKey>a</objectKey></accessory></theme>
        <theme key="Sea" objectKey="late"><accessory key="Hat"><objectKey>a</objectKey><x>b</x></accessory></theme>
        </themes></sheet>)");
    const CharacterCustomization::Data sheet("Sheet");
    EXPECT_THAT(sheet.GetAllThemes(), ElementsAre("Bare", "Sea"));
    EXPECT_THAT(sheet.GetAllAccessoriesForTheme("Bare"), IsEmpty());
    EXPECT_THAT(sheet.GetAllObjectKeysForThemeAccessory("Sea", "Hat"), ElementsAre("a", "b"));
    // A theme without an objectKey attribute uses its own key.
    EXPECT_EQ(sheet.ThemeObjectKeys().at("Bare"), "Bare");
    EXPECT_EQ(sheet.ThemeObjectKeys().at("Sea"), "_S_");

    EXPECT_THROW(CharacterCustomization::Data("Missing"), std::runtime_error);
    // A missing sheet both throws and logs an error. The test has to take the logged one as well.
    EXPECT_TRUE(TakeError("Missing, doesn't exist"));
}

} // namespace
