#include "drive/player.h"

#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/write_queue.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_stack.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace Drive {
namespace {

using testing::HasSubstr;

constexpr const char* YARD = R"(<scene>
  <object name="Camera" position="0,0,-10"><Camera/></object>
  <object name="Cart" position="100,50,0">
    <BoxCollider size="80,80,1"/>
    <ClipPlayer autoplay="true"><clip name="Roll"><track field="x" keys="0: 100; 1: 100; 2: 200"/></clip></ClipPlayer>
    <object name="Wheel 1"/><object name="Wheel 2" position="5,0,0"/>
  </object>
  <object name="Moon" position="0,900,0"/>
</scene>)";

class PlayerTest : public testing::Test {
protected:
    PlayerTest() { Write("Yard.xml", YARD); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(m_Folder.Path() / file) << text; }

    Script Parse(const std::string& text) {
        std::istringstream source(text);
        return ParseScript(source, "test", m_Folder.Path());
    }

    /// The player's output. The game stands in the yard when the script begins.
    std::string Play(const std::string& text, uint32_t seed = 1, float frameSeconds = FRAME_SECONDS) {
        PlayerOptions options{.size = {512, 384},
                              .seed = seed,
                              .frameSeconds = frameSeconds,
                              .failureShot = m_Folder.Path() / "failure.png"};
        options.resourceFolders.push_back(m_Folder.Path());
        std::ostringstream output;
        Player player(options, output);
        player.Launch("Yard");
        m_Touches.clear();
        FramePhase(eFramePhase::UPDATE).Add(Callback<>::Unowned([this] { NoteTouches(); }));
        if (m_AfterLaunch) {
            m_AfterLaunch();
        }
        m_HasPassed = player.Play(Parse(text));
        m_Stats = nlohmann::json::parse(player.Stats().ToJson());
        return output.str();
    }

    void NoteTouches() {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == eTouchPhase::Began || touch.IsOver()) {
                m_Touches +=
                    fmt::format("{}{:.0f},{:.0f} ", touch.IsOver() ? '-' : '+', touch.position.x, touch.position.y);
            }
        }
    }

    ScratchFolder m_Folder;
    /// Run once the game has launched, before the script.
    std::function<void()> m_AfterLaunch;
    std::string m_Touches;
    nlohmann::json m_Stats;
    bool m_HasPassed = false;
};

TEST_F(PlayerTest, IncludesTakeArgumentsAndCannotGoRoundInCircles) {
    Write("part.play", "\ntap \"$1/Big Lid\" # A comment.");
    const Script script = Parse("# Another.\ninclude part.play Pot");
    ASSERT_EQ(script.size(), 1U);
    EXPECT_THAT(script[0].words, testing::ElementsAre("tap", "Pot/Big Lid"));
    EXPECT_THAT(script[0].origin, HasSubstr("part.play:2, from test:2"));

    Write("loop.play", "include loop.play");
    EXPECT_THROW(Parse("include loop.play"), Failure);
    EXPECT_THROW(Parse("include missing.play"), Failure);
}

TEST_F(PlayerTest, GesturesBeginAndEndWhereTheyAreAimed) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Cart", "+306,217 -306,217 "},
        {"hold Cart@20,-10 0.2", "+316,212 -316,212 "},
        {"drag -100,0 world:0,100 0.1 px:10,20", "+206,192 -10,364 "},
        {"circle 0,0 100 0.25", "+306,192 -256,242 "},
        {"pinch 0,0 40 200", "+246,192 +266,192 -206,192 -306,192 "},
        {"down 0,0\ntap 20,0 finger 2\nmove 0,20\nup", "+256,192 +266,192 -266,192 -256,202 "},
        {"repeat 2 if object Moon then tap 0,0\nif object Sun then tap 8,8", "+256,192 -256,192 +256,192 -256,192 "},
        // Toward what lies beyond the edge, the finger stops short of it, on the way there.
        {"tap toward:100,50\ntap toward:0,900\ntap away:Moon", "+306,217 -306,217 +256,355 -256,355 +256,29 -256,29 "},
    };
    for (const auto& [script, touches] : cases) {
        EXPECT_EQ(Play(script), "");
        EXPECT_EQ(m_Touches, touches) << script;
    }
}

// A part chosen by what the game shows: the file named inside another command is read when that command runs, from
// the folder of the file that names it, and a failure in it names its own line.
TEST_F(PlayerTest, APartCanBeChosenByWhatIsRemembered) {
    std::filesystem::create_directory(m_Folder.Path() / "parts");
    Write("parts/choose.play", "include at_${where}.play $1");
    Write("parts/at_100.play",
          "tap world:${where},50\nexpect object $1 or object Sun\nexpect object Sun or object Star");
    const std::string output =
        Play("remember where Cart x\nremember wheels count Cart/Wheel*\nexpect count Cart/* = ${wheels}\n"
             "include parts/choose.play Cart");
    EXPECT_EQ(m_Touches, "+306,217 -306,217 ");
    EXPECT_THAT(output, AllOf(HasSubstr("at_100.play:3: expect object Sun or object Star"),
                              HasSubstr("no such object is active; no such object is active")));

    EXPECT_THAT(Play("include parts/choose.play Cart"), HasSubstr("nothing is remembered as \"where\""));
    Write("parts/loop.play", "if object Moon then include loop.play");
    EXPECT_THAT(Play("include parts/loop.play"), HasSubstr("go round in a circle"));
}

TEST_F(PlayerTest, ConditionsFollowTheGameAcrossARestart) {
    EXPECT_EQ(Play(R"(expect scene Yard
                      expect count Cart/Wheel* = 2
                      expect field .BoxCollider/*[2] x = 105
                      expect count Cart/Wheel*[x=105] = 1
                      expect count *[Camera.clear=Color] = 1
                      expect field Cart/*[x=105][1] x = 105
                      expect field *[Wheel*/x=105] x = 100
                      expect count "Cart[Wheel 2/x=105]" = 1
                      expect count Cart[Wheel*/Camera.clear=Color] = 0
                      expect field Camera Camera.clear = Color
                      expect clip Cart Roll
                      expect still Cart
                      until field Cart x >= 150
                      expect not still Cart
                      repeat key back until not clip Cart Roll within 1
                      background
                      foreground
                      restart
                      expect field Cart x < 101)"),
              "");
    EXPECT_TRUE(m_HasPassed);
    EXPECT_NEAR(m_Stats["frames"].get<int>(), 120, 3);
    EXPECT_GT(m_Stats["logic_ms"]["max"].get<double>(), 0.0);
    EXPECT_LE(m_Stats["logic_ms"]["max"], m_Stats["frame_ms"]["max"]);
    // The longest frame's own record: the game thread's time is of that frame, within its length. The record gives
    // tenths of a millisecond, the summary thousandths.
    const nlohmann::json& longest = m_Stats["longest"].at(0);
    EXPECT_NEAR(longest["ms"].get<double>(), m_Stats["frame_ms"]["max"].get<double>(), 0.051);
    EXPECT_LE(longest["logic_cpu_ms"].get<double>(), longest["ms"].get<double>() + 0.1);
}

TEST_F(PlayerTest, AFailureNamesItsLineAndSavesTheScreen) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no command"},
        {"wait soon", "must be a number"},
        {"tap Cart twice", "a word too many"},
        {"tap Sun", "no active object Sun"},
        {"tap Moon", "off the screen"},
        {"expect field Cart y > 50", "it is \"50\""},
        {"until view MAP within 1", "not within 1 s; no view is open"},
        {"scene Nowhere", "the game logged an error"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string output = Play("wait 0.1\n" + line);
        EXPECT_FALSE(m_HasPassed) << line;
        EXPECT_THAT(output, testing::AllOf(HasSubstr("test:2: " + line), HasSubstr(reason)));
        EXPECT_TRUE(std::filesystem::remove(m_Folder.Path() / "failure.png"));
    }
    EXPECT_EQ(Play("allow-error Nowhere\nscene Nowhere additive\nexpect log Nowhere"), "");
    // The game's last words, an allowed error among them, come with the failure.
    EXPECT_THAT(Play("allow-error Nowhere\nscene Nowhere additive\nexpect log Somewhere"),
                testing::ContainsRegex("the game said last:\n(    .*\n)*    .*Nowhere"));
}

/// Keeps the game's thread busy for that long, as slow work of the game's own would.
void Spin(std::chrono::milliseconds length) {
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
    }
}

constexpr int SLOW_FRAME = 20;
constexpr std::chrono::milliseconds SLOW{120};

// The longest frames name what they spent their time on: the frame's steps, which make up the whole of it, and the
// work within them, the cause first.
TEST_F(PlayerTest, ALongFrameNamesItsCause) {
    struct Case {
        const char* name;
        std::function<void()> afterLaunch;
        std::string cause;
        const char* slowest;
        /// The work within that took most of it, if any.
        const char* within;
    };
    Write("Shed.xml", R"(<scene><object name="Camera" position="0,0,-10"><Camera/></object></scene>)");
    const Case cases[] = {
        {"a slow update",
         [] {
             FramePhase(eFramePhase::UPDATE).Add(Callback<>::Unowned([] {
                 if (Time::FrameCount() == SLOW_FRAME) {
                     Spin(SLOW);
                 }
             }));
         },
         "updates", "updates", nullptr},
        {"a slow scene opening",
         [] {
             FramePhase(eFramePhase::UPDATE).Add(Callback<>::Unowned([] {
                 if (Time::FrameCount() == SLOW_FRAME) {
                     SceneStack::Current().QueueLoad("Shed", eSceneLoadMode::Single);
                 }
             }));
             SceneStack::Current().SceneLoaded.Add(
                 Callback<Scene&, eSceneLoadMode>::Unowned([](Scene& scene, eSceneLoadMode) {
                     if (scene.Name() == "Shed") {
                         Spin(SLOW);
                     }
                 }));
         },
         "scene_loads: scene_opening", "scene_loads", "scene_opening"},
        {"pictures decoded in an update",
         [] {
             FramePhase(eFramePhase::UPDATE).Add(Callback<>::Unowned([] {
                 if (Time::FrameCount() != SLOW_FRAME) {
                     return;
                 }
                 Image picture(256, 256);
                 for (int y = 0; y < picture.Height(); ++y) {
                     for (int x = 0; x < picture.Width(); ++x) {
                         picture.SetPixel(x, y, {static_cast<uint8_t>(x * y), static_cast<uint8_t>(x ^ y), 9, 255});
                     }
                 }
                 const std::string file = picture.EncodePng();
                 const auto end = std::chrono::steady_clock::now() + SLOW;
                 while (std::chrono::steady_clock::now() < end) {
                     Texture texture;
                     texture.LoadImage(file);
                 }
             }));
         },
         "updates: picture_decoding", "updates", "picture_decoding"},
    };
    for (const Case& slow : cases) {
        m_AfterLaunch = slow.afterLaunch;
        Play("wait 1");
        ASSERT_TRUE(m_HasPassed) << slow.name;
        for (const char* list : {"longest", "longest_logic"}) {
            const nlohmann::json& frame = m_Stats[list].at(0);
            const nlohmann::json& spent = frame["spent_ms"];
            EXPECT_EQ(spent["cause"], slow.cause) << slow.name << " in " << list;
            EXPECT_GE(spent["steps"][slow.slowest].get<double>(), static_cast<double>(SLOW.count()))
                << slow.name << " in " << list;
            // The steps leave nothing of the frame out.
            double steps = 0.0;
            for (const auto& [step, milliseconds] : spent["steps"].items()) {
                steps += milliseconds.get<double>();
            }
            EXPECT_NEAR(steps, m_Stats["frame_ms"]["max"].get<double>(), 1.0) << slow.name << " in " << list;
            if (slow.within != nullptr) {
                EXPECT_GE(spent["within"].value(slow.within, 0.0), static_cast<double>(SLOW.count()) / 2.0)
                    << slow.name << " in " << list;
            }
        }
        // Of a second's frames, the slowest hundredth is the slow one.
        const nlohmann::json& causes = m_Stats["slowest_logic_causes"];
        ASSERT_EQ(causes.size(), 1U) << slow.name;
        EXPECT_EQ(causes[0]["cause"], slow.cause) << slow.name;
        EXPECT_EQ(causes[0]["frames"], 1) << slow.name;
        EXPECT_GE(causes[0]["logic_ms"].get<double>(), static_cast<double>(SLOW.count())) << slow.name;
    }
}

// Headless, a frame waits for work done beside the frames that it takes at a frame fixed in advance, such as a write;
// a window takes it whenever it is done and shows its frames meanwhile. The wait is counted apart, and the frame as
// shown leaves it out.
TEST_F(PlayerTest, AFrameIsShownWithoutItsWaitForWorkDueAtIt) {
    const Files::Path file = m_Folder.Path() / "slow.txt";
    m_AfterLaunch = [file] {
        auto writes = std::make_shared<WriteQueue>();
        FramePhase(eFramePhase::UPDATE).Add(Callback<>::Unowned([writes, file] {
            if (Time::FrameCount() == SLOW_FRAME) {
                writes->Add(file, [] {
                    std::this_thread::sleep_for(SLOW);
                    return std::string("slow");
                });
            }
            static_cast<void>(writes->TakeFinished());
        }));
    };
    Play("wait 1");
    ASSERT_TRUE(m_HasPassed);
    const nlohmann::json& longest = m_Stats["longest"].at(0);
    EXPECT_EQ(longest["spent_ms"]["cause"], "updates: due_work_waited");
    EXPECT_GE(longest["spent_ms"]["within"]["due_work_waited"].get<double>(), static_cast<double>(SLOW.count()));
    EXPECT_GE(longest["ms"].get<double>(), static_cast<double>(SLOW.count()));
    EXPECT_LT(longest["shown_ms"].get<double>(), static_cast<double>(SLOW.count()) / 2.0);
    // As shown, the frames are all quick; the longest of them is listed first.
    EXPECT_GE(m_Stats["frame_ms"]["max"].get<double>(), static_cast<double>(SLOW.count()));
    EXPECT_LT(m_Stats["shown_ms"]["max"].get<double>(), static_cast<double>(SLOW.count()) / 2.0);
    EXPECT_NEAR(m_Stats["longest_shown"].at(0)["shown_ms"].get<double>(), m_Stats["shown_ms"]["max"].get<double>(),
                0.1);
    EXPECT_EQ(Files::ReadText(file), "slow");
}

// A slow machine's frames are longer than the game lets one be: a script's seconds stay the game's, and a time limit
// lasts the frames it takes at the usual rate, for the steps that take frames rather than time.
TEST_F(PlayerTest, WithLongFramesAScriptKeepsToTheGamesClock) {
    const std::pair<std::string, bool> cases[] = {
        {"wait 2\nexpect field Cart x >= 199", true},
        {"until field Cart x >= 199 within 1", true},
        {"until view MAP within 1", false},
    };
    for (const auto& [script, passes] : cases) {
        Play(script, 1, 0.4f);
        EXPECT_EQ(m_HasPassed, passes) << script;
    }
    EXPECT_NEAR(m_Stats["frames"].get<int>(), FramesAtUsualRate(1.0f), 2);
}

// The figures of a play carry where the memory went at the frame that reached its peak, for a bench that keeps only
// the figures.
TEST_F(PlayerTest, TheFiguresTellWhereThePeaksMemoryWent) {
    Play("wait 0.5");
    ASSERT_TRUE(m_HasPassed);
    EXPECT_THAT(m_Stats["at_peak"].get<std::string>(),
                testing::ContainsRegex("^frame [0-9]+ on [^\n]+: resident [0-9]+ MB, peak [0-9]+ MB\n"
                                       "  textures [0-9.]+ MB in the driver"));
}

// What a game does as it quits raises the process's peak between two frames: it is the last frame of that game's, not
// the first of the game started again in its place.
TEST_F(PlayerTest, APeakReachedAsTheGameQuitsIsCountedToItsLastFrame) {
    m_AfterLaunch = [] {
        Application::Current().Quitting.Add(+[] {
            constexpr size_t MEGABYTE = 1024 * 1024;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            // Well above any peak the process has had so far, every page written.
            std::vector<char> block(static_cast<size_t>(usage.ru_maxrss) * 1024 + 32 * MEGABYTE, 1);
            volatile char last = block.back();
            static_cast<void>(last);
        });
    };
    // A restart launches the next game within the command; after fresh-data none runs until the next command.
    for (const std::string quitting : {"restart", "fresh-data"}) {
        SCOPED_TRACE(quitting);
        Play("wait 0.5\nmark quitting\n" + quitting + "\nwait 0.5");
        ASSERT_TRUE(m_HasPassed);
        const int lastFrame = m_Stats["marks"].at(0)["frame"].get<int>() - 1;
        EXPECT_THAT(m_Stats["at_peak"].get<std::string>(), testing::StartsWith(fmt::format("frame {} on ", lastFrame)));
    }
}

// A sound that a screen asks for and the content lacks ends the play, so that a misspelt name cannot pass unheard.
TEST_F(PlayerTest, ASoundThatIsMissingEndsThePlay) {
    Write("Speaker.xml", R"(<object><AudioSource m_Clip="Audio/SFX/NoSuchSound"/></object>)");
    const std::string output = Play("wait 0.1\nspawn Speaker\nwait 1");
    EXPECT_FALSE(m_HasPassed);
    EXPECT_THAT(output, AllOf(HasSubstr("test:2: spawn Speaker"), HasSubstr("\"Audio/SFX/NoSuchSound\"")));
}

TEST_F(PlayerTest, TheMonkeyAimsAtCollidersAndRepeatsItselfForASeed) {
    Play("monkey 20");
    const std::string first = m_Touches;
    EXPECT_THAT(first, HasSubstr("+356,217"));
    Play("monkey 20");
    EXPECT_EQ(m_Touches, first);
    Play("monkey 20", 2);
    EXPECT_NE(m_Touches, first);
}

// What fills the screen is told object by object, the most first: a backdrop that covers it all is one screen,
// unblended, and a translucent kite before it a small share, all blended.
TEST_F(PlayerTest, FillsTellWhichObjectsThePixelsGoTo) {
    Write("Lawn.xml", R"(<object><MeshRenderer quad="4000,4000" color="#47b94f"/></object>)");
    Write("Kite.xml", R"(<object><MeshRenderer quad="60,60" color="#ff7a7080"/></object>)");
    const std::string output = Play("spawn Lawn 0,0,5\nspawn Kite 0,0,0\nwait 0.2\nfills\nfills 1");
    ASSERT_TRUE(m_HasPassed) << output;
    EXPECT_THAT(output, testing::ContainsRegex("filled 1.0[0-9] blended 0.0[0-9] screens\n"
                                               "  1.000   0.000  Lawn\\(Clone\\)\n"
                                               "  0.0[0-9]+   0.0[0-9]+  Kite\\(Clone\\)\n"
                                               "filled 1.0[0-9] blended 0.0[0-9] screens\n"
                                               "  1.000   0.000  Lawn\\(Clone\\)\n$"));
}

// A kept layer's members are told apart, each under its own object, and the layer keeps only what it drew itself.
TEST_F(PlayerTest, FillsTellAKeptLayersMembersApart) {
    Write("Backdrop.xml", R"(<object><LayerCache/>
        <object name="Lawn" position="0,0,5"><MeshRenderer quad="4000,4000" color="#47b94f"/></object>
        <object name="Kite"><MeshRenderer quad="60,60" color="#ff7a7080"/></object>
    </object>)");
    const std::string output = Play("spawn Backdrop 0,0,0\nwait 0.2\nfills 3");
    ASSERT_TRUE(m_HasPassed) << output;
    EXPECT_THAT(output, testing::ContainsRegex("filled 1.0[0-9] blended 0.0[0-9] screens\n"
                                               "  1.000   0.000  Backdrop\\(Clone\\)/Lawn\n"
                                               "  0.00[1-9]   0.00[1-9]  Backdrop\\(Clone\\)/Kite\n"
                                               "  0.000   0.000  Backdrop\\(Clone\\)\n$"));
}
// A server answers by the wall clock, the game by its frames: a quick answer and a late one are both heard at the frame
// that the game's clock fixed when the request went out, however busy the machine.
TEST_F(PlayerTest, AnAnswerIsHeardAtTheSameFrameHoweverLateTheServer) {
    PlayerOptions options{.size = {512, 384}};
    options.resourceFolders.push_back(m_Folder.Path());
    std::ostringstream output;
    Player player(options, output);
    player.Launch("Yard");
    LoopbackServer server(LoopbackServer::Reply{"answer"});
    const auto framesUntilHeard = [&player](const std::shared_ptr<HttpTransfer>& transfer) {
        const int sent = player.FramesPlayed();
        while (!transfer->IsDone()) {
            player.RunFrame();
        }
        return player.FramesPlayed() - sent;
    };

    const int quick = framesUntilHeard(Http::Send({.url = server.Url(), .timeoutSeconds = 20.0f}));
    server.Hold();
    const auto held = Http::Send({.url = server.Url(), .timeoutSeconds = 20.0f});
    std::thread answer([&server] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        server.Release();
    });
    const int late = framesUntilHeard(held);
    answer.join();
    EXPECT_EQ(held->Response().body, "answer");
    EXPECT_EQ(late, quick);
    EXPECT_GT(quick, 1) << "the answer is not heard within the frame that asked";
}

} // namespace
} // namespace Drive
