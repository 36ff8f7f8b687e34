/*
 * Checks when animations, groups and hints report their ends and what they show meanwhile. Each
 * test spawns an object from a short scene text, plays it, and runs the clock to just before and
 * just after the expected moment. Reports are gathered in the fixture's m_Ended and m_Completions
 * and in a NotificationLog. Several tests stop or pause halfway, since the components differ in
 * whether that delays, skips or leaves alone the report.
 */
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "flow/animation/components/animation_controller.h"
#include "flow/animation/components/animation_group.h"
#include "flow/animation/components/cycle_animation.h"
#include "flow/animation/components/orvik_animation_curve_sprite.h"
#include "flow/animation/hints/pulse_hint.h"
#include "support/engine_test.h"
#include "support/notification_log.h"

namespace {

using eState = CycleAnimation::eState;

class AnimationTest : public EngineTest {
protected:
    /// Keeps the names that the animation reports as ended.
    void ListenToEnds(BaseAnimation& animation) {
        // The callback holds the fixture by a bare pointer, so the animation must not report after
        // the fixture is gone.
        animation.m_OnAnimationEnd.Add(
            Callback<const std::string&>::Unowned([this](const std::string& name) { m_Ended.push_back(name); }));
    }

    std::vector<std::string> m_Ended;
    int m_Completions = 0;
};

TEST_F(AnimationTest, ACycleWithoutItsClipsShowsItselfReportsEveryPhaseInOrderAndHides) {
    // The player has no clips, so no phase takes time: all three reports are there when Play
    // returns, with no frame run. The object starts inactive and is inactive again at the end.
    auto& cycle = Spawn<ClipCycleAnimation>(R"(<object active="false"><ClipPlayer/><ClipCycleAnimation/></object>)");
    NotificationLog& log = NotificationLog::Hearing(cycle);
    ListenToEnds(cycle);

    cycle.Play();
    EXPECT_EQ(log.Take<eState>(),
              (std::vector{eState::INTRO_COMPLETED, eState::CYCLE_COMPLETED, eState::END_COMPLETED}));
    EXPECT_EQ(m_Ended, (std::vector<std::string>{"start", "cycle", "end"}));
    EXPECT_FALSE(cycle.Owner().IsActiveSelf());
}

TEST_F(AnimationTest, ACycleStoppedInItsIntroSkipsToItsEndAndTheEndPlaysOut) {
    auto& cycle = Spawn<ClipCycleAnimation>(R"(<object><ClipPlayer>
        <clip name="start" length="1"/><clip name="cycle" wrap="Loop" length="1"/><clip name="end" length="0.5"/>
      </ClipPlayer><ClipCycleAnimation/></object>)");
    NotificationLog& log = NotificationLog::Hearing(cycle);
    ListenToEnds(cycle);

    cycle.Play();
    RunSeconds(0.5f);
    // Half a second into an intro of one second. The stop reports the cycle as completed, although
    // it never ran, and starts the end; the intro is not reported at all.
    cycle.Stop();
    EXPECT_EQ(log.Take<eState>(), (std::vector{eState::CYCLE_COMPLETED}));
    EXPECT_TRUE(cycle.IsPlaying("end"));

    // A second stop while the end plays changes nothing.
    cycle.Stop();
    // Longer than the end's 0.5 s. Had the second stop started the end anew or cut it short, the
    // reports below would differ.
    RunSeconds(0.7f);
    EXPECT_EQ(log.Take<eState>(), (std::vector{eState::END_COMPLETED}));
    EXPECT_EQ(m_Ended, (std::vector<std::string>{"cycle", "end"}));
    EXPECT_FALSE(cycle.Owner().IsActiveSelf());
}

TEST_F(AnimationTest, AControllerReportsAtTheClipsLengthThroughStopsAndPausesAndSaysWhenItHasNoClips) {
    auto& bare = Spawn<AnimationController>(R"(<object><AnimationController/></object>)");
    bare.Play();
    EXPECT_TRUE(TakeError("m_Animation is null."));
    bare.Stop();
    EXPECT_TRUE(TakeError("m_Animation is null."));

    auto& controller = Spawn<AnimationController>(R"(<object>
        <object name="Figure"><ClipPlayer><clip name="Wave" length="2"/></ClipPlayer></object>
        <AnimationController m_Animation="Figure" m_ToggleSetActive="true"/></object>)");
    SceneObject& figure = *controller.Owner().FindChild("Figure");
    EXPECT_FALSE(figure.IsActiveSelf()) << "it shows only while a clip plays";

    controller.Play(Callback<>::Unowned([this] { ++m_Completions; }));
    EXPECT_TRUE(figure.IsActiveSelf());
    RunSeconds(1);
    controller.Stop();
    EXPECT_FALSE(figure.IsActiveSelf());
    PauseManager::Instance().Pause();
    // Played 1 s, then stopped and paused for 0.9 s: 1.9 s of the clip's 2 s. The next 0.2 s pass
    // the mark at 2.1 s, so the completion is timed from Play and not from the clip.
    RunSeconds(0.9f);
    EXPECT_EQ(m_Completions, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Completions, 1) << "neither the stop nor the pause holds the completion back";
    PauseManager::Instance().Resume();
}

TEST_F(AnimationTest, AGroupCompletesWithItsLongestClipLaterByAnyPauseAndUntilTheListenerLeaves) {
    auto& group = Spawn<AnimationGroup>(R"(<object>
        <object name="A"><ClipPlayer><clip name="A" length="1"/></ClipPlayer></object>
        <object name="B"><ClipPlayer><clip name="B" length="2"/></ClipPlayer></object>
        <object name="C"><ClipPlayer><clip name="C" length="0.5"/></ClipPlayer></object>
        <AnimationGroup m_Animations="A,B,C"/></object>)");
    group.OnComplete.Add(Callback<>::Unowned([this] { ++m_Completions; }));

    group.PlayBackwards();
    ClipState& longest = *group.Owner().FindChild("B")->GetComponent<ClipPlayer>()->Find("B");
    // Backwards means a speed of -1 from the far end, so the clip starts at a normalized time of
    // 1.
    EXPECT_FLOAT_EQ(longest.Speed(), -1.0f);
    EXPECT_FLOAT_EQ(longest.NormalizedTime(), 1.0f);

    RunSeconds(1);
    PauseManager::Instance().Pause();
    RunSeconds(3);
    PauseManager::Instance().Resume();
    // The 3 s of the pause do not count: 1 + 0.9 = 1.9 s, short of the longest clip's 2 s. Another
    // 0.2 s complete the group.
    RunSeconds(0.9f);
    EXPECT_EQ(m_Completions, 0);
    RunSeconds(0.2f);
    // At least one, because the group reports again in every frame after its end and 0.2 s may
    // hold several.
    EXPECT_GE(m_Completions, 1);
    const int completions = m_Completions;
    RunFrames(3);
    EXPECT_EQ(m_Completions, completions + 3) << "raised again every frame";
}

TEST_F(AnimationTest, ACurveSpriteRoundsItsIndexHalfToEvenAndShowsFromHalfVisible) {
    auto& sprite = Spawn<OrvikAnimationCurveSprite>(R"(<object><OrvikAnimationCurveSprite
        m_AtlasData="SpriteAtlases/Effects" m_IsAnimatingSpriteId="true" m_IsAnimatingRenderer="true"/></object>)");
    // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour; rounding halves up would
    // turn 2.5 into 3. The value takes effect in the next frame.
    for (const auto [value, shown] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{1.4f, 1}}) {
        sprite.SetAnimationSpriteId(value);
        RunFrames(1);
        EXPECT_EQ(sprite.SpriteId(), shown) << value;
    }
    for (const auto [visibility, isShown] : {std::pair{0.49f, false}, std::pair{0.5f, true}}) {
        sprite.SetIsRendererEnabled(visibility);
        RunFrames(1);
        EXPECT_EQ(sprite.Renderer().IsEnabled(), isShown) << visibility;
        // Reads back what is shown, not what was set: 0.49 comes back as 0.
        EXPECT_EQ(sprite.IsRendererEnabled(), isShown ? 1.0f : 0.0f);
    }
}

TEST_F(AnimationTest, AHintThatWantsADirectTapStopsOnlyForATapOnItselfOrWhenForced) {
    struct Case {
        bool forceStop;
        bool tapInput;
        const char* container;
        bool stops;
    };
    // The third case taps a child of the hint, which does not count as the hint itself. The last
    // has neither tap nor container, and force alone is enough.
    for (const Case& stop : {Case{false, true, "Hint", true}, Case{false, false, nullptr, false},
                             Case{false, true, "Other", false}, Case{true, false, nullptr, true}}) {
        auto& hint =
            Spawn<BakingPulseHint>(R"(<object name="Hint"><BakingPulseHint m_RequiresDirectTapToStopPulsing="true"/>
                                        <object name="Other"/></object>)");
        RunFrames(1);
        hint.StartPulsing();
        // The null case has to come first, as a string_view must not be made from a null pointer.
        const SceneObject* container = stop.container == nullptr                    ? nullptr
                                       : std::string_view(stop.container) == "Hint" ? &hint.Owner()
                                                                                    : hint.Owner().FindChild("Other");
        hint.StopPulsing(stop.forceStop, stop.tapInput, container);
        EXPECT_EQ(hint.IsPulsing(), !stop.stops)
            << stop.forceStop << stop.tapInput << (stop.container ? stop.container : "");
    }
}

TEST_F(AnimationTest, APulseAskedToWaitStartsWhenItsWaitEndsEvenIfStoppedMeanwhile) {
    auto& hint = Spawn<PulseHint>(R"(<object><PulseHint m_FirstDelay="2"/></object>)");
    hint.StartPulsing(false, true);
    RunSeconds(1);
    // Stopping does not cancel the wait: nothing pulses at 1.9 s, and the pulse starts once the 2
    // s have passed.
    hint.StopPulsing();
    EXPECT_FALSE(hint.IsPulsing());
    RunSeconds(0.9f);
    EXPECT_FALSE(hint.IsPulsing());
    RunSeconds(0.2f);
    EXPECT_TRUE(hint.IsPulsing());
}

} // namespace
