/*
 * Starts the arrow towards the cake booth and measures where its container stands relative to the
 * camera. StartArrow shows and places the container within the call, with no frame needed in
 * between, and StopArrow hides it again just as directly.
 */
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/wishes/gps_arrow.h"

#include "cast_test.h"

namespace {

/// The arrow on the cast's lawn, where the cake stand lies beyond the right edge of the view.
class GPSArrowTest : public CastTest {
protected:
    GPSArrowTest() {
        OpenMap();
        m_Arrow = &Spawn<GPSArrow>(R"(<object name="Arrow"><GPSArrow m_ArrowContainer="Container" m_Animation="."/>
                                         <ClipPlayer><clip name="GPSArrow" wrap="Loop" length="0.9" relative="true">
                                           <track field="y" keys="0: 0; 0.45: 26; 0.9: 0"/>
                                         </clip></ClipPlayer>
                                         <object name="Container"/></object>)");
        RunFrames(1);
    }

    // Leaves out z, so the camera's own depth does not count towards the radius.
    [[nodiscard]] float DistanceFromViewCentre() const {
        const Vector3 camera = WorldMap::Camera::CameraManager::Instance()->Camera().GetTransform().Position();
        const Vector3 arrow = m_Arrow->ArrowContainer()->GetTransform().Position();
        return std::hypot(arrow.x - camera.x, arrow.y - camera.y);
    }

    Ref<GPSArrow> m_Arrow;
};

TEST_F(GPSArrowTest, ABoothOffScreenIsPointedAtFromTheRingAndStoppingHidesTheArrow) {
    EXPECT_FALSE(m_Arrow->ArrowContainer()->IsActiveSelf());
    m_Arrow->StartArrow(*EntityManager::Instance()->GetEntityById("Cake"));
    EXPECT_TRUE(m_Arrow->ArrowContainer()->IsActiveSelf());
    // Placed at once on the ring, on the booth's side, turned up and to the right.
    EXPECT_NEAR(DistanceFromViewCentre(), GPSArrow::RADIUS, 0.5f);
    EXPECT_GT(m_Arrow->ArrowContainer()->GetTransform().Position().x, 0.0f);
    // The booth is at (700, 200); seen from the middle of the map that is about 16 degrees above
    // the x axis, well within the range accepted here.
    const float angle = m_Arrow->ArrowContainer()->GetTransform().Angle();
    EXPECT_GT(angle, 0.0f);
    EXPECT_LT(angle, 90.0f);
    // The clip has its highest key at 0.45 seconds, so half a second lets that moment pass before
    // the distance is measured again.
    RunSeconds(0.5f);
    EXPECT_NEAR(DistanceFromViewCentre(), GPSArrow::RADIUS, 0.5f);
    m_Arrow->StopArrow();
    EXPECT_FALSE(m_Arrow->ArrowContainer()->IsActiveSelf());
    EXPECT_FALSE(m_Arrow->IsActive());
}

} // namespace
