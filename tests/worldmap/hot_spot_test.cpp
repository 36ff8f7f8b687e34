/*
 * Spawns a booth's zone and an icon from short scene texts, starts their pulses and lets time run,
 * then reads the tint or sprite opacity the pulse has reached.
 */
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "support/engine_test.h"
#include "worldmap/scenery/hot_spot.h"
#include "worldmap/scenery/hot_spot_icon.h"

using MapHotSpotTest = EngineTest;

TEST_F(MapHotSpotTest, AZoneFlashesAsOftenAsAskedAndEndsHidden) {
    auto& spot = Spawn<HotSpot>(R"(<object name="Booth">
        <object name="Zone"><PolygonCollider points="0,0; 100,0; 100,50; 0,50"/><StopZone/></object>
        <object name="Spot"><HotSpot m_StopZone="../Zone"/></object></object>)");
    const MeshRenderer& renderer = *spot.GetComponent<MeshRenderer>();
    // The four corners are cut into two triangles that share the diagonal from corner 0 to corner
    // 2.
    EXPECT_EQ(renderer.GetMesh()->Indices(), (std::vector{0, 1, 2, 0, 2, 3}));

    spot.StartPulse(2);
    // One flash is a fade in and a fade out, so two flashes take four fades. After three the
    // second flash is at its brightest; 1.5 more passes the fourth, and the renderer is off.
    RunSeconds(3 * HotSpot::FADE_TIME);
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_NEAR(renderer.Tint().a, HotSpot::MAX_ALPHA, 0.05f);
    RunSeconds(1.5f * HotSpot::FADE_TIME);
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST_F(MapHotSpotTest, AnIconStoppedWhileDimmingComesBackToFull) {
    auto& icon = Spawn<HotSpotIcon>(R"(<object name="Icon">
        <OrvikSprite m_AtlasData="SpriteAtlases/Effects" m_CurrentSprite="Star"/>
        <HotSpotIcon m_BoothIcon="."/></object>)");
    const OrvikSprite& sprite = *icon.GetComponent<OrvikSprite>();

    icon.StartPulse();
    RunSeconds(0.7f);
    EXPECT_LT(sprite.Alpha(), 0.3f);
    icon.StopPulse();
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 1.0f);
}
