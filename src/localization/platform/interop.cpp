/*
 * Fetches the device's locale and formats money for the localization service. The Android side
 * calls static names on the native plug-in and corrects outdated language codes before parsing the
 * tag. The iOS side formats the amount itself.
 */
#include "localization/platform/interop.h"

#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/platform/plugins.h"

namespace {

constexpr PluginClass PLUGIN(AndroidInterop::JAVA_CLASS_NAME);
constexpr std::string_view GET_LOCALE_ID = "getLocaleID";
constexpr std::string_view FORMAT_CURRENCY = "formatCurrency";

/// Android still reports three languages by codes that were withdrawn.
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_CODE_SUBSTITUTIONS[] = {
    {"in-", "id-"}, {"iw-", "he-"}, {"ji-", "yi-"}};

} // namespace

std::optional<Locale> AndroidInterop::CurrentLocale() const {
    const auto tag = PLUGIN.Call<std::string>(GET_LOCALE_ID);
    // The hyphen is part of the match, so only a whole language code counts: "iw-IL" becomes
    // "he-IL". At most one pair applies.
    for (const auto& [withdrawn, current] : LANGUAGE_CODE_SUBSTITUTIONS) {
        if (tag.starts_with(withdrawn)) {
            return Locale::Parse(Strings::Replace(tag, withdrawn, current));
        }
    }
    return Locale::Parse(tag);
}

std::optional<std::string> AndroidInterop::FormatCurrency(const Locale& locale, double amount) const {
    if (locale.ID().empty()) {
        return std::nullopt;
    }
    return PLUGIN.Call<std::string>(FORMAT_CURRENCY, locale.ID(), amount);
}

std::optional<std::string> IOSInterop::FormatCurrency(const Locale& locale, double amount) const {
    if (locale.ID().empty()) {
        return std::nullopt;
    }
    // The locale only decides whether there is a result; it does not shape the number.
    return Invariant::ToString(amount);
}
