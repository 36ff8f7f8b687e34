/*
 * Holds the judging and reporting shared by the challenges, and spells numbers in local digits.
 * Construct draws the first question through the virtual Reset and starts the clock; Judge then
 * counts each attempt, publishes it through AgeGateView's events and answers the caller.
 */
#include "settings/age_gates/challenges/age_gate_challenge.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_view.h"

#include <fmt/format.h>

namespace OrvikStudios::AgeGates::Challenges {

void AgeGateChallenge::Construct() {
    Reset();
    m_AttemptDurationTracker.Begin();
}

void AgeGateChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    Judge(value, responseCallback);
}

void AgeGateChallenge::Judge(const std::string& value, const ResponseCallback& responseCallback) {
    ++m_AttemptsCount;
    eResponse response = eResponse::SUCCESS;
    if (!IsValidResponse(value)) {
        ++m_FailedAttemptsCount;
        // With a limit of 2, the first wrong input gives RETRY (1 < 2) and the second FAIL. A
        // limit of 0 fails at once.
        response = m_FailedAttemptsCount < MaxRetryCount() ? eResponse::RETRY : eResponse::FAIL;
    }
    AgeGateView::GatePropertyNoted().Raise("duration",
                                           fmt::format("{}", m_AttemptDurationTracker.CurrentTimeElapsed()));
    AgeGateView::GatePropertyNoted().Raise("attempts", std::to_string(m_AttemptsCount));
    // A retry leaves the clock running, so the next duration still counts from Construct.
    if (response != eResponse::RETRY) {
        m_AttemptDurationTracker.End();
    }
    AgeGateView::GatePropertyNoted().Raise("attempt_result",
                                           response == eResponse::SUCCESS ? SUCCEED_VALUE : FAILED_VALUE);
    AgeGateView::GateAttempted().Raise();
    // Answer last, after the attempt is reported and the counters are final.
    responseCallback(response);
}

std::string LocalizeNumber(int number) {
    std::string plain = std::to_string(number);
    const auto* service = CoreServices::Get<ILocalizationService>();
    if (!service) {
        return plain;
    }
    std::string localized;
    // Each digit is looked up alone: 20 joins the texts for 2 and 0.
    for (const char character : plain) {
        if (character >= '0' && character <= '9') {
            const std::string key = std::string(AgeGate::KEYPAD_NUMBER_LOCALIZED_KEY) + character;
            localized += service->FindText(key).value_or("");
        }
    }
    return localized.empty() ? plain : localized;
}

} // namespace OrvikStudios::AgeGates::Challenges
