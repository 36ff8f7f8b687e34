/*
 * Gives the parts of a locale their tags, printable forms and equality. A tag is the name of the
 * first code that is set, in a fixed order of preference, put into the letter case that tags use.
 * Language and region equality is loose, which lets a part with one code find its full record in
 * the reference data.
 */
#include "localization/locales/locale_parts.h"

#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "localization/locales/code_names.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvik::Localization::Locales {

namespace {

// Two unset codes do not count as a match; otherwise any two languages without an Alpha3B code
// would be equal.
template <class Code>
bool IsSetAndSame(Code left, Code right) {
    return left != Code::None && left == right;
}

template <class Code>
std::optional<std::string> FirstName(Code code, auto... others) {
    if (code != Code::None) {
        return CodeName(code);
    }
    // The code types differ, so the list is walked by recursion. The check stops it at the last
    // code, as no overload takes zero arguments.
    if constexpr (sizeof...(others) > 0) {
        return FirstName(others...);
    }
    return std::nullopt;
}

} // namespace

Language::Language(LanguageCodes::ISO6391::Alpha2 alpha2, LanguageCodes::ISO6392::Alpha3B alpha3B,
                   LanguageCodes::ISO6392::Alpha3T alpha3T, std::string name)
    : Name(std::move(name)), Alpha2(alpha2), Alpha3B(alpha3B), Alpha3T(alpha3T) {
    // A default-constructed Language bypasses this check and has no tag.
    if (!GetTag()) {
        throw std::invalid_argument("A language needs at least one code.");
    }
}

std::optional<std::string> Language::GetTag() const {
    const std::optional<std::string> name = FirstName(Alpha2, Alpha3B, Alpha3T);
    return name ? Strings::ToLower(*name) : name;
}

std::string Language::ToString() const {
    return fmt::format("{} (Alpha2={}, Alpha3B={}, Alpha3T={}, Name=\"{}\")", ShortTypeName<Language>(),
                       CodeName(Alpha2), CodeName(Alpha3B), CodeName(Alpha3T), Name);
}

// One shared code is enough, and the last clause makes two values without codes equal. The
// relation is not transitive: a value with just Alpha2 and one with just Alpha3B can both equal
// the full record but not each other.
bool Language::operator==(const Language& other) const {
    return IsSetAndSame(Alpha2, other.Alpha2) || IsSetAndSame(Alpha3B, other.Alpha3B) ||
           IsSetAndSame(Alpha3T, other.Alpha3T) ||
           (Alpha2 == other.Alpha2 && Alpha3B == other.Alpha3B && Alpha3T == other.Alpha3T);
}

std::optional<std::string> Region::GetTag() const {
    // Letters are preferred to the number. A numeric name loses its leading underscore, so "_419"
    // gives "419".
    const std::optional<std::string> name = FirstName(Alpha2, Alpha3, Numeric);
    return name && name->starts_with('_') ? name->substr(1) : name;
}

std::string Region::ToString() const {
    return fmt::format("{} (Alpha2={}, Alpha3={}, Name=\"{}\", Numeric={})", ShortTypeName<Region>(), CodeName(Alpha2),
                       CodeName(Alpha3), Name, CodeName(Numeric));
}

bool Region::operator==(const Region& other) const {
    return IsSetAndSame(Alpha2, other.Alpha2) || IsSetAndSame(Alpha3, other.Alpha3) ||
           IsSetAndSame(Numeric, other.Numeric) ||
           (Alpha2 == other.Alpha2 && Alpha3 == other.Alpha3 && Numeric == other.Numeric);
}

std::optional<std::string> Script::GetTag() const {
    // The first letter stays as it is and the rest is lowered: "HANT" gives "Hant".
    const std::optional<std::string> name = FirstName(Alpha4);
    return name ? name->front() + Strings::ToLower(name->substr(1)) : name;
}

std::string Script::ToString() const {
    return fmt::format("{} (Alpha4={}, Name=\"{}\")", ShortTypeName<Script>(), CodeName(Alpha4), Name);
}

} // namespace Orvik::Localization::Locales
