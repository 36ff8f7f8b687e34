/*
 * Takes a film from its resource through the flow's movie view to the view that follows, with a
 * recorder standing in for the plugin that plays it. Playing the film opens NATIVE_MOVIE_PLAYER,
 * the recorder logs what the plugin is told, and the test then sends back the report a device
 * would send. The film's own action GO_ON leads on to AFTER, so reaching that view is how most
 * tests see that a film has ended. The fixture provides its files, restarts the app, installs the
 * recorder and launches the flow, in that order; a test that restarts the app must launch the flow
 * again.
 */
#include "video/movie_player/native_movie_player.h"

#include "engine/physics/colliders_3d.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "video/movie_player/native_movie_player_components.h"
#include "video/movie_player/native_movie_player_skip_button.h"

#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/plugins.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "localization/i_localization_service.h"
#include "persistence/data_server_fixture.h"
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "video/movie_player/movie_resource.h"
#include "video/movie_player/native_movie_player_view.h"
#include "video/movie_player/native_movie_player_worker.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using OrvikStudios::VideoResources::StreamingAssetsVideoResource;
using MovieResource = OrvikStudios::VideoResources::VideoResource;
using testing::Contains;
using testing::ElementsAre;

/// Writes each event with its result, where it has one.
class RecordingService : public RecordingTelemetry {
protected:
    // The result follows the name after a space, as in "Intro.Game_Completed not skipped", and an
    // event without one is its name alone. Tests compare whole strings, so a wrong result fails
    // just as a missing event does.
    std::string Entry(const std::string& eventName, const TelemetryParameters& parameters) const override {
        const auto result = parameters.find("result");
        return eventName + (result != parameters.end() ? " " + result->second : "");
    }
};

/// Stands in for the device's movie player: it writes down each call, and knows the files it is told of.
struct PlayerRecorder {
    // The listed methods share one kind of handler, which logs the call and returns an empty
    // value. AssetExists is registered apart because its answer decides which files the player
    // uses, and it is not logged. The handlers point back to this recorder, so it must stay where
    // it is while they can be called.
    void Install() {
        const std::string_view name = NativeMoviePlayerWorker_Android::PLUGIN_CLASS;
        const auto note = [this](std::string method) {
            // The method name is captured by copy, since the parameter of the outer lambda is gone
            // by the time the plugin is called.
            return [this, method](const PluginArguments& arguments) {
                std::string line = method;
                for (const PluginValue& argument : arguments) {
                    // Arguments are joined with single spaces and no quotes: SetVolume called with
                    // 0.5 is logged as "SetVolume 0.5". The tests match these lines exactly, so a
                    // change of format here breaks them.
                    line += " " + std::visit(
                                      [](const auto& value) -> std::string {
                                          using T = std::decay_t<decltype(value)>;
                                          if constexpr (std::is_same_v<T, std::string>) {
                                              return value;
                                          } else if constexpr (std::is_same_v<T, bool>) {
                                              return value ? "true" : "false";
                                          } else if constexpr (std::is_arithmetic_v<T>) {
                                              return fmt::format("{}", value);
                                          } else {
                                              // Values that are not strings, booleans or numbers,
                                              // such as an empty one, all become the same mark, so
                                              // a test cannot tell them apart.
                                              return "?";
                                          }
                                      },
                                      argument);
                }
                calls.push_back(line);
                return PluginValue();
            };
        };
        for (const char* method : {"<init>", "SetBooleanVariable", "SetDelayValue", "SetVolume",
                                   "SetCallbackObjectName", "SetScale", "PlayFromAsset", "PlayURL", "Close"}) {
            Plugins::Register(name, method, note(method));
        }
        // The set is read at each call, so a test may replace the files after the recorder is
        // installed. The path must match an entry exactly, folder and extension included.
        Plugins::Register(name, "AssetExists", [this](const PluginArguments& arguments) {
            return PluginValue(files.contains(std::get<std::string>(arguments.at(0))));
        });
    }

    // Nothing clears this list between films, so a test that plays two sees the calls of both.
    std::vector<std::string> calls;
    std::set<std::string> files;
};

class MoviePlayerTest : public DataServerFixture {
protected:
    // GO_ON is declared inside the movie view and leads to AFTER. The film names the same key as
    // its action, and that ties the end of a film to the next view.
    MoviePlayerTest() {
        Provide("XML/Flow.xml", R"(<flow>
            <action key="CLOSE"/>
            <view key="SPLASH" name="Start"/>
            <action key="PLAY_MOVIE" view="NATIVE_MOVIE_PLAYER" queue="true"/>
            <view key="NATIVE_MOVIE_PLAYER" name="NativeMoviePlayer"><action key="GO_ON" view="AFTER"/></view>
            <view key="AFTER" name="After"/>
          </flow>)");
        Provide("Scenes/Start.xml", R"(<scene><object name="Start"><View/></object></scene>)");
        Provide("Scenes/After.xml", R"(<scene><object name="After"><View/></object></scene>)");
        Provide("Videos/Films/Intro.xml", R"(
            <OrvikStudios.VideoResources.StreamingAssetsVideoResource m_VideoFileName="Intro" m_OnSkipOrCompleteAction="GO_ON"
                m_IsSkipButtonAlwaysVisible="true" m_ShowSkipButtonAtStart="false" m_SkipDelay="2.5" m_Volume="0.5"
                m_ScaleType="FIT_HEIGHT"/>)");
        Restart();
        Start();
    }

    // Has to be called again after a Restart by a test that wants the recorder. It also sets the
    // files back to the film with both of its sounds.
    void Start() {
        m_Player.Install();
        m_Player.files = {"NativeMoviePlayer/Intro.mp4", "NativeMoviePlayer/Intro.mp3", "NativeMoviePlayer/Intro.wav"};
        FlowManager::Instance().Launch("XML/Flow", "SPLASH");
        EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    }

    // The key alone is not enough: while the flow is busy this stays false even if the wanted view
    // is already the current one. The null test must come before Key().
    static bool IsOpen(std::string_view key) {
        const FlowManager& flow = FlowManager::Instance();
        return !flow.IsBusy() && flow.CurrentView() != nullptr && flow.CurrentView()->Key() == key;
    }

    // Asks the assets at each call, so the tests that restart the app keep no pointer from before
    // it.
    static std::shared_ptr<MovieResource> Intro() { return Assets::Load<MovieResource>("Videos/Films/Intro"); }

    // A failed wait here ends only this helper; the calling test runs on and fails at its own
    // checks.
    void PlayIntro() {
        NativeMoviePlayer::Play(Intro(),
                                {&m_Closings, [this](const std::string& event) { m_Closings.push_back(event); }});
        ASSERT_TRUE(RunUntil([] { return IsOpen("NATIVE_MOVIE_PLAYER"); }));
    }

    // The object name is the one the player hands over through SetCallbackObjectName, so the
    // message arrives the way a device's report would.
    static void Report(const char* method) { Plugins::SendMessage("NativeMoviePlayer", method, ""); }

    PlayerRecorder m_Player;
    // One object is both the owner that the callback asks for and the list of events it receives.
    struct Closings : Referable, std::vector<std::string> {
    } m_Closings;
};

TEST_F(MoviePlayerTest, AFilmSendsItsSettingsByTheirNumbersAndStartsWithItsSound) {
    PlayIntro();
    const std::vector<std::string>& calls = m_Player.calls;
    // The skip family sends always-visible as 1 and show-at-start as 2.
    EXPECT_THAT(calls, Contains("SetBooleanVariable 1 true"));
    EXPECT_THAT(calls, Contains("SetBooleanVariable 2 false"));
    EXPECT_THAT(calls, Contains("SetBooleanVariable 0 false")) << "not skippable before one whole viewing";
    // The film's m_SkipDelay of 2.5 is sent multiplied by a thousand, as 2500.
    EXPECT_THAT(calls, Contains("SetDelayValue 2500"));
    // The settings above may come in any order, but from here to the end of the log the calls must
    // be exactly these four in this order. FIT_HEIGHT in the film's XML arrives as scale 2.
    const auto start = std::ranges::find(calls, "SetCallbackObjectName NativeMoviePlayer");
    ASSERT_NE(start, calls.end());
    EXPECT_THAT(std::vector(start, calls.end()),
                ElementsAre("SetCallbackObjectName NativeMoviePlayer", "SetScale 2", "SetVolume 0.5",
                            "PlayFromAsset NativeMoviePlayer/Intro.mp4 NativeMoviePlayer/Intro.wav"))
        << "a .wav wins over an .mp3";
    EXPECT_TRUE(NativeMoviePlayer::IsPlaying());
}

TEST_F(MoviePlayerTest, TheSoundIsTheUsersLanguagesWithTheLastExtensionWinning) {
    StartModule("Localization");
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("fr").value());
    // Here the two rules compete: the French sound is only an .mp3 and the plain one is a .wav,
    // and the extension outranks the language. In the next case both are .mp3, so the language
    // decides.
    m_Player.files = {"NativeMoviePlayer/Intro_fr.mp3", "NativeMoviePlayer/Intro.wav"};
    EXPECT_EQ(StreamingAssetsVideoResource::GetAudioFilePath("Intro"), "NativeMoviePlayer/Intro.wav");
    m_Player.files = {"NativeMoviePlayer/Intro_fr.mp3", "NativeMoviePlayer/Intro.mp3"};
    EXPECT_EQ(StreamingAssetsVideoResource::GetAudioFilePath("Intro"), "NativeMoviePlayer/Intro_fr.mp3");
    m_Player.files = {};
    EXPECT_EQ(StreamingAssetsVideoResource::GetAudioFilePath("Intro"), std::nullopt);
    // With no files at all the sound has no path, yet the film still gets one: the video path is
    // built from the name without asking whether the file exists.
    EXPECT_EQ(StreamingAssetsVideoResource::GetVideoFilePath("Intro"), "NativeMoviePlayer/Intro.mp4");
}

TEST_F(MoviePlayerTest, ACompletedFilmCountsAViewingAndGoesOnOnceWhateverComesAfter) {
    RecordingService& telemetry = TelemetryServiceManager::CreateService<RecordingService>();
    telemetry.LogInitEvents();
    PlayIntro();
    // Both reports are sent before any frame runs, so the second arrives while the view is still
    // on its way out. Only the first may count.
    Report("OnMovieCompleted");
    Report("OnMovieSkipped");
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
    // A few more frames give the late report time to do harm before the checks that it did none.
    RunFrames(3);
    EXPECT_EQ(Intro()->ViewCount(), 1);
    EXPECT_FALSE(NativeMoviePlayer::LastMovieSkipped()) << "the late report is not heard";
    // The next view learns how the film ended from this parameter, which must agree with
    // LastMovieSkipped.
    EXPECT_EQ(FlowManager::Instance().CurrentView()->GetParameter("SKIPPED"), Boxed(false));
    EXPECT_THAT(telemetry.events, Contains("Intro.Game_Completed not skipped"));
    EXPECT_THAT(telemetry.events, testing::Not(Contains("Intro.Game_Completed skipped")));
    EXPECT_THAT(m_Player.calls, Contains("Close")) << "the view stops the film as it closes";
    // ElementsAre also rules out a second closing event, which the late report could otherwise
    // cause.
    EXPECT_THAT(m_Closings, ElementsAre("ON_MOVIE_PLAYER_CLOSED"));
}

TEST_F(MoviePlayerTest, AFilmMaySkipOnlyOnceWatchedToItsEndAlsoAfterARestart) {
    PlayIntro();
    // The report is obeyed although CanSkip is false. The rule about skipping is told to the
    // device beforehand, through boolean variable 0, and is not applied again when the report
    // comes in.
    Report("OnMovieSkipped");
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
    EXPECT_EQ(Intro()->ViewCount(), 0) << "skipping counts no viewing";
    EXPECT_FALSE(Intro()->CanSkip());

    // The count is set before the restart and the film is loaded anew after it, so CanSkip can be
    // true only if the count was stored.
    Intro()->SetViewCount(1);
    Restart();
    Start();
    EXPECT_TRUE(Intro()->CanSkip());
    PlayIntro();
    // The first showing sent this variable as false, so although the log holds both showings, a
    // true can only come from the second.
    EXPECT_THAT(m_Player.calls, Contains("SetBooleanVariable 0 true"));
}

TEST_F(MoviePlayerTest, AMissingOrBrokenFilmNeverHoldsTheGameUp) {
    Provide("Videos/Films/Missing.xml", R"(<OrvikStudios.VideoResources.StreamingAssetsVideoResource
        m_VideoFileName="NoSuchFilm" m_OnSkipOrCompleteAction="GO_ON"/>)");
    Provide("Videos/Films/Broken.xml", R"(<OrvikStudios.VideoResources.AppDataVideoResource
        m_VideoFileName="Broken" m_OnSkipOrCompleteAction="GO_ON"/>)");
    // Start is not called after this restart, so the recorder is not installed again and the films
    // below go to the desktop's player.
    Restart();
    FlowManager::Instance().Launch("XML/Flow", "SPLASH");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // The desktop's own player: a film that is not there counts as skipped.
    NativeMoviePlayer::Play(Assets::Load<MovieResource>("Videos/Films/Missing"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());

    // One that cannot be read, from the app's data folder.
    FlowManager::Instance().Launch("XML/Flow", "SPLASH");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    Files::Write(Folders::Data() / "Broken.mov", "not a film at all");
    // The missing film left this flag true. Without the reset the check after the broken film
    // would pass whatever that film did.
    NativeMoviePlayer::SetLastMovieSkipped(false);
    NativeMoviePlayer::Play(Assets::Load<MovieResource>("Videos/Films/Broken"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());

    // And without any film the screen closes itself.
    FlowManager::Instance().Launch("XML/Flow", "SPLASH");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // The empty table carries no film, which is what the view complains about below.
    FlowManager::Instance().TriggerAction("PLAY_MOVIE", MakeTable());
    // Waits for the view to be on the stack, not for it to be open and idle, because it closes
    // itself and may never reach that state.
    ASSERT_TRUE(RunUntil([] { return FlowManager::Instance().IsViewOnTheStack("NATIVE_MOVIE_PLAYER"); }));
    EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsViewOnTheStack("NATIVE_MOVIE_PLAYER"); }));
    EXPECT_TRUE(TakeError("You must pass a VideoResource"));
}

TEST_F(MoviePlayerTest, ClosingTheFilmStopsItAndTriggersItsActionOnlyWhenAsked) {
    PlayIntro();
    // Without the action the plugin is closed but the view stays. The second Stop still triggers
    // GO_ON, although the film was stopped already.
    NativeMoviePlayer::Stop(false);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("NATIVE_MOVIE_PLAYER"));
    EXPECT_THAT(m_Player.calls, Contains("Close"));
    NativeMoviePlayer::Stop(true);
    EXPECT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
}

/// The movie view with tap areas: one that skips once its timer has run out, and one whose button runs the hook.
class MovieAreasTest : public MoviePlayerTest {
protected:
    // The base constructor has already brought the flow to SPLASH when this runs. That is early
    // enough, because the movie scene is needed only once PlayIntro opens its view.
    MovieAreasTest() {
        Provide("Textures/Tests/Skip.png", Image(2, 2, {255, 181, 46, 255}).EncodePng());
        Provide("Scenes/NativeMoviePlayer.xml", R"(<scene>
          <object name="NativeMoviePlayer">
            <NativeMoviePlayerView/>
            <object name="SkipArea">
              <BoxCollider size="10,10,1"/>
              <NativeMoviePlayerSkipComponent m_Button="Skip" m_SkipTimer="2" m_UseFullScreenTransparentButton="true"
                  m_LandscapeButtonAnchor="Landscape" m_PortraitButtonAnchor="Portrait" m_SubjectsList="Skip"/>
              <object name="Skip" position="5,6,0" scale="2,2,1">
                <BoxCollider size="100,100,1"/>
                <MeshRenderer quad="100,100"><material shader="Unlit/Transparent" _MainTex="Textures/Tests/Skip"/></MeshRenderer>
                <NativeMoviePlayerSkipButton/>
              </object>
              <object name="Landscape" position="400,-300,0"/>
              <object name="Portrait" position="300,-400,0"/>
            </object>
            <object name="ActionArea">
              <NativeMoviePlayerActionComponent m_Button="Act" m_ShowButtonAtStart="true" m_SubjectsList="Act"/>
              <object name="Act"><BoxCollider size="100,100,1"/><UIButton/></object>
            </object>
          </object></scene>)");
    }

    // The path must exist, as the result is dereferenced at once. It follows the present tree and
    // not the XML: once the view is open the skip button is found at "SkipArea/Landscape/Skip", no
    // longer at "SkipArea/Skip".
    static SceneObject& Part(std::string_view path) {
        return *FlowManager::Instance().CurrentView()->Owner().FindChild(path);
    }
};

TEST_F(MovieAreasTest, TheSkipAreaCoversTheScreenHoldsItsButtonAtTheScreensAnchorAndSkipsOnlyOnceItsTimerIsOut) {
    PlayIntro();
    auto& area = *Part("SkipArea").GetComponent<NativeMoviePlayerSkipComponent>();
    // The scene gives the collider a size of 10 by 10; m_UseFullScreenTransparentButton stretches
    // it to the screen and leaves the depth at 1.
    EXPECT_EQ(Part("SkipArea").GetComponent<BoxCollider>()->Size(),
              Vector3(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 1.0f));
    // Moved under the landscape anchor, the button keeps the place the scene gave it within its parent.
    SceneObject& button = Part("SkipArea/Landscape/Skip");
    // Only the local position is kept, so the button moves along with its anchor: (5, 6) under an
    // anchor at (400, -300) lies at (405, -294) within SkipArea.
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(button.IsActiveSelf()) << "not shown at start";

    // OnTapped returns true for an early tap as well as for one that skips, so its result does not
    // tell them apart. The flow and LastMovieSkipped do.
    EXPECT_TRUE(area.OnTapped(TouchEvent{})) << "a tap before the timer is out is still taken";
    RunFrames(3);
    EXPECT_TRUE(IsOpen("NATIVE_MOVIE_PLAYER"));
    EXPECT_FALSE(NativeMoviePlayer::LastMovieSkipped());

    // The timer starts at the scene's 2 and runs down; it counts as out once it is below zero.
    ASSERT_TRUE(RunUntil([&] { return area.SkipTimer() < 0.0f; }));
    EXPECT_TRUE(area.OnTapped(TouchEvent{}));
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }));
    EXPECT_TRUE(NativeMoviePlayer::LastMovieSkipped());
    EXPECT_EQ(FlowManager::Instance().CurrentView()->GetParameter("SKIPPED"), Boxed(true));
    EXPECT_FALSE(area.OnTapped(TouchEvent{})) << "with no film playing a tap is left to others";
}

TEST_F(MovieAreasTest, TheSkipButtonKeepsTheScenesPictureAndGoesBackToWhereTheSceneHadItWhenShown) {
    PlayIntro();
    SceneObject& button = Part("SkipArea/Landscape/Skip");
    // Place and scale are both changed away from the scene's values, so the checks below hold only
    // if InitSkipButton puts them back.
    button.GetTransform().SetLocalPosition({50, 50, 0});
    button.GetTransform().SetLocalScale(Vector3(1));
    auto& area = *Part("SkipArea").GetComponent<NativeMoviePlayerSkipComponent>();
    area.SetIsButtonAlwaysVisible(true);
    area.InitSkipButton();
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2, 2, 1));

    // Shown, it starts: its material is made anew, and still shows what the scene drew it with.
    RunFrames(1);
    // Read only after the frame has run, since starting the button replaces the material.
    const Material* material = button.GetComponent<Renderer>()->SharedMaterial().get();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShader()->Name(), "Unlit/Transparent");
    EXPECT_EQ(material->MainTexture(), Assets::Load<Texture>("Textures/Tests/Skip"));
    auto& skip = *button.GetComponent<NativeMoviePlayerSkipButton>();
    // The scene names no separate picture for the pressed state, so a press and release must leave
    // the button showing the one it has. The material is fetched again afterwards, as the press
    // may have changed it.
    skip.OnButtonDown();
    skip.OnButtonUp();
    EXPECT_EQ(button.GetComponent<Renderer>()->SharedMaterial()->MainTexture(),
              Assets::Load<Texture>("Textures/Tests/Skip"));
}

TEST_F(MovieAreasTest, TheActionButtonHidesItselfAndRunsTheHookInsteadOfTheFilmsAction) {
    int fired = 0;
    Referable owner;
    // The hook is set on the class, before any movie view exists, and the view opened by PlayIntro
    // picks it up.
    NativeMoviePlayerView::SetOnActionButtonFire({&owner, [&fired] { ++fired; }});
    PlayIntro();
    SceneObject& act = Part("ActionArea/Act");
    EXPECT_TRUE(act.IsActiveSelf()) << "shown at start";
    act.GetComponent<UIButton>()->OnButtonFire();
    EXPECT_FALSE(act.IsActiveSelf());
    EXPECT_EQ(fired, 1);
    // GO_ON would lead to AFTER within these frames if the button still ran the film's action next
    // to the hook.
    RunFrames(3);
    EXPECT_TRUE(IsOpen("NATIVE_MOVIE_PLAYER"));
}

TEST_F(MovieAreasTest, ASkipWithNobodyToHearItSaysSo) {
    // No film is played, so there is no movie view to receive the skip. The timer starts at -1,
    // already out, and so cannot be the reason that nothing happens.
    auto& area = Spawn<NativeMoviePlayerSkipComponent>(
        R"(<object name="Lonely"><NativeMoviePlayerSkipComponent m_SkipTimer="-1"/></object>)");
    area.Skip();
    EXPECT_TRUE(TakeError("Could not locate callback GameObject."));
}

} // namespace
