#pragma once

#include "localization/locales/locale.h"

/// The saved choice of language. Nothing is read or written while there is no save manager.
namespace Orvik::Localization::Configurations::UserPreferences {

std::optional<Locale> PreferredLocale();
void SetPreferredLocale(const std::optional<Locale>& locale);

} // namespace Orvik::Localization::Configurations::UserPreferences
