/*
 * Checks how VFXAnimator brings in a hidden card: at once when it isn't new, or behind a twirl
 * effect that exists from the call on and reveals the card partway through. The tests step the
 * clock to either side of each change, so they pin down a time window and not an exact moment.
 */
#include "support/engine_test.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"

namespace {

/// A cake-sized card, 200 wide and 150 tall with its foot at y 100, brought in by the map's animator.
class VFXAnimatorTest : public EngineTest {
protected:
    VFXAnimatorTest() {
        // The card's middle at y 175, less half its height of 150, puts its foot at 100. It starts
        // inactive, so that its being shown can be seen.
        SceneObject& stage = Spawn(R"(<object name="Stage">
            <object name="Animator"><VFXAnimator/></object>
            <object name="Card" position="40,175,0" active="false">
              <MeshRenderer/><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="GiftBox"/>
            </object>
          </object>)");
        m_Animator = stage.FindChild("Animator")->GetComponent<VFXAnimator>();
        m_Card = stage.FindChild("Card");
        RunFrames(1);
    }

    Ref<VFXAnimator> m_Animator;
    Ref<SceneObject> m_Card;
};

TEST_F(VFXAnimatorTest, WhatIsNotNewIsShownAtOnceWithoutTwirl) {
    m_Animator->Show(false, m_Card, VFXAnimator::DEFAULT_DELAY);
    EXPECT_TRUE(m_Card->IsActiveSelf());
    EXPECT_EQ(m_Animator->VFX(), nullptr);
}

TEST_F(VFXAnimatorTest, SomethingNewAppearsIntoItsTwirlWhichIsGoneAfterFiveSeconds) {
    m_Animator->Show(true, m_Card, VFXAnimator::DEFAULT_DELAY);
    ASSERT_NE(m_Animator->VFX(), nullptr);
    const Transform& twirl = m_Animator->VFX()->GetTransform();
    EXPECT_FLOAT_EQ(twirl.Position().z, VFXAnimator::VFX_DEPTH);
    EXPECT_GT(twirl.LocalScale().x, 0.0f);
    EXPECT_FALSE(m_Card->IsActiveSelf());
    // The card must appear between 0.7 and 0.9 seconds. The last step reaches 0.9 + 4.2 = 5.1
    // seconds, just past the twirl's five.
    RunSeconds(0.7f);
    EXPECT_FALSE(m_Card->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Card->IsActiveSelf());
    RunSeconds(4.2f);
    EXPECT_EQ(m_Animator->VFX(), nullptr);
}

TEST_F(VFXAnimatorTest, ADelayedTwirlStandsReadyAndStartsWhenTheDelayIsOver) {
    m_Animator->Show(true, m_Card, 1.25f);
    ASSERT_NE(m_Animator->VFX(), nullptr);
    // The same window as without the delay, moved by 1.25: still hidden at 1.95 seconds, shown at
    // 2.15.
    RunSeconds(1.25f + 0.7f);
    EXPECT_FALSE(m_Card->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Card->IsActiveSelf());
}

} // namespace
