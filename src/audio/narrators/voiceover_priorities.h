#pragma once

#include <string_view>

/// How urgent each narrator key is. The voice-over assets take their priorities from these classes.
namespace VoiceoverPriorities {

enum class ePriority { INACTIVITY = -2, FEEDBACK = -1, DEFAULT = 0, INSTRUCTION = 1 };

ePriority GetPriorityForPath(std::string_view key);

} // namespace VoiceoverPriorities
