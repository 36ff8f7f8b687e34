#pragma once

namespace LocaleUpdateInitializer {

/// Turns the language number that older versions saved into the current and preferred locale, once. False when there
/// is none to turn.
bool SetLocaleUponVersionUpdate();

} // namespace LocaleUpdateInitializer
