#pragma once

#include "core/timing/duration_tracker.h"
#include "engine/base/callback.h"

#include <string>

namespace OrvikStudios::AgeGates::Challenges {

/// The question the gate asks, its answer and its rules for judging an input. Construct, then `Construct()`: the
/// second step draws the first question, which the constructor cannot, since `Reset` is virtual.
class AgeGateChallenge {
public:
    enum class eResponse { NONE = 0, FAIL = 1, SUCCESS = 2, RETRY = 3 };
    using ResponseCallback = Callback<eResponse>;

    static constexpr std::string_view DEBUG_TAG = "AgeGate";
    static constexpr int DEFAULT_MIN_AGE = 0;
    static constexpr int DEFAULT_MAX_AGE = 114;
    static constexpr std::string_view SUCCEED_VALUE = "Succeed";
    static constexpr std::string_view FAILED_VALUE = "Failed";

    virtual ~AgeGateChallenge() = default;

    /// The base part of construction: the first question, then the clock of the attempt.
    void Construct();

    [[nodiscard]] virtual int MaxRetryCount() const { return m_MaxRetryCount; }
    void SetMaxRetryCount(int count) { m_MaxRetryCount = count; }
    [[nodiscard]] virtual bool EnableResetInputButton() const { return false; }
    [[nodiscard]] virtual bool EnableOkButton() const { return false; }
    /// Whether the gate judges the input after every key.
    [[nodiscard]] virtual bool ChallengeOnButtonPress() const { return true; }
    /// Negative: no limit.
    [[nodiscard]] virtual int MaxInputLength() const { return -1; }
    /// Judges a complete input and answers; an incomplete one gets no answer at all.
    virtual void Attempt(const std::string& value, const ResponseCallback& responseCallback);
    virtual void Reset() = 0;
    [[nodiscard]] virtual bool IsValidResponse(const std::string& input) = 0;

    [[nodiscard]] int AttemptsCount() const { return m_AttemptsCount; }
    void SetAttemptsCount(int count) { m_AttemptsCount = count; }
    [[nodiscard]] int FailedAttemptsCount() const { return m_FailedAttemptsCount; }
    void SetFailedAttemptsCount(int count) { m_FailedAttemptsCount = count; }
    [[nodiscard]] const std::string& Prompt() const { return m_Prompt; }
    [[nodiscard]] const std::string& Title() const { return m_Title; }
    [[nodiscard]] const std::string& TopTitle() const { return m_TopTitle; }
    [[nodiscard]] const std::string& MiddleTitle() const { return m_MiddleTitle; }
    [[nodiscard]] float MessageDisplayDelayDuration() const { return m_MessageDisplayDelayDuration; }

protected:
    /// Counts, judges, reports the attempt's telemetry and answers.
    void Judge(const std::string& value, const ResponseCallback& responseCallback);

    int m_AttemptsCount = 0;
    int m_FailedAttemptsCount = 0;
    int m_MaxRetryCount = 2;
    std::string m_Prompt;
    std::string m_Title;
    std::string m_TopTitle;
    std::string m_MiddleTitle;
    /// -1: the gate's own time.
    float m_MessageDisplayDelayDuration = -1.0f;
    DurationTracker m_AttemptDurationTracker;
};

/// Spells a number in the locale's digits; the plain number without them.
[[nodiscard]] std::string LocalizeNumber(int number);

} // namespace OrvikStudios::AgeGates::Challenges
