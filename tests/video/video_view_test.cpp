/*
 * Runs a small flow of its own in which a film step opens the film screen and, once the film is
 * over, goes on to the action named in its parameter. The constructor provides the clip, the
 * resources, the scenes and the flow, then launches it at HOME. Each test triggers one or more
 * film actions and polls IsOpen for the screens that should follow, with no input in between. The
 * steps that have a film share one clip and differ in what their resource says about clearing the
 * screen.
 */
#include "video/views/video_view.h"

#include "engine/platform/files.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "support/engine_test.h"
#include "support/test_films.h"

namespace {

/// A flow of its own: a film step, the game's film screen, and the step that follows the film.
constexpr const char* FLOW = R"(
<flow>
  <action key="CLOSE"/>
  <action key="PLAY_VIDEO" view="VIDEO_PLAYER" popup="true" overlay="false" queue="true"/>
  <action key="FILM" view="FILM"><parameter key="FLOW_ACTION_ON_CLOSED" type="string">NEXT</parameter></action>
  <action key="EMPTY_FILM" view="EMPTY_FILM">
    <parameter key="FLOW_ACTION_ON_CLOSED" type="string">NEXT</parameter>
  </action>
  <action key="NEXT" view="NEXT" queue="true"/>
  <action key="CLEARED_FILM" view="CLEARED_FILM">
    <parameter key="FLOW_ACTION_ON_CLOSED" type="string">NEXT</parameter>
  </action>
  <action key="UNCLEARED_FILM" view="UNCLEARED_FILM">
    <parameter key="FLOW_ACTION_ON_CLOSED" type="string">NEXT</parameter>
  </action>
  <view key="HOME" name="Home"/>
  <view key="FILM" name="Film"/>
  <view key="EMPTY_FILM" name="EmptyFilm"/>
  <view key="NEXT" name="Next"/>
  <view key="CLEARED_FILM" name="ClearedFilm"/>
  <view key="UNCLEARED_FILM" name="UnclearedFilm"/>
  <view key="VIDEO_PLAYER" name="VideoPlayer"/>
</flow>)";

class VideoViewTest : public EngineTest {
protected:
    VideoViewTest() {
        // The clip lasts half a second, which leaves room for opening and closing the screen
        // within the 3-second waits below.
        Provide("Videos/Clips/Short.mp4", Files::ReadBytes(TestFilms::Silent("violet", 0.5)));
        Provide("Videos/Films/Short.xml",
                R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/Clips/Short"/>)");
        Provide("XML/TestFlow.xml", FLOW);
        // These two scenes hold a bare View, since the tests ask no more of them than whether they
        // are open.
        for (const std::string name : {"Home", "Next"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
        Provide("Scenes/Film.xml", R"(<scene><object name="Film">
            <OrvikStudios.Videos.Views.VideoView m_Resource="Videos/Films/Short"/></object></scene>)");
        Provide("Videos/Films/Cleared.xml",
                R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/Clips/Short"
            m_ClearOnLoadColor="#ff0000" m_ClearOnCloseColor="#0000ff"/>)");
        Provide("Videos/Films/Uncleared.xml", R"(<OrvikStudios.Videos.VideoResources.VideoResource
            m_Clip="Videos/Clips/Short" m_GLClearOnLoad="false" m_GLClearOnClose="false"/>)");
        // Makes the scenes ClearedFilm and UnclearedFilm, each with the resource of the same first
        // word. The scene names have to agree with the view names in FLOW.
        for (const std::string name : {"Cleared", "Uncleared"}) {
            Provide("Scenes/" + name + "Film.xml",
                    "<scene><object name='" + name +
                        "Film'><OrvikStudios.Videos.Views.VideoView m_Resource='Videos/Films/" + name +
                        "'/></object></scene>");
        }
        Provide("Scenes/EmptyFilm.xml",
                R"(<scene><object name="EmptyFilm"><OrvikStudios.Videos.Views.VideoView/></object></scene>)");
        // Comes after everything is provided, because the flow finds its scenes by name. The wait
        // lets each test begin with an idle flow standing at HOME.
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
    }

    static bool IsOpen(std::string_view key) {
        const View* view = FlowManager::Instance().CurrentView();
        // The key can already be that of a view in transition, so the flow has to be idle as well.
        return view && view->Key() == key && !FlowManager::Instance().IsBusy();
    }
};

TEST_F(VideoViewTest, AFilmStepShowsItsFilmAndThenGoesOn) {
    ASSERT_TRUE(FlowManager::Instance().TriggerAction("FILM"));
    // The film screen is waited for first, which proves that the film was shown and not passed
    // over on the way to NEXT.
    ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER"); }, 3.0f));
    ASSERT_TRUE(RunUntil([] { return IsOpen("NEXT"); }, 3.0f));
}

TEST_F(VideoViewTest, AFilmStepWithoutAFilmGoesStraightOn) {
    ASSERT_TRUE(FlowManager::Instance().TriggerAction("EMPTY_FILM"));
    // With no resource there is nothing to play, so one second has to be enough to reach the next
    // step.
    ASSERT_TRUE(RunUntil([] { return IsOpen("NEXT"); }, 1.0f));
}

TEST_F(VideoViewTest, AFilmStepClearsTheScreenToItsFilmsColoursOnlyWhenTheFilmAsks) {
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    // The film that asks for no clearing goes first, while no clear colour has been set. After the
    // other film it would find that film's blue still there, and the check for no colour would
    // fail.
    ASSERT_TRUE(FlowManager::Instance().TriggerAction("UNCLEARED_FILM"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("NEXT"); }, 3.0f));
    EXPECT_FALSE(CameraManager::CLEAR_COLOR());

    ASSERT_TRUE(FlowManager::Instance().TriggerAction("CLEARED_FILM"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER"); }, 3.0f));
    // Red is the colour for loading and is in place while the film screen is up; blue is the one
    // for closing and has replaced it by the time NEXT is open.
    EXPECT_EQ(CameraManager::CLEAR_COLOR(), red);
    ASSERT_TRUE(RunUntil([] { return IsOpen("NEXT"); }, 3.0f));
    EXPECT_EQ(CameraManager::CLEAR_COLOR(), blue);
}

} // namespace
