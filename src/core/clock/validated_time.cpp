/*
 * Combines a running clock, a saved record of the last server answer and a network client into one
 * game-wide time. The shared state lives outside the component, so the static methods work without
 * it. Refresh starts a request, and OnInternetTimeReceived stores the answer and moves the clock.
 * OnUpdate counts the seconds since that answer in steps of the refresh interval and asks again
 * when trust has run out; the return of the network or of the application also asks.
 */
#include "core/clock/validated_time.h"

#include "core/clock/running_clock.h"
#include "core/clock/server_time_record.h"
#include "core/clock/validated_time_configuration.h"
#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/frame.h"
#include "native/device/orvik_internet_reachability.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::string_view DEBUG_TAG = "ValidatedTime";
constexpr float ATTEMPT_SECONDS = 1.0f;

struct ClockState {
    RunningClock clock;
    ServerTimeRecord record;
    NtpClient ntpClient;
    Event<bool> trustChanged;
    std::shared_ptr<ValidatedTimeConfiguration> configuration;
    bool hasReceivedServerResponse = false;
};

ClockState& Shared() {
    return PerApp<ClockState>::Get();
}

void OnInternetTimeReceived(DateTime time) {
    Deorvik::LogFormat(DEBUG_TAG, "NTP Time Received: {0}", time.ToString());
    ClockState& state = Shared();
    // An answer no later than the recorded one, such as a repeat, changes neither the clock nor
    // the record.
    if (time <= state.record.UtcServerTime()) {
        return;
    }
    // Must be read before the record and the clock change, as IsTrusted depends on both.
    const bool wasTrusted = ValidatedTime::IsTrusted();
    state.hasReceivedServerResponse = true;
    state.record.SetSecondsSinceServerResponse(0);
    state.record.SetUtcServerTime(time);
    state.clock.Set(time);
    if (ValidatedTime::IsTrusted() != wasTrusted) {
        // The two states differ here, so the negated old one is the new one.
        state.trustChanged.Raise(!wasTrusted);
    }
}

} // namespace

DateTime ValidatedTime::UtcTime() {
    return Shared().clock.Now();
}

DateTime ValidatedTime::LocalTime() {
    return WallClock::ToLocal(UtcTime());
}

bool ValidatedTime::IsTrusted() {
    ClockState& state = Shared();
    return IsClientTimeTrusted(UtcTime(), state.record.UtcServerTime(),
                               static_cast<float>(state.record.SecondsSinceServerResponse()),
                               state.configuration.get());
}

Event<bool>& ValidatedTime::TrustChanged() {
    return Shared().trustChanged;
}

void ValidatedTime::Refresh() {
    ClockState& state = Shared();
    // After an answer in this run, the device's clock no longer replaces the anchor.
    if (!state.hasReceivedServerResponse) {
        state.clock.Set(WallClock::UtcNow());
    }
    if (state.configuration && OrvikInternetReachability::Instance().IsInternetReachable()) {
        state.ntpClient.SetServer(state.configuration->TimeServerHost(), state.configuration->TimeServerPort());
        // There is no timeout handler: a request that fails leaves the clock and the record as
        // they were.
        state.ntpClient.RequestInternetTime(&OnInternetTimeReceived, nullptr, ATTEMPT_SECONDS);
    }
}

void ValidatedTime::InitializeOnLoad() {
    PrewarmInstance();
}

bool ValidatedTime::IsClientTimeTrusted(DateTime clientTime, DateTime serverTime, float drift,
                                        const ValidatedTimeConfiguration* configuration) {
    // Both tests must hold: the clock is near the last answer, and the seconds counted by OnUpdate
    // stay below the margin. With a margin of six hours, a clock exactly 21600 seconds away still
    // passes the first test, but a count of 21600 fails the second.
    return configuration && ApproximatelyEquals(clientTime, serverTime, configuration->ErrorMargin()) &&
           configuration->ErrorMargin().count() > drift;
}

bool ValidatedTime::ApproximatelyEquals(DateTime a, DateTime b, std::chrono::duration<double> margin) {
    // The distance counts in both directions, so a clock behind the server's time is judged like
    // one ahead of it.
    return a == b || std::abs(a.SecondsSince(b)) <= margin.count();
}

std::string ValidatedTime::ToString() const {
    return fmt::format(R"(IsTrusted="{0}", LocalTime="{1}", UtcTime="{2}")", Invariant::ToString(IsTrusted()),
                       LocalTime().ToString(), UtcTime().ToString());
}

void ValidatedTime::Initialize() {
    SingletonComponent::Initialize();
    Shared().configuration = DynamicConfiguration::Create<ValidatedTimeConfiguration>();
    Shared().configuration->Load();
    Shared().record.EncryptKeys();
    // Refresh takes the host and port from the configuration, so it has to follow the load.
    Refresh();
}

void ValidatedTime::OnEnable() {
    OrvikInternetReachability::Instance().RegisterCallback({this, &ValidatedTime::OnInternetStatusChanged});
}

void ValidatedTime::OnDisable() {
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback({this, &ValidatedTime::OnInternetStatusChanged});
    }
}

void ValidatedTime::OnUpdate() {
    ClockState& state = Shared();
    if (!state.configuration || !IsPassDue(state.configuration->RefreshInterval())) {
        return;
    }
    // An interval of 0 makes a pass due in every frame; it adds nothing to the count.
    if (const int64_t interval = state.configuration->RefreshInterval(); interval > 0) {
        const int64_t seconds = state.record.SecondsSinceServerResponse() + interval;
        // The sum is made in 64 bits and capped, so a long count stops at the largest int and does
        // not turn negative, which would look like a fresh answer.
        state.record.SetSecondsSinceServerResponse(
            static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max())));
    }
    // While the time is trusted, a pass costs no request.
    if (!IsTrusted()) {
        Refresh();
    }
}

void ValidatedTime::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        Refresh();
    }
}

bool ValidatedTime::IsPassDue(int refreshInterval) {
    const auto second = static_cast<int64_t>(Time::RealNow());
    // Zero is tested first, as it cannot be a divisor. With an interval of 300, the first frame
    // within second 600 makes a pass due; later frames of that second find it in
    // m_SecondOfLastPass and do not.
    return refreshInterval == 0 ||
           (second % refreshInterval == 0 && std::exchange(m_SecondOfLastPass, second) != second);
}

void ValidatedTime::OnInternetStatusChanged(bool isReachable) {
    if (isReachable) {
        Refresh();
    }
}
