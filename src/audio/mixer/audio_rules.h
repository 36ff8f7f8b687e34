#pragma once

namespace AudioRules {

/// The default rules: the step views bring the in-game music back by themselves, and the mixer brings it back once a
/// payoff jingle has played. The recipe and step managers answer with this.
inline constexpr bool USING_DEFAULT_RULES = true;

} // namespace AudioRules
