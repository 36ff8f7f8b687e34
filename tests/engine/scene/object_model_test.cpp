/*
 * Runs the engine's scene objects through real frames and checks what their components saw and
 * what remains afterwards. Most tests spawn XML or provide it as named files, call RunFrames, then
 * read back Witness components, which note their lifecycle hooks in a shared journal and add up
 * calls in a total. Faults in content or hooks are expected to arrive as logged errors, which the
 * tests take with TakeError. Scenes and templates read in small steps are compared with the same
 * content read at once, through a text outline of the finished trees.
 */
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_times.h"
#include "engine/scene/tree_builder.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Holds one line for each hook that ran, in the order they ran, across all witnesses of the app.
// That shared order lets a test compare hooks of different objects.
struct Journal {
    std::vector<std::string> lines;
};

// Empties the journal as it returns it, so each check sees only the lines written since the
// previous one.
std::vector<std::string> TakeJournal() {
    return std::exchange(PerApp<Journal>::Get().lines, {});
}

enum class eMood { CALM, MERRY };

class Witness : public Component {
public:
    // Only what is listed here can be set from XML or carried over to a copy. m_Total and
    // m_OnUpdate are left out, so a clone starts again with a total of 0. AddMethod makes Count
    // callable by name, with its argument given as text.
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("friend", m_Friend);
        fields.Add("mood", m_Mood);
        fields.Add("steps", m_Steps);
        fields.AddMethod("Count", this, &Witness::Count);
    }

    void Count(int amount) { m_Total += amount; }

    Ref<Witness> m_Friend;
    eMood m_Mood = eMood::CALM;
    std::vector<Vector2> m_Steps;
    int m_Total = 0;
    // OnUpdate calls this without a check, so a callback that was never set has to be harmless to
    // call.
    Callback<> m_OnUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { m_OnUpdate(); }
    void OnDisable() override { Note("disable"); }
    // Reading the friend's name here shows whether a neighbour that dies in the same sweep can
    // still be reached. A Ref to something gone tests false, and then the plain "destroy" is
    // noted.
    void OnDestroy() override { Note(m_Friend ? "destroy beside " + m_Friend->Owner().Name() : "destroy"); }

private:
    void Note(const std::string& what) { PerApp<Journal>::Get().lines.push_back(Owner().Name() + " " + what); }
};

// Adds no behaviour. Its distinct type is what makes the replacement of a Witness by another
// component visible.
class LoudWitness : public Witness {};

// Counts before it first waits, so one count lands before any frame has passed. With 2 frames it
// counts at the start and on the first resume, and it ends on the second resume.
Routine CountEachFrame(Ref<Witness> witness, int frames) {
    for (int i = 0; i < frames; ++i) {
        witness->Count(1);
        co_await NextFrame();
    }
}

// Stops the routines of the witness from inside one of them, so the stop hits a routine that is
// still executing.
Routine StopSelf(Ref<Witness> witness) {
    witness->StopAllRoutines();
    co_return;
}

// Waits first, so that the exception leaves a resumed routine and not the call that started it.
Routine Fail() {
    co_await EndOfFrame();
    throw std::runtime_error("burnt");
}

// The 100 is added only if the inner routine ends normally. It is far larger than the single
// counts, so a total such as 102 shows which parts ran.
Routine AwaitThenCount(Ref<Witness> witness, Routine inner) {
    co_await std::move(inner);
    witness->Count(100);
}

class ObjectModelTest : public EngineTest {
protected:
    // XML elements are matched to component types by registered name, so both types must be known
    // before a test spawns anything.
    ObjectModelTest() { TypeRegistry::Current().Add<Witness, LoudWitness>(); }
};

// The two witnesses refer to each other, A by its child's name and B by the parent path "..". The
// cycle tests both reference lookup and the order of destruction.
constexpr const char* PAIR = R"(
    <object name="A"><Witness friend="B"/>
      <object name="B"><Witness friend=".."/></object>
    </object>)";

} // namespace

TEST_F(ObjectModelTest, HooksRunInOrderAndTheDyingStillSeeEachOther) {
    const Ref<SceneObject> root = Spawn(PAIR);
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "B create", "B enable"));
    Destroy(root);
    // Destroy only marks the object: it stays reachable until a frame runs, and that frame still
    // gives it its start hook.
    EXPECT_TRUE(root);
    RunFrames();
    // A's destroy hook runs before B's, yet B still finds A. References among the dying must
    // therefore hold until all their hooks have run.
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B start", "A disable", "A destroy beside B", "B disable",
                                           "B destroy beside A"));
    EXPECT_FALSE(root);
    EXPECT_THROW(static_cast<void>(root->Name()), std::logic_error);
}

TEST_F(ObjectModelTest, AHookMayDestroyItsOwnObjectOrThrow) {
    const Ref<Witness> doomed = SpawnWith<Witness>();
    doomed->m_OnUpdate = Callback<>::Unowned([doomed] {
        // Unlike Destroy, DestroyNow takes effect during the call, so the Ref is already false on
        // the next line while the hook itself is still running.
        DestroyNow(&doomed->Owner());
        EXPECT_FALSE(doomed);
        doomed->Count(1);
    });
    // The exception must stop at this hook: it becomes an error that names the object, the
    // component type and the hook, and the other witnesses go on updating.
    SpawnWith<Witness>("Thrower").m_OnUpdate = [] { throw std::runtime_error("spilt"); };
    Witness& last = SpawnWith<Witness>();
    last.m_OnUpdate = {&last, [&last] { last.Count(1); }};
    RunFrames(2);
    // Two frames give two updates, so neither the destroyed witness nor the throwing one cost this
    // one a turn.
    EXPECT_EQ(last.m_Total, 2);
    EXPECT_TRUE(TakeError("Thrower: Witness::OnUpdate failed: spilt"));
}

TEST_F(ObjectModelTest, EventsCallASnapshotOnceEachAndPassOverTheDead) {
    Witness& kept = SpawnWith<Witness>();
    Witness& destroyed = SpawnWith<Witness>();
    // Owned through a pointer so that a handler can delete the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    event->Add(&kept, [&](int) {
        // The first handler removes a later listener and then the event itself. The raise has to
        // finish from its own snapshot, skipping the dead listener.
        DestroyNow(&destroyed);
        event = nullptr;
    });
    event->Add(&kept, &Witness::Count);
    event->Add(&kept, &Witness::Count);
    event->Add(&destroyed, &Witness::Count);
    event->Raise(5);
    // Count was added twice for the same owner, yet the total is 5 and not 10.
    EXPECT_EQ(kept.m_Total, 5);
    EXPECT_EQ(destroyed.m_Total, 0);
}

TEST_F(ObjectModelTest, EachPhaseOfTheFrameCountsItsOwnTimeUnderItsName) {
    static constexpr auto SPENT = std::chrono::milliseconds(4);
    FramePhase(eFramePhase::MESSAGES).Add(Callback<>::Unowned([] {
        // Spins on the clock instead of sleeping, so the phase lasts at least SPENT by the same
        // steady clock.
        const auto end = std::chrono::steady_clock::now() + SPENT;
        while (std::chrono::steady_clock::now() < end) {
        }
    }));
    // The totals keep growing over the app's life, so only the difference between two readings
    // tells what was spent in between.
    const FrameTimes::Totals before = FrameTimes::SoFar();
    RunFrames();
    const FrameTimes::Totals after = FrameTimes::SoFar();
    const auto spent = [&](eFramePhase step) { return after[FrameTimes::Kind(step)] - before[FrameTimes::Kind(step)]; };
    EXPECT_GE(spent(eFramePhase::MESSAGES), SPENT);
    // The upper bounds on other phases show that the time was not also booked to a neighbour.
    EXPECT_LT(spent(eFramePhase::INPUT), SPENT);
    EXPECT_LT(spent(eFramePhase::LOADS), SPENT);
    EXPECT_EQ(FrameTimes::Name(FrameTimes::Kind(eFramePhase::MESSAGES)), "messages");
    EXPECT_EQ(FrameTimes::Name(FrameTimes::Kind(eFrameSpent::SCENE_READING)), "scene_reading");
    // The frame's own housekeeping has no event to join.
    EXPECT_THROW(FramePhase(eFramePhase::FREEING), std::invalid_argument);
}

TEST_F(ObjectModelTest, RoutinesNestAndEndWithDeactivationSelfStopOrFailure) {
    Witness& witness = SpawnWith<Witness>();
    const RoutineHandle nested = witness.StartRoutine(AwaitThenCount(witness, CountEachFrame(witness, 2)));
    // StartRoutine runs at once up to the first wait, through the nested routine as well, so the
    // first count is already there.
    EXPECT_EQ(witness.m_Total, 1);
    RunFrames(2);
    // The first frame adds 1 for a total of 2. On the second the inner routine ends and the outer
    // one adds 100, giving 102. The exchange resets the total for the next part.
    EXPECT_EQ(std::exchange(witness.m_Total, 0), 102);
    EXPECT_TRUE(nested.IsDone());

    // Stopping from inside must end the awaiting routine too, and a failure must pass through it.
    // In both cases its 100 is never added, which leaves the total at 0.
    witness.StartRoutine(AwaitThenCount(witness, StopSelf(witness)));
    witness.StartRoutine(AwaitThenCount(witness, Fail()));
    RunFrames(2);
    EXPECT_EQ(witness.m_Total, 0);
    EXPECT_TRUE(TakeError("burnt"));

    witness.StartRoutine(CountEachFrame(witness, 10));
    // Deactivation ends the routine for good. Activating again does not resume it, so only the
    // count made at the start remains.
    witness.Owner().SetActive(false);
    witness.Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(witness.m_Total, 1);
}

TEST_F(ObjectModelTest, ACopyTakesDescribedFieldsAndPointsIntoItself) {
    Witness& original = Spawn<Witness>(PAIR);
    original.m_Mood = eMood::MERRY;
    // The argument travels as text and is converted to the int that Count takes.
    EXPECT_TRUE(original.Owner().SendMessage("Count", "7"));
    const Witness& copy = Instantiate(original);
    EXPECT_EQ(copy.Owner().Name(), "A(Clone)");
    EXPECT_EQ(copy.m_Mood, eMood::MERRY);
    EXPECT_EQ(original.m_Total, 7);
    EXPECT_EQ(copy.m_Total, 0);
    // The friend is redirected to the clone's own child. A plain copy of the reference would still
    // point at B under the original.
    EXPECT_EQ(copy.m_Friend->Owner().Parent(), &copy.Owner());
}

TEST_F(ObjectModelTest, TemplatesTakeVariablesOverridesAndReplacements) {
    // The let value is a default that whoever uses the template can override: here MERRY takes the
    // place of CALM for $(Mood).
    Provide("Base.xml", R"xml(<object let.Mood="CALM"><Witness mood="$(Mood)" friend="#Inner" steps="1,2; 3,4"/>
        <object name="Inner"><Witness/></object></object>)xml");
    const Witness& witness = Spawn<LoudWitness>(R"(<object template="Base" let.Mood="MERRY" layer="GUI">
        <LoudWitness replaces="Witness"/><override path="Inner" position="5,6"><Witness mood="MERRY" steps="7,8"/></override>
        </object>)");
    EXPECT_EQ(witness.m_Mood, eMood::MERRY);
    // LoudWitness gives no steps of its own, so these come from the Witness it replaced: a
    // replacement keeps the fields already set.
    EXPECT_THAT(witness.m_Steps, ElementsAre(Vector2(1, 2), Vector2(3, 4)));
    EXPECT_THAT(witness.m_Friend->m_Steps, ElementsAre(Vector2(7, 8)));
    EXPECT_EQ(witness.m_Friend->m_Mood, eMood::MERRY);
    EXPECT_EQ(witness.m_Friend->GetTransform().Position(), Vector3(5, 6, 0));
    // The layer was set on the outer object only, and the child from the template takes it over.
    EXPECT_EQ(witness.m_Friend->Owner().Layer(), Layers::Named("GUI"));
}

TEST_F(ObjectModelTest, ContentFaultsNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {{"<Nothing/>", "no component <Nothing>"},
                                                         {R"(<Witness colour="1"/>)", "no field \"colour\""},
                                                         {R"(<Witness mood="SAD"/>)", "none of CALM"},
                                                         {R"(<Witness friend="Gone"/>)", "no object \"Gone\""},
                                                         {R"(<object position="1,x"/>)", "not a number"},
                                                         {R"(<object template="Faulty"/>)", "contains itself"},
                                                         {"<object>", "mismatch"}};
    for (const auto& [element, reason] : cases) {
        Provide("Faulty.xml", "<object>\n" + element + "</object>");
        Assets::LoadTemplate("Faulty");
        EXPECT_TRUE(WasLogged(reason)) << element;
        EXPECT_TRUE(TakeError("Faulty.xml:2:")) << element;
    }
}

TEST_F(ObjectModelTest, ScenesOfOneNameCoexistAndKeptObjectsSurviveASingleLoad) {
    Provide("Scenes/Steps/Stall.xml", R"(<scene><object name="Stall"><Witness/></object></scene>)");
    // The scene is asked for by its bare name although the file lies in a subfolder. Each load
    // gives its own task, whose scene is there only after frames have run.
    const SceneTask first = Scenes::Load("Stall", eSceneLoadMode::Additive);
    const SceneTask second = Scenes::Load("Stall", eSceneLoadMode::Additive);
    EXPECT_FALSE(first.IsDone());
    RunFrames();
    const Ref<SceneObject> kept = first.LoadedScene()->Find("Stall");
    const Ref<SceneObject> dropped = second.LoadedScene()->Find("Stall");
    kept->KeepAcrossLoads();
    Scenes::Load("Stall", eSceneLoadMode::Single);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // The kept object lives on, but the scene it came from no longer counts as loaded.
    EXPECT_EQ(Scenes::Loaded().size(), 1U);
}

namespace {

/// Names, places, layers and what each witness was told, depth first.
std::string Outline(const SceneObject& object) {
    std::string outline = fmt::format("{}@{},{} layer {}", object.Name(), object.GetTransform().LocalPosition().x,
                                      object.GetTransform().LocalPosition().y, object.Layer());
    if (const Witness* witness = object.GetComponent<Witness>()) {
        // typeid on the dereferenced pointer gives the dynamic type, so a LoudWitness differs from
        // a Witness here. The friend appears by name only; following it would never end where two
        // witnesses refer to each other.
        outline += fmt::format(" {} mood {} friend {}", typeid(*witness).name(), static_cast<int>(witness->m_Mood),
                               witness->m_Friend ? witness->m_Friend->Owner().Name() : "none");
    }
    outline += " {";
    for (int i = 0; i < object.ChildCount(); ++i) {
        outline += Outline(object.Child(i)) + "; ";
    }
    return outline + "}";
}

/// Time for an object, and no more.
WorkBudget OneStep() {
    return {std::chrono::microseconds(0), std::chrono::microseconds(1)};
}

// value() throws when the read failed, so two failed reads cannot pass as equal outlines.
std::string Outline(const std::optional<TreeBuilder::Trees>& trees) {
    std::string outline;
    for (const auto& root : trees.value()) {
        outline += Outline(*root) + "\n";
    }
    return outline;
}

} // namespace

TEST_F(ObjectModelTest, ASceneReadAFewObjectsAtATimeIsTheSceneReadAtOnce) {
    Provide("Stall.xml", R"xml(<object let.Mood="CALM"><Witness mood="$(Mood)" friend="#Awning"/>
        <object name="Awning" position="0,40"><Witness/></object></object>)xml");
    Provide("Scenes/Fair.xml", R"xml(<scene>
        <object name="Lanterns" layer="GUI">
          <object name="Red" position="1,2"><Witness friend="/Stalls/Second"/></object>
          <Witness mood="MERRY"/>
          <object name="Gold"><object name="Tassel"><Witness friend="#Red"/></object></object>
        </object>
        <object name="Stalls">
          <object name="First" template="Stall" let.Mood="MERRY">
            <LoudWitness replaces="Witness" friend="Awning"/>
            <override path="Awning" position="5,6"><Witness friend="/Lanterns"/></override>
          </object>
          <object name="Second" template="Stall"><object name="Flag"><Nothing/></object></object>
        </object>
        <object name="Faulty" position="x"/>
      </scene>)xml");

    const std::optional<TreeBuilder::Trees> atOnce = TreeBuilder::ReadScene(Assets::Library(), "Scenes/Fair");
    // A fault costs only the part it concerns: the error is logged and the trees are still
    // delivered.
    EXPECT_TRUE(TakeError("no component <Nothing>"));
    EXPECT_TRUE(TakeError("is not x,y"));

    TreeBuilder::SceneReader reader(Assets::Library(), "Scenes/Fair");
    // Starts at 1 because the call that finishes the read returns true and skips the loop body.
    // The scene text has nine object elements and one override, which makes ten; the nine objects
    // and the Awning of each of the two stalls make eleven.
    int steps = 1;
    while (!reader.ReadWithin(OneStep())) {
        ++steps;
    }
    EXPECT_TRUE(TakeError("no component <Nothing>"));
    EXPECT_TRUE(TakeError("is not x,y"));
    // An object a step: ten elements to make objects of, then eleven objects whose fields are read.
    EXPECT_EQ(steps, 10 + 11);
    const std::optional<TreeBuilder::Trees> inPieces = reader.TakeTrees();
    EXPECT_EQ(Outline(inPieces), Outline(atOnce));
    // The override moved the Awning from 0,40 to 5,6, and the GUI layer of Lanterns did not spread
    // to the Stalls beside it.
    EXPECT_THAT(Outline(inPieces), testing::HasSubstr("Awning@5,6 layer 0 "));

    Provide("Scenes/Broken.xml", "<object/>");
    TreeBuilder::SceneReader broken(Assets::Library(), "Scenes/Broken");
    // True means that there is nothing left to read, not that the read succeeded. Failure shows in
    // the empty result of TakeTrees.
    EXPECT_TRUE(broken.ReadWithin(OneStep()));
    EXPECT_FALSE(broken.TakeTrees());
    EXPECT_TRUE(TakeError("a scene's root is <scene>"));
}

TEST_F(ObjectModelTest, ATemplateReadAFewObjectsAtATimeIsTheTemplateReadAtOnce) {
    Provide("Stall.xml", R"xml(<object let.Mood="CALM"><Witness mood="$(Mood)" friend="#Awning"/>
        <object name="Awning" position="0,40"><Witness/></object></object>)xml");
    const std::string fair = R"xml(<object name="Fair" layer="GUI">
        <Witness mood="MERRY" friend="#Second"/>
        <object name="Lanterns"><object name="Red" position="1,2"><Witness friend="#First"/></object></object>
        <object name="Stalls">
          <object name="First" template="Stall" let.Mood="MERRY">
            <override path="Awning" position="5,6"><Witness friend="#Red"/></override>
          </object>
          <object name="Second" template="Stall"><object name="Flag"><Nothing/></object></object>
        </object>
      </object>)xml";
    // The same text goes under two names, since a template already loaded would be handed back
    // without being read in steps.
    Provide("AtOnce.xml", fair);
    Provide("InPieces.xml", fair);
    const SceneObject* atOnce = Assets::LoadTemplate("AtOnce");
    ASSERT_NE(atOnce, nullptr);
    EXPECT_TRUE(TakeError("no component <Nothing>"));

    int steps = 1;
    // An empty optional means the read is still going on, while a null pointer inside it means the
    // read ended in failure.
    std::optional<SceneObject*> inPieces;
    while (!(inPieces = Assets::ReadTemplateWithin("InPieces", OneStep()))) {
        ++steps;
    }
    EXPECT_TRUE(TakeError("no component <Nothing>"));
    // An object a step: seven elements below the root to make objects of, then nine objects whose fields are read.
    EXPECT_EQ(steps, 7 + 9);
    ASSERT_NE(*inPieces, nullptr);
    EXPECT_EQ(Outline(**inPieces), Outline(*atOnce));
    EXPECT_THAT(Outline(**inPieces), testing::HasSubstr("Awning@5,6 layer"));
    // The stepwise read leaves its result where LoadTemplate finds it, so both give the same
    // object and not an equal one.
    EXPECT_EQ(Assets::LoadTemplate("InPieces"), *inPieces);

    // Loaded while it is being read, it is read to the end there and then.
    Provide("Again.xml", fair);
    EXPECT_FALSE(Assets::ReadTemplateWithin("Again", OneStep()));
    const SceneObject* again = Assets::LoadTemplate("Again");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(TakeError("no component <Nothing>"));
    EXPECT_EQ(Outline(*again), Outline(*atOnce));
    EXPECT_EQ(Assets::ReadTemplateWithin("Again", OneStep()), again);

    Provide("Scenes/NoTemplate.xml", "<scene/>");
    // A scene file and a missing file both finish in one call with a null pointer. An empty
    // optional would keep a caller's loop going forever.
    EXPECT_EQ(Assets::ReadTemplateWithin("Scenes/NoTemplate", OneStep()), nullptr);
    EXPECT_EQ(Assets::ReadTemplateWithin("Missing", OneStep()), nullptr);
}

TEST_F(ObjectModelTest, BetweenScenesTheTemplatesNothingRefersToAreLetGoAndReadAfreshWhenNamed) {
    Provide("Lamp.xml", R"(<object><Witness friend="Wick"/><object name="Wick"><Witness/></object></object>)");
    Provide("Flame.xml", R"(<object><Witness/></object>)");
    Provide("Lantern.xml", R"(<object><Witness friend="@Flame"/></object>)");
    Provide("Torch.xml", R"(<object><Witness/></object>)");
    // Ring and Bell refer to each other, so reading either one meets a reference back to a
    // template that is not finished.
    Provide("Ring.xml", R"(<object><Witness friend="@Bell"/></object>)");
    Provide("Bell.xml", R"(<object><Witness friend="@Ring"/></object>)");
    Provide("Scenes/Steps/Fair.xml", R"(<scene><object name="Post"><Witness friend="@Lantern"/></object></scene>)");
    Provide("Scenes/Steps/Square.xml", "<scene/>");
    Scenes::Load("Fair", eSceneLoadMode::Single);
    RunFrames();
    const auto watch = [](std::string_view path) {
        // A weak pointer watches the template's lifeline without keeping the template, so the
        // watch does not affect what is unloaded.
        return std::weak_ptr<const eLifeStage>(Assets::LoadTemplate(path)->GetLifeline());
    };
    const std::weak_ptr lamp = watch("Lamp");
    const std::weak_ptr lantern = watch("Lantern");
    const std::weak_ptr flame = watch("Flame");
    const std::weak_ptr torch = watch("Torch");
    const std::weak_ptr ring = watch("Ring");
    Ref<SceneObject> heldTorch = Assets::LoadTemplate("Torch");

    Assets::UnloadBetweenScenes();
    // The lamp's only reference is to its own child Wick, and a reference from inside the same
    // tree does not hold it.
    EXPECT_TRUE(lamp.expired());
    // The open scene refers to the lantern, the lantern to the flame, and the torch is held.
    EXPECT_FALSE(lantern.expired());
    EXPECT_FALSE(flame.expired());
    EXPECT_FALSE(torch.expired());
    // A template referred to while it was being read cannot tell who refers to it: it stays.
    EXPECT_FALSE(ring.expired());
    const SceneObject* again = Assets::LoadTemplate("Lamp");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<Witness>()->m_Friend->Owner().Name(), "Wick");
    // A raw pointer holds nothing, so "again" must not be used after this call.
    Assets::UnloadBetweenScenes();
    EXPECT_NE(Assets::LoadTemplate("Lamp"), nullptr);

    Scenes::Load("Square", eSceneLoadMode::Single);
    RunFrames(2);
    heldTorch = nullptr;
    Assets::UnloadBetweenScenes();
    // The lantern held the flame, and one unload lets go of both: the chain is followed to its end
    // and does not need a pass for each link.
    EXPECT_TRUE(lantern.expired());
    EXPECT_TRUE(flame.expired());
    EXPECT_TRUE(torch.expired());
    EXPECT_FALSE(ring.expired());
    const Witness* relit = Assets::LoadTemplate("Lantern")->GetComponent<Witness>();
    ASSERT_TRUE(relit->m_Friend);
    // Reading the lantern again links it to the very Flame that LoadTemplate gives out, not to a
    // private copy.
    EXPECT_EQ(&relit->m_Friend->Owner(), Assets::LoadTemplate("Flame"));
}

TEST_F(ObjectModelTest, ReparentingUnderAMirrorKeepsTheWorldPose) {
    SceneObject& parent = Spawn(R"(<object position="10,20,3" rotation="90" scale="-2,2"/>)");
    SceneObject& child = Spawn(R"(<object position="4,5,6" rotation="-30"/>)");
    // The point lies off both axes, so a wrong flip, turn or scale after reparenting would move
    // it.
    const Vector3 corner = child.GetTransform().PointToWorld({1, 2, 0});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.GetTransform().PointToWorld({1, 2, 0}), corner), 1e-4f);
    // The child was turned by -30 degrees, which reads back as 330 even below a parent that is
    // mirrored and turned by 90.
    EXPECT_NEAR(child.GetTransform().Angle(), 330.0f, 1e-3f);
}
