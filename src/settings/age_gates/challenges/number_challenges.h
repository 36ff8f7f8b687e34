/*
 * Declares the challenges answered with typed digits or a code, each supplying its own question,
 * completeness rule and check to AgeGateChallenge. Reset prepares the texts and any expected
 * answer, so it has to run before Attempt; Construct in the base sees to the first call. The input
 * properties tell the gate how to collect the value, and Attempt decides whether it is ready to be
 * judged.
 */
#pragma once

#include "settings/age_gates/challenges/age_gate_challenge.h"

#include <array>

namespace OrvikStudios::AgeGates::UI {
class AgeGateViewUI;
}

namespace OrvikStudios::AgeGates::Challenges {

/// Four spoken digits, typed back.
class SequenceChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "SEQUENCE";
    static constexpr std::string_view GATE_TYPE_NAME = "Sequence";
    static constexpr std::string_view TITLE = "AGEGATE_NUMBERS";
    static constexpr std::string_view WRITTEN_NUMERAL_FORMAT = "AGEGATE_{0}";

    SequenceChallenge();

    // Gives no answer until the input is as long as the drawn sequence.
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    void Reset() override;
    // Compared as text, so leading zeros count: "0427" is not matched by "427".
    [[nodiscard]] bool IsValidResponse(const std::string& input) override { return input == m_Answer; }

    [[nodiscard]] int Length() const { return m_Length; }
    // Takes effect at the next Reset; the current answer keeps its length.
    void SetLength(int length) { m_Length = length; }
    // Empty until the first Reset.
    [[nodiscard]] const std::string& Answer() const { return m_Answer; }

private:
    int m_Length = 4;
    std::string m_Answer;
};

/// A small product to work out.
class MultiplicationChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "MULTIPLICATION";
    // Bounds the search for a product that differs from the last one, so Reset always ends.
    static constexpr int MAX_GENERATION_LOOP = 200;
    // One factor comes from each list, which gives products from 2 x 2 = 4 to 9 x 10 = 90.
    static constexpr std::array<int, 7> EQUATION_PART1 = {2, 3, 4, 6, 7, 8, 9};
    static constexpr std::array<int, 2> EQUATION_PART2 = {2, 10};
    static constexpr std::string_view TITLE = "AGEGATE_MULTIPLICATION";

    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    // Reads the previous answer to avoid repeating it, so the answer must not be cleared
    // beforehand.
    void Reset() override;
    [[nodiscard]] bool IsValidResponse(const std::string& input) override { return input == m_Answer; }

    [[nodiscard]] const std::string& Answer() const { return m_Answer; }

private:
    std::string m_Answer;
};

/// The grown-up's year of birth. In its saving mode any age in range is right, and the year is kept.
class BirthYearChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "BIRTH_YEAR";
    static constexpr std::string_view GATE_TYPE_NAME = "BirthYear";
    static constexpr int YEAR_STRING_LENGTH = 4;
    static constexpr std::string_view TITLE = "AGEGATE_YOB";

    // The panel may be null; it is used only during construction and not kept.
    explicit BirthYearChallenge(UI::AgeGateViewUI* ui);

    [[nodiscard]] int MaxInputLength() const override { return YEAR_STRING_LENGTH; }
    // Waits for four characters: "199" gets no answer, "1990" is judged.
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    void Reset() override;
    [[nodiscard]] bool IsValidResponse(const std::string& input) override;

    // Applies only outside the saving mode, where MinAge takes its place as the lower limit. Both
    // limits are inclusive.
    int AdultAge = 14;
    int MaxAge = DEFAULT_MAX_AGE;
    int MinAge = DEFAULT_MIN_AGE;
    // Switches to the saving mode: the accepted range widens from AdultAge..MaxAge to
    // MinAge..MaxAge, and a valid year is written to the save.
    bool MixedAudienceChallenge = false;
};

/// An age typed on the keypad and confirmed; any age in range passes and gives the year of birth.
class MixedAudienceChallenge : public AgeGateChallenge {
public:
    static constexpr int AGE_STRING_LENGTH = 3;
    static constexpr int MAX_AGE_STRING_LENGTH = 3;

    [[nodiscard]] bool EnableResetInputButton() const override { return true; }
    [[nodiscard]] bool EnableOkButton() const override { return true; }
    // An age has no fixed length, so "1" could be complete or the start of "14". The gate
    // therefore waits for the OK button rather than judging each key.
    [[nodiscard]] bool ChallengeOnButtonPress() const override { return false; }
    [[nodiscard]] int MaxInputLength() const override { return MAX_AGE_STRING_LENGTH; }
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    void Reset() override;
    /// The form only: one to three characters.
    [[nodiscard]] bool IsValidResponse(const std::string& input) override;

    // Inclusive limits, tested in Attempt and not in IsValidResponse.
    int MinAge = DEFAULT_MIN_AGE;
    int MaxAge = DEFAULT_MAX_AGE;
};

/// The code of the access-code settings asset. Without the asset no code passes.
class AccessCodeChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "ACCESS_CODE";
    static constexpr std::string_view TITLE_TEXT = "Please Enter Access Code";

    // A code of the wrong length gets no answer and counts as no attempt.
    void Attempt(const std::string& value, const ResponseCallback& responseCallback) override;
    // Reads the code from the asset again, so a changed setting counts from the next Reset.
    void Reset() override;
    [[nodiscard]] bool IsValidResponse(const std::string& input) override;

    [[nodiscard]] int Length() const { return m_Length; }
    void SetLength(int length) { m_Length = length; }

private:
    int m_Length = 5;
    std::string m_Answer;
};

} // namespace OrvikStudios::AgeGates::Challenges
