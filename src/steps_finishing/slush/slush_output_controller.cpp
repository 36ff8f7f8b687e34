/*
 * Runs the outlet's own stream and raises the glass's level from the container lines that reach
 * it. Add and Remove keep the held lines with a count for each and average their colours, while
 * flow events start or stop the particles and, after the fall time, the pouring. TryFill books
 * slush into the future ratio while there is room, and Fill moves it into the current ratio and
 * passes that to the bowl. The update fills while pouring, then reports completion, goes inactive
 * and ends the mixture's filling.
 */
#include "steps_finishing/slush/slush_output_controller.h"

#include "core/colors/hsl_utility.h"
#include "core/pause/pause_manager.h"
#include "core/pause/wait_if_paused.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "steps_finishing/slush/slush_bowl.h"
#include "steps_finishing/slush/slush_flow_movement_controller.h"
#include "steps_finishing/slush/slush_mixture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

constexpr float STOP_WAIT_FACTOR = 1.1f;

} // namespace

void SlushOutputController::Describe(Fields& fields) {
    SlushLineController::Describe(fields);
    fields.Add("m_ParticleSystem", m_ParticleSystem, Required);
    fields.Add("m_SlushBowl", m_SlushBowl);
    fields.Add("m_FillCompleteValue", m_FillCompleteValue);
    fields.Add("m_FillSpeed", m_FillSpeed);
}

// Counts each live line once, however often it arrived. Dead references can still be in the list
// between calls to Add and Remove, so they are passed over here.
size_t SlushOutputController::ActiveOutputCount() const {
    return static_cast<size_t>(std::ranges::count_if(m_ActiveOutputs, [](const auto& line) { return bool(line); }));
}

void SlushOutputController::PruneDeadOutputs() {
    // Running backwards keeps the indices still to be visited valid after an erase. Both lists
    // lose the same index, because a line and its count are matched by position alone.
    for (size_t i = m_ActiveOutputs.size(); i-- > 0;) {
        if (!m_ActiveOutputs[i]) {
            m_ActiveOutputs.erase(m_ActiveOutputs.begin() + static_cast<std::ptrdiff_t>(i));
            m_ActiveOutputCounts.erase(m_ActiveOutputCounts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SlushOutputController::Add(SlushLineController& line) {
    PruneDeadOutputs();
    const auto found = std::ranges::find_if(m_ActiveOutputs, [&](const auto& held) { return held.Get() == &line; });
    if (found != m_ActiveOutputs.end()) {
        // A second stream of the same container reached the outlet before the first ran out.
        ++m_ActiveOutputCounts[static_cast<size_t>(found - m_ActiveOutputs.begin())];
        return;
    }
    m_ActiveOutputs.emplace_back(&line);
    m_ActiveOutputCounts.push_back(1);
    // A new line changes the mix, so the colour is set before the outlet's own line is stopped and
    // started again.
    AverageColors();
    StopLine(false);
    StartLine();
}

void SlushOutputController::Remove(SlushLineController& line) {
    PruneDeadOutputs();
    const auto found = std::ranges::find_if(m_ActiveOutputs, [&](const auto& held) { return held.Get() == &line; });
    if (found == m_ActiveOutputs.end()) {
        return;
    }
    const auto index = static_cast<size_t>(found - m_ActiveOutputs.begin());
    // A line that arrived twice needs two removals: the first takes the count from 2 to 1 and
    // leaves the mix alone, the second reaches 0 and drops the line.
    if (--m_ActiveOutputCounts[index] > 0) {
        return;
    }
    m_ActiveOutputs.erase(found);
    m_ActiveOutputCounts.erase(m_ActiveOutputCounts.begin() + static_cast<std::ptrdiff_t>(index));
    AverageColors();
    // The flag is true while other lines still feed the outlet and false when the last one has
    // gone.
    StopLine(!m_ActiveOutputs.empty());
}

void SlushOutputController::AverageColors() {
    std::vector<Color> colors;
    for (const Ref<SlushLineController>& line : m_ActiveOutputs) {
        if (line) {
            colors.push_back(line->SlushColor());
        }
    }
    // A single colour is used exactly as it is, without a trip through the averaging, and no line
    // at all gives white.
    if (colors.size() == 1) {
        SetSlushColor(colors.front());
    } else if (colors.empty()) {
        SetSlushColor(Color::WHITE);
    } else {
        SetSlushColor(HSLUtility::AverageColor(colors));
    }
}

bool SlushOutputController::CanFill() const {
    // Slush already booked counts as if it were in the glass. With the default limit of 1.14, 0.9
    // in the glass and 0.2 booked leave room, while 0.9 and 0.25 do not.
    return m_CurrentFillRatio + m_FutureFillRatio < m_FillCompleteValue;
}

bool SlushOutputController::TryFill() {
    if (!CanFill()) {
        // The refusal is remembered for good, and OnUpdate uses it to finish once no container
        // line is left.
        m_HasRefused = true;
        return false;
    }
    m_FutureFillRatio = glm::clamp(m_FutureFillRatio + m_FillSpeed * Time::Delta(), 0.0f, 1.0f);
    return true;
}

void SlushOutputController::Fill() {
    // Poured slush moves from one ratio to the other, so their sum holds: with a step of 0.01,
    // 0.50 and 0.10 become 0.51 and 0.09. The clamp keeps the booked part from going negative when
    // more is poured than was booked.
    const float step = m_FillSpeed * Time::Delta();
    m_CurrentFillRatio += step;
    m_FutureFillRatio = glm::clamp(m_FutureFillRatio - step, 0.0f, 1.0f);
    if (m_SlushBowl) {
        // The bowl gets the running total, not the step, and this can pass 1 because the default
        // complete value is 1.14.
        m_SlushBowl->Fill(m_CurrentFillRatio);
    }
}

float SlushOutputController::CalculateTime() const {
    if (!m_SlushBowl || m_SlushBowl->MixtureTop() == nullptr) {
        return 0.0f;
    }
    const float speed = m_ParticleSystem->StartSpeed();
    // A stream without speed has no fall time, and the division below needs a positive value.
    if (speed <= 0.0f) {
        return 0.0f;
    }
    const Vector3 from = m_ParticleSystem->GetTransform().Position();
    const Vector3 to = m_SlushBowl->MixtureTop()->Position();
    // Only x and y count, so a difference in depth does not lengthen the fall: 6 units at a speed
    // of 3 take 2.
    return glm::distance(Vector2(from), Vector2(to)) / speed;
}

void SlushOutputController::OnNotify(ISubject& sender, const Boxed& args) {
    SlushLineController::OnNotify(sender, args);
    auto* stream = dynamic_cast<SlushFlowMovementController*>(&sender);
    const auto* event = args.TryAs<SlushFlowMovementController::eSlushFlowMovementEvent>();
    if (stream == nullptr || event == nullptr) {
        return;
    }
    if (*event == SlushFlowMovementController::eSlushFlowMovementEvent::STARTED) {
        const Color color = stream->GetColor();
        m_ParticleSystem->SetStartColor(color);
        m_ParticleSystem->Play();
        // The routine carries its own copy of the colour, so a mix that changes during the fall
        // does not alter what this pour brings to the bowl.
        StartRoutine(WaitAndPour(CalculateTime(), color));
        return;
    }
    // Any other flow event stops the outlet only when no container line feeds it any more.
    if (ActiveOutputCount() == 0) {
        m_ParticleSystem->Stop();
        StartRoutine(WaitAndStop(CalculateTime() * STOP_WAIT_FACTOR));
    }
}

Routine SlushOutputController::WaitAndPour(float time, Color color) {
    // Particles live as long as they fall, so they end at the slush's top.
    m_ParticleSystem->SetStartLifetime(CalculateTime());
    co_await WaitUnpaused(time);
    if (m_SlushBowl) {
        m_SlushBowl->SetColor(color);
    }
    m_IsPouring = true;
}

Routine SlushOutputController::WaitAndStop(float time) {
    co_await WaitUnpaused(time);
    m_IsPouring = false;
}

void SlushOutputController::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    const bool hasContainerLine = ActiveOutputCount() > 0;
    // Booked slush counts against the room, so CanFill can turn false while the glass is still
    // below its limit. A line that is still held keeps the fill going in that case.
    if (m_IsPouring && (CanFill() || hasContainerLine)) {
        Fill();
        m_ParticleSystem->SetStartLifetime(CalculateTime());
    }
    if (!m_Active) {
        return;
    }
    // Once the machine was refused, the sum of the two ratios may sit a rounding below the complete value for good.
    const bool isRefusedAndDone = m_HasRefused && !hasContainerLine;
    if (m_CurrentFillRatio >= m_FillCompleteValue || (!hasContainerLine && !CanFill()) || isRefusedAndDone) {
        // Cleared before the observers are told, so later updates do not report completion again.
        // The mixture still counts as filling during the notification.
        m_Active = false;
        NotifyObservers(eOutputEvent::Complete);
        if (m_SlushBowl) {
            if (SlushMixture* mixture = m_SlushBowl->Mixture()) {
                mixture->SetIsFilling(false);
            }
        }
    }
}

void SnackvaleSlushOutputController::OnUpdate() {
    SlushOutputController::OnUpdate();
}

// Null is accepted: the ratios still advance, but no bowl is filled or coloured and the fall time
// is 0.
void SlushOutputController::SetSlushBowl(SlushBowl* bowl) {
    m_SlushBowl = bowl;
}
