/*
 * Measures play time in periods: each time the timer runs out, the saved total grows by one and
 * the next period starts. With a period of 60, a run of 150 adds 2, and the unfinished 30 is not
 * saved.
 */
#include "ads/utilities/play_time_tracker.h"

#include "core/timing/update_runner.h"
#include "persistence/save/save_manager.h"

namespace Orvik::Advertisements::Utilities {

PlayTimeTracker::PlayTimeTracker(float time) : m_AdTimer(time, true) {}

// The runner passes over the callbacks of a destroyed tracker.
PlayTimeTracker::~PlayTimeTracker() = default;

void PlayTimeTracker::StartTimer() {
    if (m_AdTimer.IsStarted()) {
        return;
    }
    if (!m_IsSubscribed) {
        UpdateRunner::UpdateCallback().Add(this, &PlayTimeTracker::OnUpdate);
        m_IsSubscribed = true;
    }
    m_AdTimer.m_OnDone = {this, &PlayTimeTracker::OnTimerDone};
    m_AdTimer.SetIsHandlingPauseManager(false);
    m_AdTimer.Start();
}

void PlayTimeTracker::StopTimer() {
    if (m_IsSubscribed) {
        UpdateRunner::UpdateCallback().Remove(this, &PlayTimeTracker::OnUpdate);
        m_IsSubscribed = false;
    }
    m_AdTimer.m_OnDone = nullptr;
    m_AdTimer.Stop();
}

// A direct call counts the period under way as a whole one. The stop has to come first, because
// StartTimer does nothing while the timer is started.
void PlayTimeTracker::SaveTimer() {
    StopTimer();
    SaveManager& save = SaveManager::Instance();
    // A missing total reads as 0, so the first save stores 1.
    save.Save(TOTAL_PLAY_TIME, save.Load(TOTAL_PLAY_TIME, 0) + 1);
    StartTimer();
}

void PlayTimeTracker::OnUpdate() {
    m_AdTimer.Update();
}

void PlayTimeTracker::OnTimerDone() {
    SaveTimer();
}

} // namespace Orvik::Advertisements::Utilities
