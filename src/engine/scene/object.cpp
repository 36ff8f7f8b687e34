/*
 * Names objects by their most derived type at run time, and calls their described methods by name.
 */
#include "engine/scene/object.h"

#include "engine/base/type_name.h"
#include "engine/scene/fields.h"

std::string Object::ClassName() const {
    return ShortTypeName(typeid(*this));
}

bool Object::CallMethod(std::string_view name, std::string_view argument) {
    const Callback<std::string_view> method = Fields::FindMethod(*this, name);
    method(argument);
    return static_cast<bool>(method);
}
