/*
 * Writes small source trees into a scratch folder, runs the content build on them and checks what
 * it leaves behind: atlases, pages, sounds, films, voice lines and error messages. The fixture
 * keeps sources under `content`, sends results to `resources` and shares one `cache` between the
 * builds of a test, so a second build sees what the first one did. Sources must therefore be
 * written before the build that is to read them. Two tests stop short of a build and look at the
 * rendered or packed pictures themselves.
 */
#include "jobs/content_build.h"

#include "art/art_jobs.h"
#include "art/atlas_packer.h"
#include "sound/wave.h"
#include "support/process.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <array>
#include <cmath>
#include <cstdio>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::string Svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>";
}

/// The size of the films that `WriteFilmOf` writes, in their own pixels.
constexpr int FILM_WIDTH = 96;
// The script's 32 by 20 pixels at scale 3 make 96 by 60, so both sizes must change together with
// that script.
constexpr int FILM_HEIGHT = 60;

// The circle lies round the origin, and the group's id is the name by which films and atlases know
// the sprite.
std::string Dot(const std::string& colour) {
    return Svg("<g id='Dot'><circle r='8' fill='" + colour + "'/></g>");
}

// GoogleTest constructs the fixture anew for every test, so `m_Folder` is shared by the builds
// within one test but not between tests.
class ContentBuildTest : public testing::Test {
protected:
    void Write(const Path& file, const std::string& text) { WriteFile(m_Folder / "content" / file, text); }
    Path Output(const Path& file) const { return m_Folder / "resources" / file; }

    // Only the destination can vary. A build to another folder finds none of its outputs there but
    // still has the cache of the earlier builds.
    BuildReport Build(const Path& resources = "resources") {
        return BuildContent(m_Folder / "content", m_Folder / resources, m_Folder / "cache");
    }

    // Goes straight from the svg to pictures, without a build, so nothing is packed, cached or
    // written as output.
    std::vector<Picture> RenderSheet(const std::string& body) {
        Write("sheet.svg", Svg(body));
        return Render(ReadArtwork(m_Folder / "content/sheet.svg", m_Folder / "content/palette.svg").drawings);
    }

    // Whole PNG files as raw bytes, so that a test can compare the positions of their chunks.
    struct Pages {
        std::string marked;
        std::string plain;
    };
    /// Builds a sheet of a dot whose svg element bears `attribute`, beside a sheet of a plain one.
    Pages MarkedAndPlainPages(const std::string& attribute) {
        // The attribute belongs on the root element, which `Svg` writes without any, so the sheet
        // is spelled out here.
        Write("art/Marked.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' " + attribute + "='true'><g id='Dot'><circle r='8'/></g></svg>");
        Write("art/Plain.svg", Dot("red"));
        // An `ASSERT_` macro returns without a value and would not compile in a function that
        // returns one.
        EXPECT_THAT(Build().errors, IsEmpty());
        return {ReadFile(Output("Marked_Page0.png")), ReadFile(Output("Plain_Page0.png"))};
    }

    /// A film of 32 by 20 of the script's pixels, drawn three times as large, that shows the sheet Yard's `sprite` at
    /// (8, 10), half its size, on blue.
    void WriteFilmOf(const std::string& sprite) {
        // Both sky colours are the same pure blue, so the red channel alone tells a red sprite
        // from the background.
        const std::string film = "film Films/Tiny size=32x20 scale=3 fps=2 seconds=1\nsky #0000ff #0000ff\n";
        // The caller must also write the sheet Yard with a drawing named `sprite`, or the film has
        // nothing to show.
        Write("films/Tiny.film", film + "sprite Yard " + sprite + " at=8,10 size=0.5\n");
    }

    /// The film's first frame, as rows of red, green and blue bytes.
    std::string FirstFrame(const Path& film) const {
        const ScratchFolder folder;
        // `RunProgram` changes to `folder` before ffmpeg starts, so the bare name frame.rgb lands
        // there. If ffmpeg fails, it throws, and the test fails with what ffmpeg printed.
        RunProgram({"ffmpeg", "-v", "error", "-i", Output(film).string(), "-frames:v", "1", "-f", "rawvideo",
                    "-pix_fmt", "rgb24", "frame.rgb"},
                   folder);
        return ReadFile(folder / "frame.rgb");
    }

    // Channels are interleaved, so a stereo file gives two values for each frame. The buffer is
    // sized in samples, while `readf` counts in frames.
    std::vector<float> Samples(const Path& file) const {
        SndfileHandle handle(Output(file));
        std::vector<float> samples(handle.frames() * handle.channels());
        handle.readf(samples.data(), handle.frames());
        return samples;
    }

    ScratchFolder m_Folder;
};

TEST_F(ContentBuildTest, SpritesAreTrimmedRoundTheirPivotsWhereverTheyLieOnTheSheet) {
    // Plank is defined only in the palette, so the sheets further down the tree can draw it only
    // if the build looks there.
    Write("art/palette.svg", Svg("<defs><rect id='Plank' x='-10' y='-30' width='40' height='20'/></defs>"));
    Write("art/Atlases/Yard.atlas/a.svg", Svg("<g id='Sign' transform='translate(500,70)'><use href='#Plank'/></g>"
                                              "<g id='Twin' transform='translate(9,9)'><use href='#Sign' x='5'/></g>"));
    // The files a.svg and b.svg in the folder Yard.atlas end up in one atlas, Yard.xml.
    Write("art/Atlases/Yard.atlas/b.svg", Svg("<g id='Boxed' data-box='-50 -50 100 100'><circle r='3'/></g>"));
    ASSERT_THAT(Build().errors, IsEmpty());

    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file(Output("Atlases/Yard.xml").c_str()));
    // Boxed is left out by its `bounds` attribute. Of the other sprites, the first and fourth
    // vertices are opposite corners, enough to tell a rectangle's place and size.
    std::vector<std::string> corners;
    for (const pugi::xpath_node& corner :
         atlas.select_nodes("//item[not(@bounds)]/vertices/item[position() = 1 or position() = 4]")) {
        corners.emplace_back(corner.node().text().get());
    }
    // The svg's y runs down and the atlas's up, so the plank's -30 to -10 becomes 10 to 30. The
    // shifts by 500,70 and 9,9 leave no trace; Twin differs from Sign only by its x='5'.
    EXPECT_THAT(corners, ElementsAre("-10,10,0", "30,30,0", "-5,10,0", "35,30,0"));
    // A dot in a large fixed box is drawn as a few triangles round it, and keeps the box as its bounds.
    const pugi::xml_node boxed = atlas.select_node("//item[@name='Boxed']").node();
    EXPECT_STREQ(boxed.attribute("bounds").value(), "-50,-50,100,100");
    // Fewer than 30 indices are fewer than ten triangles.
    EXPECT_LT(boxed.child("indices").select_nodes("item").size(), 30U);

    // The page says its density ahead of its pixels, for the game to send it at the detail the screen shows.
    const std::string page = ReadFile(Output("Atlases/Yard_Page0.png"));
    // The text holds a zero byte, so its length is given: 4 for the chunk type, 13 for the key, 1
    // for the zero and 1 for the digit. The literal is split because "\02" would be read as a
    // single character.
    EXPECT_LT(page.find(std::string("tEXtPixelsPerUnit\0"
                                    "2",
                                    19)),
              page.find("IDAT"));
}

TEST_F(ContentBuildTest, ASheetDrawnShrunkSaysSoOnItsPagesAheadOfTheirPixels) {
    const auto [marked, plain] = MarkedAndPlainPages("data-drawn-shrunk");
    // An octal escape ends after three digits, so this is a zero byte followed by the digit 2.
    const std::string density("tEXtPixelsPerUnit\0002", 19);
    const std::string levels("tEXtSmallerLevels\0001", 19);
    // A text that is missing is found at `npos`, the largest position, so the comparison also
    // fails if the left one is absent.
    EXPECT_LT(marked.find(density), marked.find(levels));
    EXPECT_LT(marked.find(levels), marked.find("IDAT"));
    EXPECT_LT(plain.find(density), plain.find("IDAT"));
    EXPECT_EQ(plain.find("SmallerLevels"), std::string::npos);
}

TEST_F(ContentBuildTest, ASheetReadAtWholeLevelsSaysSoOnItsPagesAheadOfTheirPixels) {
    const auto [marked, plain] = MarkedAndPlainPages("data-whole-levels");
    const std::string whole("tEXtWholeLevels\0001", 17);
    EXPECT_LT(marked.find(whole), marked.find("IDAT"));
    // The two marks are separate: reading at whole levels does not also claim smaller levels.
    EXPECT_EQ(marked.find("SmallerLevels"), std::string::npos);
    EXPECT_EQ(plain.find("WholeLevels"), std::string::npos);
}

// Both sprites are the same opaque strip, so only the attribute can account for the difference
// between them.
TEST_F(ContentBuildTest, AStretchedStripDrawsItsOpaqueMiddleApart) {
    const std::string strip = "<rect x='-20' width='40' height='270' fill='#c98548'/>";
    Write("art/Atlases/Stall.atlas/a.svg",
          Svg("<g id='Plain'>" + strip + "</g><g id='Counter' data-stretched='true'>" + strip + "</g>"));
    ASSERT_THAT(Build().errors, IsEmpty());

    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file(Output("Atlases/Stall.xml").c_str()));
    EXPECT_FALSE(atlas.select_node("//item[@name='Plain']/opaqueIndices"));
    EXPECT_TRUE(atlas.select_node("//item[@name='Counter']/opaqueIndices/item"));
}

/// Of a sprite's triangles in an atlas, in square world units.
double AreaOfSprite(const pugi::xml_document& atlas, const std::string& name) {
    const pugi::xml_node sprite = atlas.select_node(("//item[@name='" + name + "']").c_str()).node();
    std::vector<std::array<double, 2>> corners;
    for (const pugi::xml_node corner : sprite.child("vertices").children("item")) {
        std::array<double, 2> point{};
        // Reads the first two of three coordinates: "-10,10,0" gives -10 and 10.
        std::sscanf(corner.text().get(), "%lf,%lf", &point[0], &point[1]);
        corners.push_back(point);
    }
    std::vector<int> indices;
    // A sprite's triangles may be divided between two lists, and the area needs both.
    for (const char* list : {"indices", "opaqueIndices"}) {
        for (const pugi::xml_node index : sprite.child(list).children("item")) {
            indices.push_back(index.text().as_int());
        }
    }
    double area = 0.0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto [ax, ay] = corners.at(indices[i]);
        const auto [bx, by] = corners.at(indices[i + 1]);
        const auto [cx, cy] = corners.at(indices[i + 2]);
        // Half the cross product of two sides: (0,0), (4,0), (0,3) give 4 * 3 / 2 = 6. The
        // absolute value lets triangles wind either way without cancelling out.
        area += std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2;
    }
    return area;
}

TEST_F(ContentBuildTest, ASheetDrawnAtItsSizeIsCutCloserRoundWhatItsSpritesShow) {
    // A verge of a path that bends down the sheet: what a wide stroke shows round a narrower one laid over it.
    const std::string verge =
        "<defs><path id='bend' d='M-75-150C-95-60 95 30 75 150' fill='none'/>"
        "<mask id='hidden' maskUnits='userSpaceOnUse' x='-150' y='-210' width='300' height='420'>"
        "<rect x='-150' y='-210' width='300' height='420' fill='#fff'/>"
        "<use href='#bend' y='6' stroke='#000' stroke-width='69'/></mask></defs>"
        "<g id='Verge'><use href='#bend' stroke='#fff' stroke-width='85' mask='url(#hidden)'/></g>";
    Write("art/Ground.svg", "<svg xmlns='http://www.w3.org/2000/svg' data-drawn-at-size='true'>" + verge + "</svg>");
    Write("art/Plain.svg", Svg(verge));
    ASSERT_THAT(Build().errors, IsEmpty());

    pugi::xml_document ground;
    pugi::xml_document plain;
    ASSERT_TRUE(ground.load_file(Output("Ground.xml").c_str()));
    ASSERT_TRUE(plain.load_file(Output("Plain.xml").c_str()));
    // The drawing is the same in both sheets, so the closer cut, at least 2 percent less area,
    // comes from the attribute alone.
    EXPECT_LT(AreaOfSprite(ground, "Verge"), 0.98 * AreaOfSprite(plain, "Verge"));
}

// The filter's region is five times the circle's 60 units wide, which leaves 120 units, or six
// deviations, on each side. The svg itself thus cuts off nothing that shows.
TEST_F(ContentBuildTest, AWideBlurIsNotCutOff) {
    const std::vector<Picture> pictures =
        RenderSheet("<filter id='f' x='-2' y='-2' width='5' height='5'><feGaussianBlur stdDeviation='20'/></filter>"
                    "<g id='Glow'><circle r='30' filter='url(#f)'/></g>");
    const Image& glow = pictures.front().image;
    EXPECT_GT(glow.Width(), 240);
    // The outermost column must have faded to almost nothing; a higher alpha would show as a hard
    // edge.
    EXPECT_LE(glow.At(0, glow.Height() / 2).alpha, 2);
}

TEST_F(ContentBuildTest, PagesKeepStraightAlphaAndBleedColourIntoClearPixels) {
    const PackedAtlas atlas = PackAtlas(RenderSheet("<g id='Dot'><circle r='5' fill='red' opacity='.5'/></g>"));
    const PixelBox box = atlas.placements.front().box;
    const Pixel centre = atlas.pages.front().At(box.x + box.width / 2, box.y + box.height / 2);
    // One pixel left of the sprite's box lies in the padding. It must carry the sprite's red
    // though it is clear, or filtering at the edge would mix in another colour.
    const Pixel corner = atlas.pages.front().At(box.x - 1, box.y);
    // With alpha multiplied in, the half transparent red would be about 128 here.
    EXPECT_EQ(centre.red, 255);
    EXPECT_NEAR(centre.alpha, 128, 1);
    EXPECT_EQ(corner.red, 255);
    EXPECT_EQ(corner.alpha, 0);
}

TEST_F(ContentBuildTest, OnlyWhatChangedIsBuiltAndWhatIsGoneIsRemoved) {
    Write("art/A.svg", Dot("red"));
    Write("art/B.svg", Dot("blue"));
    Write("shaders/Plain.glsl", "void main() {}");
    EXPECT_EQ(Build().built, 3);
    EXPECT_EQ(Build().built, 0);
    // The two sheets come from the cache, though this folder is new; the shader is not counted as
    // reused.
    EXPECT_EQ(Build("elsewhere").reused, 2);
    const std::string redPage = ReadFile(Output("A_Page0.png"));

    Write("art/A.svg", Dot("green"));
    std::filesystem::remove(m_Folder / "content/art/B.svg");
    // Only the changed sheet counts as built; removing B adds nothing to the count.
    EXPECT_EQ(Build().built, 1);
    EXPECT_NE(ReadFile(Output("A_Page0.png")), redPage);
    EXPECT_FALSE(exists(Output("B.xml")));

    // The first build's red result must still be in the cache, although the green one has since
    // replaced it in the output.
    Write("art/A.svg", Dot("red"));
    std::filesystem::remove(Output("Shaders/Plain.glsl"));
    EXPECT_EQ(Build().reused, 1);
    EXPECT_EQ(ReadFile(Output("A_Page0.png")), redPage);
    EXPECT_TRUE(exists(Output("Shaders/Plain.glsl")));
}

TEST_F(ContentBuildTest, EveryBrokenSourceIsReportedWithItsPlaceAndTheRestIsBuilt) {
    struct Case {
        std::string file, text, place, reason;
    };
    const std::vector<Case> cases = {
        {"art/Torn.svg", Svg("<g id='A'>"), "Torn.svg:2", "mismatch"},
        {"art/Blank.svg", Svg("<g id='A'><path d='oops'/></g>"), "Blank.svg:2", "draws nothing"},
        {"art/Lost.svg", Svg("<g id='A'>\n<circle r='4' fill='url(#gone)'/></g>"), "Lost.svg:3", "\"gone\""},
        {"audio/Rests.abc", "X:1\nK:C\nz8|", "Rests.abc", "silent"},
        {"audio/a.sounds", "[Audio/A]\nsox warble 1", "a.sounds:2", "sox failed"},
        {"audio/b.sounds", "[Audio/B] gian=2\nsox synth 0.1 sine 440", "b.sounds:1", "\"gian\""},
        {"audio/c.voice", "# Greetings\nHi speaker=Nobody: Hello", "c.voice:2", "\"Nobody\""},
        {"resources/Twice.xml", "<Other/>", "Twice.xml", "also made by"},
    };
    for (const Case& broken : cases) {
        Write(broken.file, broken.text);
    }
    // This sheet makes a Twice.xml as well, which clashes with the one under resources. The sheet
    // Sound has no fault and must come through.
    Write("art/Twice.svg", Dot("red"));
    Write("art/Sound.svg", Dot("red"));

    // The second run has the first one's cache and must report the same failures again, not take
    // the broken sources as done.
    for (int run = 0; run < 2; ++run) {
        const std::vector<std::string> errors = Build().errors;
        EXPECT_EQ(errors.size(), cases.size());
        for (const Case& broken : cases) {
            // `SourceError` puts ": error: " right after the place, so this also pins where the
            // place ends.
            EXPECT_THAT(errors,
                        testing::Contains(AllOf(HasSubstr(broken.place + ": error"), HasSubstr(broken.reason))));
        }
    }
    EXPECT_TRUE(exists(Output("Sound.xml")));
    EXPECT_FALSE(exists(Output("Blank.xml")));
}

TEST_F(ContentBuildTest, LoopsHaveTheirExactLengthAndNoJumpAtTheSeam) {
    Write("audio/Music/Air.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%sound loop\nCDEF|\nQ:1/4=240\nGAz2|");
    Write("audio/hum.sounds", "[Audio/Hum] loop=0.5\nsox synth 0.7 sine 100.5");
    ASSERT_THAT(Build().errors, IsEmpty());

    // Four beats at 120 take 2 seconds and four at 240 take 1, the closing rest included. The last
    // factor is for two channels.
    EXPECT_EQ(Samples("Audio/Music/Air.flac").size(), 3 * SAMPLE_RATE * 2);
    const std::vector<float> hum = Samples("Audio/Hum.flac");
    ASSERT_EQ(hum.size(), SAMPLE_RATE / 2);
    // At 100.5 Hz, half a second holds 50.25 waves, so a plain cut would jump at the seam. The end
    // must still sound, which rules out a loop that merely fades to silence.
    EXPECT_GT(std::abs(hum.back()), 0.05F);
    EXPECT_NEAR(hum.back(), hum.front(), 0.005F);
}

TEST_F(ContentBuildTest, LayersOfAnEffectStartAtTheirTimes) {
    Write("audio/ui.sounds",
          "[Audio/Ding Audio/Dong]\nabc program=9 tempo=400 c=f\nsox at=4 synth 0.5 sine 440\nthen gain -1");
    ASSERT_THAT(Build().errors, IsEmpty());
    // The second layer starts at 4 seconds and lasts 0.5, so `at` is not counted in beats of the
    // tempo 400.
    EXPECT_NEAR(Wave::Read(Output("Audio/Dong.flac")).Seconds(), 4.5, 0.01);
}

TEST_F(ContentBuildTest, AFilmIsDrawnAtItsScaleWithItsSpritesWhereTheScriptPutsThem) {
    Write("art/SpriteAtlases/Yard.svg", Dot("#ff0000"));
    WriteFilmOf("Dot");
    ASSERT_THAT(Build().errors, IsEmpty());

    const std::string frame = FirstFrame("Films/Tiny.mp4");
    ASSERT_EQ(frame.size(), size_t{FILM_WIDTH} * FILM_HEIGHT * 3);
    // Rows follow each other without gaps, three bytes a pixel, red first. The cast matters where
    // `char` is signed: 255 would otherwise read as -1.
    const auto red = [&](int x, int y) { return static_cast<uint8_t>(frame[((y * FILM_WIDTH) + x) * 3]); };
    // The dot, 4 of the script's pixels across its middle, is 12 of the film's round (24, 30).
    EXPECT_GT(red(24, 30), 200);
    // This point is 9 pixels from the centre, inside the radius of 12; the next two are 16 and 15
    // away, outside it.
    EXPECT_GT(red(33, 30), 200);
    EXPECT_LT(red(40, 30), 60);
    EXPECT_LT(red(24, 45), 60);
}

TEST_F(ContentBuildTest, ADrawingForFilmsOnlyIsOnNoPageButAFilmDrawsIt) {
    Write("art/SpriteAtlases/Yard.svg", Svg("<g id='Dot'><circle r='8' fill='#00ff00'/></g>\n"
                                            "<g id='Title' data-films-only='true'><circle r='8' fill='#ff0000'/></g>"));
    WriteFilmOf("Title");
    ASSERT_THAT(Build().errors, IsEmpty());

    const std::string regions = ReadFile(Output("SpriteAtlases/Yard.regions"));
    // The space after the name keeps a longer name that begins with Dot from matching.
    EXPECT_THAT(regions, HasSubstr("Dot "));
    EXPECT_THAT(regions, testing::Not(HasSubstr("Title")));
    const std::string frame = FirstFrame("Films/Tiny.mp4");
    ASSERT_EQ(frame.size(), size_t{FILM_WIDTH} * FILM_HEIGHT * 3);
    // Dot is green and the sky blue, so strong red at the sprite's centre can only come from
    // Title.
    EXPECT_GT(static_cast<uint8_t>(frame[((30 * FILM_WIDTH) + 24) * 3]), 200);
}

TEST_F(ContentBuildTest, SpokenLinesGiveClipsAndVoiceoverAssets) {
    Write("audio/a.voice",
          "@defaults m_IsQueueable=true\nHi speaker=Pim m_Priority=HIGH: Say \"cake\"!\nYay: Good! | Great!");
    // The speaker Pim is defined in another file than the line that uses him.
    Write("audio/cast.voice", "@speaker Pim pitch=500");
    ASSERT_THAT(Build().errors, IsEmpty());

    EXPECT_NEAR(Wave::Read(Output("Audio/VO/Hi.flac")).Seconds(), 0.9, 0.5);
    // Hi takes `m_IsQueueable` from the defaults and `m_Priority` from its own line. The tag is
    // left open so that more attributes may follow.
    EXPECT_THAT(ReadFile(Output("Voiceovers/Hi.xml")),
                HasSubstr(R"(<Voiceover m_AudioClipName="Hi" m_IsQueueable="true" m_Priority="HIGH")"));
    // The bar in Yay's text parts two takes, which get a clip each and one asset that names them.
    EXPECT_THAT(ReadFile(Output("Voiceovers/Yay.xml")), AllOf(HasSubstr("<RandomVoiceover"), HasSubstr("Yay_Take2")));
    EXPECT_NE(Samples("Audio/VO/Yay_Take1.flac"), Samples("Audio/VO/Yay_Take2.flac"));
}

} // namespace
