#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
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
    /// The object of that name, anywhere in the scene's file.
    static const XmlElement* FindNamed(const XmlElement& element, std::string_view name) {
        if (element.AttributeOr("name") == name) {
            return &element;
        }
        for (const XmlElement& child : element.children) {
            if (const XmlElement* found = FindNamed(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    static std::vector<float> Numbers(const XmlElement& element, std::string_view attribute) {
        std::vector<float> numbers;
        for (const std::string& piece : Strings::Split(element.AttributeOr(attribute), ',')) {
            numbers.push_back(std::stof(piece));
        }
        return numbers;
    }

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

    /// The canvas's row at that height of the world, in the glass's middle.
    static int RowAt(SlushCanvas& canvas, CustomSlushBowl& glass, float height) {
        bool isInside = false;
        const Vector3 point{glass.GetTransform().Position().x, height, 0.0f};
        return static_cast<int>(canvas.ToTexturePosition(point, isInside).y);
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
    // The bands reach up to the slush's top, however high the glass was filled: no row below it is left bare.
    const Image picture = canvas.CanvasTexture()->ReadPixels();
    const int topRow = RowAt(canvas, glass, canvas.GetRenderer()->SharedMaterial()->GetFloat("_PositionTop"));
    EXPECT_GT(topRow, picture.Height() * 2 / 3);
    for (int y = RowAt(canvas, glass, glass.GetTransform().Position().y + 30.0f); y < topRow - 2; ++y) {
        EXPECT_GT(picture.Pixel(picture.Width() / 2, y).a, 0) << "row " << y;
    }

    // Carried to the counter and shown larger, it is still cut at its own top, not where that top once stood.
    const float topUnderTheSpout = canvas.GetRenderer()->SharedMaterial()->GetFloat("_PositionTop");
    glass.GetTransform().SetPosition({0.0f, -330.0f, 0.0f});
    glass.GetTransform().SetLocalScale({0.95f, 0.95f, 1.0f});
    RunFrames();
    const float topOnTheCounter = canvas.GetRenderer()->SharedMaterial()->GetFloat("_PositionTop");
    EXPECT_GT(topOnTheCounter, topUnderTheSpout + 100.0f);
}

TEST_F(SlushGlassTemplateTest, EachColourPouredStaysAsItsOwnBand) {
    CustomSlushBowl& glass = Tumbler({0.0f, -310.0f, 0.0f});
    SlushCanvas& canvas = *glass.Mixture()->GetSlushCanvas();
    const auto top = [&] { return canvas.GetRenderer()->SharedMaterial()->GetFloat("_PositionTop"); };
    const float foot = glass.GetTransform().Position().y;
    Pour(glass, {1, 0, 0, 1}, 0.0f, 0.55f);
    const float redTop = top();
    Pour(glass, {0, 0, 1, 1}, 0.55f, 0.85f);
    const float blueTop = top();
    Pour(glass, {1, 1, 0, 1}, 0.85f, 1.05f);
    // Well inside each band, away from where the next colour began.
    const Image picture = canvas.CanvasTexture()->ReadPixels();
    const Color32 red = picture.Pixel(picture.Width() / 2, RowAt(canvas, glass, foot + (redTop - foot) * 0.5f));
    EXPECT_GT(red.r, 200) << "the first colour was painted over by the next";
    EXPECT_LT(red.b, 60);
    const Color32 blue = picture.Pixel(picture.Width() / 2, RowAt(canvas, glass, (redTop + blueTop) * 0.5f + 10.0f));
    EXPECT_GT(blue.b, 200) << "the second colour was painted over by the last";
    EXPECT_LT(blue.g, 60);
}

TEST_F(SlushGlassTemplateTest, TheSavedSlushIsPicturedWhereTheMachineLeavesTheGlass) {
    // The drinking step lays the picture over the glass as 1024 glass units round a point 335 above its foot: the straw
    // step's camera must see just that, wherever and however large the glass stands under the spout.
    const auto filling = Assets::Library().LoadXml("Scenes/SlushAddGlassRecipeStep");
    const auto straw = Assets::Library().LoadXml("Scenes/AddStrawRecipeStep");
    ASSERT_TRUE(filling && straw);
    const XmlElement* glass = FindNamed(*filling, "GlassAnchor");
    const XmlElement* camera = FindNamed(*straw, "SlushCamera");
    ASSERT_TRUE(glass != nullptr && camera != nullptr && camera->FindChild("Camera") != nullptr);
    const std::vector<float> foot = Numbers(*glass, "position");
    const float scale = Numbers(*glass, "scale").at(0);
    const std::vector<float> eye = Numbers(*camera, "position");
    EXPECT_NEAR(eye.at(0), foot.at(0), 0.01f);
    EXPECT_NEAR(eye.at(1), foot.at(1) + (CustomSlushBowl::CANVAS_LOCAL_HEIGHT * scale), 0.01f);
    EXPECT_NEAR(Numbers(*camera->FindChild("Camera"), "size").at(0), 1024.0f * scale / 2.0f, 0.01f);
}

TEST_F(SlushGlassTemplateTest, ASavedSlushWhosePictureIsGoneShowsNoBlankSheet) {
    // Without its picture the canvas would be drawn in plain white, a sheet across the whole counter.
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>("SlushGlass0");
    ASSERT_TRUE(record);
    record->SetGlassType("Glass_1");
    record->SetIsEmpty(false);
    CustomSlushBowl& glass = Tumbler({0.0f, -330.0f, 0.0f});
    glass.LoadGlass("SlushGlass0");
    const std::shared_ptr<Texture> shown =
        glass.Mixture()->GetSlushCanvas()->GetRenderer()->SharedMaterial()->MainTexture();
    auto* blank = dynamic_cast<RenderTexture*>(shown.get());
    ASSERT_NE(blank, nullptr);
    const Image pixels = blank->ReadPixels();
    EXPECT_EQ(std::ranges::count_if(pixels.Pixels(), [](Color32 pixel) { return pixel.a > 0; }), 0);
}

// The picture holds 1024 glass units round a point 335 above the glass's foot, most of them clear: a saved slush is
// drawn over its canvas alone, each point of it showing the part of the picture that was taken there.
TEST_F(SlushGlassTemplateTest, ASavedSlushIsDrawnOverItsCanvasAloneWithThePictureInItsPlace) {
    constexpr float PICTURE_UNITS = 1024.0f;
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>("SlushGlass0");
    ASSERT_TRUE(record);
    record->SetGlassType("Glass_1");
    record->SetIsEmpty(false);
    CustomSlushBowl& glass = Tumbler({30.0f, -330.0f, 0.0f});
    Renderer& canvas = *glass.Mixture()->GetSlushCanvas()->GetRenderer();
    const Vector3 canvasSize = canvas.GetTransform().LocalScale();
    glass.LoadGlass("SlushGlass0");
    glass.LoadGlass("SlushGlass0");
    EXPECT_EQ(canvas.GetTransform().LocalScale(), canvasSize);
    const Material& material = *canvas.SharedMaterial();
    const Vector2 tiling = material.GetTextureScale(Material::MAIN_TEXTURE);
    const Vector2 offset = material.GetTextureOffset(Material::MAIN_TEXTURE);
    const Bounds drawn = canvas.WorldBounds();
    const Vector2 pictureCorner(-PICTURE_UNITS / 2.0f, CustomSlushBowl::CANVAS_LOCAL_HEIGHT - PICTURE_UNITS / 2.0f);
    for (const Vector2& uv : {Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.25f, 0.8f)}) {
        const Vector3 world = drawn.Min() + Vector3(uv * Vector2(drawn.size), 0.0f);
        const Vector2 taken = (Vector2(glass.GetTransform().PointToLocal(world)) - pictureCorner) / PICTURE_UNITS;
        EXPECT_NEAR(uv.x * tiling.x + offset.x, taken.x, 1e-3f) << uv.x << "," << uv.y;
        EXPECT_NEAR(uv.y * tiling.y + offset.y, taken.y, 1e-3f) << uv.x << "," << uv.y;
    }
}

TEST_F(SlushGlassTemplateTest, AStrawIsHeldAnywhereAlongWhatShowsOfItUpToItsMouth) {
    // Leaning as the drinking glass holds it: above the glass only the part from the bend to the mouth shows, and a
    // child holds it there, most often near the mouth.
    constexpr float GLASS_LEAN = -8.0f;
    const std::vector<Vector2> alongTheStraw = {{0.0f, 250.0f}, {0.0f, 358.0f}, {-40.0f, 400.0f}, {-72.0f, 432.0f}};
    for (const char* straw : {"TealStraw", "CoralStraw", "GoldStraw", "VioletStraw", "LeafStraw"}) {
        SCOPED_TRACE(straw);
        auto& object = Spawn<BoxCollider>(fmt::format(R"(<object template="Prefabs/GameScene/AnchorItems/Straws/{}"
            position="26,-272,0" rotation="{}" scale="0.88,0.88,1"/>)",
                                                      straw, GLASS_LEAN));
        const Transform& transform = object.Owner().GetTransform();
        for (const Vector2& local : alongTheStraw) {
            const Vector3 world = transform.PointToWorld(Vector3(local, 0.0f));
            EXPECT_TRUE(object.Raycast({{world.x, world.y, -100.0f}}).has_value()) << local.x << "," << local.y;
        }
    }
}

} // namespace
