/*
 * Runs the clock of one clip. Advance moves the time by seconds times speed and gives the events
 * it passed, KeyTime turns that time into the one a track is sampled at, and HasRunOut tells the
 * player when to stop it. A repeating clip's time is stored unwrapped, and EventsBetween works out
 * the cycle from it.
 */
#include "engine/animation/clip_state.h"

#include <algorithm>
#include <cmath>

namespace {

/// Frame times do not add up exactly; without this, half a second could take 31 frames.
constexpr double TIME_SLACK = 1e-5;
/// A tiny clip at a huge speed must not hang the frame.
constexpr int MAX_CYCLES_PER_STEP = 16;

// Floor keeps negative times in range: -0.5 with a period of 2 gives 1.5, where fmod would give
// -0.5.
double Wrapped(double time, double period) {
    return time - std::floor(time / period) * period;
}

} // namespace

ClipState::ClipState(std::string name, std::shared_ptr<const Clip> clip)
    : m_Name(std::move(name)), m_Clip(std::move(clip)), m_Length(m_Clip->Length()), m_Wrap(m_Clip->Wrap()) {}

void ClipState::Start() {
    // The time is left alone, so one set beforehand counts; Stop is what rewinds.
    m_IsPlaying = true;
    m_HasMoved = false;
    ++m_StartCount;
}

void ClipState::Stop() {
    m_IsPlaying = false;
    m_Time = 0.0;
}

std::vector<const ClipEvent*> ClipState::Advance(float seconds) {
    const double step = static_cast<double>(seconds) * m_Speed;
    // Returns before m_HasMoved is set, so an event at the starting point stays due while time
    // stands still.
    if (step == 0.0) {
        return {};
    }
    const double from = m_Time;
    m_Time += step;
    const double end = step > 0.0 ? m_Length : 0.0;
    // Landing exactly on the end lets HasRunOut see it in this step: at a length of 0.5, a time of
    // 0.499995 becomes 0.5.
    if (!Repeats() && std::abs(m_Time - end) < TIME_SLACK) {
        m_Time = end;
    }
    std::vector<const ClipEvent*> events = EventsBetween(from, m_Time);
    m_HasMoved = true;
    return events;
}

std::vector<const ClipEvent*> ClipState::EventsBetween(double from, double to) const {
    if (m_Clip->Events().empty()) {
        return {};
    }
    const double direction = m_Speed > 0.0f ? 1.0 : -1.0;
    double cycle = 0.0;
    if (Repeats()) {
        // On a boundary the direction decides: with a length of 2 and a start at 4, going forward
        // begins in cycle 2, going backward in cycle 1.
        cycle = direction > 0.0 ? std::floor(from / m_Length) : std::ceil(from / m_Length) - 1.0;
    }
    const int cycles = Repeats() ? MAX_CYCLES_PER_STEP : 1;

    std::vector<std::pair<double, const ClipEvent*>> passed;
    for (int count = 0; count < cycles; ++count, cycle += direction) {
        const bool isMirrored = m_Wrap == eClipWrap::PingPong && std::fmod(cycle, 2.0) != 0.0;
        for (const ClipEvent& event : m_Clip->Events()) {
            // In a mirrored cycle the event is measured from the far end: length 2, event at 0.5,
            // cycle 1 gives 2 + 1.5 = 3.5.
            const double time =
                cycle * m_Length + (isMirrored ? static_cast<double>(m_Length) - event.time : event.time);
            // Measured along the direction of travel, so what lies ahead is positive either way
            // and the sort below gives playing order.
            const std::pair entry((time - from) * direction, &event);
            const bool isAhead = entry.first > 0.0 || (entry.first == 0.0 && !m_HasMoved);
            // Where a ping-pong turns round, two cycles hold the same moment.
            if (isAhead && entry.first <= (to - from) * direction && std::ranges::count(passed, entry) == 0) {
                passed.push_back(entry);
            }
        }
    }
    std::ranges::stable_sort(passed, {}, [](const auto& entry) { return entry.first; });

    std::vector<const ClipEvent*> events;
    for (const auto& [distance, event] : passed) {
        events.push_back(event);
    }
    return events;
}

bool ClipState::Repeats() const {
    // A clip without length cannot repeat, which also keeps the divisions by m_Length from meeting
    // zero.
    return m_Length > 0.0f && (m_Wrap == eClipWrap::Loop || m_Wrap == eClipWrap::PingPong);
}

bool ClipState::HasRunOut() const {
    return m_Wrap == eClipWrap::Once && ((m_Speed > 0.0f && m_Time >= m_Length) || (m_Speed < 0.0f && m_Time <= 0.0));
}

float ClipState::KeyTime(const ClipTrack& track) const {
    if (!Repeats()) {
        return std::clamp(Time(), 0.0f, m_Length) - track.delay;
    }
    if (m_Wrap == eClipWrap::Loop) {
        // The delay is taken off inside the wrap: at 0.25 with a delay of 0.5 and a length of 2,
        // the track shows 1.75, the tail of its cycle.
        return static_cast<float>(Wrapped(m_Time - track.delay, m_Length));
    }
    // Folds a double length back on itself: with a length of 2, a time of 3 gives 2 - |3 - 2| = 1.
    return static_cast<float>(m_Length - std::abs(Wrapped(m_Time, 2.0 * m_Length) - m_Length)) - track.delay;
}
