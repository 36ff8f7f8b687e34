/*
 * Draws paths with a finger from a child on the map and follows the walk and the footprints that
 * result. The fixture turns map positions into screen positions for the finger, and reads the
 * child's place and state and the number of visible footprints. Most tests go through Finger; one
 * calls the touch context directly to control each step of the drawing.
 */
#include "map_view_test.h"
#include "support/finger.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/path/path.h"
#include "worldmap/touch/path_state.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"

#include <algorithm>

namespace {

/// One child at the origin, and a wall to its right.
class PathDrawingTest : public MapViewTest {
protected:
    // Takes the place of the base SetUp(), so it prewarms TouchManager itself. The wall and the
    // child are spawned before OpenMap(), so they already stand there when the map is initialized.
    void SetUp() override {
        TouchManager::PrewarmInstance();
        Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="300,0" let.Size="160,300"/>)");
        m_Child = &Spawn<CharacterEntity>(R"(<object template="Prefabs/Characters/Character"/>)");
        OpenMap();
        m_Child->Load();
        RunFrames(2);
    }

    static Vector2 Over(float x, float y) { return MapCamera().Camera().WorldToScreen({x, y, 0}); }
    static auto FootprintCount() {
        const PathState& state = PathState::Of(WorldMap::Touch::TouchManager::Instance()->Context());
        // Only active children count: a footprint that was put away may remain as an inactive
        // child.
        return std::ranges::count_if(state.Owner().Children(), &SceneObject::IsActiveSelf);
    }
    Vector3 Position() const { return m_Child->GetTransform().Position(); }
    bool IsIdle() const {
        return m_Child->GetDynamicEntityContext().CurrentState()->StateId() == eDynamicEntityStateId::IDLE_STATE;
    }

    Finger m_Finger{*this};
    Ref<CharacterEntity> m_Child;
};

TEST_F(PathDrawingTest, ALineThroughAWallIsWalkedRoundItAndItsFootprintsGo) {
    m_Finger.Drag(Over(0, 0), Over(650, 0), 0.8f);
    EXPECT_GT(FootprintCount(), 10);

    float widest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        widest = std::max(widest, std::abs(Position().y));
        // The wall ends at x 380, so an idle child beyond 500 has passed it and stopped.
        return Position().x > 500 && IsIdle();
    }));
    // The wall is 300 high round y 0, so a way round it must reach beyond 150 up or down.
    EXPECT_GT(widest, 150);
    EXPECT_NEAR(Position().x, 650, 60);
    EXPECT_EQ(FootprintCount(), 0);
}

TEST_F(PathDrawingTest, ATapStopsAWalkingChildAndClearsItsFootprints) {
    m_Finger.Drag(Over(0, 0), Over(-700, 0), 0.5f);
    RunSeconds(0.5f);
    ASSERT_FALSE(IsIdle());
    // The tap lands 90 above the child's position, and the child is read where it is at that
    // moment, as it is still walking.
    m_Finger.Tap(Over(Position().x, 90));
    const float stoppedAt = Position().x;
    RunSeconds(1);
    EXPECT_EQ(Position().x, stoppedAt);
    EXPECT_EQ(FootprintCount(), 0);
    EXPECT_TRUE(IsIdle());
}

TEST_F(PathDrawingTest, APathRecycledUnderTheFingerGrowsNoFurther) {
    TouchContext& touches = WorldMap::Touch::TouchManager::Instance()->Context();
    touches.OnTouchBegan({.position = Over(0, 0)});
    touches.OnMoveThresholdExceeded({0, 0, 0}, {-40, 0, 0});
    RunFrames(2);
    touches.OnMoveThresholdExceeded({-40, 0, 0}, {-300, 0, 0});
    ASSERT_GT(FootprintCount(), 0);

    // Stopping the child recycles the path while the touch is still going on. The next move must
    // add nothing to it, and lifting the finger must not set the child off.
    m_Child->StopMovement();
    touches.OnMoveThresholdExceeded({-300, 0, 0}, {-600, 0, 0});
    EXPECT_EQ(FootprintCount(), 0);
    touches.OnTouchEnded({});
    RunSeconds(2);
    EXPECT_EQ(Position().x, 0);
    EXPECT_TRUE(IsIdle());
}

TEST_F(PathDrawingTest, TheCameraReturnsToAChildLeftOutOfView) {
    // The child is moved out of view and a tap is made on the ground. After 4.5 seconds the camera
    // still rests at 0; 3 seconds later it has gone most of the way to -1500.
    m_Child->GetTransform().SetPosition({-1500, 0, 0});
    m_Finger.Tap(Over(0, 300));
    RunSeconds(4.5f);
    EXPECT_NEAR(ViewCenter().x, 0, 1);
    RunSeconds(3);
    EXPECT_LT(ViewCenter().x, -1000);
}

} // namespace
