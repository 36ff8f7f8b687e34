/*
 * Tests two helpers for activities: a flash that fades a renderer in and out with a callback at
 * both ends, and an object that follows the finger. Both run on simulated frames and touches.
 */
#include "activities_creative/utilities/flash.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "input_ui/touch/touchable_object.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace {

using ActivityUtilitiesTest = EngineTest;

TEST_F(ActivityUtilitiesTest, AFlashFadesInAndOutAlongACubicAndReportsBothEnds) {
    auto& flash = Spawn<Flash>("<object name='Flash'><MeshRenderer/><Flash m_FlashRenderer='.'/></object>");
    auto& renderer = *flash.GetComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Material::Default());
    std::string ends;
    flash.Play({&flash, [&] { ends += "in "; }}, {&flash, [&] { ends += "out"; }});

    // The expected alphas are those of a cubic at its half-way point: 0.5^3 = 0.125 on the way in
    // and 1 - 0.5^3 = 0.875 on the way out.
    RunSeconds(0.25f);
    EXPECT_NEAR(renderer.OwnMaterial()->MainColor().a, 0.125f, 0.03f);
    RunSeconds(0.75f);
    EXPECT_NEAR(renderer.OwnMaterial()->MainColor().a, 0.875f, 0.03f);
    EXPECT_EQ(ends, "in ");
    RunSeconds(1);
    EXPECT_EQ(ends, "in out");
}

TEST_F(ActivityUtilitiesTest, ATouchableObjectKeepsItsOffsetFromTheFingerUntilSwitchedOff) {
    TouchManager::Instance().AddCamera(*CameraManager::Instance().MainCamera());
    auto& comb = Spawn<TouchableObject>(
        "<object name='Comb' position='0,0,5'><BoxCollider size='100,100,1'/><TouchableObject/></object>");
    RunFrames(2);
    Finger finger(*this);

    // The finger lands 20 to the right of the centre and keeps that distance, so ending at 220
    // leaves the object at 200. Its depth is not touched.
    finger.Drag(AtWorld(20, 0), AtWorld(220, 0), 0.3f);
    EXPECT_NEAR(comb.GetTransform().Position().x, 200.0f, 1.0f);
    EXPECT_EQ(comb.GetTransform().Position().z, 5.0f);

    comb.SetIsActive(false);
    // This drag starts right on the object, so only the switch keeps it in place.
    finger.Drag(AtWorld(200, 0), AtWorld(0, 0), 0.3f);
    EXPECT_NEAR(comb.GetTransform().Position().x, 200.0f, 1.0f);
}

} // namespace
