/*
 * Turns mangled type names into readable ones through the C++ ABI's demangler.
 */
#include "engine/base/type_name.h"

#include "engine/base/strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TypeName(const std::type_info& type) {
    // The demangler's result comes from `malloc`, so `free` must release it. It is null on
    // failure, and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search stops at the first `<`, so `A::B<C::D>` gives `B<C::D>` and not `D>`.
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}
