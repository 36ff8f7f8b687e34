#pragma once

#include <string>
#include <vector>

#include "engine/scene/type_registry.h"

/// A base for configuration classes that tools should write no file for.
struct IgnoreJsonCreationAttribute {};

namespace TypeExtensions {

/// The names of the registered classes that derive from `Base`. An abstract class is never registered.
template <class Base>
std::vector<std::string> GetSubclassTypes() {
    const TypeRegistry& types = TypeRegistry::Current();
    std::vector<std::string> names = types.Names();
    std::erase_if(
        names, [&](const std::string& name) { return *types.Find(name) == typeid(Base) || !types.Create<Base>(name); });
    return names;
}

} // namespace TypeExtensions
