/*
 * Builds a small fairground on a map and tests how a walker finds its way, follows paths, sets off
 * zones, turns, is touched and is saved. The grid yields a route of nodes, the route becomes a
 * path of points, and the mover takes the walker along them while its state machine switches
 * between walking and idling. Expected values are worked out from the positions and sizes in the
 * scene text, so a change there changes the numbers in the tests.
 */
#include "engine/animation/clip_player.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/solid_object.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_data.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/entities/movement/move_on_tween_path.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/path/path_builder.h"
#include "worldmap/screen/world_map_manager.h"

#include <utility>

namespace {

// The wall covers x 120 to 180 and y -200 to 200, between the walker at 0 and the booth at 250 to
// 350. The door shares the booth's centre, so a route to it ends in the booth's zones. Front and
// Back divide the headings at 45 degrees.
constexpr const char* FAIRGROUND = R"(<object name="Fairground">
  <object name="Booth" position="300,0">
    <Entity m_EntityID="Booth"/><RectCollider size="100,100"/><StopZone/><MovementZone/><Touchable/>
    <Passenger m_ContainerPosition="."/>
  </object>
  <object name="Wall" position="150,0"><Entity/><RectCollider size="60,400"/><SolidObject/></object>
  <object name="Door" position="300,0" tag="WorldMapLocation"><WorldMapLocation m_LocationID="Door"/></object>
  <object name="Spot" position="-500,0" tag="WorldMapLocation"><WorldMapLocation m_LocationID="DanceFloor_03"/></object>
  <object name="Walker">
    <DynamicEntity m_EntityID="Walker"/><CircleCollider radius="40"/><Touchable/><AutoDepth2DDynamic/>
    <CustomMoveToPoint m_Speed="200" m_SkippingSpeed="400"/><TriggerStopZone/><TriggerMovementZone/>
    <DynamicEntityContext m_TouchCollider="." m_PuppetAnimations="Puppets/Front, Puppets/Back"
        m_States=".:DynamicEntityLoadingState, .:DynamicEntityIdleState, .:DynamicEntityWalkState"/>
    <DynamicEntityLoadingState m_CharacterStateId="LOADING_STATE"/>
    <DynamicEntityIdleState m_CharacterStateId="IDLE_STATE"/>
    <DynamicEntityWalkState m_CharacterStateId="WALK_STATE"/>
    <object name="Puppets">
      <object name="Front">
        <ClipPlayer>
          <clip name="Idle" wrap="Loop" length="1"/><clip name="Walk" wrap="Loop" length="1"/>
          <clip name="Cheer" length="0.5"/>
        </ClipPlayer>
        <PuppetAnimation><AngleSegment m_MinAngle="-180" m_MaxAngle="45"/></PuppetAnimation>
        <object name="Root"/>
      </object>
      <object name="Back">
        <ClipPlayer/><PuppetAnimation><AngleSegment m_MinAngle="45" m_MaxAngle="181"/></PuppetAnimation>
        <object name="Root"/>
      </object>
    </object>
  </object>
</object>)";

/// A map of 3000 by 2000 with a walker at the origin, and a wall between it and a booth.
class WalkingTest : public EngineTest {
protected:
    // The order matters: the map's size is set and the fairground spawned before Initialize(),
    // which lays the grid round the wall. The walker is loaded after that, when there are nodes
    // for it to stand on.
    WalkingTest() {
        const Rect map{-1500, -1000, 3000, 2000};
        TouchManager::PrewarmInstance();
        Spawn<WorldMapManager>(R"(<object template="Prefabs/WorldMap/Managers"/>)").SetWorldMapSize(map);
        m_Entities = EntityManager::Instance();
        m_Walker = &Spawn<DynamicEntity>(FAIRGROUND);
        WorldMapManager::Instance()->Initialize();
        m_Booth = m_Entities->GetEntityById("Booth");
        m_Walker->Load();
        RunFrames(2);
    }

    static GridManager& Grid() { return GridManager::Instance(); }
    // For points on the map only: FindClosestNode() returns null for a place far outside it.
    static GridNode& NodeNear(float x, float y) { return *Ref(Grid().FindClosestNode({x, y}, false)); }
    // Asks for the base type but finds the walker's CustomMoveToPoint, to which a later test casts
    // it.
    MoveToPoint& Mover() const { return *m_Walker->GetFirstEntityComponent<MoveToPoint>(); }
    DynamicEntityContext& Machine() const { return m_Walker->GetDynamicEntityContext(); }
    bool IsIdle() const { return Machine().CurrentState()->StateId() == eDynamicEntityStateId::IDLE_STATE; }

    // Gives the x of each point rounded to whole units, so that paths can be compared as plain
    // lists.
    static std::vector<int> Columns(const Path& path) {
        std::vector<int> columns;
        for (const PointPtr& point : path.Points()) {
            columns.push_back(static_cast<int>(std::lround(point->Position().x)));
        }
        return columns;
    }

    Ref<EntityManager> m_Entities;
    Ref<DynamicEntity> m_Walker;
    Ref<Entity> m_Booth;
};

TEST_F(WalkingTest, WalksRoundTheWallAndSetsOffTheBoothsZones) {
    // The listeners append to one text, so it records their order as well as their number: a zone
    // entered twice would show up as a repeated word.
    std::string heard;
    m_Booth->GetComponent<MovementZone>()->OnEntityEnterZone.Add(m_Booth.Get(), [&](Entity&) { heard += "near "; });
    m_Booth->GetComponent<StopZone>()->OnEntityEnterZone.Add(m_Booth.Get(), [&](Entity&) { heard += "stop"; });
    const auto route = Grid().GoToMinigameLocation("Door", *Machine().ClosestGridNode());
    ASSERT_TRUE(route);
    Mover().FollowPath(route->BuildPath(true), {m_Booth.Get(), [&] { heard += "end "; }});

    float widest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 position = m_Walker->GetTransform().Position();
        widest = std::max(widest, std::abs(position.y));
        // The depth follows the height on the map throughout the walk: 0 at the bottom edge, y
        // -1000, and 1000 at y 0.
        EXPECT_FLOAT_EQ(position.z, position.y + 1000);
        return heard.ends_with("stop");
    }));
    EXPECT_EQ(heard, "near end stop");
    // The wall reaches y 200 on both sides, so only a way round one of its ends gets further out
    // than that.
    EXPECT_GT(widest, 200);
    EXPECT_EQ(m_Walker->Direction(), Entity::FACING_VIEWER);
    EXPECT_TRUE(IsIdle());
}

TEST_F(WalkingTest, AWalkOfOneStepEndsIdle) {
    // A path of one unit is over almost as soon as it begins; the walk must still put the walker
    // on its end and go back to idle.
    Mover().FollowPath(PathBuilder::BuildPath({{0, 0, 0}, {1, 0, 0}}), {});
    RunFrames(5);
    EXPECT_EQ(m_Walker->GetTransform().Position().x, 1);
    EXPECT_TRUE(IsIdle());
}

TEST_F(WalkingTest, AListenerMayDropThePathAtAPoint) {
    // The listener stops the mover from inside the mover's own notification, so the path is
    // dropped while it is being followed.
    Mover().OnPointReached.Add(m_Walker.Get(), [this](Point&) { Mover().Stop(); });
    Mover().FollowPath(PathBuilder::BuildPath({{0, 0, 0}, {-300, 0, 0}}), {});
    RunSeconds(2);
    // Without false as its second argument BuildPath() fills the way with points 30 apart, so the
    // walker halts at -30 instead of -300.
    EXPECT_EQ(m_Walker->GetTransform().Position().x, -30);
    EXPECT_TRUE(IsIdle());
}

TEST_F(WalkingTest, ADrawnPathIsUsedUpAndPooledOnceButNotReusedWhileHeld) {
    PathPtr path = PathBuilder::GetNewPath();
    // Points are deleted as they are passed, and the path gives itself back when used up. That is
    // why the list is empty after the walk.
    path->SetAutoDeletePoints(true);
    path->SetAutoDeletePath(true);
    PathBuilder::FillSpaceWithPoints({0, 0, 0}, {-100, 0, 0}, *path);
    Mover().SetWaitForPoints(true);
    Mover().SetTargetPoint(path->FirstPoint());
    RunSeconds(1);
    EXPECT_TRUE(path->Points().empty());

    // The path has already gone back to the pool by itself. A second Recycle() must not add it
    // again, or it could be handed out to two users.
    FactoryManager::Instance().Recycle(path);
    auto& pool = FactoryManager::Instance().GetResourcePool(typeid(Path));
    EXPECT_EQ(std::ranges::count(pool, path), 1);
    // The size is read once, before the loop, because GetNewPath() may change the pool. The local
    // pointer still holds the path, so it must not be handed out.
    for (size_t left = pool.size(); left > 0; --left) {
        EXPECT_NE(PathBuilder::GetNewPath(), path);
    }
}

TEST_F(WalkingTest, FillingStepsUpToTheEndOrTheFirstBlockedPoint) {
    // Steps are 30 long and the end is added if they miss it: 0 to 100 gives 30, 60, 90, 100, but
    // 0 to 30 only 30. From 70 the next point after 100 would be 130, inside the wall. From 1460
    // the end at 1500 lies on the map's edge and is refused.
    const std::tuple<float, float, std::vector<int>> cases[] = {
        {0, 100, {30, 60, 90, 100}}, {0, 30, {30}}, {70, 300, {100}}, {1460, 1500, {1490}}};
    for (const auto& [from, to, expected] : cases) {
        const PathPtr path = PathBuilder::GetNewPath();
        EXPECT_EQ(PathBuilder::FillSpaceWithPoints({from, 0, 0}, {to, 0, 0}, *path), std::ssize(expected));
        EXPECT_EQ(Columns(*path), expected);
    }
}

TEST_F(WalkingTest, TidyingStraightensAndEvensOutButNeverCrossesTheWall) {
    // The length of 230 does not divide by 50, so it is split into five equal steps of 46. At y
    // 500 the wall is out of the way.
    const PathPtr line = PathBuilder::BuildPath({{0, 500, 0}, {10, 500, 0}, {230, 500, 0}}, false);
    EXPECT_EQ(Columns(*line->RebuildPath(50)), (std::vector{0, 46, 92, 138, 184, 230}));

    // A straight line from 110 to 190 at y 190 would cut through the top of the wall, so the
    // middle point at y 230 has to stay.
    const PathPtr detour = PathBuilder::BuildPath({{110, 190, 0}, {150, 230, 0}, {190, 190, 0}}, false);
    detour->SmoothPath(0);
    EXPECT_EQ(Columns(*detour), (std::vector{110, 150, 190}));

    // Only the part from point 1 on is rebuilt: the bend at 30 goes, and the straight 80 units
    // become two steps of 40. The point at -90 is left alone.
    const PathPtr zigzag = PathBuilder::BuildPath({{-90, 500, 0}, {0, 500, 0}, {30, 520, 0}, {80, 500, 0}}, false);
    zigzag->RebuildSegment(1, 40);
    EXPECT_EQ(Columns(*zigzag), (std::vector{-90, 0, 40, 80}));
}

TEST_F(WalkingTest, TheGridCoversTheMapAndFindsShortestRoutes) {
    // Nodes lie 50 apart and begin one step inside the map's edges, so a map from -1500 to 1500
    // has its outer columns at -1450 and 1450.
    EXPECT_EQ(Grid().Grid().front().front().Position(), Vector2(-1450, -950));
    EXPECT_EQ(Grid().Grid().back().back().Position(), Vector2(1450, 950));
    // A height of 25 is exactly between two nodes, and the lower one is taken.
    EXPECT_EQ(NodeNear(0, 25).Position(), Vector2(0, 0));
    EXPECT_EQ(Grid().FindClosestNode({9000, 0}, false), nullptr);
    EXPECT_FALSE(Grid().FindPath(NodeNear(0, 0), NodeNear(0, 0)));
    // The way is four nodes across and two up: two diagonal steps of 70.71 and two straight ones
    // of 50 make 241.42.
    EXPECT_NEAR(Grid().FindPath(NodeNear(0, 0), NodeNear(-200, 100))->BuildPath(false)->GetPathLength(), 241.42, 0.01);

    // The fairground has no gate, so there is no route and an error is reported, which the test
    // takes. The same goes for a map of 4000 by 2000, too large for the nodes laid out for 3000.
    EXPECT_FALSE(Grid().GoToGate("Walker", NodeNear(0, 0)));
    EXPECT_TRUE(TakeError("no location named Gate"));
    Grid().Initialize(Rect{0, 0, 4000, 2000});
    EXPECT_TRUE(TakeError("do not fit"));
}

TEST_F(WalkingTest, ASolidPutDownLaterBlocksItsNodesAndTheirCorners) {
    const auto& crate = Spawn<SolidObject>(
        R"(<object name="Crate" position="-200,0"><RectCollider size="20,20"/><SolidObject/></object>)");
    const auto blocked = Grid().DisconnectNodesForSolidObject(crate);
    ASSERT_EQ(blocked.size(), 1);
    // The crate covers only the node at -200. The way round has five nodes, not three, because
    // diagonal steps past the corners of a blocked node are cut as well: up, two across, and down
    // again.
    EXPECT_EQ(Grid().FindPath(NodeNear(-250, 0), NodeNear(-150, 0))->NodeCount(), 5);
    // Needs the list returned by the disconnecting call; with it the straight way of three nodes
    // is back.
    Grid().ReconnectNodes(blocked);
    EXPECT_EQ(Grid().FindPath(NodeNear(-250, 0), NodeNear(-150, 0))->NodeCount(), 3);
}

/// Where each node's links lead, in their order, which also decides between routes of equal length.
std::vector<std::vector<Vector2>> Links(const GridManager& grid) {
    // Positions are collected instead of nodes, since two grids have different node objects even
    // when they are alike.
    std::vector<std::vector<Vector2>> links;
    for (const std::vector<GridNode>& column : grid.Grid()) {
        for (const GridNode& node : column) {
            std::vector<Vector2>& to = links.emplace_back();
            for (const GridConnection& link : node.GridConnections()) {
                to.push_back(link.ToNode().Position());
            }
        }
    }
    return links;
}

// Returns an empty list when there is no path. Both ends must be on the map, as the nodes found
// are dereferenced unchecked.
std::vector<Vector2> Route(GridManager& grid, Vector2 from, Vector2 to) {
    std::vector<Vector2> route;
    if (const auto path = grid.FindPath(*grid.FindClosestNode(from, false), *grid.FindClosestNode(to, false))) {
        for (const Ref<GridNode>& node : path->Nodes()) {
            route.push_back(node->Position());
        }
    }
    return route;
}

TEST_F(WalkingTest, TheGridKeptForTheNextVisitFindsTheRoutesOfANewOne) {
    // The map closes; when it opens again, its wall stands elsewhere and a crate has been put down.
    DestroyNow(&Grid().Owner());
    // The wall is moved while no map is open, so nothing tells the kept grid of it; the next
    // Initialize() has to find out.
    Scenes::FindObject("Fairground/Wall")->GetTransform().SetPosition({-300, 100, 0});
    Spawn(R"(<object name="Crate" position="400,-200"><RectCollider size="120,120"/><SolidObject/></object>)");
    Spawn<WorldMapManager>(R"(<object template="Prefabs/WorldMap/Managers"/>)")
        .SetWorldMapSize({-1500, -1000, 3000, 2000});
    WorldMapManager::Instance()->Initialize();
    GridManager& kept = Grid();
    // With true, FindClosestNode() also returns blocked nodes, which lets the test ask about them.
    // The wall's old place must be free again and its new one blocked.
    EXPECT_TRUE(kept.FindClosestNode({150, 0}, true)->IsNodeAvailable());
    EXPECT_FALSE(kept.FindClosestNode({-300, 100}, true)->IsNodeAvailable());

    // The kept grid was taken: this one is made from nothing.
    auto& fresh = Spawn<GridManager>(R"(<object name="Fresh"><GridManager/></object>)");
    // A grid without a kept layout needs its nodes created for the size and origin first;
    // Initialize() then fits them to the map.
    fresh.InitializeFromEditor(3000, 2000, {-1500, -1000});
    fresh.Initialize(Rect{-1500, -1000, 3000, 2000});
    EXPECT_EQ(Links(kept), Links(fresh));
    // The first way runs straight at the moved wall, the second starts where the wall used to be
    // and ends beyond the crate, and the last crosses the map from corner to corner.
    for (const auto& [from, to] : {std::pair<Vector2, Vector2>{{-500, 100}, {0, 100}},
                                   {{150, 0}, {600, -200}},
                                   {{0, -400}, {-600, 300}},
                                   {{-1400, -900}, {1400, 900}}}) {
        const std::vector<Vector2> route = Route(kept, from, to);
        EXPECT_FALSE(route.empty());
        EXPECT_EQ(route, Route(fresh, from, to));
    }
    EXPECT_EQ(kept.Locations().size(), fresh.Locations().size());
}

TEST_F(WalkingTest, ADanceFloorSpotIsOfferedOnlyToItsHolder) {
    // The walker holds the spot for as long as its current location names it: another asker gets
    // no route, while the holder may go back.
    Machine().SetCurrentLocation("DanceFloor_03");
    EXPECT_FALSE(Grid().GoBackToDanceFloor("Other", NodeNear(0, 0)));
    EXPECT_TRUE(Grid().GoBackToDanceFloor("Walker", NodeNear(0, 0)));
    Machine().SetCurrentLocation("");
    EXPECT_EQ(Grid().GoBackToDanceFloor("Other", NodeNear(0, 0)).value().Destination(), "DanceFloor_03");
}

TEST_F(WalkingTest, AWalkerIsTouchedBeforeANearerBoothUnlessItIsSeated) {
    const auto touched = [this] {
        return m_Entities->GetOverlapingComponentByType<Touchable>(Vector2(300, 0))->TargetEntity()->EntityID();
    };
    // The walker's circle covers x 280 to 360, so the point at 300 touches both. The booth's
    // centre is right on it and the walker's 20 away, yet the walker wins.
    m_Walker->GetTransform().SetPosition({320, 0, 0});
    EXPECT_EQ(touched(), "Walker");
    auto& seat = *m_Booth->GetComponent<Passenger>();
    // Once seated the walker gives way to the booth. Dropping it makes it touchable again and
    // returns it to the parent it had before.
    seat.AddEntity(*m_Walker);
    EXPECT_EQ(touched(), "Booth");
    seat.DropEntity({310, 0, 0});
    EXPECT_EQ(touched(), "Walker");
    EXPECT_EQ(m_Walker->Owner().Parent()->Name(), "Fairground");
}

TEST_F(WalkingTest, TheHeadingChoosesAndMirrorsTheRendering) {
    // A segment includes its lower bound but not its upper one: 44 shows the front, 45 already the
    // back. Mirroring begins only beyond 90, so 90 itself keeps a scale of 1.
    const std::tuple<float, bool, float> cases[] = {{44, false, 1}, {45, true, 1}, {90, true, 1}, {90.5f, true, -1}};
    for (const auto& [heading, showsBack, scale] : cases) {
        m_Walker->SetDirection(heading);
        EXPECT_EQ(m_Walker->Owner().FindChild("Puppets/Back/Root")->IsActiveSelf(), showsBack) << heading;
        EXPECT_NE(m_Walker->Owner().FindChild("Puppets/Front/Root")->IsActiveSelf(), showsBack) << heading;
        EXPECT_EQ(m_Walker->Owner().FindChild("Puppets")->GetTransform().LocalScale().x, scale) << heading;
    }
}

TEST_F(WalkingTest, ADirtyRecordMovesItsEntityAndMayHaveDecimalCommas) {
    m_Booth->Save();
    const auto record = DataManager::Instance().GetPersistentData<EntityData>(*m_Booth);
    // Loading the record does not move the booth: ReloadDirtyEntity() passes over it until it is
    // marked dirty.
    record->Load({{"IDKey", "Booth"}, {"EntityPosition_Y", "512,25"}});
    m_Entities->ReloadDirtyEntity();
    EXPECT_EQ(m_Booth->GetTransform().Position(), Vector3(300, 0, 0));

    record->SetIsDirty(true);
    m_Entities->ReloadDirtyEntity();
    // The record names only the height, so x stays at 300. "512,25" is read as 512.25, and the
    // record afterwards holds it with a point.
    EXPECT_EQ(m_Booth->GetTransform().Position(), Vector3(300, 512.25f, 0));
    EXPECT_FALSE(record->IsDirty());
    EXPECT_EQ(record->GetHashtable()->Get("EntityPosition_Y").ToString(), "512.25");
}

TEST_F(WalkingTest, AnAnimationWaitsForOneThatDoesNotLoopUnlessForced) {
    // Heading 0 selects the Front puppet, the one whose player has clips. It has to be set before
    // the player is fetched.
    m_Walker->SetDirection(0);
    const ClipPlayer& player = Machine().CurrentPuppetAnimation()->Animation();
    // Being forced does not help a clip that the player does not have.
    EXPECT_FALSE(Machine().PlayAnimation("Somersault", true));
    EXPECT_TRUE(Machine().PlayAnimation("Cheer", false));
    // True means accepted, not started: Walk waits until Cheer, which does not loop, has run its
    // 0.5 seconds.
    EXPECT_TRUE(Machine().PlayAnimation("Walk", false));
    EXPECT_FALSE(player.IsPlaying("Walk"));
    RunSeconds(0.6f);
    EXPECT_TRUE(player.IsPlaying("Walk"));

    Machine().PlayAnimation("Cheer", false);
    Machine().PlayAnimation("Idle", true);
    EXPECT_TRUE(player.IsPlaying("Idle"));
}

TEST_F(WalkingTest, StrollingIsSlowerAndSkippingReturnsWithTheStop) {
    auto& mover = dynamic_cast<CustomMoveToPoint&>(Mover());
    // With false the walker strolls at m_Speed, 200 a second, and so is near -200 after one
    // second.
    mover.FollowPath(PathBuilder::BuildPath({{0, 0, 0}, {-900, 0, 0}}, false), false, {});
    RunSeconds(1);
    EXPECT_NEAR(m_Walker->GetTransform().Position().x, -200, 10);

    mover.Stop();
    const PathPtr drawn = PathBuilder::BuildPath({{-900, 0, 0}, {-1000, 0, 0}}, false);
    // After the stop it skips again at 400 a second: from -200 it gets to about -600 in one
    // second, well short of the point at -900.
    mover.SetTargetPoint(drawn->FirstPoint());
    RunSeconds(1);
    EXPECT_NEAR(m_Walker->GetTransform().Position().x, -600, 20);
}

TEST_F(WalkingTest, ATweenPathIsTravelledThereAndBack) {
    // The two directions have paths of their own: the way out goes by 150,0 to 150,150, and the
    // way back ends at 0,150, not where the kite began.
    auto& mover = Spawn<MoveOnTweenPath>(R"(<object name="Kite">
      <Entity/><MoveOnTweenPath m_StaticPath="."/>
      <StaticTweenPath m_TweenForwardPath="There" m_TweenBackwardPath="Back"/>
      <object name="There"><TweenPath m_PathPoints="150,0,0; 150,150,0"/></object>
      <object name="Back"><TweenPath m_PathPoints="75,150,0; 0,150,0"/></object>
    </object>)");
    int stops = 0;
    mover.OnEntityStop.Add(&mover, [&](Entity&) { ++stops; });
    mover.StartMoving();
    RunSeconds(1.5f);
    EXPECT_NEAR(mover.GetTransform().Position().y, 75, 5);
    ASSERT_TRUE(RunUntil([&] { return stops == 1; }));

    // The direction is switched between the two starts, so the second StartMoving() takes the
    // backward path. The listener counts one stop at the end of each.
    mover.SwitchDirection();
    mover.StartMoving();
    ASSERT_TRUE(RunUntil([&] { return stops == 2; }));
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(0, 150, 0));
}

TEST_F(WalkingTest, SavedPositionsComeBackAfterARestart) {
    m_Booth->GetTransform().SetPosition({-40, 12.5f, 0});
    m_Entities->Save();
    Restart();
    DataManager::Instance().Initialize();
    // The new booth is given no position in its text, so what Load() puts there can only come from
    // the record saved under the same ID.
    auto& booth = Spawn<Entity>(R"(<object name="Booth"><Entity m_EntityID="Booth"/></object>)");
    booth.Load();
    EXPECT_EQ(booth.GetTransform().Position(), Vector3(-40, 12.5f, 0));
}

} // namespace
