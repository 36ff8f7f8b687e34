/*
 * Spawns one draggable balloon and a bouquet with two places, then checks what happens between
 * them. Dragging tests hand the bouquet's first zone to the draggable, move a simulated finger and
 * let frames run, so the outcome depends on where the finger lets go and how much time has passed.
 * Picture tests set a design id and read back which sprites are active or which sprite name the
 * bouquet took. The saving test follows the bouquet through its step item into the DataManager
 * record, whose key ends in the shared counter's index.
 */
#include "activities_party/balloons/balloon_bouquet_step_item.h"
#include "activities_party/balloons/balloon_draggable_item.h"
#include "activities_party/balloons/balloon_draggable_item_zone.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/records/data_manager.h"
#include "support/finger.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A balloon with three designs' pictures under its clip player, and a bunch with two places.
class BalloonBouquetTest : public EngineTest {
protected:
    void SetUp() override {
        Camera& camera = *CameraManager::Instance().MainCamera();
        // The camera is added only when the touch manager does not have it yet, so a SetUp that
        // finds it there does not register it twice.
        if (!TouchManager::Instance().HasCamera(camera)) {
            TouchManager::Instance().AddCamera(camera);
        }
        DataManager::Instance().Initialize();
        std::string pictures;
        // These prefixes must match what SpriteNameToAnimationSpriteName returns, including the
        // three l's of "BallloonAmbro" and the missing last letter of "BalloonKirs". With a
        // corrected spelling here, no picture would match the design.
        for (const char* prefix : {"BalloonRed", "BallloonAmbro", "BalloonKirs"}) {
            for (const char* state : BalloonStepComponent::BALLOON_SPRITE_STATE_NAMES) {
                pictures += fmt::format("<object name='{0}{1}'><OrvikSprite m_AtlasData='SpriteAtlases/Party/Balloons' "
                                        "m_CurrentSprite='{0}{1}'/></object>",
                                        prefix, state);
            }
        }
        // The clip player, the air picture and the design pictures all sit under "Look", so the
        // animator can move them while the balloon's own object, which carries the collider and
        // the draggable, stays where it is.
        m_Balloon = Spawn<BalloonStepComponent>(R"(<object name="Balloon" position="-300,-100,0">
            <BoxCollider size="120,120,1"/>
            <BalloonStepComponent m_ID="Balloon" m_Animator="Look"/>
            <BalloonDraggableItem m_BalloonAnimator="Look"/>
            <object name="Look">
              <ClipPlayer><clip name="Start" length="0.2"/><clip name="Loop" wrap="Loop" length="0.2"/></ClipPlayer>
              <BalloonAnimator m_Animation="." m_DeflatingBalloonsStartClip="Start" m_DeflatingBalloonsLoopClip="Loop"/>
              <object name="Air"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons" m_CurrentSprite="BalloonAir"/></object>
              )" + pictures + R"(
            </object>
          </object>)");
        // SlotA has an anchor and an outline, while SlotB has neither, which gives the outline
        // test a place that must report an error. Child positions add to the bouquet's (200, 0),
        // so the anchor lies at (210, 40) in the world.
        m_Bouquet = Spawn<BalloonsBouquetStepComponent>(R"(<object name="Bouquet" position="200,0,0">
            <BalloonBouquetStepItem m_ItemID="BalloonBouquet"/>
            <BalloonsBouquetStepComponent m_ID="BalloonBouquet" m_Balloons="A, B" m_TargetZones="SlotA, SlotB"/>
            <object name="A"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons"/><MiniMapBalloon m_BalloonSprite="."/></object>
            <object name="B"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons"/><MiniMapBalloon m_BalloonSprite="."/></object>
            <object name="SlotA" position="0,0,0"><RectCollider size="160,160"/>
              <BalloonDraggableItemZone m_Anchor="Anchor" m_Silhouette="Outline"/>
              <object name="Anchor" position="10,40,0"/>
              <object name="Outline"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons" m_CurrentSprite="BalloonSlot"/></object>
            </object>
            <object name="SlotB" position="0,300,0"><RectCollider size="160,160"/><BalloonDraggableItemZone/></object>
          </object>)");
        m_Draggable = m_Balloon->Owner().GetComponent<BalloonDraggableItem>();
        RunFrames(2);
    }

    // Returns the sprite names of the active pictures in scene order. Inactive children are
    // searched too, then filtered by their own active flag, so a picture hidden by its design
    // drops out of the list.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (OrvikSprite* sprite : m_Balloon->Owner().GetComponentsInChildren<OrvikSprite>(true)) {
            if (sprite->Owner().IsActiveSelf()) {
                shown.push_back(sprite->CurrentSprite());
            }
        }
        return shown;
    }

    Ref<BalloonStepComponent> m_Balloon;
    Ref<BalloonsBouquetStepComponent> m_Bouquet;
    Ref<BalloonDraggableItem> m_Draggable;
};

TEST_F(BalloonBouquetTest, ABalloonShowsOnlyThePicturesOfItsDesign) {
    m_Balloon->SetBalloon("AmbroBalloon");
    // "BalloonAir" belongs to no design and stays on. Of the fifteen design pictures only the five
    // of one prefix remain, which makes six.
    EXPECT_THAT(Shown(), ElementsAre("BalloonAir", "BallloonAmbroBig", "BallloonAmbroDeflated", "BallloonAmbroPop",
                                     "BallloonAmbroSmall", "BallloonAmbroTail"));
    EXPECT_EQ(m_Balloon->ItemId(), "AmbroBalloon");
    // An id the table lacks is its own picture's name.
    m_Balloon->SetBalloon("BalloonRed");
    EXPECT_EQ(Shown().size(), 6U);
    EXPECT_EQ(Shown()[1], "BalloonRedBig");
}

TEST_F(BalloonBouquetTest, LetGoOutsideItsPlaceTheBalloonEmptiesAndIsLostWithoutGoingHome) {
    int lost = 0;
    m_Draggable->SetOnReleasedOutsideZoneAnimationComplete(Callback<>::Unowned([&lost] { ++lost; }));
    // Only the first place is a target here, so the second one cannot catch the balloon.
    m_Draggable->TargetZones().emplace_back(m_Bouquet->TargetZones()[0].Get());
    // The finger lets go at x = -100, which is 300 left of SlotA's centre and far beyond half its
    // width of 80.
    Finger(*this).Drag(At(m_Balloon->Owner()), AtWorld(-100, 250), 0.3f);
    RunFrames(2);
    // A balloon that is emptying cannot be picked up again.
    EXPECT_FALSE(m_Draggable->AllowDragging());
    RunSeconds(1.0f);
    // The loss is announced when the emptying is over, not at the release: about one second in it
    // has not come, and by four seconds it has come exactly once.
    EXPECT_EQ(lost, 0);
    RunSeconds(3.0f);
    EXPECT_EQ(lost, 1);
    // The spin ends where it started, on the balloon itself.
    EXPECT_EQ(m_Balloon->Owner().FindChild("Look")->GetTransform().LocalPosition(), Vector3(0.0f));
}

TEST_F(BalloonBouquetTest, InItsPlaceTheBalloonGlidesForOneSecondToRestBelowTheAnchor) {
    m_Draggable->TargetZones().emplace_back(m_Bouquet->TargetZones()[0].Get());
    // SlotA reaches 80 to each side of (200, 0), so a release at (190, 10) falls inside it.
    Finger(*this).Drag(At(m_Balloon->Owner()), AtWorld(190, 10), 0.3f);
    // Every frame of the glide closes its share of what is left: halfway through the second the balloon is
    // nearly home and still settling, where a blend from the release point would be halfway.
    RunSeconds(0.5f);
    // The goal is the anchor at (210, 40) lowered by 66, so (210, -26). From the release point
    // that is about 41 units, so an even blend would still have about 20 to go, well over the
    // limit of 2.
    const float left = glm::distance(Vector2(m_Balloon->GetTransform().Position()), Vector2(210, -26));
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, 2.0f);
    // Together with the first wait this makes 1.1 seconds, just past the end of the glide.
    RunSeconds(0.6f);
    EXPECT_NEAR(m_Balloon->GetTransform().Position().x, 210.0f, 0.5f);
    EXPECT_NEAR(m_Balloon->GetTransform().Position().y, 40.0f - 66.0f, 0.5f);
}

TEST_F(BalloonBouquetTest, ThePlaceOutlineFadesInAndOutAndAPlaceWithoutOneSaysSo) {
    BalloonDraggableItemZone& slot = *m_Bouquet->TargetZones()[0];
    const OrvikSprite& outline = *slot.Owner().FindChild("Outline")->GetComponent<OrvikSprite>();
    EXPECT_EQ(outline.Alpha(), 0.0f);
    slot.ShowSilhouette();
    // The wait is longer than the fade, so the alpha has reached its end value and can be compared
    // exactly.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(outline.Alpha(), 1.0f);
    slot.HideSilhouette();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(outline.Alpha(), 0.0f);
    // SlotB names no silhouette, so the call reports an error instead of fading anything.
    m_Bouquet->TargetZones()[1]->ShowSilhouette();
    EXPECT_TRUE(TakeError("m_Silhouette is null."));
}

TEST_F(BalloonBouquetTest, TheBunchShowsItsBalloonsAndIsSavedIntoTheNextMapPlace) {
    m_Balloon->SetBalloon("KirsaBalloon");
    // One balloon goes into a bunch of two: the first place is shown, the second stays hidden, and
    // the current index moves to 1, the next free place.
    m_Bouquet->InitBalloons({m_Balloon.Get()});
    EXPECT_EQ(m_Bouquet->GetCurrentBalloon(), 1);
    EXPECT_TRUE(m_Bouquet->Balloons()[0]->Owner().IsActiveSelf());
    EXPECT_FALSE(m_Bouquet->Balloons()[1]->Owner().IsActiveSelf());
    EXPECT_EQ(m_Bouquet->Balloons()[0]->Owner().GetComponent<OrvikSprite>()->CurrentSprite(), "BalloonKirsa");

    // The index becomes the end of the record's key, so 4 leads to "BalloonBouquetEntity4" below.
    BouquetSlots::BalloonCounter()->SetNextBalloonBouquetIndex(4);
    auto& item = *m_Bouquet->Owner().GetComponent<BalloonBouquetStepItem>();
    // The item looks up its sibling components here, so this has to come before Save.
    item.RefreshComponentList();
    item.Save();
    // Saving twice must write the same record again, without a second balloon in it or a second
    // key.
    item.Save();
    // This item has no bouquet component beside it, so its Save reports an error and must leave no
    // record behind.
    auto& bare = Spawn<BalloonBouquetStepItem>(
        R"(<object name="BareBouquet"><BalloonBouquetStepItem m_ItemID="BalloonBouquet"/></object>)");
    bare.RefreshComponentList();
    bare.Save();
    EXPECT_TRUE(TakeError("BareBouquet: there is no BalloonBouquet component"));
    const auto record = DataManager::Instance().GetPersistentData<BalloonBouquetEntityData>("BalloonBouquetEntity4");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->BalloonDatas().size(), 1U);
    EXPECT_EQ(record->BalloonDatas()[0].BalloonId(), "KirsaBalloon");
    EXPECT_TRUE(record->IsDirty());
    // The map's payoff moves the counter on, not the activity.
    EXPECT_EQ(BouquetSlots::BalloonCounter()->NextBalloonBouquetIndex(), 4);
    EXPECT_EQ(DataManager::Instance().GetPersistentDataKeysOfType<BalloonBouquetEntityData>(),
              std::vector<std::string>{"BalloonBouquetEntity4"});
}

} // namespace
