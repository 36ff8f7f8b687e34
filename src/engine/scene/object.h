#pragma once

#include "engine/base/ref.h"

#include <string>
#include <string_view>

class Fields;

/// Whatever can be made from its class name and read from content: components, assets, and plain classes that data
/// files name.
class Object : public Referable {
public:
    /// Names the stored fields and the methods callable by name. An override calls its base first.
    virtual void Describe(Fields& fields) {}

    /// Throws when what was read from content makes no sense; the loader adds the file and line.
    virtual void CheckFields() const {}

    /// Without namespaces.
    [[nodiscard]] std::string ClassName() const;

    /// Calls a described method. False when there is none of that name.
    bool CallMethod(std::string_view name, std::string_view argument = {});
};
