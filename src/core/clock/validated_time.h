#pragma once

#include "core/singletons/singleton_component.h"
#include "engine/platform/date_time.h"

class ValidatedTimeConfiguration;

/// The time of day for the whole game. It runs on the real time since start-up, anchored at the device's clock until a
/// time server answers and at that answer afterwards, so that changing the device's date cannot move it.
class ValidatedTime : public SingletonComponent<ValidatedTime> {
public:
    struct SaveManagerKeys {
        static constexpr const char* SECONDS_SINCE_SERVER_RESPONSE = "SecondsSinceServerResponse";
        static constexpr const char* UTC_SERVER_TIME = "UtcServerTime";
    };

    // These two can be read at any time, also before the clock's component exists.
    static DateTime UtcTime();
    static DateTime LocalTime();

    /// Whether a recent enough answer of a time server backs the time.
    static bool IsTrusted();
    /// Raised only by an answer: trust that runs out goes quietly.
    static Event<bool>& TrustChanged();
    /// Asks the time server. Until one has answered, it also anchors at the device's clock again.
    static void Refresh();
    static void InitializeOnLoad();

    /// `drift` is the count of seconds since the last answer.
    static bool IsClientTimeTrusted(DateTime clientTime, DateTime serverTime, float drift,
                                    const ValidatedTimeConfiguration* configuration);
    static bool ApproximatelyEquals(DateTime a, DateTime b, std::chrono::duration<double> margin);

    std::string ToString() const;

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    bool IsPassDue(int refreshInterval);
    void OnInternetStatusChanged(bool isReachable);

    int64_t m_SecondOfLastPass = -1;
};
