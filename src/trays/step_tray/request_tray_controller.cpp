/*
 * Draws attention to the items the current request asks for, by timed pulses and by an opening
 * roll. The requests are taken once, at start. After that a timer decides when to pulse: requested
 * items come first, then a random item, then the tray as a whole. When the opening roll finishes,
 * the timer is moved forward so that the first pulse follows soon.
 */
#include "trays/step_tray/request_tray_controller.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/pulse_hint.h"
#include "goals/requests/request_manager.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/start_scroll.h"
#include "trays/step_tray/tray_data_controller.h"

#include <algorithm>
#include <cmath>

void RequestTrayController::Describe(Fields& fields) {
    CustomTrayController::Describe(fields);
    fields.Add("m_TrayPulse", m_TrayPulse);
    fields.Add("m_ShouldRandomPulse", m_ShouldRandomPulse);
    fields.Add("m_ShouldPulseTray", m_ShouldPulseTray);
    fields.Add("m_MinScrollFactorOnStart", m_MinScrollFactorOnStart);
    fields.Add("m_MaxScrollFactorOnStart", m_MaxScrollFactorOnStart);
    fields.Add("m_PulseSFX", m_PulseSFX);
}

void RequestTrayController::OnStart() {
    CustomTrayController::OnStart();
    if (const RequestPtr request = RequestManager::CurrentRequest()) {
        m_Requests = request->RequestItems();
    }
}

void RequestTrayController::OnUpdate() {
    CustomTrayController::OnUpdate();
    // The base update still runs during a pause, but this timer stands still.
    if (PauseManager::IsPaused()) {
        return;
    }
    // The timer is the constant pulse's: while both run it moves on twice a frame.
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer < m_TimeBetweenPulse) {
        return;
    }
    // Subtracting keeps the overrun: with an interval of 3, a timer at 3.2 goes on from 0.2, so
    // the beat does not drift.
    m_PulseTimer -= m_TimeBetweenPulse;
    // Accomplished requests stay in the list, so the random and tray pulses do not take over once
    // all are done.
    if (!m_Requests.empty()) {
        PulseRequestedItems();
    } else if (m_ShouldRandomPulse) {
        PulseRandomItem();
    } else if (m_ShouldPulseTray) {
        PulseTray();
    }
}

void RequestTrayController::PulseRequestedItems() {
    const StepScrollData* shown = m_TrayDataController ? m_TrayDataController->GetCurrentScrollData() : nullptr;
    // With several requests, pulsing one must not stop the others, so they are stopped only when
    // there is a single one.
    const bool stopOthers = m_Requests.size() == 1;
    for (const RequestItemPtr& request : m_Requests) {
        if (!request || request->IsAccomplished()) {
            StopPulsingItems(false);
        } else if (shown != nullptr && OffersRequest(*shown, *request)) {
            PulseItem(request->RequestValue(), stopOthers);
        }
    }
}

bool RequestTrayController::OffersRequest(const StepScrollData& list, const RequestItem& item) const {
    return item.RequestType() == list.ID();
}

void RequestTrayController::PulseItem(const std::string& itemID, bool stopOthers) {
    if (!m_TrayDataController) {
        return;
    }
    m_TrayDataController->PulseItem(itemID, false, stopOthers);
    // Played once per call, so three open requests in the shown list ask for the sound three times
    // in one beat.
    if (m_PulseSFX) {
        AudioManager::Instance().PlaySFX(m_PulseSFX);
    }
}

void RequestTrayController::StopPulsingItems(bool forceStop) {
    if (m_TrayDataController) {
        m_TrayDataController->StopPulsingItems(forceStop);
    }
    m_ShouldPulse = false;
}

void RequestTrayController::StopGenericPulsing() {
    m_ShouldRandomPulse = false;
    if (m_ShouldPulseTray && m_TrayPulse) {
        m_TrayPulse->StopPulsing(true);
    }
}

void RequestTrayController::PulseTray() {
    if (m_TrayPulse) {
        m_TrayPulse->StartPulsing(false, false);
    }
}

// Null both without a data controller and when its scroller is of another kind, so callers check
// the result.
ScrollItemController* RequestTrayController::TrayScrollItemController() const {
    return m_TrayDataController ? dynamic_cast<ScrollItemController*>(m_TrayDataController->ScrollItemController())
                                : nullptr;
}

void RequestTrayController::AutoScrollTray() {
    ScrollItemController* scroller = TrayScrollItemController();
    // The first request alone decides: if it is accomplished, the base's scroll is used even when
    // later ones are open.
    if (m_Requests.empty() || !m_Requests.front() || m_Requests.front()->IsAccomplished() || scroller == nullptr ||
        scroller->GetScrollData() == nullptr) {
        CustomTrayController::AutoScrollTray();
        return;
    }
    const int count = scroller->DataCount();
    const int target = scroller->GetScrollData()->GetIndex(m_Requests.front()->RequestValue());
    // Starts up to MAXIMUM_ROLL_ITEMS short of the target. In a list of 30, target 12 gives offset
    // 2 and a roll from 2 to 12. Target 4 gives offset -6, which StartScroll wraps to 24, so the
    // roll runs from 24 to 4.
    ScrollToIndexFromOffset(target, target - std::min(MAXIMUM_ROLL_ITEMS, count - 1));
}

void RequestTrayController::ScrollToIndexFromOffset(int itemIndex, int offset) {
    if (ScrollItemController* scroller = TrayScrollItemController()) {
        StartScroll{m_MinScrollFactorOnStart, m_MaxScrollFactorOnStart}.Run(*scroller, itemIndex, offset);
    }
}

float RequestTrayController::CalculateScrollVelocity(int currentIndex, int indexToReach) const {
    const ScrollItemController* scroller = TrayScrollItemController();
    // The distance is a plain index difference, not wrapped. With the default factors and 30
    // items, 2 to 12 crosses a third of the list, giving 1.0 times the list's speed, and 24 to 4
    // crosses two thirds, giving 1.25.
    return scroller != nullptr ? StartScroll{m_MinScrollFactorOnStart, m_MaxScrollFactorOnStart}.Velocity(
                                     *scroller, currentIndex, indexToReach)
                               : 0.0f;
}

void RequestTrayController::OnScrollFinished() {
    CustomTrayController::OnScrollFinished();
    // With an interval of 3 the timer is set to 2, leaving one second to the first pulse. An
    // interval of 0.5 would give -0.5, which is raised to 0, so the wait is never longer than one
    // interval.
    m_PulseTimer = std::clamp(m_TimeBetweenPulse - FIRST_PULSE_DELAY, 0.0f, m_TimeBetweenPulse);
}
