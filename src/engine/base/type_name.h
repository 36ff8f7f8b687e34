#pragma once

#include <string>
#include <typeinfo>

/// A class's name with its namespaces, as in "Orvik::Localization::Locale".
std::string TypeName(const std::type_info& type);

/// A class's name alone, as in "Locale".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}
