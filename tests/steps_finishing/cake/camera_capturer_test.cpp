/*
 * Checks that a camera with a capturer draws nothing until a picture is asked for, then draws
 * exactly once and hands the result to the minigame manager as the decoration texture. The fixture
 * builds a red quad and a camera over it, and counts the camera's draws through its Rendered
 * event. A capturer on an object with no camera must report an error.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "flow/minigames/minigame_manager.h"
#include "steps_finishing/cake/camera_capturer.h"
#include "support/drawing_test.h"

namespace {

class CameraCapturerTest : public DrawingTest {
public:
    /// A camera over a red dessert, drawing into a target of the picture's size.
    Camera& DessertCamera() {
        // Kept in a member so that a test can move the dessert between two pictures.
        m_Dessert = Spawn(R"(<object name="Dessert"><MeshRenderer quad="400,400" color="#ff0000"/></object>)");
        SceneObject& eye = Spawn(R"(<object name="DessertCamera" position="0,0,-20">
                                      <Camera size="100" order="-5" clear="Color" background="#00000000"/>
                                      <CameraCapturer/>
                                    </object>)");
        Camera& camera = *eye.GetComponent<Camera>();
        camera.SetTarget(std::make_shared<RenderTexture>(CameraCapturer::PICTURE_SIZE, CameraCapturer::PICTURE_SIZE));
        // Counts finished draws of this camera, which tells one picture from a camera that draws
        // at every frame.
        camera.Rendered.Add(&camera, [this](Painter*) { ++m_Pictures; });
        return camera;
    }

protected:
    Ref<SceneObject> m_Dessert;
    int m_Pictures = 0;
};

TEST_F(CameraCapturerTest, TheCameraDrawsOnlyForThePictureAskedFor) {
    Camera& camera = DessertCamera();
    CameraCapturer& capturer = *camera.GetComponent<CameraCapturer>();
    RunFrames(3);
    EXPECT_EQ(m_Pictures, 0);
    const std::shared_ptr<Texture> before = MinigameManager::Instance().DecorationTexture();

    capturer.TakePicture();
    EXPECT_TRUE(capturer.IsPictureAsked());
    // Three frames for one request: the later two must not draw again.
    RunFrames(3);
    EXPECT_EQ(m_Pictures, 1);
    EXPECT_FALSE(capturer.IsPictureAsked());
    const std::shared_ptr<Texture>& picture = MinigameManager::Instance().DecorationTexture();
    ASSERT_TRUE(picture);
    EXPECT_NE(picture, before);
    EXPECT_THAT(picture->Pixels().Pixel(CameraCapturer::PICTURE_SIZE / 2, CameraCapturer::PICTURE_SIZE / 2),
                Looks("#ff0000"));

    // A second picture, of the dessert as it stands now, replaces the first.
    m_Dessert->GetTransform().SetLocalPosition({1000.0f, 0.0f, 0.0f});
    capturer.TakePicture();
    RunFrames(2);
    EXPECT_EQ(m_Pictures, 2);
    EXPECT_EQ(MinigameManager::Instance().DecorationTexture(), picture);
    EXPECT_THAT(picture->Pixels().Pixel(CameraCapturer::PICTURE_SIZE / 2, CameraCapturer::PICTURE_SIZE / 2),
                Looks("#00000000"));
}

TEST_F(CameraCapturerTest, ACapturerWithoutACameraSaysSo) {
    Spawn(R"(<object name="Lens"><CameraCapturer/></object>)");
    EXPECT_TRUE(TakeError("Lens: there is no camera"));
}

} // namespace
