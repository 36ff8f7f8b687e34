/*
 * Checks ray casts and point queries against colliders placed in a real scene. HitsAt shoots from
 * z -100 and turns the hits into text, so one comparison covers names, distances and order. The
 * shapes are rotated, mirrored, offset or scaled, so that a step missed in the way from local to
 * world space changes the answer.
 */
#include "engine/physics/physics.h"

#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace {

class PhysicsTest : public EngineTest {
protected:
    static std::string HitsAt(float x, float y, LayerMask layers = LayerMask::Everything()) {
        std::string names;
        // A surface at z is met at distance z + 100.
        for (const RayHit& hit : Physics::RaycastAll({{x, y, -100}}, layers)) {
            names += fmt::format("{}@{:.0f} ", hit.collider->Owner().Name(), hit.distance);
        }
        return names;
    }
};

TEST_F(PhysicsTest, RaysHitLiveCollidersOfTheirLayersNearestFirst) {
    auto& far = Spawn<BoxCollider>(R"(<object name="Far" position="0,0,50"><BoxCollider size="200,200,20"/></object>)");
    // Scaled, the box is 100 wide and 10 high, and the quarter turn stands it upright: it reaches
    // y 50 but only x 5. Its front is at distance 100, and Far's near face, at z 40, at 140.
    SceneObject& flat =
        Spawn(R"(<object name="Flat" rotation="90" scale="-2,1,0"><BoxCollider size="50,10,0"/></object>)");
    EXPECT_EQ(HitsAt(0, 45), "Flat@100 Far@140 ");
    EXPECT_EQ(HitsAt(45, 0), "Far@140 ");

    flat.SetLayer(5);
    EXPECT_EQ(HitsAt(0, 0, LayerMask::Only(5)), "Flat@100 ");
    // An object scaled to nothing can't be hit, nor can a disabled collider.
    flat.GetTransform().SetLocalScale({});
    far.SetEnabled(false);
    EXPECT_EQ(HitsAt(0, 0), "");
    far.GetTransform().Move({7, 0, 0});
    // Bounds follow the object even while the collider is disabled: 7 + 100 = 107.
    EXPECT_EQ(far.WorldBounds().Max().x, 107.0f);
}

TEST_F(PhysicsTest, AMeshIsHitOnlyOnItsTriangles) {
    auto mesh = std::make_shared<Mesh>();
    // The mesh is filled only after the collider has it, so the collider must notice later
    // changes.
    SpawnWith<MeshCollider>("Wedge").SetMesh(mesh);
    mesh->SetVertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    mesh->SetIndices({0, 1, 2});
    EXPECT_EQ(HitsAt(2, 2), "Wedge@100 ");
    // Within the mesh's bounds, but 8 + 8 is past the slanted side at 10.
    EXPECT_EQ(HitsAt(8, 8), "");
}

TEST_F(PhysicsTest, BoxesAddedByCodeFitTheRenderer) {
    SceneObject& card = Spawn(R"(<object name="Card"><MeshRenderer quad="80,40"/></object>)");
    // A collider added without a size takes the renderer's quad, centered on the object.
    EXPECT_EQ(card.AddComponent<BoxCollider>().Size(), Vector3(80, 40, 0));
    EXPECT_EQ(card.AddComponent<RectCollider>().WorldRect(), (Rect{-40, -20, 80, 40}));
}

TEST_F(PhysicsTest, FlatShapesFollowTheirObjectAndOffset) {
    auto& wedge = Spawn<Collider2D>(R"(<object name="Wedge" position="100,0,9" scale="2,2,1">
        <PolygonCollider points="0,0; 10,0; 0,10" offset="5,0"/></object>)");
    auto& ball = Spawn<Collider2D>(
        R"(<object name="Ball" position="100,0,0" scale="1,-2,1"><CircleCollider radius="7"/></object>)");
    auto& rim =
        Spawn<Collider2D>(R"(<object name="Rim"><EdgeCollider points="100,-9; 120,-9; 120,9; 100,9"/></object>)");

    // The ball's radius takes the larger scale, 7 * 2 = 14, and so reaches the point about 12.2
    // away. It comes first with its z of 0 against 9. The rim is only a line and holds no point.
    EXPECT_EQ(Physics::OverlapPoint({112, 2}), (std::vector{&ball, &wedge}));
    // The offset is added before the scale: x 0 to 10 becomes 5 to 15, then 10 to 30, then 110 to
    // 130.
    EXPECT_EQ(wedge.WorldBounds(), Bounds::FromCorners({110, 0, 9}, {130, 20, 9}));
    EXPECT_EQ(wedge.ClosestPoint({130, 20}), Vector2(120, 10));
    EXPECT_EQ(ball.ClosestPoint({100, 50}), Vector2(100, 14));
    // The rim is open on the left; a closing edge at x 100 would be nearer, 5 away against 7.
    EXPECT_EQ(rim.ClosestPoint({105, 2}), Vector2(105, 9));
    ball.Owner().SetActive(false);
    EXPECT_FALSE(ball.Contains({100, 0}));
}

} // namespace
