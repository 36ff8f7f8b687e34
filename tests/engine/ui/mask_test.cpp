/*
 * Draws nested masked images on a canvas of 100 by 100 and checks the colour of single pixels,
 * counted from the canvas's centre. Each tree is spawned first, then the mask images get a sprite
 * with transparent corners, so that clipping to the picture's outline can be told from clipping to
 * its rectangle. Black means that nothing was drawn there.
 */
#include "engine/render/texture.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "support/drawing_test.h"

namespace {

class MaskTest : public DrawingTest {
protected:
    SceneObject& SpawnCanvas(const std::string& content) {
        SceneObject& canvas =
            Spawn(R"(<object name="Canvas"><UICanvas/><RectTransform size="100,100"/>)" + content + "</object>");
        RunFrames();
        return canvas;
    }

    /// A square of four by four opaque pixels whose corner pixels are transparent.
    static void CutCorners(SceneObject& canvas, std::string_view path) {
        // Stretched over an image of 60 by 60, each pixel covers 15 units, so a corner cut reaches
        // from 15 to 30 away from the centre on both axes.
        Image pixels(4, 4, {255, 255, 255, 255});
        for (const int x : {0, 3}) {
            for (const int y : {0, 3}) {
                pixels.SetPixel(x, y, {0, 0, 0, 0});
            }
        }
        canvas.FindChild(path)->GetComponent<UIImage>()->SetSpriteFromTexture(
            std::make_shared<Texture>(std::move(pixels)));
    }
};

TEST_F(MaskTest, ChildrenShowOnlyWithinTheOutlineOfEveryMaskAboveThem) {
    SceneObject& canvas = SpawnCanvas(R"(
        <object name="Window"><RectTransform size="60,60"/><UIImage color="#22aeb0"/><Mask/>
          <object name="Fill" position="0,0,-0.1"><RectTransform size="60,60"/><UIImage color="#ff0000"/></object>
          <object name="Porthole" position="30,30,-0.2"><RectTransform size="60,60"/><UIImage color="#ffb52e"/><Mask/>
            <object name="Glass" position="0,0,-0.1"><RectTransform size="60,60"/><UIImage color="#0000ff"/></object>
          </object>
        </object>
        <object name="Badge" position="-40,40,-0.5"><RectTransform size="10,10"/><UIImage color="#00ff00"/></object>)");
    CutCorners(canvas, "Window");
    CutCorners(canvas, "Window/Porthole");

    // Fill is as large as the window and lies over it, so red shows here in place of the window's
    // own colour.
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(-27, 0), Looks("#ff0000"));
    // The window's corners are transparent, though they lie within its rectangle.
    EXPECT_THAT(PixelAt(-27, -27), Looks("#000000"));
    EXPECT_THAT(PixelAt(-40, 0), Looks("#000000"));

    // The porthole is seen only where both outlines overlap.
    EXPECT_THAT(PixelAt(20, 7), Looks("#0000ff"));
    // The porthole spans 0 to 60 on both axes, and (7, 7) falls in its cut corner, so Fill shows
    // through. At (26, 26) the porthole is opaque but the window's corner is cut, and (40, 7) lies
    // beyond the window's edge at 30.
    EXPECT_THAT(PixelAt(7, 7), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(26, 26), Looks("#000000"));
    EXPECT_THAT(PixelAt(40, 7), Looks("#000000"));

    // What lies outside the masks is drawn whole.
    EXPECT_THAT(PixelAt(-40, 40), Looks("#00ff00"));
}

TEST_F(MaskTest, AHiddenMaskGraphicStillCutsItsChildrenToItsOutline) {
    SceneObject& canvas = SpawnCanvas(R"(
        <object name="Window"><RectTransform size="60,60"/><UIImage color="#22aeb0"/><Mask showMaskGraphic="false"/>
          <object name="Fill" position="-10,0,-0.1"><RectTransform size="40,60"/><UIImage color="#ff0000"/></object>
        </object>)");
    CutCorners(canvas, "Window");

    EXPECT_THAT(PixelAt(-10, 0), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(-27, -27), Looks("#000000"));
    // Fill spans -30 to 10 across, so x 20 is inside the window's outline but beside its child.
    // Only the mask's own graphic could colour it, and that is hidden.
    EXPECT_THAT(PixelAt(20, 0), Looks("#000000"));

    // Shown again, it is drawn below its child.
    canvas.FindChild("Window")->GetComponent<Mask>()->SetShowMaskGraphic(true);
    EXPECT_THAT(PixelAt(20, 0), Looks("#22aeb0"));
}

TEST_F(MaskTest, AMaskWithoutARectangleSaysSo) {
    // The object has a mask but no RectTransform, and the error is expected to name it.
    SpawnCanvas(R"(<object name="Window"><RectMask2D/></object>)");
    EXPECT_TRUE(TakeError("Window: the mask has no rect transform"));
}

} // namespace
