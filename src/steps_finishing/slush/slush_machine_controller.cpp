/*
 * Runs the machine as a whole: it admits containers to pour, fills the glass frame by frame,
 * rotates hints while idle and keeps one pouring sound for all streams. StartSlush and StopSlush
 * maintain the list of pouring containers, and OnUpdate reads it to choose between filling and
 * hinting. Stream events arrive separately through OnNotify and drive the output controller and
 * the sound, so the sound follows the streams and not the list. Init has to supply the glass
 * before filling can mean anything.
 */
#include "steps_finishing/slush/slush_machine_controller.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "steps_finishing/slush/slush_bowl.h"
#include "steps_finishing/slush/slush_container.h"
#include "steps_finishing/slush/slush_output_controller.h"

void SlushMachineController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_SFXStart", m_SFXStart);
    fields.Add("m_SFXLoop", m_SFXLoop);
    fields.Add("m_SFXEnd", m_SFXEnd);
    fields.Add("m_SlushOutputController", m_SlushOutputController, Required);
    fields.Add("m_MaxSimultaneousInputs", m_MaxSimultaneousInputs);
    fields.Add("m_GlassFillSpeed", m_GlassFillSpeed);
}

std::vector<SlushContainer*> SlushMachineController::ActiveDescendantContainers() const {
    return Owner().GetComponentsInChildren<SlushContainer>(false);
}

void SlushMachineController::OnCreate() {
    SubjectObserver::OnCreate();
    const Ref<IObserver> self(static_cast<IObserver*>(this));
    for (SlushContainer* container : ActiveDescendantContainers()) {
        container->SetSlushMachineController(this);
        // A container may have no line; it still gets its link to this controller but reports no
        // stream events.
        if (SlushLineController* line = container->LineController()) {
            line->RegisterObserver(self);
        }
    }
    m_SlushOutputController->RegisterObserver(self);
    m_SlushOutputController->Init(m_GlassFillSpeed);
    m_HintTimer.SetIsHandlingPauseManager(true);
    // Each time the timer runs out it calls StartContainerHints, which starts the timer again, so
    // the hints keep rotating for as long as OnUpdate ticks it.
    m_HintTimer.m_OnDone = {this, &SlushMachineController::StartContainerHints};
}

void SlushMachineController::OnDestroy() {
    // Ends the looping sound with the machine, since no stream event will come to stop it later.
    if (m_RunningStreams > 0) {
        m_RunningStreams = 0;
        StopSlushOutputSFXLoop();
    }
    SubjectObserver::OnDestroy();
}

void SlushMachineController::Init(SlushBowl& glass) {
    m_SlushOutputController->SetSlushBowl(&glass);
    StartContainerHints();
}

void SlushMachineController::StartContainerHints() {
    // The list is rebuilt on every turn, so containers that came or went since the last hint are
    // taken into account.
    m_AllSlushContainers.clear();
    for (SlushContainer* container : ActiveDescendantContainers()) {
        m_AllSlushContainers.emplace_back(container);
    }
    for (const Ref<SlushContainer>& container : m_AllSlushContainers) {
        container->StopHint();
    }
    if (m_AllSlushContainers.empty()) {
        return;
    }
    // Starts from -1, so the first call picks container 0. With three containers the turns go 0,
    // 1, 2, then 3 wraps to 0; a list that has shrunk wraps the same way.
    ++m_CurrentHint;
    if (m_CurrentHint >= static_cast<int>(m_AllSlushContainers.size())) {
        m_CurrentHint = 0;
    }
    m_AllSlushContainers[static_cast<size_t>(m_CurrentHint)]->StartHint();
    m_HintTimer.Start(TIME_BETWEEN_HINT);
}

void SlushMachineController::StopContainerHints() {
    // Makes the first idle frame after this only set the flag again; the timer ticks from the
    // frame after that.
    m_ResetHints = false;
    for (const Ref<SlushContainer>& container : m_AllSlushContainers) {
        if (container) {
            container->StopHint();
        }
    }
}

void SlushMachineController::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    // Destroyed containers are dropped first, or they would hold a pouring place and keep the
    // machine from going idle.
    std::erase_if(m_ActiveContainers, [](const Ref<SlushContainer>& container) { return !container; });
    if (m_ActiveContainers.empty()) {
        if (m_ResetHints) {
            m_HintTimer.Update();
        } else {
            m_ResetHints = true;
        }
        return;
    }
    // Once a frame however many containers pour: two do not fill the glass faster than one.
    if (!m_SlushOutputController->TryFill()) {
        StopAll();
    }
}

bool SlushMachineController::StartSlush(SlushContainer& container) {
    const bool isPouring =
        std::ranges::any_of(m_ActiveContainers, [&](const auto& held) { return held.Get() == &container; });
    // Refuses a container that already pours, so it cannot take two places. With a limit of 2, a
    // third container is turned away.
    if (static_cast<int>(m_ActiveContainers.size()) >= m_MaxSimultaneousInputs || isPouring) {
        return false;
    }
    const SlushOutputController& output = *m_SlushOutputController;
    // Future fill counts as if it were already in the glass: with a complete value of 1, 0.75
    // filled and 0.25 to come, 1 > 1 fails and the pour is refused.
    if (!(output.FillCompleteValue() > output.CurrentFillRatio() + output.FutureFillRatio())) {
        return false;
    }
    m_ActiveContainers.emplace_back(&container);
    // Reached only once the pour is accepted, so a refused container leaves the current hint
    // showing.
    StopContainerHints();
    return true;
}

void SlushMachineController::StopSlush(SlushContainer& container) {
    // Does nothing for a container that is not pouring, so repeated stops are harmless.
    std::erase_if(m_ActiveContainers, [&](const Ref<SlushContainer>& held) { return held.Get() == &container; });
}

void SlushMachineController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    // Checked before line events because the output controller is itself a line controller: its
    // line events fail the event test here and go on to the code below.
    if (auto* output = dynamic_cast<SlushOutputController*>(&sender);
        output != nullptr && args.TryAs<SlushOutputController::eOutputEvent>() != nullptr) {
        NotifyObservers(eSlushEvent::GlassFull);
        return;
    }
    auto* line = dynamic_cast<SlushLineController*>(&sender);
    const auto* event = args.TryAs<SlushLineController::eLineEvent>();
    if (line == nullptr || event == nullptr) {
        return;
    }
    if (*event == SlushLineController::eLineEvent::STARTED) {
        OnLineReachedOutput(*line);
    } else {
        OnSlushLineComplete(*line);
    }
}

void SlushMachineController::OnLineReachedOutput(SlushLineController& line) {
    ++m_RunningStreams;
    // The output's own stream counts towards the sound but must not be added to itself as an
    // input.
    if (&line != static_cast<SlushLineController*>(m_SlushOutputController.Get())) {
        m_SlushOutputController->Add(line);
    }
    PlaySlushOutputSFXLoop();
}

void SlushMachineController::OnSlushLineComplete(SlushLineController& line) {
    m_SlushOutputController->Remove(line);
    // One stream running out leaves the others pouring: the sound ends with the last.
    m_RunningStreams = std::max(m_RunningStreams - 1, 0);
    if (m_RunningStreams == 0) {
        StopSlushOutputSFXLoop();
    }
}

void SlushMachineController::StopAll() {
    StopContainerHints();
    // Walks a fresh list, not m_ActiveContainers, which StopSlush on this controller shortens.
    for (SlushContainer* container : ActiveDescendantContainers()) {
        container->SetIsActive(false);
        container->StopSlush();
    }
}

void SlushMachineController::PlaySlushOutputSFXLoop() {
    // Each stream that reaches its end asks for the sound; while one already pours it simply goes on.
    if (m_SFXLoop && !AudioManager::IsInstanceNull() &&
        !AudioManager::Instance().IsLoopingSFXPlaying(std::string(POUR_SFX_TAG))) {
        AudioManager::Instance().PlayLoopingSFX(std::string(POUR_SFX_TAG), m_SFXStart, m_SFXLoop, m_SFXEnd, 1.0f,
                                                false);
    }
}

void SlushMachineController::StopSlushOutputSFXLoop() {
    // Without a loop clip no sound was ever started, so there is none to stop.
    if (m_SFXLoop && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopLoopingSFX(std::string(POUR_SFX_TAG), false);
    }
}
