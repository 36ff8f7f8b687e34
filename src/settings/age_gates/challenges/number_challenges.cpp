/*
 * Draws the questions of the number-based challenges and judges what is typed. Attempt first drops
 * incomplete input without an answer, then most challenges pass it to the base's Judge, which
 * calls back into IsValidResponse. MixedAudienceChallenge answers by itself and leaves the attempt
 * counters alone. Accepted ages can also store a birth year, through the helper shared by the two
 * age questions.
 */
#include "settings/age_gates/challenges/number_challenges.h"

#include "ads/advertisement_helper.h"
#include "engine/base/strings.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/access_code_age_gate.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_utilities.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/age_gates/ui/age_gate_view_ui.h"

namespace OrvikStudios::AgeGates::Challenges {

namespace {

constexpr std::string_view GATE_TYPE_PROPERTY = "gate_type";

// Length decides when input is complete: against the answer "14", a typed "1" is ignored and "15"
// is judged wrong. An empty answer makes nothing judgeable.
bool IsJudgeable(const std::string& answer, const std::string& value) {
    return !answer.empty() && !value.empty() && value.size() == answer.size();
}

// The year is stored before the ads' underage status is refreshed, so a refresh that reads it sees
// the new one.
void SaveBirthYear(int year) {
    SaveManager::Instance().Save(AgeGate::BIRTHYEAR_SAVE_KEY, year);
    Orvik::Advertisements::AdvertisementHelper::UpdateUnderageStatus();
}

} // namespace

SequenceChallenge::SequenceChallenge() {
    AgeGateView::GatePropertyNoted().Raise(GATE_TYPE_PROPERTY, GATE_TYPE_NAME);
}

void SequenceChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (IsJudgeable(m_Answer, value)) {
        Judge(value, responseCallback);
    }
}

void SequenceChallenge::Reset() {
    m_Answer.clear();
    std::string prompt;
    for (int index = 0; index < m_Length; ++index) {
        // The upper bound has to be exclusive, as '0' + 10 would be ':' and not a digit.
        const char digit = static_cast<char>('0' + Random::Range(0, 10));
        m_Answer += digit;
        const std::string key = "AGEGATE_" + std::string(1, digit);
        const std::string spoken = AgeGateUtilities::GetLocalizedText(key);
        if (!spoken.empty()) {
            prompt += spoken + ", ";
        }
    }
    // Removes the separator left after the last number: "four, two, " becomes "four, two".
    m_Prompt = Strings::Trim(prompt, " ,");
    m_Title = AgeGateUtilities::GetLocalizedText(TITLE);
}

void MultiplicationChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (IsJudgeable(m_Answer, value)) {
        Judge(value, responseCallback);
    }
}

void MultiplicationChallenge::Reset() {
    int first = 0;
    int second = 0;
    std::string candidate;
    // Redraws while the product equals the previous answer, so a new question normally has a new
    // answer. After 200 draws the last product is taken even if it repeats.
    for (int draw = 0; draw < MAX_GENERATION_LOOP; ++draw) {
        first = Random::Pick(EQUATION_PART1);
        second = Random::Pick(EQUATION_PART2);
        candidate = std::to_string(first * second);
        if (candidate != m_Answer) {
            break;
        }
    }
    // Swapping the factors changes only how the question reads; 7 x 2 and 2 x 7 both expect "14".
    const bool isSecondFirst = Random::Range(0, 2) == 0;
    const int left = isSecondFirst ? second : first;
    const int right = isSecondFirst ? first : second;
    m_Prompt = LocalizeNumber(left) + " x " + LocalizeNumber(right) + " = ?";
    m_Answer = candidate;
    m_Title = AgeGateUtilities::GetLocalizedText(TITLE);
}

// The question needs no prompt line, so it is hidden when there is a panel to hide it on.
BirthYearChallenge::BirthYearChallenge(UI::AgeGateViewUI* ui) {
    if (ui && ui->ChallengePromptText()) {
        ui->ChallengePromptText()->SetActive(false);
    }
    AgeGateView::GatePropertyNoted().Raise(GATE_TYPE_PROPERTY, GATE_TYPE_NAME);
}

void BirthYearChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (!value.empty() && value.size() == static_cast<size_t>(YEAR_STRING_LENGTH)) {
        Judge(value, responseCallback);
    }
}

void BirthYearChallenge::Reset() {
    m_Title = AgeGateUtilities::GetLocalizedText(TITLE);
    m_Prompt.clear();
}

// Not a pure check: in the saving mode a valid year is stored on the spot, so call it only for
// real input.
bool BirthYearChallenge::IsValidResponse(const std::string& input) {
    const std::optional<int> year = Strings::ToInt(input);
    if (!year) {
        return false;
    }
    // Calendar years only, ignoring the birthday. In 2024, 2010 gives 14 and passes the default
    // adult limit, while 2011 gives 13 and fails.
    const int age = WallClock::LocalNow().Year() - *year;
    if (!MixedAudienceChallenge) {
        return AdultAge <= age && age <= MaxAge;
    }
    const bool isValid = MinAge <= age && age <= MaxAge;
    if (isValid) {
        SaveBirthYear(*year);
    }
    return isValid;
}

void MixedAudienceChallenge::Reset() {
    m_Title = AgeGateUtilities::GetLocalizedText("AGEGATE_DISABLE_ADS");
    m_Prompt = AgeGateUtilities::GetLocalizedText("AGEGATE_AGE");
}

bool MixedAudienceChallenge::IsValidResponse(const std::string& input) {
    return !input.empty() && input.size() <= static_cast<size_t>(MAX_AGE_STRING_LENGTH);
}

void MixedAudienceChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (!IsValidResponse(value)) {
        return;
    }
    const std::optional<int> age = Strings::ToInt(value);
    // "30" entered in 2024 saves 1994. "999" has a valid form but is out of range, so it gets FAIL
    // and saves nothing.
    if (age && MinAge <= *age && *age <= MaxAge) {
        SaveBirthYear(WallClock::LocalNow().Year() - *age);
        responseCallback(eResponse::SUCCESS);
        return;
    }
    responseCallback(eResponse::FAIL);
}

void AccessCodeChallenge::Attempt(const std::string& value, const ResponseCallback& responseCallback) {
    if (IsJudgeable(m_Answer, value)) {
        Judge(value, responseCallback);
    }
}

void AccessCodeChallenge::Reset() {
    // With no retries the first wrong code fails, unless SetMaxRetryCount raises the limit after
    // this Reset.
    m_MaxRetryCount = 0;
    m_AttemptsCount = 1;
    // The code is a setting of its asset alone; without the asset there is no code, and so no input can pass.
    const AccessCodeAgeGate* asset = AccessCodeAgeGate::Instance();
    m_Answer = asset ? asset->AccessCode() : std::string();
    m_Prompt.clear();
    m_Title = std::string(TITLE_TEXT);
}

bool AccessCodeChallenge::IsValidResponse(const std::string& input) {
    // The empty test is needed because an empty input would otherwise equal an absent code.
    return !m_Answer.empty() && input == m_Answer;
}

} // namespace OrvikStudios::AgeGates::Challenges
