/*
 * Translates between enumerator names and asset names, and looks up enumeration values by text or
 * by position. The lookups work on plain ints and an EnumTable, so the templates in the header
 * only need to supply the table and cast the result.
 */
#include "core/extensions/enum_extensions.h"

#include "core/text/invariant.h"
#include "engine/base/strings.h"

#include <fmt/format.h>

namespace EnumExtensions {
namespace {

bool IsLowerCase(char character) {
    return character >= 'a' && character <= 'z';
}

bool IsLetter(char character) {
    return IsLowerCase(character) || (character >= 'A' && character <= 'Z');
}

} // namespace

std::string EnumToAssetName(std::string_view enumName) {
    std::string assetName;
    for (const std::string& word : Strings::Split(enumName, '_')) {
        // Empty words add nothing, so doubled or outer underscores vanish.
        if (!word.empty()) {
            assetName += Strings::ToUpper(word.substr(0, 1)) + Strings::ToLower(word.substr(1));
        }
    }
    return assetName;
}

std::string AssetNameToEnum(std::string_view assetName) {
    std::string enumName;
    bool followsLetter = false;
    for (const char character : assetName) {
        // A letter followed by anything but a lower-case letter starts a new word: "Area51" gives
        // "AREA_51". Capitals in a row are split as well, so "UIPanel" gives "U_I_PANEL".
        if (followsLetter && !IsLowerCase(character)) {
            enumName += '_';
        }
        enumName += character;
        followsLetter = IsLetter(character);
    }
    return Strings::ToUpper(enumName);
}

std::optional<int> TryParseValue(const EnumTable& table, std::string_view text, bool ignoreCase) {
    // A number is taken as it is, without a look at the table.
    if (const std::optional<int> number = Invariant::TryParseInt(text, Invariant::NumberStyle::INTEGER)) {
        return number;
    }
    std::optional<int> combined;
    for (const std::string& part : Strings::Split(text, ',')) {
        const std::optional<int> value = table.ValueOf(Strings::Trim(part), ignoreCase);
        if (!value) {
            // One unknown name fails the whole text, even when the others are known.
            return std::nullopt;
        }
        // Values combine as bits: names worth 1 and 4 give 5, and a repeated name changes nothing.
        combined = combined.value_or(0) | *value;
    }
    return combined;
}

int ValueAt(const EnumTable& table, int position) {
    const std::vector<EnumTable::Entry>& entries = table.Entries();
    if (position < 0 || position >= std::ssize(entries)) {
        throw std::out_of_range(fmt::format("No value at position {} of {}.", position, entries.size()));
    }
    return entries[position].value;
}

} // namespace EnumExtensions
