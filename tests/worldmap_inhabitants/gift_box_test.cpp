/*
 * Follows a gift from a saved record that shows it, through a tap, to a record that hides it. The
 * tap shuts off touch at once and fades the icon, but the record changes only later, once the
 * burst has had its time, and a Load after that leaves the gift hidden.
 */
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/props/gift_entity.h"

namespace {

/// A gift box whose saved record says it waits on the map.
class GiftBoxTest : public EngineTest {
protected:
    GiftBoxTest() {
        DataManager::Instance().Initialize();
        // The record has to exist before the gift loads, since Load takes the visibility from it.
        DataManager::Instance().CreatePersistentData<GiftEntityData>("Gift")->SetIsVisible(true);
        m_Gift = &Spawn<GiftEntity>(R"(<object name="Gift">
            <GiftEntity m_EntityID="Gift" m_GiftIcon="Box" m_ParticleSystem="Burst" m_Hint="Box"/>
            <Touchable/>
            <object name="Box"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="GiftBox"/>
              <StepInactivityObject m_InactivityAnimation="SHAKE_ANIMATION" m_ShakeAmount="14"/></object>
            <object name="Burst"><ParticleEmitter autoPlay="false" sprites="SpriteAtlases/Effects:Sparkle" rate="20"/></object>
          </object>)");
        RunFrames(1);
        m_Gift->Load();
        RunFrames(2);
    }

    void Tap() {
        // Raising OnFired does not ask IsTouchable first, so the second tap in the test is raised
        // even though the gift is no longer touchable.
        m_Gift->GetFirstEntityComponent<Touchable>()->OnFired.Raise(*m_Gift->GetFirstEntityComponent<Touchable>(), {});
    }
    [[nodiscard]] float IconAlpha() const {
        return m_Gift->Owner().FindChild("Box")->GetComponent<OrvikSprite>()->Alpha();
    }

    Ref<GiftEntity> m_Gift;
};

TEST_F(GiftBoxTest, ATappedGiftFadesBurstsAndIsSavedGone) {
    EXPECT_TRUE(m_Gift->Owner().IsActiveSelf());
    EXPECT_TRUE(m_Gift->IsTouchable());
    EXPECT_FLOAT_EQ(IconAlpha(), 1.0f);
    Tap();
    EXPECT_FALSE(m_Gift->IsTouchable());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(IconAlpha(), 0.0f);
    // A second tap during the burst changes nothing.
    Tap();
    EXPECT_TRUE(DataManager::Instance().GetPersistentData<GiftEntityData>("Gift")->IsVisible());
    // With the 0.6 seconds already run this makes 5.2 seconds since the first tap, enough for the
    // burst to end and the record to change.
    RunSeconds(4.6f);
    EXPECT_FALSE(m_Gift->IsVisible());
    EXPECT_FALSE(DataManager::Instance().GetPersistentData<GiftEntityData>("Gift")->IsVisible());
    m_Gift->Load();
    EXPECT_FALSE(m_Gift->Owner().IsActiveSelf());
}

} // namespace
