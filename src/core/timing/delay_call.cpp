/*
 * Keeps two sets of waiting calls, one for the next frame and one for calls with a delay in
 * seconds, each a single object per app. Either set subscribes to the `UpdateRunner` when it gets
 * work and unsubscribes from within its own tick once it has none. A standard exception thrown by
 * a callback is logged, and the calls after it still run.
 */
#include "core/timing/delay_call.h"

#include "core/logging/deorvik.h"
#include "core/timing/update_runner.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/frame.h"

#include <algorithm>

namespace {

constexpr int LAST_ID = 65535;
constexpr std::string_view TARGET_NAME = "[Non-Debug Build]";

// A call waits in the queued list until one tick moves it to the other list, and the tick after
// that runs it.
class OneFrameCalls : public Referable {
public:
    void Add(Callback<> callback) {
        // Must come before the push, after which the lists no longer count as idle and the
        // subscription would not be made.
        if (IsIdle()) {
            UpdateRunner::UpdateCallback().Add(this, &OneFrameCalls::Tick);
        }
        m_QueuedDelayedInvoke.push_back(std::move(callback));
    }

private:
    bool IsIdle() const { return m_QueuedDelayedInvoke.empty() && m_DelayedInvoke.empty(); }

    void Tick() {
        // A callback that schedules another call adds to the queued list, so this list does not
        // change under the loop. It is still filled meanwhile, so `IsIdle` is false and `Add` does
        // not subscribe a second time.
        for (const Callback<>& callback : m_DelayedInvoke) {
            Run(callback);
        }
        m_DelayedInvoke = std::exchange(m_QueuedDelayedInvoke, {});
        if (IsIdle()) {
            UpdateRunner::UpdateCallback().Remove(this, &OneFrameCalls::Tick);
        }
    }

    static void Run(const Callback<>& callback) {
        // A callback that tests false without being null was set once, but its object is gone.
        if (!callback && callback != nullptr) {
            Deorvik::LogWarning("The object of a delayed call has been destroyed. Cancel the requests that are no "
                                "longer needed before cleaning up.");
        }
        try {
            callback();
        } catch (const std::exception& error) {
            Deorvik::LogException(error);
        }
    }

    std::vector<Callback<>> m_QueuedDelayedInvoke;
    std::vector<Callback<>> m_DelayedInvoke;
};

struct TimeDelayedCall {
    float SecondsRemaining = 0.0f;
    /// Fired or cancelled: its place in the list is free.
    bool IsComplete = false;
    int ID = 0;
    std::string Tag;
    Callback<> m_Callback;
};

class TimedCalls : public Referable {
public:
    int Add(float length, Callback<> callback, std::string tag) {
        // Counts from 1 to 65535 and back to 1: 65535 % 65535 + 1 is 1. 0 is not handed out.
        m_NextID = m_NextID % LAST_ID + 1;
        const auto free = std::ranges::find_if(m_TimeDelayedCalls, &TimeDelayedCall::IsComplete);
        TimeDelayedCall& call = free != m_TimeDelayedCalls.end() ? *free : m_TimeDelayedCalls.emplace_back();
        call = {length, false, m_NextID, std::move(tag), std::move(callback)};
        if (!std::exchange(m_TimedCallsUpdateSubscribed, true)) {
            UpdateRunner::UpdateCallback().Add(this, &TimedCalls::Tick);
        }
        return m_NextID;
    }

    bool CancelFirst(const auto& matches) {
        // A completed entry keeps its id and tag until its place is reused, so it has to be
        // skipped here.
        const auto call = std::ranges::find_if(
            m_TimeDelayedCalls, [&](const TimeDelayedCall& each) { return !each.IsComplete && matches(each); });
        if (call == m_TimeDelayedCalls.end()) {
            return false;
        }
        Complete(*call);
        return true;
    }

private:
    // The entry stays in the list, so that the positions `Tick` and `Fire` work with stay valid;
    // only the callback is let go.
    static void Complete(TimeDelayedCall& call) {
        call.IsComplete = true;
        call.m_Callback = nullptr;
    }

    void Tick() {
        bool sawActiveCall = false;
        for (size_t position = 0; position < m_TimeDelayedCalls.size(); ++position) {
            TimeDelayedCall& call = m_TimeDelayedCalls[position];
            if (call.IsComplete) {
                continue;
            }
            sawActiveCall = true;
            call.SecondsRemaining -= Time::Delta();
            if (call.SecondsRemaining <= 0.0f) {
                // `call` may dangle after this, since the callback can make the vector reallocate.
                // That is also why the loop goes by position.
                Fire(position);
            }
        }
        // Reached on the first tick that finds nothing waiting. Clearing the flag lets the next
        // `Add` subscribe again.
        if (!sawActiveCall) {
            m_TimedCallsUpdateSubscribed = false;
            UpdateRunner::UpdateCallback().Remove(this, &TimedCalls::Tick);
        }
    }

    // The callback may grow the list, or cancel itself and schedule another call into its own place.
    void Fire(size_t position) {
        // A copy, so that the callback outlives its entry while it runs.
        const TimeDelayedCall fired = m_TimeDelayedCalls[position];
        try {
            fired.m_Callback();
        } catch (const std::exception& error) {
            Log::Error("Unable to invoke delayed call '{}' as an exception was thrown: {}", TARGET_NAME, error.what());
        }
        // A different id means that the place now belongs to a new call, which must not be
        // completed.
        if (TimeDelayedCall& call = m_TimeDelayedCalls[position]; call.ID == fired.ID) {
            Complete(call);
        }
    }

    std::vector<TimeDelayedCall> m_TimeDelayedCalls;
    int m_NextID = 0;
    bool m_TimedCallsUpdateSubscribed = false;
};

} // namespace

namespace DelayCall {

void ByOneFrame(Callback<> callback) {
    PerApp<OneFrameCalls>::Get().Add(std::move(callback));
}

int BySeconds(float length, Callback<> callback, std::string tag) {
    return PerApp<TimedCalls>::Get().Add(length, std::move(callback), std::move(tag));
}

bool CancelWithID(int callID) {
    TimedCalls* calls = PerApp<TimedCalls>::Find();
    return calls && calls->CancelFirst([&](const TimeDelayedCall& call) { return call.ID == callID; });
}

bool CancelWithTag(std::string_view callTag) {
    // Calls made without a tag carry an empty one, so an empty tag would otherwise cancel them
    // all.
    TimedCalls* calls = callTag.empty() ? nullptr : PerApp<TimedCalls>::Find();
    bool cancelledAny = false;
    // Each round completes the entry it found, so the search moves on and the loop ends.
    while (calls && calls->CancelFirst([&](const TimeDelayedCall& call) { return call.Tag == callTag; })) {
        cancelledAny = true;
    }
    return cancelledAny;
}

} // namespace DelayCall
