/*
 * Looks up methods by name and calls them with boxed arguments. Each request to an object builds a
 * new table, whose entries are bound to that object.
 */
#include "core/scripts/named_methods.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <fmt/format.h>

// Needs the exact name; of duplicates, the first wins. The pointer leads into the table, so it
// must not outlive it.
const MethodTable::Method* MethodTable::Find(std::string_view name) const {
    const auto method = std::ranges::find(m_Methods, name, &Method::name);
    return method == m_Methods.end() ? nullptr : &*method;
}

// Runs before the arguments are indexed, which keeps those reads within the list.
void MethodTable::CheckCount(const LooseList& arguments, size_t expected) {
    if (arguments.size() != expected) {
        throw std::invalid_argument(fmt::format("The method takes {} arguments, not {}.", expected, arguments.size()));
    }
}

MethodTable INamedMethods::Methods() {
    MethodTable methods;
    DescribeMethods(methods);
    return methods;
}

void MethodInvoker::CallMethodWithNameContaining(INamedMethods& instance, std::string_view methodName,
                                                 const LooseList& param) {
    const MethodTable methods = instance.Methods();
    for (const MethodTable::Method& method : methods.All()) {
        // "Stage" calls both OnMusicStagePlay and OnStageEnd; an exception from one skips the
        // rest.
        if (Strings::Contains(method.name, methodName)) {
            method.call(param);
        }
    }
}
