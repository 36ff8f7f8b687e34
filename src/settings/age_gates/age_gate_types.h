#pragma once

#include <string>
#include <string_view>

namespace OrvikStudios::AgeGates {

/// The kinds of question the gate can ask. Telemetry and logs spell them by name.
enum class eChallengeType {
    DEFAULT = 0,
    AGE = 1,
    BIRTH_YEAR = 2,
    MULTIPLICATION = 3,
    SEQUENCE = 4,
    SHAPE = 5,
    CUSTOM_MIXED_AUDIENCE_GATE = 6,
    SHAPE_IMAGE = 7,
    ACCESS_CODE = 8,
    EXIT_GATE = 9,
    EXIT_SHAPE_IMAGE = 10,
};

enum class eResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };

[[nodiscard]] std::string ChallengeTypeName(eChallengeType type);
[[nodiscard]] std::string ResultName(eResult result);

} // namespace OrvikStudios::AgeGates
