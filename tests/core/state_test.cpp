/*
 * Exercises a state machine, enumeration values looked up by text, and game events that call
 * methods by name. A context switches between probe states, which write every step into the tag of
 * their own object. The later tests need no scene: they register enumerations or receivers and
 * check which of them a text or an event reaches.
 */
#include "core/pause/pause_manager.h"
#include "core/state/context.h"
#include "core/state/game_events.h"
#include "core/state/type_safe_enum.h"
#include "support/engine_test.h"

namespace {

enum class eOvenState { HEAT, BAKE };
// HEAT occurs in both enumerations at different positions, so a lookup by text has to choose a
// type.
enum class eStoveState { SIMMER, HEAT };

class NotingState : public State {
public:
    void OnBegin() override {
        State::OnBegin();
        Note("+");
    }

    void OnEnd() override {
        State::OnEnd();
        Note("-");
    }

    void UpdateState() override { Note("~"); }
    void LateUpdateState() override { Note("late"); }

private:
    // Appends to the object's tag, for example "+HEAT " on begin and "-HEAT " on end, so each
    // state keeps its own history.
    void Note(const std::string& mark) { Owner().SetTag(Owner().Tag() + mark + StateId().Text() + " "); }
};

class StateMachine : public EngineTest {
protected:
    StateMachine() {
        TypeRegistry::Current().Add<NotingState>();
        // The context names its states by child object, while the states refer to each other by
        // id. BAKE has no next state.
        context = Spawn<Context>(R"(<object name="Oven"><Context m_States="Heat,Bake"/>
            <object name="Heat"><NotingState m_StateId="HEAT" m_NextStateID="BAKE"/></object>
            <object name="Bake"><NotingState m_StateId="BAKE"/></object></object>)");
        // HEAT begins here, before a frame has run, so each test starts with "+HEAT " already
        // noted.
        context->SetCurrentState(eOvenState::HEAT);
    }

    std::string NotesOf(eOvenState id) const { return context->GetState(id)->Owner().Tag(); }

    Ref<Context> context;
};

TEST_F(StateMachine, ADoneStateIsLeftAtTheNextUnpausedFrame) {
    EXPECT_EQ(context->CurrentState()->CurrentContext(), context.Get());
    context->CurrentState()->SetIsDone(true);
    // Pausing before a frame runs shows that the done flag alone does not end a state; updates are
    // held back too, as no "~HEAT" appears.
    PauseManager::Instance().Pause();
    RunFrames(3);
    EXPECT_EQ(NotesOf(eOvenState::HEAT), "+HEAT ");

    PauseManager::Instance().Resume();
    RunFrames();
    EXPECT_EQ(NotesOf(eOvenState::HEAT), "+HEAT -HEAT ");
    // One frame does the whole change: HEAT ends without another update, and BAKE begins, is
    // updated and gets its late update.
    EXPECT_EQ(NotesOf(eOvenState::BAKE), "+BAKE ~BAKE lateBAKE ");

    context->CurrentState()->SetIsDone(true);
    RunFrames();
    // With no next state the context is left without a current one, while the previous id still
    // names BAKE.
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->PreviousStateId().Text(), "BAKE");
}

TEST_F(StateMachine, CanGoBackToThePreviousState) {
    int endings = 0;
    // Called for one ending only: HEAT is left twice below, yet the count stays at 1.
    context->CurrentState()->OnStateDone = {context.Get(), [&endings] { ++endings; }};
    context->SetCurrentState(eOvenState::BAKE);
    context->SetCurrentState(context->PreviousStateId());
    EXPECT_EQ(context->CurrentState()->StateId().Text(), "HEAT");
    context->SetCurrentState("BAKE");
    EXPECT_EQ(endings, 1);
}

using Enumerations = EngineTest;

TEST_F(Enumerations, TextFindsTheLastRegisteredUnlessTheTypeIsGiven) {
    // Nothing is registered yet, so the text cannot be resolved.
    EXPECT_THROW(TypeSafeEnum::ImplicitOperator("HEAT"), InvalidCastError);
    TypeSafeEnum::Register<eOvenState>();
    TypeSafeEnum::Register<eStoveState>();
    const TypeSafeEnum heat = TypeSafeEnum::ImplicitOperator("HEAT");
    // The stove was registered last and wins the tie. The value belongs to that type, so reading
    // it as an oven state gives nothing despite the equal text.
    EXPECT_EQ(heat.As<eStoveState>(), eStoveState::HEAT);
    EXPECT_EQ(heat.As<eOvenState>(), std::nullopt);
    EXPECT_EQ(heat.Values().front().Value(), "SIMMER");
    EXPECT_EQ(TypeSafeEnum::CastedImplicitOperator<eOvenState>("HEAT"), eOvenState::HEAT);
    // SIMMER exists only in the other enumeration; naming the type rules out a fallback to it.
    EXPECT_THROW(TypeSafeEnum::CastedImplicitOperator<eOvenState>("SIMMER"), InvalidCastError);
}

class Dancer : public Referable, public INamedMethods {
public:
    void DescribeMethods(MethodTable& methods) override {
        // Binding the member here lets events reach a private method through its name.
        methods.Add("OnMusicStagePlay", this, &Dancer::OnMusicStagePlay);
    }

    std::string heard;

private:
    void OnMusicStagePlay(const Boxed& sender, const ListPtr&) { heard += sender.ToString(); }
};

using GameEventBus = EngineTest;

TEST_F(GameEventBus, CallsTheMethodOfTheEventsNameForEachRegistration) {
    Dancer dancer;
    auto gone = std::make_unique<Dancer>();
    GameEvents::Register(GameEvent::OnMusicStagePlay, gone.get());
    GameEvents::Register(GameEvent::OnMusicStagePlay, &dancer);
    // A repeated registration is kept, so the first event is heard twice. Unregister removes one
    // of the two, which leaves a single "b".
    GameEvents::Register(GameEvent::OnMusicStagePlay, &dancer);
    GameEvents::Register(GameEvent::OnMusicStageStop, &dancer);
    // Destroyed while still registered; firing has to pass it over.
    gone = nullptr;

    GameEvents::Fire(GameEvent::OnMusicStagePlay, "a");
    GameEvents::Unregister(GameEvent::OnMusicStagePlay, &dancer);
    GameEvents::Fire(GameEvent::OnMusicStagePlay, "b");
    // The dancer offers no method of this name, so the event is logged and nothing is heard.
    GameEvents::Fire(GameEvent::OnMusicStageStop, "c");
    MethodInvoker::CallMethodWithNameContaining(dancer, "Stage", {"d", nullptr});
    // The match is case-sensitive: "stage" does not occur in OnMusicStagePlay, so "e" is missing
    // from the result.
    MethodInvoker::CallMethodWithNameContaining(dancer, "stage", {"e", nullptr});
    EXPECT_EQ(dancer.heard, "aabd");
    EXPECT_TRUE(WasLogged("doesn't handle the game event OnMusicStageStop"));
}

} // namespace
