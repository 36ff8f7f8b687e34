#include "engine/assets/assets.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/material_state.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "support/drawing_test.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <optional>

namespace {

using MaterialTest = DrawingTest;

/// The draw calls, of one rectangle drawn with the brush, whose program the driver had not readied for that state.
int ColdDrawCalls(RenderTexture& canvas, Material& brush, const Color& color) {
    brush.SetMainColor(color);
    const int before = Screen::Statistics().coldDrawCalls;
    {
        Painter painter(canvas);
        painter.Use(brush);
        painter.DrawRect({0, 0, 4, 4});
    }
    return Screen::Statistics().coldDrawCalls - before;
}

/// How the triangles of a square's mesh, its left half marked opaque, are sent: the blending of each draw call.
std::vector<BlendMode> DestinationBlends(const Material& material, Texture* picture, float pixelsAcross,
                                         const Color& tint) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, 1, 0}, {1, 1, 0}});
    mesh.SetUvs({{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}});
    mesh.SetIndices({1, 2, 5, 1, 5, 4});
    mesh.SetOpaqueIndices({0, 1, 4, 0, 4, 3});
    RenderTexture target(64, 64);
    // One world unit is `pixelsAcross` of the target's pixels.
    const float units = 64.0f / pixelsAcross;
    Painter painter(target, {0, 0, 64, 64}, glm::ortho(0.0f, units, 0.0f, units), Painter::eMode::RECORD);
    painter.Use(material, picture);
    painter.DrawMesh(mesh, Matrix4(1.0f), tint);
    painter.Flush();
    std::vector<BlendMode> blends;
    for (const Painter::Batch& batch : painter.Batches()) {
        blends.push_back(batch.state->destinationBlend);
    }
    return blends;
}

TEST_F(MaterialTest, OpaqueTrianglesAreWrittenWithoutBlendingOnlyWhereNothingCanShowThrough) {
    Texture picture(Image(32, 32, {255, 255, 255, 255}));
    const Material plain;
    Material faint;
    faint.SetMainColor({1, 1, 1, 0.5f});
    const Material clipped(Shader::Find("Orvik Studios/Clip Height Alpha"));
    const std::vector<BlendMode> apart = {BlendMode::Zero, BlendMode::OneMinusSrcAlpha};
    const std::vector<BlendMode> together = {BlendMode::OneMinusSrcAlpha};
    struct Case {
        const char* what;
        const Material& material;
        float pixelsAcross;
        Color tint;
        std::vector<BlendMode> blends;
    };
    const std::vector<Case> cases = {
        {"at its detail", plain, 32, Color::WHITE, apart},
        {"enlarged", plain, 60, Color::WHITE, apart},
        // Down to a quarter of its detail, the levels read stay within the clear margin round the opaque texels;
        // further away, a coarser level mixes them in.
        {"at a third of its detail", plain, 10, Color::WHITE, apart},
        {"at a sixth of its detail", plain, 5, Color::WHITE, together},
        {"faded by its tint", plain, 32, {1, 1, 1, 0.9f}, together},
        {"faded by its material", faint, 32, Color::WHITE, together},
        {"by a shader that may cut it", clipped, 32, Color::WHITE, together},
    };
    for (const Case& drawn : cases) {
        EXPECT_EQ(DestinationBlends(drawn.material, &picture, drawn.pixelsAcross, drawn.tint), drawn.blends)
            << drawn.what;
    }
}

/// Two squares side by side, each over a half of a 16 x 16 picture; `leftApart` lists the left one's triangles among
/// the opaque ones, drawn without blending, rather than with the right one's.
void SetTwoSquares(Mesh& mesh, bool leftApart) {
    mesh.SetVertices({{0, 0, 0}, {8, 0, 0}, {16, 0, 0}, {0, 16, 0}, {8, 16, 0}, {16, 16, 0}});
    mesh.SetUvs({{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}});
    mesh.SetIndices(leftApart ? std::vector<int>{1, 2, 5, 1, 5, 4}
                              : std::vector<int>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4});
    mesh.SetOpaqueIndices(leftApart ? std::vector<int>{0, 1, 4, 0, 4, 3} : std::vector<int>{});
}

TEST_F(MaterialTest, AnOpaqueMiddleDrawnWithoutBlendingLooksAsItWouldBlended) {
    Image pixels(16, 16, {40, 200, 90, 255});
    for (int y = 0; y < 16; ++y) {
        pixels.SetPixel(15, y, {255, 0, 0, 0});
    }
    Texture picture(std::move(pixels));
    const Material plain;
    Mesh mesh;
    const auto drawn = [&](bool apart) {
        SetTwoSquares(mesh, apart);
        RenderTexture target(16, 16);
        target.Clear({0.2f, 0.1f, 0.4f, 1.0f});
        Screen::Statistics() = {};
        {
            Painter painter(target, {0, 0, 16, 16}, glm::ortho(0.0f, 16.0f, 0.0f, 16.0f));
            painter.Use(plain, &picture);
            painter.DrawMesh(mesh, Matrix4(1.0f));
        }
        return target.ReadPixels();
    };
    const Image blended = drawn(false);
    EXPECT_NEAR(Screen::Statistics().blendedPixels, 256.0, 1.0);
    const Image apart = drawn(true);
    EXPECT_NEAR(Screen::Statistics().blendedPixels, 128.0, 1.0);
    EXPECT_NEAR(Screen::Statistics().filledPixels, 256.0, 1.0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(apart.Pixel(x, y), blended.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(MaterialTest, OpaqueMiddlesOfARunOfOneSheetAreOneDrawCallWhereNoneLiesUnderAnEarlierEdge) {
    // The left half opaque, the right half a translucent edge.
    Image pixels(16, 16, {40, 200, 90, 255});
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            pixels.SetPixel(x, y, {255, 0, 0, 128});
        }
    }
    Texture picture(std::move(pixels));
    const Material plain;
    Mesh mesh;
    struct Drawn {
        Image pixels;
        int drawCalls = 0;
    };
    const auto draw = [&](const std::vector<float>& lefts, bool apart) {
        SetTwoSquares(mesh, apart);
        RenderTexture target(64, 16);
        target.Clear({0.2f, 0.1f, 0.4f, 1.0f});
        Screen::Statistics() = {};
        {
            Painter painter(target, {0, 0, 64, 16}, glm::ortho(0.0f, 64.0f, 0.0f, 16.0f));
            painter.Use(plain, &picture);
            for (const float left : lefts) {
                painter.DrawMesh(mesh, glm::translate(Matrix4(1.0f), Vector3(left, 0, 0)));
            }
        }
        return Drawn{target.ReadPixels(), Screen::Statistics().drawCalls};
    };
    struct Case {
        const char* what;
        std::vector<float> lefts;
        int drawCalls;
    };
    const std::vector<Case> cases = {
        {"side by side", {0, 20, 40}, 2},
        // The second's opaque half covers the first's edge, and is drawn after it; the third is clear of both.
        {"the second over the first's edge", {0, 8, 40}, 4},
    };
    for (const Case& drawn : cases) {
        const Drawn apart = draw(drawn.lefts, true);
        EXPECT_EQ(apart.drawCalls, drawn.drawCalls) << drawn.what;
        const Drawn blended = draw(drawn.lefts, false);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 64; ++x) {
                ASSERT_EQ(apart.pixels.Pixel(x, y), blended.pixels.Pixel(x, y)) << drawn.what << " " << x << "," << y;
            }
        }
    }
}

// A large sheet read again after being let go is drawn as nothing until it comes: its opaque middle, which would
// otherwise be written without blending, must not stamp its blank stand-in over what lies behind it as a black box.
TEST_F(MaterialTest, AnOpaqueMiddleWhosePictureIsOnItsWayShowsWhatLiesBehindIt) {
    Provide("Window.png", Image(1024, 320, {255, 0, 0, 255}).EncodePng());
    Screen::SetDrawing(true);
    const std::shared_ptr<Texture> picture = Assets::Load<Texture>("Window");
    ASSERT_TRUE(picture);
    // Its first 64 texels across, onto 64 pixels: at its detail, where opaque texels are written unblended.
    Mesh mesh;
    constexpr float U = 64.0f / 1024.0f;
    constexpr float V = 64.0f / 320.0f;
    mesh.SetVertices({{0, 0, 0}, {32, 0, 0}, {64, 0, 0}, {0, 64, 0}, {32, 64, 0}, {64, 64, 0}});
    mesh.SetUvs({{0, 0}, {U / 2, 0}, {U, 0}, {0, V}, {U / 2, V}, {U, V}});
    mesh.SetIndices({1, 2, 5, 1, 5, 4});
    mesh.SetOpaqueIndices({0, 1, 4, 0, 4, 3});
    const Material plain;
    const auto drawn = [&] {
        RenderTexture target(64, 64);
        target.Clear({0, 0, 1, 1});
        {
            Painter painter(target, {0, 0, 64, 64}, glm::ortho(0.0f, 64.0f, 0.0f, 64.0f));
            painter.Use(plain, picture.get());
            painter.DrawMesh(mesh, Matrix4(1.0f));
        }
        return target.ReadPixels();
    };
    picture->Want();
    ASSERT_TRUE(picture->IsOnItsWay());
    const Image onItsWay = drawn();
    ASSERT_TRUE(picture->IsOnItsWay());
    for (const auto& [x, y] : {std::pair{8, 32}, {24, 8}, {48, 32}}) {
        EXPECT_THAT(onItsWay.Pixel(x, y), Looks("#0000ff")) << x << "," << y;
    }

    ASSERT_TRUE(WaitFor([&] { return picture->IsReady(); }));
    const Image come = drawn();
    for (const auto& [x, y] : {std::pair{8, 32}, {24, 8}, {48, 32}}) {
        EXPECT_THAT(come.Pixel(x, y), Looks("#ff0000")) << x << "," << y;
    }
    Screen::SetDrawing(false);
}

TEST_F(MaterialTest, EveryShaderCompiles) {
    const std::vector<std::string> paths = Assets::Library().List("Shaders");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto source = ShaderSource::Parse(Assets::Library().FindFile(path + ".shader")->Read(), path);
        EXPECT_TRUE(Shader::Find(source.name)->Program(0).IsUsable()) << path;
        EXPECT_TRUE(Shader::Find(source.name)->Program(~0U).IsUsable()) << path;
        // A blank main texture and a white colour are compiled in as constants.
        EXPECT_TRUE(Shader::Find(source.name)->Program(0, false, {true, true}).IsUsable()) << path;
    }
}

TEST_F(MaterialTest, ShadersThatCompileToTheSameCodeShareOneProgram) {
    // The built-in tint and the content's own are written apart, at different lines, and draw alike.
    const auto builtIn = Shader::Default();
    const auto content = Shader::Find("Orvik Studios/Unlit Transparent");
    const auto clipped = Shader::Find("Orvik Studios/Clip Height Alpha");
    ASSERT_TRUE(builtIn && content && clipped);
    ASSERT_NE(builtIn->Source().firstCodeLine, content->Source().firstCodeLine);
    for (const ShaderShortcuts shortcuts : {ShaderShortcuts{}, {true, false}, {false, true}, {true, true}}) {
        const GlProgram& program = builtIn->Program(0, false, shortcuts);
        EXPECT_TRUE(program.IsUsable());
        EXPECT_EQ(&content->Program(0, false, shortcuts), &program);
        EXPECT_NE(&clipped->Program(0, false, shortcuts), &program);
        EXPECT_NE(&builtIn->Program(0, true, shortcuts), &program);
    }
    EXPECT_NE(&builtIn->Program(0, false, {true, true}), &builtIn->Program(0, false, {}));
}

TEST_F(MaterialTest, ShadersColourAndClip) {
    Provide("Grey.png", Image(1, 1, {128, 128, 128, 255}).EncodePng());
    Image stripes(2, 1, {255, 0, 0, 255});
    stripes.SetPixel(1, 0, {0, 0, 255, 255});
    Provide("Stripes.png", stripes.EncodePng());
    const struct {
        const char* material;
        const char* lowerLeft;
        const char* upperRight;
    } cases[] = {
        {R"(shader="Orvik Studios/Clip Height Alpha" _PositionTop="0")", "#ffffff", "#000000"},
        {R"(shader="Orvik Studios/Generic Clip Width Color" _PositionMin="0" _Color="#ff0000")", "#000000", "#ff0000"},
        {R"(shader="Orvik Studios/Generic Clip Height Fade" _PositionMin="0" _FadeDistance="25")", "#000000",
         "#808080"},
        {R"(shader="Orvik Studios/Icing" _MainTex="Grey" _BaseColor="#22aeb0")", "#22aeb0", "#22aeb0"},
        {R"(shader="Orvik Studios/Color Ramp" _MainTex="Grey" _RampTex="Stripes")", "#7f0080", "#7f0080"},
        {R"(shader="Orvik Studios/World Space Mask" _MaskCenter="12,12,0,0" _MaskSize="8,8,0,0")", "#000000",
         "#ffffff"},
        {R"(shader="Orvik Studios/Grayscale" _GrayscaleHighlightColor="#ff0000")", "#ffffff", "#ffffff"},
        {R"(shader="Orvik Studios/Grayscale" _GrayscaleHighlightColor="#ff0000" keywords="USE_GRAYSCALE_COLORING")",
         "#ff0000", "#ff0000"},
        {R"(_MainTex="Stripes" _MainTex_Tiling="2,1")", "#0000ff", "#ff0000"},
    };
    for (const auto& [material, lowerLeft, upperRight] : cases) {
        SceneObject& quad = Spawn(fmt::format(
            R"(<object name="Quad"><MeshRenderer quad="100,100"><material {}/></MeshRenderer></object>)", material));
        EXPECT_THAT(PixelAt(-13, -13), Looks(lowerLeft)) << material;
        EXPECT_THAT(PixelAt(12, 12), Looks(upperRight)) << material;
        DestroyNow(&quad);
    }
}

// A plain rectangle whose colour comes from its vertices alone is filled on the software rasteriser's fast path; one
// that reads a uniform too, as a grey style's highlight does, is not, since that path draws such a colour as black on
// some machines.
TEST_F(MaterialTest, AnUntexturedDrawTintedByItsVerticesAloneReadsNoUniformAndShowsTheirColours) {
    const ShaderSource& plain = Shader::Find("Orvik Studios/Unlit Transparent")->Source();
    const ShaderSource& grey = Shader::Find("Orvik Studios/Icing")->Source();
    EXPECT_TRUE(plain.ReadsOnlyVertexColor({.isMainTextureWhite = true, .isColorWhite = true}));
    EXPECT_FALSE(plain.ReadsOnlyVertexColor({.isMainTextureWhite = true, .isColorWhite = false}));
    EXPECT_FALSE(plain.ReadsOnlyVertexColor({.isMainTextureWhite = false, .isColorWhite = true}));
    EXPECT_FALSE(grey.ReadsOnlyVertexColor({.isMainTextureWhite = true, .isColorWhite = true}));

    // Drawn large enough to cover whole tiles of the rasteriser, and blended over what lies behind.
    RenderTexture target(256, 128);
    {
        Painter painter(target);
        painter.Clear(Color(0.2f, 0.4f, 0.6f, 1.0f));
        painter.Use(*Material::Default());
        painter.DrawRect({0, 0, 256, 128}, Color(0.8f, 0.4f, 0.2f, 0.5f));
        painter.DrawRect({128, 0, 128, 128}, Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    const Image shown = target.ReadPixels();
    EXPECT_THAT(shown.Pixel(10, 10), Looks("#806666"));
    EXPECT_THAT(shown.Pixel(200, 100), Looks("#00ff00"));
}

TEST_F(MaterialTest, PropertiesAreTheShadersAndValuesSurviveASwap) {
    Provide("Tinted.xml", R"(<Material _Color="#ff0000"/>)");
    const auto material = Assets::Load<Material>("Tinted");
    material->SetFloat("_PositionTop", 7.0f);
    EXPECT_FALSE(material->HasProperty("_PositionTop"));

    material->SetShader(Shader::Find("Orvik Studios/Clip Height Alpha"));
    EXPECT_TRUE(material->HasProperty("_PositionTop"));
    EXPECT_EQ(material->GetFloat("_PositionTop"), 7.0f);
    EXPECT_LT(material->GetFloat("_PositionBottom"), -1000.0f);
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 1}));
}

TEST_F(MaterialTest, ABrushPaintsAndErasesByItsBlendProperties) {
    RenderTexture canvas(8, 8);
    canvas.Clear({0, 0, 1, 1});
    Material brush(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
    brush.SetMainColor({1, 0, 0, 1});
    {
        Painter painter(canvas);
        painter.Use(brush);
        painter.DrawRect({0, 0, 4, 4});
        brush.SetFloat("_SrcBlend", static_cast<float>(BlendMode::Zero));
        painter.Use(brush);
        painter.DrawRect({0, 0, 2, 2});
    }
    const Image pixels = canvas.ReadPixels();
    EXPECT_THAT(pixels.Pixel(1, 1), Looks("#00000000"));
    EXPECT_THAT(pixels.Pixel(3, 3), Looks("#ff0000"));
    EXPECT_THAT(pixels.Pixel(6, 6), Looks("#0000ff"));
}

TEST_F(MaterialTest, ABrushWarmedUpInItsTargetIsDrawnThereWithoutItsProgramReadiedAgain) {
    Material brush(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
    const auto coldDrawCalls = [&brush](RenderTexture& canvas, const Color& color) {
        return ColdDrawCalls(canvas, brush, color);
    };
    RenderTexture unwarmed(8, 8);
    EXPECT_EQ(coldDrawCalls(unwarmed, Color::WHITE), 1);
    EXPECT_EQ(coldDrawCalls(unwarmed, Color::WHITE), 0);

    RenderTexture warmed(8, 8);
    brush.SetMainColor(Color::WHITE);
    EXPECT_TRUE(Painter::WarmUp(warmed, brush));
    // White, and tinted by any other colour, as a fade or a chosen colour tints it.
    EXPECT_EQ(coldDrawCalls(warmed, Color::WHITE), 0);
    EXPECT_EQ(coldDrawCalls(warmed, {1, 0, 0, 1}), 0);
    EXPECT_THAT(warmed.ReadPixels().Pixel(1, 1), Looks("#ff0000"));
}

TEST_F(MaterialTest, WarmingUpForFadesReadiesTheirTintsOnlyForAViewDrawnInFullDetail) {
    // A view drawn in less detail is all but covered, as the map under the menu's veil: it is seen through its cover,
    // and its fades come once the cover has lifted.
    for (const float detailScale : {1.0f, 0.25f}) {
        SCOPED_TRACE(detailScale);
        Material brush(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
        brush.SetMainColor(Color::WHITE);
        RenderTexture canvas(8, 8);
        {
            Painter painter(canvas, {0, 0, 8, 8}, glm::ortho(0.0f, 8.0f, 0.0f, 8.0f), Painter::eMode::WARM_UP_FADES);
            painter.SetDetailScale(detailScale);
            painter.Use(brush);
            painter.DrawRect({0, 0, 4, 4});
        }
        EXPECT_EQ(ColdDrawCalls(canvas, brush, Color::WHITE), 0);
        EXPECT_EQ(ColdDrawCalls(canvas, brush, {1, 1, 1, 0.5f}), detailScale < 1.0f ? 1 : 0);
    }
}

TEST_F(MaterialTest, ProgramsNotDrawnWithSinceAFrameAreLetGoAndDrawAsBeforeOnceNeededAgain) {
    // The brush is drawn with before the mark, the icing since: only the brush's program goes.
    Material brush(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
    Material icing(Shader::Find("Orvik Studios/Icing"));
    icing.SetColor("_BaseColor", {0, 0, 1, 1});
    RenderTexture canvas(8, 8);
    EXPECT_EQ(ColdDrawCalls(canvas, brush, {1, 0, 0, 1}), 1);
    RunFrames(2);
    const int64_t mark = Time::FrameCount();
    EXPECT_EQ(ColdDrawCalls(canvas, icing, Color::WHITE), 1);
    const auto programOf = [](const Material& material) -> const GlProgram& {
        Shader& shader = *material.GetShader();
        return shader.Program(material.State()->keywordMask, false, shader.ShortcutsFor(*material.State(), nullptr));
    };
    brush.SetMainColor({0, 1, 0, 1});
    const GlProgram& brushProgram = programOf(brush);
    const GlProgram& icingProgram = programOf(icing);

    Painter::LetGoOfProgramsUnusedSince(mark);
    EXPECT_TRUE(brushProgram.IsLetGo());
    EXPECT_FALSE(icingProgram.IsLetGo());

    // Needed again, it is readied afresh, as at its first use, and draws as it did.
    EXPECT_EQ(ColdDrawCalls(canvas, brush, {0, 1, 0, 1}), 1);
    EXPECT_FALSE(brushProgram.IsLetGo());
    EXPECT_THAT(canvas.ReadPixels().Pixel(1, 1), Looks("#00ff00"));
    EXPECT_EQ(ColdDrawCalls(canvas, brush, {0, 0, 1, 1}), 0);
    EXPECT_THAT(canvas.ReadPixels().Pixel(1, 1), Looks("#0000ff"));
    // A warm-up readies it again too, for a fade's tint, in a target that it was readied in before it went.
    RunFrames(1);
    Painter::LetGoOfProgramsUnusedSince(Time::FrameCount());
    ASSERT_TRUE(brushProgram.IsLetGo());
    brush.SetMainColor(Color::WHITE);
    EXPECT_TRUE(Painter::WarmUp(canvas, brush));
    EXPECT_FALSE(brushProgram.IsLetGo());
    EXPECT_EQ(ColdDrawCalls(canvas, brush, {1, 0, 0, 1}), 0);
}

TEST_F(MaterialTest, ATargetMadeWhereAGoneOneLayIsReadiedAfresh) {
    Material brush(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
    brush.SetMainColor(Color::WHITE);
    // Made again in the very storage of the one that went, as a scene opened after another often does.
    std::optional<RenderTexture> canvas;
    canvas.emplace(8, 8);
    EXPECT_TRUE(Painter::WarmUp(*canvas, brush));
    EXPECT_EQ(ColdDrawCalls(*canvas, brush, Color::WHITE), 0);
    canvas.reset();
    canvas.emplace(8, 8);
    EXPECT_EQ(ColdDrawCalls(*canvas, brush, Color::WHITE), 1);
}

TEST_F(MaterialTest, BadShadersAndMaterialsAreErrorsThatNameTheFile) {
    Provide("Shaders/typo.shader", "shader Typo\nflaot _Amount 1\n---\nvec4 Shade() { return vec4(1); }");
    Provide("Shaders/broken.shader", "shader Broken\n---\nvec4 Shade() { return nothing; }");
    Provide("Odd.xml", R"(<Material _Shine="1"/>)");
    Restart();
    EXPECT_EQ(Shader::Find("Typo"), nullptr);
    EXPECT_TRUE(TakeError("typo.shader:2"));
    EXPECT_EQ(Assets::Load<Material>("Odd"), nullptr);
    EXPECT_TRUE(TakeError("Odd.xml"));

    RenderTexture target(2, 2);
    Painter::Copy(Texture::Blank(eBlankTexture::White), target, Material(Shader::Find("Broken")));
    EXPECT_TRUE(TakeError("broken.shader does not compile: 0:3"));
    EXPECT_THAT(target.ReadPixels().Pixel(0, 0), Looks("#00000000"));
}

} // namespace
