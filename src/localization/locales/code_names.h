#pragma once

#include "engine/base/enum_names.h"
#include "localization/locales/locale_codes.h"

namespace Orvik::Localization::Locales {

/// The code lists are longer than the enumerations that `EnumTableOf` can spell.
template <class Code>
const EnumTable& CodeTable() {
    constexpr int LONGEST_LIST = 490;
    static const EnumTable TABLE =
        Detail::MakeEnumTable<Code>(std::make_integer_sequence<int, LONGEST_LIST>(), std::index_sequence<>());
    return TABLE;
}

template <class Code>
std::string CodeName(Code code) {
    return CodeTable<Code>().NameOf(static_cast<int>(code));
}

/// `None` unless the text is a code's name; a number names nothing.
template <class Code>
Code ParseCode(std::string_view name, bool ignoreCase = true) {
    const bool isName = !name.empty() && name.find_first_of("0123456789+- \t") != 0;
    return static_cast<Code>(isName ? CodeTable<Code>().ValueOf(name, ignoreCase).value_or(0) : 0);
}

} // namespace Orvik::Localization::Locales
