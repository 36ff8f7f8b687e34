/*
 * Spells enumerators as text through EnumName, so renaming one changes the telemetry values built
 * from it.
 */
#include "settings/age_gates/age_gate_types.h"

#include "engine/base/enum_names.h"

namespace OrvikStudios::AgeGates {

std::string ChallengeTypeName(eChallengeType type) {
    return EnumName(type);
}

std::string ResultName(eResult result) {
    return EnumName(result);
}

} // namespace OrvikStudios::AgeGates
