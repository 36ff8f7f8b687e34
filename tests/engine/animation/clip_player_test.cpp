/*
 * Drives a ClipPlayer built from markup through simulated time, then reads what its clips did to a
 * child transform and to a scripted component. Build spawns the object and points the fixture's
 * two references at it, so it must run before either is used. Tracks show their effect in the
 * arm's transform or the puppet's fields, while events append letters to one string, whose order
 * is the order of sending. The later tests cover wrapping, layers, rest poses, culling, faults and
 * destruction from inside an event.
 */
#include "engine/animation/clip_player.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace ClipTests {

// The target of the clips' tracks and events. Describe publishes the names that markup uses, such
// as "Puppet.m_Mouth" for a track or "Say" for a call, so renaming one there means changing the
// clips below as well.
class Puppet : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("m_Glow", m_Glow);
        fields.Add("m_Mouth", m_Mouth);
        fields.AddMethod("Say", this, &Puppet::Say);
        fields.AddMethod("Vanish", this, &Puppet::Vanish);
    }

    void Say(const std::string& word) { m_Said += word; }
    // Destroys the owner at once, while the player that sent the event is still in the middle of
    // its update.
    void Vanish() { DestroyNow(&Owner()); }

    Color m_Glow;
    std::string m_Mouth = "Shut";
    std::string m_Said;
};

class ClipPlayerTest : public EngineTest {
protected:
    // The type has to be registered before a test body spawns markup that contains a Puppet
    // element.
    ClipPlayerTest() { TypeRegistry::Current().Add<Puppet>(); }

    // The attributes land inside the ClipPlayer tag and the clips between its tags. Each call
    // spawns another object and moves m_Puppet and m_Arm over to it, so a test that builds twice
    // sees the latest one through them.
    ClipPlayer& Build(const std::string& clips, const std::string& attributes = "") {
        auto& player =
            Spawn<ClipPlayer>(R"(<object name="Kid"><Puppet/><ClipPlayer )" + attributes + ">" + clips +
                              R"(</ClipPlayer><object name="Arm" position="10,20,-1" scale="2,2,1"/></object>)");
        m_Puppet = player.GetComponent<Puppet>();
        m_Arm = player.Owner().FindChild("Arm")->GetTransform();
        return player;
    }

    Ref<Puppet> m_Puppet;
    Ref<Transform> m_Arm;
};

// One second long, moving x by 60 a second, so 0.25 s gives 15. The events are listed out of time
// order on purpose: "abc" comes out only if they are sent by time, not by place in the markup.
const std::string SLIDE = R"(<clip name="Slide"><track path="Arm" field="x" keys="0: 0; 1: 60"/>
    <event time="0" call="Say" text="a"/><event time="1" call="Say" text="c"/><event time="0.4" call="Say" text="b"/></clip>)";

TEST_F(ClipPlayerTest, AOneShotSendsAllItsEventsKeepsItsLastPoseAndRewinds) {
    ClipPlayer& player = Build(SLIDE);
    player.Play();
    RunSeconds(0.5f);
    // Playing a clip that is already under way must not restart it: x is still 30 here, and the
    // next half second is enough to finish.
    player.Play("Slide");
    EXPECT_NEAR(m_Arm->LocalPosition().x, 30.0f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(m_Arm->LocalPosition(), Vector3(60, 20, -1));
    // The state is back at zero although the arm keeps the final pose, so rewinding must not write
    // the first key.
    EXPECT_EQ(player.Find("Slide")->Time(), 0.0f);
    EXPECT_EQ(m_Puppet->m_Said, "abc");
}

TEST_F(ClipPlayerTest, APosedClipHoldsStillWhereItWasPutUntilPosedAgain) {
    ClipPlayer& player = Build(SLIDE);
    EXPECT_TRUE(player.PoseAt("Slide", 0.5f));
    EXPECT_NEAR(m_Arm->LocalPosition().x, 30.0f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 30.0f, 0.01f);
    // A posed clip counts as playing even though its time stands still.
    EXPECT_TRUE(player.IsPlaying("Slide"));
    EXPECT_TRUE(player.PoseAt("Slide", 0.25f));
    EXPECT_NEAR(m_Arm->LocalPosition().x, 15.0f, 0.01f);
    EXPECT_FALSE(player.PoseAt("Hop", 0.5f));
}

TEST_F(ClipPlayerTest, WrapsInEitherDirection) {
    struct Case {
        eClipWrap wrap;
        float start;
        float speed;
        float x;
        std::string said;
    };
    // The clip lasts one second, so normalized time equals seconds. Looping backwards from 1 for
    // 2.25 s reaches -1.25, which wraps to 0.75 and x = 45, passing c, b, a twice and then c
    // again. PingPong is a quarter of the way into its third leg, so x = 15. At speed -0.4 the
    // time falls to 0.1, which gives 6 and passes only c and b. At speed 0 no event is sent, not
    // even the one at the starting point.
    for (const Case& each : {Case{eClipWrap::Loop, 0, 1, 15, "abcabca"}, Case{eClipWrap::PingPong, 0, 1, 15, "abcba"},
                             Case{eClipWrap::Hold, 0, 1, 60, "abc"}, Case{eClipWrap::Loop, 1, -1, 45, "cbacbac"},
                             Case{eClipWrap::Once, 1, -0.4f, 6, "cb"}, Case{eClipWrap::Once, 1, 0, 60, ""}}) {
        SCOPED_TRACE(each.said);
        ClipPlayer& player = Build(SLIDE);
        ClipState& state = *player.DefaultState();
        state.SetWrap(each.wrap);
        state.SetNormalizedTime(each.start);
        state.SetSpeed(each.speed);
        player.Play();
        RunSeconds(2.25f);
        EXPECT_TRUE(player.IsPlaying("Slide"));
        // Time is not wrapped: it runs on past the length, or below zero when played backwards.
        EXPECT_NEAR(state.Time(), each.start + 2.25f * each.speed, 0.001f);
        EXPECT_NEAR(m_Arm->LocalPosition().x, each.x, 0.01f);
        EXPECT_EQ(m_Puppet->m_Said, each.said);
    }
}

TEST_F(ClipPlayerTest, DisablingFreezesItAndDeactivatingStopsIt) {
    ClipPlayer& player = Build(R"(<clip name="Idle" wrap="Loop" length="1"/>)" + SLIDE, R"(autoplay="true")");
    player.SetEnabled(false);
    player.Play("Slide");
    // Twice the clip's length, so it would have ended if time ran on while the player is disabled.
    RunSeconds(2.0f);
    EXPECT_EQ(m_Arm->LocalPosition().x, 10.0f);
    player.SetEnabled(true);
    EXPECT_TRUE(player.IsPlaying("Slide"));
    player.Owner().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    player.Owner().SetActive(true);
    // Autoplay starts the first clip again on activation, and the interrupted "Slide" is not
    // resumed.
    EXPECT_TRUE(player.IsPlaying("Idle"));
}

TEST_F(ClipPlayerTest, RelativeTracksStartFromTheRestPoseAndGoBackToIt) {
    // Relative positions are added to the rest pose and relative scales multiply it: (10, 20) plus
    // (1, 5) gives (11, 25), and 2 times 1.5 gives 3. The text track simply replaces its value.
    ClipPlayer& player = Build(R"(<clip name="Still" wrap="Loop" length="1"/>
        <clip name="Hop" relative="true"><track path="Arm" field="position" keys="0: 0; 0.1: 1,5"/>
            <track path="Arm" field="scaleY" keys="0: 1.5"/><track field="Puppet.m_Mouth" keys="0: Open"/></clip>)");
    // The second round proves that offsets do not pile up. Measured from the pose the first round
    // left, x would be 12.
    for (int round = 0; round < 2; ++round) {
        player.Play("Hop");
        RunSeconds(0.2f);
        EXPECT_EQ(m_Arm->LocalPosition(), Vector3(11, 25, -1));
        EXPECT_EQ(m_Arm->LocalScale(), Vector3(2, 3, 1));
    }
    // "Still" has no tracks of its own, so whatever returns to rest here was put back by the
    // player.
    player.Play("Still");
    RunFrames();
    EXPECT_EQ(m_Arm->LocalPosition(), Vector3(10, 20, -1));
    EXPECT_EQ(m_Puppet->m_Mouth, "Shut");

    // A position set from outside while no relative clip holds the arm becomes the new rest, hence
    // 101 below.
    m_Arm->SetLocalPosition({100, 20, -1});
    player.Play("Hop");
    RunSeconds(0.2f);
    EXPECT_EQ(m_Arm->LocalPosition(), Vector3(101, 25, -1));
}

TEST_F(ClipPlayerTest, ACopyPlaysAnAssetOnItsOwnLayerBesideAQueue) {
    Provide("Clips/Talk.xml",
            R"(<Clip layer="1" wrap="Hold"><track field="Puppet.m_Glow" keys="0: #000000; 1: #ffffff"/>
        <track field="Puppet.m_Mouth" keys="0: Open; 0.4: Smile"/><track path="Arm" field="active" keys="0: false"/></Clip>)");
    // The copy is the one that plays, while m_Puppet still belongs to the original. The last check
    // uses this to show that the two share no target.
    ClipPlayer& player = Instantiate(Build(SLIDE + R"(<clip name="Next" length="5"/>)", R"(clips="Chat=Clips/Talk")"));
    const Puppet& puppet = *player.GetComponent<Puppet>();
    player.Queue("Slide");
    player.Queue("Next");
    // "Chat" is on layer 1, so it neither stops "Slide" nor clears the queue. "Slide" ends at 1 s,
    // and by 1.1 s "Next" has taken over beside the held "Chat".
    player.Play("Chat");
    RunSeconds(0.5f);
    EXPECT_NEAR(puppet.m_Glow.g, 0.5f, 0.01f);
    EXPECT_EQ(puppet.m_Mouth, "Smile");
    EXPECT_FALSE(player.Owner().FindChild("Arm")->IsActiveSelf());
    EXPECT_TRUE(player.IsPlaying("Slide") && !player.IsPlaying("Next"));
    RunSeconds(0.6f);
    EXPECT_TRUE(player.IsPlaying("Next") && player.IsPlaying("Chat"));
    EXPECT_EQ(m_Puppet->m_Mouth, "Shut");
}

TEST_F(ClipPlayerTest, AnEventMayDestroyThePlayer) {
    // The second event is still due when the first has destroyed the player, so sending must stop
    // there. The returned reference is dropped because it would dangle; m_Puppet is a Ref and
    // turns false instead.
    Build(R"(<clip name="Go"><event call="Vanish"/><event call="Say"/></clip>)", R"(autoplay="true")");
    RunFrames(2);
    EXPECT_FALSE(m_Puppet);
}

TEST_F(ClipPlayerTest, FaultsAreReportedAndTheRestPlays) {
    ClipPlayer& player =
        Build(R"(<clip name="Odd"><track field="spin" keys="0: 1"/><track field="y" keys="0: 1 Bouncy"/></clip>
        <clip name="Lost"><track path="Leg" field="x" keys="0: 1"/><track path="Tail" field="x" keys="0: 1" optional="true"/>
            <track path="Arm" field="x" keys="0: 7"/><event call="Shout"/></clip>)");
    // Bad fields and keys are reported on building, before anything plays. Missing children and
    // methods come up only once the clip runs.
    EXPECT_TRUE(TakeError("\"spin\" is neither"));
    EXPECT_TRUE(TakeError("each key of \"y\""));
    EXPECT_FALSE(player.Play("Dance"));
    EXPECT_TRUE(TakeError("no clip \"Dance\""));
    player.Play("Lost");
    RunFrames();
    EXPECT_TRUE(TakeError("no child \"Leg\""));
    EXPECT_TRUE(TakeError("\"Shout\""));
    // The track after the missing children is still applied.
    EXPECT_EQ(m_Arm->LocalPosition().x, 7.0f);
}

TEST_F(ClipPlayerTest, CulledByItsRenderersItKeepsTimeAndEventsButMovesNothingOutOfSight) {
    auto& camera = Spawn<Camera>(R"(<object name="Camera" position="0,0,-500"><Camera size="100"/></object>)");
    ClipPlayer& player = Build(SLIDE, R"(culling="BasedOnRenderers")");
    // The sleeve hangs from the arm, so the player's visibility depends on a renderer further down
    // than its direct children.
    Spawn(R"(<object name="Sleeve"><MeshRenderer quad="10,10"/></object>)").SetParent(&m_Arm->Owner(), false);
    player.Play("Slide");
    RunSeconds(0.5f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 30.0f, 0.01f);

    camera.GetTransform().SetPosition({5000.0f, 0.0f, -500.0f});
    RunSeconds(0.3f);
    // Time has reached 0.8, where x would be 48, yet the arm stays at the last pose that was seen.
    EXPECT_NEAR(m_Arm->LocalPosition().x, 30.0f, 0.01f);
    EXPECT_EQ(m_Puppet->m_Said, "ab");
    // Its end is shown all the same, so that nothing is left half way.
    RunSeconds(0.3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(m_Arm->LocalPosition().x, 60.0f);
    EXPECT_EQ(m_Puppet->m_Said, "abc");

    // Seen again, it moves at once.
    camera.GetTransform().SetPosition({0.0f, 0.0f, -500.0f});
    player.Play("Slide");
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 15.0f, 0.01f);
}

TEST_F(ClipPlayerTest, CulledByItsRenderersOnlyOneSeenInAnActiveChildKeepsItMoving) {
    Spawn<Camera>(R"(<object name="Camera" position="0,0,-500"><Camera size="100"/></object>)");
    ClipPlayer& player = Build(SLIDE, R"(culling="BasedOnRenderers")");
    // The sleeve is far out of sight; the glove would be seen, but is put away.
    Spawn(R"(<object name="Sleeve" position="5000,0,0"><MeshRenderer quad="10,10"/></object>)")
        .SetParent(&player.Owner(), false);
    SceneObject& glove = Spawn(R"(<object name="Glove"><MeshRenderer quad="10,10"/></object>)");
    glove.SetParent(&player.Owner(), false);
    glove.SetActive(false);
    player.Play("Slide");
    RunSeconds(0.5f);
    EXPECT_EQ(m_Arm->LocalPosition().x, 10.0f);

    glove.SetActive(true);
    // Time ran on while nothing was seen: 0.5 and 0.25 make 0.75, so the arm jumps to 45 rather
    // than starting from the beginning.
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 45.0f, 0.01f);
}

} // namespace ClipTests
