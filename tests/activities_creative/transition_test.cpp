/*
 * Checks how a transition step is read from XML and how its items then move, fade and shear.
 * Loading files the transitions under the moment at which they play and keeps item and target as
 * names; the objects are handed over afterwards, and UpdateRatio applies the state for a ratio
 * from 0 to 1. The shear tests look at mesh vertices directly, because shearing rewrites geometry
 * and leaves the transform out of it. They also check that sprites sharing that geometry are not
 * changed along with it.
 */
#include "activities_creative/transitions/transition_step.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/items/step_item.h"
#include "support/engine_test.h"

namespace {

// The ViewOpened entry stands before the two OpeningSequence ones, so filing by moment differs
// from plain file order. The upper-case TRUE has to be read as true as well.
constexpr const char* STEP = R"(<Transition stepName="Move" componentType="Easel">
  <Transitions>
    <TransitionData transitionTime="2" transitionState="ViewOpened" useFlash="TRUE" flashTime="1">
      <TransitionItem stepItem="Easel" target="Corner" crossFadeIn="true" crossFadeStartRatio="0.5"/>
    </TransitionData>
    <TransitionData transitionTime="0.5" transitionState="OpeningSequence">
      <TransitionItem stepItem="Easel" useSkew="true" skewFactor="45"/>
    </TransitionData>
    <TransitionData transitionState="OpeningSequence"/>
  </Transitions>
</Transition>)";

class TransitionTest : public EngineTest {};

TEST_F(TransitionTest, TransitionsAreFiledUnderTheirMomentInFileOrder) {
    TransitionStep step;
    step.LoadStep(XmlElement::Parse(STEP));
    EXPECT_FALSE(step.ShowPausePanel());
    const auto& table = step.Transitions();
    ASSERT_EQ(table.at(eTransitionStepType::OPENING_SEQUENCE).size(), 2U);
    // The entry with 0.5 s comes before the empty one in the XML, so it has to be at the front.
    EXPECT_FLOAT_EQ(table.at(eTransitionStepType::OPENING_SEQUENCE).front()->TransitionTime(), 0.5f);
    const TransitionData& opened = *table.at(eTransitionStepType::VIEW_OPENED).front();
    EXPECT_TRUE(opened.UseFlash());
    EXPECT_FLOAT_EQ(opened.FlashTime(), 1.0f);
    ASSERT_EQ(opened.Items().size(), 1U);
    EXPECT_EQ(opened.Items().front()->StepItemName(), "Easel");
    EXPECT_EQ(opened.Items().front()->TargetName(), "Corner");
    // A moment without transitions has no entry at all, so look it up with contains or find; at
    // would throw.
    EXPECT_FALSE(table.contains(eTransitionStepType::CLOSING_SEQUENCE));
}

// From (-100, 0) to (300, 200), half way is (100, 100), and a scale going from 1 to 2 is at 1.5.
// The fade starts at ratio 0.5, so alpha is (ratio - 0.5) / 0.5: 0 at 0.5, 0.5 at 0.75 and 1 at
// the end.
TEST_F(TransitionTest, AnItemMovesToItsTargetAndFadesInOverTheSecondHalf) {
    TransitionStep step;
    step.LoadStep(XmlElement::Parse(STEP));
    ItemTransitionData& move = *step.Transitions().at(eTransitionStepType::VIEW_OPENED).front()->Items().front();
    auto& item = Spawn<StepItem>(R"(<object name="Easel" position="-100,0,0"><StepItem m_ItemID="Easel"/>
        <object name="Board"><SpriteRenderer/></object></object>)");
    SceneObject& corner = Spawn("<object name='Corner' position='300,200,0' scale='2,2,1'/>");
    // The loaded data knows the two objects only by name, so both are set before the first update.
    move.SetTransitionItem(&item);
    move.SetTarget(&corner);

    move.UpdateRatio(0.5f);
    EXPECT_EQ(item.GetTransform().Position(), Vector3(100, 100, 0));
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1.5f);
    // The renderer sits on a child, which shows that the fade reaches below the item's own object.
    Material* board = item.Owner().FindChild("Board")->GetComponent<Renderer>()->OwnMaterial();
    EXPECT_FLOAT_EQ(board->MainColor().a, 0.0f);
    move.UpdateRatio(0.75f);
    EXPECT_FLOAT_EQ(board->MainColor().a, 0.5f);
    move.UpdateRatio(1.0f);
    EXPECT_EQ(item.GetTransform().Position(), Vector3(300, 200, 0));
    EXPECT_FLOAT_EQ(board->MainColor().a, 1.0f);
}

TEST_F(TransitionTest, SkewingShearsEveryMeshByItsWidth) {
    auto& item = Spawn<StepItem>(R"(<object name="Card"><StepItem/><MeshRenderer/>
        <object name="Wide" scale="2,1,1"><MeshRenderer/></object></object>)");
    // The item's own renderer is in this list too. Each one gets a separate mesh, so shearing one
    // cannot change the shape of another.
    for (MeshRenderer* renderer : item.Owner().GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetMesh(std::make_shared<Mesh>(Mesh::Quad({-0.5f, -0.5f, 1.0f, 1.0f})));
    }
    ItemTransitionData::Skew(item.Owner(), 20.0f);
    // Finds the top right corner as the highest vertex with a positive x; nullptr stands for the
    // item itself. The start value lies far below the vertices used here.
    const auto sheared = [&](const char* child) {
        SceneObject& object = child == nullptr ? item.Owner() : *item.Owner().FindChild(child);
        float highest = -1000.0f;
        for (const Vector3& vertex : object.GetComponent<MeshRenderer>()->GetMesh()->Vertices()) {
            if (vertex.x > 0.0f) {
                highest = std::max(highest, vertex.y);
            }
        }
        return highest;
    };
    // The right edge, at x 0.5, rises by 0.5 tan(angle); the one twice as wide is sheared by twice the angle.
    EXPECT_NEAR(sheared(nullptr), 0.5f + 0.5f * std::tan(glm::radians(20.0f)), 0.001f);
    // The local mesh is the same unit quad, but a scale of 2 doubles the 20 degrees to 40: the
    // corner is at about 0.92, against 0.68 for the unscaled one.
    EXPECT_NEAR(sheared("Wide"), 0.5f + 0.5f * std::tan(glm::radians(40.0f)), 0.001f);
}

TEST_F(TransitionTest, ASpriteShearedAgainKeepsItsSizeAndPictureAndStartsFromItsOwnShape) {
    auto& item = Spawn<StepItem>(R"(<object name="Shelf"><StepItem/><MeshRenderer/></object>)");
    auto* renderer = item.Owner().GetComponent<MeshRenderer>();
    const Rect picture{0.25f, 0.5f, 0.25f, 0.25f};
    // Centred on the origin, the right edge is at x 60 and the top at y 40; the corner heights
    // below start from these.
    renderer->SetMesh(std::make_shared<Mesh>(Mesh::Quad({-60.0f, -40.0f, 120.0f, 80.0f}, picture)));
    const std::vector<Vector2> uvs = renderer->GetMesh()->Uvs();

    ItemTransitionData transition;
    transition.SetTransitionItem(&item);
    // Both angles go through the same transition and renderer. Were the second shear laid on top
    // of the first, the corner would rise by 60 (tan 10 + tan 20), about 32.4, instead of 60 tan
    // 20, about 21.8.
    for (const float angle : {10.0f, 20.0f}) {
        transition.LoadTransitionAttributes(
            XmlElement::Parse("<TransitionItem useSkew=\"true\" skewFactor=\"" + std::to_string(angle) + "\"/>"));
        transition.UpdateRatio(1.0f);
        const Mesh& mesh = *renderer->GetMesh();
        // A shear moves vertices in y only, so the width stays, and the texture coordinates must
        // still show the same part of the picture.
        EXPECT_NEAR(mesh.LocalBounds().size.x, 120.0f, 0.001f);
        EXPECT_EQ(mesh.Uvs(), uvs);
        float rightTop = -1000.0f;
        for (const Vector3& vertex : mesh.Vertices()) {
            if (vertex.x > 0.0f) {
                rightTop = std::max(rightTop, vertex.y);
            }
        }
        EXPECT_NEAR(rightTop, 40.0f + 60.0f * std::tan(glm::radians(angle)), 0.01f) << angle;
    }
    // Shearing and unshearing at once: the unshear, (1 - ratio) x factor, is what stays.
    transition.LoadTransitionAttributes(
        XmlElement::Parse(R"(<TransitionItem useSkew="true" useUnskew="true" skewFactor="20"/>)"));
    // A quarter of the way through, 0.75 x 20 = 15 degrees are left, which puts the corner at
    // about 56.1.
    transition.UpdateRatio(0.25f);
    float rightTop = -1000.0f;
    for (const Vector3& vertex : renderer->GetMesh()->Vertices()) {
        if (vertex.x > 0.0f) {
            rightTop = std::max(rightTop, vertex.y);
        }
    }
    EXPECT_NEAR(rightTop, 40.0f + 60.0f * std::tan(glm::radians(15.0f)), 0.01f);
}

// Both objects show the same sprite and start with common geometry, so the shear has to give the
// skewed one its own copy first.
TEST_F(TransitionTest, ASkewedSpriteShearsItsOwnTrianglesAndLeavesThoseOfItsSpritesOthers) {
    SceneObject& pair = Spawn(R"(<object>
      <object name="Easel"><StepItem/><OrvikSprite m_AtlasData="SpriteAtlases/Buttons" m_CurrentSprite="BigPlayButton"/></object>
      <object name="Other"><OrvikSprite m_AtlasData="SpriteAtlases/Buttons" m_CurrentSprite="BigPlayButton"/></object>
    </object>)");
    SceneObject& easel = *pair.FindChild("Easel");
    const Mesh& other = *pair.FindChild("Other")->GetComponent<OrvikSprite>()->SpriteMesh();
    // The precondition of the test: without sharing at the start, an unchanged neighbour would
    // prove nothing.
    ASSERT_TRUE(easel.GetComponent<OrvikSprite>()->SpriteMesh()->SharesGeometryWith(other));
    // Copied by value before the shear; a reference would follow any change and compare equal to
    // itself.
    const std::vector<Vector3> unsheared = other.Vertices();

    ItemTransitionData::Skew(easel, 30.0f);
    const Mesh& sheared = *easel.GetComponent<MeshRenderer>()->GetMesh();
    EXPECT_FALSE(sheared.SharesGeometryWith(other));
    EXPECT_NE(sheared.Vertices(), unsheared);
    EXPECT_EQ(sheared.Uvs(), other.Uvs());
    EXPECT_EQ(other.Vertices(), unsheared);
}

} // namespace
