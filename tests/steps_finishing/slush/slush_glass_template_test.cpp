#include "core/display/image_manager.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_canvas.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "steps_finishing/slush/slush_mixture.h"
#include "support/engine_test.h"

namespace {

class SlushGlassTemplateTest : public EngineTest {
protected:
    /// The tumbler as the game makes it, standing away from where it was made, as it does under the machine's spout.
    CustomSlushBowl& Tumbler(Vector3 place) {
        auto& glass = Spawn<CustomSlushBowl>(R"(<object template="Prefabs/GameScene/Bowl/Glass_1"/>)");
        RunFrames();
        glass.GetTransform().SetPosition(place);
        glass.GetTransform().SetLocalScale({0.4f, 0.4f, 1.0f});
        return glass;
    }

    static long PaintedPixels(SlushCanvas& canvas) {
        const Image picture = canvas.CanvasTexture()->ReadPixels();
        return std::ranges::count_if(picture.Pixels(), [](Color32 pixel) { return pixel.a > 0; });
    }

    /// Two seconds of filling in one colour, up to `level`.
    void Pour(CustomSlushBowl& glass, Color color, float from, float level) {
        glass.SetColor(color);
        for (float ratio = from; ratio < level; ratio += 0.005f) {
            glass.Fill(ratio);
            RunFrames();
        }
    }
};

TEST_F(SlushGlassTemplateTest, AGlassFilledAwayFromWhereItWasMadePaintsItsBandsInsideItself) {
    CustomSlushBowl& glass = Tumbler({-80.0f, -310.0f, 0.0f});
    SlushMixture& slush = *glass.Mixture();
    SlushCanvas& canvas = *slush.GetSlushCanvas();
    Pour(glass, {1, 0, 0, 1}, 0.0f, 0.4f);
    const long red = PaintedPixels(canvas);
    EXPECT_GT(red, 0);
    // The brush sweeps round where the glass now stands, not where it was made.
    const float brush = slush.MovingBrushTarget()->Position().x;
    EXPECT_GT(brush, -80.0f - 70.0f);
    EXPECT_LT(brush, -80.0f + 70.0f);
    Pour(glass, {0, 0, 1, 1}, 0.4f, 1.1f);
    EXPECT_GT(PaintedPixels(canvas), red);
    // The bands reach up to the brim: the top quarter of the glass's inside is painted too.
    const Image picture = canvas.CanvasTexture()->ReadPixels();
    int topRows = 0;
    for (int y = picture.Height() * 3 / 4; y < picture.Height() * 9 / 10; ++y) {
        topRows += picture.Pixel(picture.Width() / 2, y).a > 0 ? 1 : 0;
    }
    EXPECT_GT(topRows, picture.Height() / 10);
}

TEST_F(SlushGlassTemplateTest, ASavedSlushComesBackInsideItsGlassWhereItWasPainted) {
    CustomSlushBowl& made = Tumbler({-80.0f, -310.0f, 0.0f});
    SlushCanvas& painted = *made.Mixture()->GetSlushCanvas();
    Pour(made, {1, 0, 0, 1}, 0.0f, 0.6f);
    ImageManager::SaveTextureToDisk(CustomSlushBowl::PictureFolder(), "Slush3.png", *painted.CanvasTexture());
    DataManager::Instance().GetPersistentData<SlushEntityData>("SlushGlass3")->SetGlassType("Glass_1");
    const Transform& madeCanvas = painted.GetRenderer()->GetTransform();

    CustomSlushBowl& served = Tumbler({200.0f, -300.0f, 0.0f});
    served.LoadGlass("SlushGlass3");
    const Renderer& canvas = *served.Mixture()->GetSlushCanvas()->GetRenderer();
    EXPECT_EQ(canvas.GetTransform().LocalPosition(), madeCanvas.LocalPosition());
    EXPECT_EQ(canvas.GetTransform().LocalScale(), madeCanvas.LocalScale());
    const Material& material = *canvas.SharedMaterial();
    EXPECT_EQ(material.GetShader()->Name(), CustomSlushBowl::CANVAS_SHADER);
    EXPECT_NE(material.MainTexture(), nullptr);
    EXPECT_NE(material.GetTexture("_MaskTex"), nullptr) << "the bands keep to the glass's outline";
}

} // namespace
