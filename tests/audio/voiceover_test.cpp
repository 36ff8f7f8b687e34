/*
 * Tests the voiceover engine and the two list rows built on it, using two second lines on
 * simulated time. Submit attaches a note to each of a line's four callbacks and runs a frame, so
 * m_Diary shows how the engine treated each submission. Speaking tells what is audible at that
 * moment, which the callbacks alone don't prove: an ignored or silent line also reports a start
 * and an end.
 */
#include "audio/voiceovers/history_element.h"
#include "audio/voiceovers/managed_voiceover.h"
#include "audio/voiceovers/vo_element.h"
#include "audio/voiceovers/voiceover_collections.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "audio_test.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/core.h>

namespace {

using namespace OrvikStudios::Voiceovers;
using testing::ElementsAre;
using testing::IsEmpty;

class VoiceoverTest : public AudioTest {
protected:
    static VoiceoverManager& Engine() { return VoiceoverManager::Instance(); }

    /// A line of two seconds.
    VoiceoverResourcePtr Line(const std::string& name, const std::string& attributes = "") {
        ProvideClip("Audio/VO/" + name, 2);
        return Resource(name, fmt::format("<Voiceover {}/>", attributes));
    }

    // Provides the lines A, B and C and a resource that refers to them by path. The kind becomes
    // the name of the XML element and so selects the type of collection.
    VoiceoverResourcePtr Collection(const std::string& kind, const std::string& attributes = "") {
        for (const char* name : {"A", "B", "C"}) {
            Line(name);
        }
        return Resource("All", fmt::format("<{} m_Voiceovers='Lines/A,Lines/B,Lines/C' {}/>", kind, attributes));
    }

    VoiceoverResourcePtr Resource(const std::string& name, const std::string& xml) {
        Provide("Lines/" + name + ".xml", xml);
        return Assets::Load<VoiceoverResource>("Lines/" + name);
    }

    void Submit(const VoiceoverResourcePtr& line) {
        const auto note = [&](const char* what) { return Note<VoiceoverResource*>(line->Name() + " " + what); };
        Engine().Play(line, {.onStart = note("start"),
                             .onEnd = note("end"),
                             .onInterrupt = note("interrupt"),
                             .onIgnore = note("ignore")});
        // Lets the engine act on the submission, so callers find an undelayed line already
        // started.
        RunFrames(1);
    }

    static std::string Speaking() {
        const AudioSource& source = *Audio().NarratorAudioSource();
        return source.IsPlaying() ? source.Clip()->Name() : "";
    }
};

// The first line has priority HIGH. An equal priority is ignored, 1001 interrupts, and so does the
// force flag, but a line that is both forced and queueable waits its turn. The ignored line still
// gets its start and end, ahead of the end of the line being spoken.
TEST_F(VoiceoverTest, ASecondLineIsIgnoredInterruptsOrQueuesAsItsResourceSays) {
    using Diary = std::vector<std::string>;
    const Diary ignored{"B ignore", "B start", "B end", "A end"};
    const Diary interrupts{"A interrupt", "A end", "B start", "B end"};
    const Diary queues{"A end", "B start", "B end"};
    const std::pair<std::string, Diary> cases[] = {
        {"m_Priority='HIGH'", ignored},
        {"m_Priority='1001'", interrupts},
        {"m_IsForced='true'", interrupts},
        {"m_IsForced='true' m_IsQueueable='true'", queues},
    };
    const VoiceoverResourcePtr first = Line("A", "m_Priority='HIGH'");
    for (const auto& [attributes, expected] : cases) {
        Submit(first);
        TakeDiary();
        // Each case writes different attributes under the same path, so the previous B has to be
        // dropped or Load could return it unchanged. A survives because first holds it.
        Assets::UnloadUnused();
        Submit(Line("B", attributes));
        // Long enough for both two second lines, so the next case begins with an idle engine.
        RunSeconds(5);
        EXPECT_EQ(TakeDiary(), expected) << attributes;
    }
}

// The second submission is ignored although the line is forced, and gets its own start and end at
// once. The first keeps its end callback, which arrives when the clip is over.
TEST_F(VoiceoverTest, RepeatingTheLineBeingSpokenDoesNotLoseItsEnd) {
    const VoiceoverResourcePtr line = Line("A", "m_IsForced='true'");
    Submit(line);
    Submit(line);
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A ignore", "A start", "A end"));
    EXPECT_TRUE(Engine().IsPlaying());
    RunSeconds(2.1f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A end"));
}

// With a delay of 1 the line starts at one second, and the second submission leaves no notes of
// its own. The block of 5 counts from that start and lasts until about 6: the submission at 5.9 is
// ignored, the one near 7.4 is accepted and is audible 1.5 seconds later, after its delay.
TEST_F(VoiceoverTest, DelaysAndTheRepeatBlockRunOnTheAudioClock) {
    const VoiceoverResourcePtr line = Line("A", "m_DelayDuration='1' m_DisableDuration='5'");
    Submit(line);
    Submit(line);
    RunSeconds(0.9f);
    EXPECT_THAT(m_Diary, IsEmpty());
    RunSeconds(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A end"));

    Submit(line);
    RunSeconds(1.5f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A ignore", "A start", "A end"));
    Submit(line);
    RunSeconds(1.5f);
    EXPECT_EQ(Speaking(), "A");
}

TEST_F(VoiceoverTest, TheQueueReportsOnceThatItRanDryAndStopDropsItSilently) {
    const VoiceoverResourcePtr first = Line("A");
    const VoiceoverResourcePtr second = Line("B", "m_IsQueueable='true'");
    // Runs after B, not in the gap between A and B, where the queue still holds a line.
    Engine().OnQueueEmpty.Add(Note("dry"));
    Submit(first);
    Submit(second);
    RunSeconds(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A end", "B start", "B end", "dry"));

    Engine().OnQueueEmpty.Clear();
    Submit(first);
    Submit(second);
    // Unlike an interruption, a stop runs no end callback for A and discards B without a note.
    Engine().Stop();
    EXPECT_EQ(Speaking(), "");
    RunSeconds(5);
    EXPECT_THAT(TakeDiary(), ElementsAre("A start"));
}

// The start callback of A unloads everything and plays another line while the engine is still
// reporting that start. The lambda holds next by value, which keeps B's resource alive through the
// unloading.
TEST_F(VoiceoverTest, CallbacksMayStopEverythingAndSubmitMore) {
    const VoiceoverResourcePtr next = Line("B");
    const auto startOver = [this, next](VoiceoverResource*) {
        Engine().UnloadAllVoiceovers();
        Engine().Play(next, {.onEnd = Note<VoiceoverResource*>("B end")});
    };
    Engine().Play(Line("A"), {.onStart = {this, startOver}});
    RunSeconds(3);
    EXPECT_THAT(m_Diary, ElementsAre("B end"));
}

// Switching off ends A early with its end callback. B does not wait out its delay of 10 either: it
// starts and ends within the next frames, without sound.
TEST_F(VoiceoverTest, SwitchedOffItFallsSilentAndStillReportsEveryLine) {
    Submit(Line("A"));
    Engine().SetIsEnabled(false);
    Submit(Line("B", "m_DelayDuration='10'"));
    EXPECT_EQ(Speaking(), "");
    RunFrames(1);
    EXPECT_THAT(m_Diary, ElementsAre("A start", "A end", "B start", "B end"));
}

// The five seconds without focus don't count, so after 1.8 seconds of playing A is still audible.
// A requested pause outlasts the return of focus, and after Resume the remaining 0.2 seconds fit
// into the last 0.3.
TEST_F(VoiceoverTest, FocusPausesItButDoesNotLiftAPauseThatWasAskedFor) {
    Submit(Line("A"));
    App().SetFocus(false);
    RunSeconds(5);
    App().SetFocus(true);
    RunSeconds(1.8f);
    EXPECT_EQ(Speaking(), "A");

    Engine().Pause();
    App().SetFocus(false);
    App().SetFocus(true);
    RunSeconds(5);
    EXPECT_THAT(m_Diary, ElementsAre("A start"));
    Engine().Resume();
    RunSeconds(0.3f);
    EXPECT_THAT(m_Diary, ElementsAre("A start", "A end"));
}

// After three seconds the sequence is in B, which lasts from 2 to 4. The stop resets it, so the
// second submission begins with A. Even with m_IsLooping set, one submission falls silent after C.
TEST_F(VoiceoverTest, ASequenceSpeaksItsItemsInTurnAndStartsOverAfterAStop) {
    const VoiceoverResourcePtr sequence = Collection("VoiceoverSequence", "m_IsLooping='true'");
    Submit(sequence);
    RunSeconds(3);
    EXPECT_EQ(Speaking(), "B");
    Engine().Stop();

    Submit(sequence);
    for (const char* expected : {"A", "B", "C", ""}) {
        EXPECT_EQ(Speaking(), expected);
        // Slightly longer than a line, so the checks fall at about 0, 2.1, 4.2 and 6.3 seconds,
        // each inside the next item or past the end.
        RunSeconds(2.1f);
    }
}

// The first three takes must be A, B and C in some order. The check for equal neighbours spans all
// twelve, so it also covers the step from one round to the next, where a fresh shuffle could
// repeat the last take.
TEST_F(VoiceoverTest, ARandomLineUsesUpItsTakesAndNeverRepeatsOne) {
    const VoiceoverResourcePtr random = Collection("RandomVoiceover");
    std::string spoken;
    for (int i = 0; i < 12; ++i) {
        Submit(random);
        spoken += Speaking();
        RunSeconds(2.1f);
    }
    EXPECT_THAT(spoken.substr(0, 3), testing::UnorderedElementsAre('A', 'B', 'C'));
    EXPECT_EQ(std::ranges::adjacent_find(spoken), spoken.end()) << spoken;
}

// With no clip to play, all three notes arrive within the single frame that Submit runs.
TEST_F(VoiceoverTest, ALineWithoutSoundIsAnErrorAndEndsAtOnce) {
    Submit(Resource("Mute", "<Voiceover/>"));
    EXPECT_TRUE(TakeError("Mute"));
    EXPECT_THAT(m_Diary, ElementsAre("Mute ignore", "Mute start", "Mute end"));
}

// The lookup uses the clip's name, A, not the resource path Lines/A. A name that matches nothing
// being played has its end callback run right away, so a waiting caller is released; hence Unknown
// comes first.
TEST_F(VoiceoverTest, CallbacksCanBeAddedByTheNameOfTheClip) {
    Engine().Play(Line("A"));
    Engine().AddCallback("A", {.onEnd = Note<VoiceoverResource*>("A")});
    Engine().AddCallback("Unknown", {.onEnd = Note<VoiceoverResource*>("Unknown")});
    RunSeconds(2.1f);
    EXPECT_THAT(m_Diary, ElementsAre("Unknown", "A"));
}

TEST_F(VoiceoverTest, AHistoryRowShowsTheLinesNameAndWhenItWasHeard) {
    auto& row = Spawn<HistoryElement>(R"(<object><HistoryElement m_VOName="Name" m_TimeStamp="Time"/>
        <object name="Name"><RectTransform/><UIText/></object>
        <object name="Time"><RectTransform/><UIText/></object></object>)");
    const VoiceoverResourcePtr line = Line("Welcome");
    const ManagedVoiceover heard(*line, "");
    row.Setup(heard);
    EXPECT_EQ(row.Owner().FindChild("Name")->GetComponent<UIText>()->Text(), line->Name());
    // The time of day differs from run to run, so just its shape is checked.
    EXPECT_THAT(row.Owner().FindChild("Time")->GetComponent<UIText>()->Text(),
                testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]"));
}

// Three rows share one line. The flag given to Setup is the initial tick, and a row also ticks
// itself when its line is started from elsewhere.
TEST_F(VoiceoverTest, AListRowPlaysItsLineShowsItsProgressAndTicksWhenTheLineIsHeardElsewhere) {
    const std::string rowXml = R"(<object><VOElement m_Text="Label" m_FillImage="Fill" m_Checkmark="Tick"/>
        <object name="Label"><RectTransform/><UIText/></object>
        <object name="Fill"><RectTransform/><UIImage type="Filled"/></object>
        <object name="Tick" active="false"><RectTransform/><UIText/></object></object>)";
    auto& pressed = Spawn<VOElement>(rowXml);
    auto& other = Spawn<VOElement>(rowXml);
    auto& heardBefore = Spawn<VOElement>(rowXml);
    const VoiceoverResourcePtr line = Line("Welcome");
    pressed.Setup(line, false);
    other.Setup(line, false);
    heardBefore.Setup(line, true);
    const auto ticked = [](VOElement& row) { return row.Owner().FindChild("Tick")->IsActiveSelf(); };
    auto& fill = *pressed.Owner().FindChild("Fill")->GetComponent<UIImage>();
    EXPECT_EQ(pressed.Owner().Name(), line->Name());
    EXPECT_EQ(pressed.Owner().FindChild("Label")->GetComponent<UIText>()->Text(), line->Name());
    EXPECT_TRUE(fill.GetSprite());
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    EXPECT_FALSE(ticked(pressed));
    EXPECT_TRUE(ticked(heardBefore));

    pressed.OnPress();
    RunSeconds(1.0f);
    EXPECT_TRUE(pressed.IsPlaying());
    // One of two seconds has passed, so the fill is about half; the tolerance allows for frame
    // steps. When the line ends, the fill returns to 0.
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.1f);
    // The row that started the line is not ticked by it; another row of the same line is.
    EXPECT_FALSE(ticked(pressed));
    EXPECT_TRUE(ticked(other));
    RunSeconds(1.5f);
    EXPECT_FALSE(pressed.IsPlaying());
    EXPECT_EQ(fill.FillAmount(), 0.0f);
}

} // namespace
