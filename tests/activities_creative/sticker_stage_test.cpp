/*
 * Checks the sticker stage: adding stickers by tap or at a given place, the limit on their number,
 * removal, the XML form of a creation, and the tray and game objects that work with it. The
 * fixture provides three sticker prefabs and the asset manager that finds them by id, and each
 * test spawns its own stage. The stage reports in two ways: observers get enum events and the ids
 * of added stickers, while OnStickerRemoved passes the ids of removed ones. Tests compare those
 * reports with the stage's own list of stickers.
 */
#include "activities_creative/stickers/creation_persistency_manager.h"
#include "activities_creative/stickers/draggable_item_manager.h"
#include "activities_creative/stickers/sticker_game_creation_data.h"
#include "activities_creative/stickers/sticker_game_manager.h"
#include "activities_creative/stickers/sticker_game_module_example.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "core/observer/observer.h"
#include "engine/physics/colliders_3d.h"
#include "support/engine_test.h"
#include "trays/draggable/dropped_item.h"
#include "trays/scroller/item_container.h"

namespace {

using eEvents = StickerOnStageManager::eStickerOnStageEvents;

/// Hears what the stage tells its observers.
class StageListener : public Observer {
public:
    // The stage sends values of different types over one channel. An enum value is stored as an
    // event, a string as the id of an added sticker, and anything else is ignored.
    void OnNotify(ISubject& sender, const Boxed& args) override {
        if (const auto* event = args.TryAs<eEvents>()) {
            events.push_back(*event);
        } else if (const auto* id = args.TryAs<std::string>()) {
            added.push_back(*id);
        }
    }

    std::vector<eEvents> events;
    std::vector<std::string> added;
};

/// Lets the test hand the tray's hooks an item.
class TestTrayManager : public DraggableItemManager {
public:
    using DraggableItemManager::OnItemTouchDrag;
    using DraggableItemManager::OnItemTouchDrop;
    using DraggableItemManager::OnItemTouchTap;

    int fullCount = 0;

protected:
    // Counts the calls, which come both when an item is let go over the bin and when the stage has
    // no room.
    void OnSceneFull() override { ++fullCount; }
};

class StickerStageTest : public EngineTest {
protected:
    StickerStageTest() {
        // The file name is the sticker id, since the asset manager spawned below is given this
        // folder as its template path.
        for (const char* id : {"Star", "Heart", "Moon"}) {
            Provide(std::string("Prefabs/TestStickers/") + id + ".xml",
                    std::string("<object name='") + id + "'><BoxCollider size='40,40,1'/></object>");
        }
        Spawn("<object name='Assets'><ScrollItemAssetManager m_TemplatePath='Prefabs/TestStickers'/></object>");
    }

    StickerOnStageManager& SpawnStage(int maximum, bool replacesOldest) {
        auto& stage = Spawn<StickerOnStageManager>(fmt::format(
            "<object name='Stage'><StickerOnStageManager m_MaxNbSticker='{}' m_ReplaceOldestWhenFull='{}'/></object>",
            maximum, replacesOldest ? "true" : "false"));
        // The listener is registered before the first frame runs, so it also hears anything the
        // stage sends while it starts.
        stage.RegisterObserver(&m_Listener);
        RunFrames();
        return stage;
    }

    // Within a sheet the newest sticker is at the front, so ids come out in the reverse of the
    // order in which they were added. The prefabs hold only a collider; the DroppedItem read here
    // is put on when a sticker is added.
    static std::vector<std::string> Ids(const StickerOnStageManager& stage) {
        std::vector<std::string> ids;
        for (SceneObject* sticker : stage.StickersOnStage()) {
            ids.push_back(sticker->GetComponent<DroppedItem>()->ItemId());
        }
        return ids;
    }

    StageListener& m_Listener = SpawnWith<StageListener>("Listener");
};

TEST_F(StickerStageTest, AFullSheetRefusesOrGivesUpItsOldest) {
    StickerOnStageManager& refusing = SpawnStage(2, false);
    // The _Icon ending is dropped from the id, so observers are told Star.
    refusing.AddStickerFromTap("Star_Icon", "DefaultSheet");
    refusing.AddStickerFromTap("Heart", "DefaultSheet");
    EXPECT_EQ(m_Listener.added, (std::vector<std::string>{"Star", "Heart"}));
    // This call is more than a question: when the sheet is full and nothing may be replaced,
    // observers are also sent StickerLimitHit.
    EXPECT_FALSE(refusing.CanAddStickers("DefaultSheet"));
    EXPECT_EQ(m_Listener.events, std::vector<eEvents>{eEvents::StickerLimitHit});
    // The limit holds for each sheet by itself, so two stickers on DefaultSheet take no room from
    // another sheet.
    EXPECT_TRUE(refusing.CanAddStickers("OtherSheet"));
}

TEST_F(StickerStageTest, TheOldestIsRemovedBeforeTheNewOneComes) {
    StickerOnStageManager& stage = SpawnStage(2, true);
    std::vector<std::string> removed;
    stage.OnStickerRemoved.Add(&m_Listener, [&removed](const std::string& id) { removed.push_back(id); });
    stage.AddStickerFromTap("Star", "DefaultSheet");
    stage.AddStickerFromTap("Heart", "DefaultSheet");
    // With replacement on, a sheet holding 2 of 2 still answers that there is room. Star, the
    // oldest, gives way to Moon, and observers hear StickerRemoved instead of StickerLimitHit.
    ASSERT_TRUE(stage.CanAddStickers("DefaultSheet"));
    stage.AddStickerFromTap("Moon", "DefaultSheet");
    EXPECT_EQ(removed, std::vector<std::string>{"Star"});
    EXPECT_EQ(Ids(stage), (std::vector<std::string>{"Moon", "Heart"}));
    EXPECT_EQ(m_Listener.events, std::vector<eEvents>{eEvents::StickerRemoved});
}

TEST_F(StickerStageTest, TappedStickersLandApartAroundTheTapSpot) {
    // Must agree with m_DropItemMaxOffset in the markup below. Around the spot at 40, -20 it
    // allows x from -260 to 340 and y from -190 to 150.
    constexpr Vector2 SPREAD{300.0f, 170.0f};
    constexpr float APART = 100.0f;
    auto& stage = Spawn<StickerOnStageManager>(
        "<object name='Stage'><StickerOnStageManager m_MaxNbSticker='10' m_DropItemMaxOffset='300,170'"
        " m_StickerOnStageFromTapPosition='TapSpot'/><object name='TapSpot' position='40,-20,0'/></object>");
    RunFrames();
    for (int tap = 0; tap < 6; ++tap) {
        stage.AddStickerFromTap("Star", "DefaultSheet");
    }
    const std::vector<SceneObject*> stickers = stage.StickersOnStage();
    ASSERT_EQ(stickers.size(), 6U);
    for (size_t first = 0; first < stickers.size(); ++first) {
        const Vector3 place = stickers[first]->GetTransform().Position();
        EXPECT_LE(std::abs(place.x - 40.0f), SPREAD.x);
        // The spot's y is -20, so adding 20 gives the distance from it.
        EXPECT_LE(std::abs(place.y + 20.0f), SPREAD.y);
        // Starting after the first index compares each pair once, which makes 15 pairs for six
        // stickers.
        for (size_t second = first + 1; second < stickers.size(); ++second) {
            EXPECT_GT(glm::distance(Vector2(place), Vector2(stickers[second]->GetTransform().Position())), APART)
                << "stickers " << first << " and " << second << " lie on one another";
        }
    }
}

TEST_F(StickerStageTest, ASecondRemovalOfTheSameStickerIsNotCountedAgain) {
    StickerOnStageManager& stage = SpawnStage(5, false);
    int removals = 0;
    stage.OnStickerRemoved.Add(&m_Listener, [&removals](const std::string&) { ++removals; });
    SceneObject& star = stage.AddStickerFromTap("Star", "DefaultSheet")->Owner();
    stage.RemoveSticker(star);
    // The call comes in the same frame, when the sticker has already left the stage, and must not
    // fire the callback again.
    stage.RemoveSticker(star);
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(stage.StickersOnStage().empty());
}

TEST_F(StickerStageTest, ACreationReadBackKeepsItsOrderPlacesAndSheets) {
    StickerOnStageManager& stage = SpawnStage(5, false);
    // This sticker makes the Night sheet before DefaultSheet is used, so the sheets' order here
    // differs from their order after reading.
    stage.AddSticker("Moon", {30, 40, 7}, {0, 0, 45}, {2, 2, 1}, std::nullopt, false, "Night");
    stage.AddStickerFromTap("Heart", "DefaultSheet");
    stage.AddSticker("Star_Icon", {-10, 5, 0}, {}, {1, 1, 1}, std::nullopt, false, "DefaultSheet");
    const std::string xml = stage.CreationToXML();
    EXPECT_NE(xml.find(R"(<Sticker id="Star" x="-10" y="5" z="0")"), std::string::npos) << xml;
    // Whole numbers are written without decimals, and the sheet name is stored with each sticker.
    EXPECT_NE(xml.find(R"(zR="45" xS="2" yS="2" zS="1" sheetName="Night")"), std::string::npos) << xml;

    stage.RemoveAllStickers();
    RunFrames();
    ASSERT_TRUE(stage.StickersOnStage().empty());
    // Reading begins with the last entry: Heart makes DefaultSheet, Star goes in front of it, and
    // Moon then makes Night behind them.
    stage.XMLToCreation(xml);
    // Each sheet keeps its front-to-back order; the sheets come in the order the reading made them.
    EXPECT_EQ(Ids(stage), (std::vector<std::string>{"Star", "Heart", "Moon"}));
    const SceneObject& moon = *stage.StickersOnStage().back();
    EXPECT_NEAR(moon.GetTransform().Position().x, 30.0f, 0.01f);
    EXPECT_NEAR(moon.GetTransform().EulerAngles().z, 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(moon.GetTransform().WorldScale().x, 2.0f);
}

TEST_F(StickerStageTest, AMalformedStickerStopsTheReadingWhereItIs) {
    StickerOnStageManager& stage = SpawnStage(5, false);
    // Read from the last to the first: Heart, then the sticker without its y, where the reading stops.
    stage.XMLToCreation(R"(<Stickers>
      <Sticker id="Star" x="0" y="0" z="0" xR="0" yR="0" zR="0" xS="1" yS="1" zS="1"/>
      <Sticker id="Moon" x="0" z="0" xR="0" yR="0" zR="0" xS="1" yS="1" zS="1"/>
      <Sticker id="Heart" x="0" y="0" z="0" xR="0" yR="0" zR="0" xS="1" yS="1" zS="1"/>
    </Stickers>)");
    // Star comes first in the text and is therefore never reached. Heart, read before the fault,
    // stays on the stage, and the incomplete Moon is not counted in its sheet.
    EXPECT_TRUE(TakeError("no place, turn or size"));
    EXPECT_EQ(Ids(stage), std::vector<std::string>{"Heart"});
    EXPECT_EQ(stage.FindSheet("DefaultSheet")->Count(), 1);
}

TEST_F(StickerStageTest, ATrayItemLetGoOverTheBinMakesNoSticker) {
    StickerOnStageManager& stage = SpawnStage(1, false);
    auto& game = Spawn<StickerGameManager>("<object name='Game'><StickerGameManager/></object>");
    // The box spans -50 to 50 both ways around the origin. The container is spawned without a
    // position, so the first drop lies over the bin.
    auto& bin = Spawn<BoxCollider>("<object name='Bin'><BoxCollider size='100,100,1'/></object>");
    game.AddDeletionArea(bin);
    auto& tray = SpawnWith<TestTrayManager>("Tray");
    auto& container = SpawnWith<ItemContainer>("Container");
    container.m_ItemId = "Star";
    RunFrames();

    tray.OnItemTouchDrag(container);
    EXPECT_TRUE(tray.IsItemDragged());
    tray.OnItemTouchDrop(container);
    EXPECT_FALSE(tray.IsItemDragged());
    // OnSceneFull is called here although the stage is empty, so the count alone does not prove
    // that the limit was reached.
    EXPECT_EQ(tray.fullCount, 1);
    EXPECT_TRUE(stage.StickersOnStage().empty());
    EXPECT_TRUE(m_Listener.events.empty()) << "over the bin the stage is not asked for room";

    // The bin now begins at x 450, well away from the container, and the same drop makes a
    // sticker.
    bin.Owner().GetTransform().SetPosition({500, 0, 0});
    tray.OnItemTouchDrop(container);
    EXPECT_EQ(Ids(stage), std::vector<std::string>{"Star"});
    // The stage holds 1 of 1, so the tap is refused and observers hear of the limit.
    tray.OnItemTouchTap(container);
    EXPECT_EQ(tray.fullCount, 2) << "the one sticker the stage holds fills it";
    EXPECT_EQ(m_Listener.events, std::vector<eEvents>{eEvents::StickerLimitHit});
}

TEST_F(StickerStageTest, TheStickerGameSavesItsPictureIntoASlotAndLoadsItBack) {
    StickerOnStageManager& stage = SpawnStage(25, false);
    Spawn("<object name='Game'><StickerGameManager/><StickerGameModuleExample/></object>");
    RunFrames();
    auto& module = *Ref<StickerGameModuleExample>(Scenes::FindComponent<StickerGameModuleExample>());
    stage.AddStickerFromTap("Star", "DefaultSheet");
    stage.AddStickerFromTap("Moon", "DefaultSheet");
    module.ChooseTexture();
    EXPECT_EQ(StickerGameCreationData::BackgroundTexture(), nullptr) << "no backgrounds to choose from";

    module.SaveScene();
    // The files are looked for only after these frames, which give the save time to be written.
    RunFrames(2);
    EXPECT_NE(CreationPersistencyManager::GetCreationXML(0).find("id=\"Moon\""), std::string::npos);
    // No creation camera: no picture files.
    EXPECT_FALSE(std::filesystem::exists(CreationPersistencyManager::GetCreationThumbnailFilePath(0)));

    module.ClearScene();
    EXPECT_TRUE(stage.StickersOnStage().empty());
    // The layout in memory is overwritten, so LoadScene has to take it from the saved slot.
    StickerGameCreationData::SetCreationAsXML("");
    module.LoadScene();
    // Moon was added last and is in front again, so saving and loading keep the order.
    EXPECT_EQ(Ids(stage), (std::vector<std::string>{"Moon", "Star"}));
}

} // namespace
