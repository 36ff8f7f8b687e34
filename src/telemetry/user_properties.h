#pragma once

#include "core/values/ordered_map.h"
#include "engine/base/callback.h"

#include <optional>
#include <string>

/// An absent value is neither empty nor "null": services leave it out.
using UserPropertyValue = std::optional<std::string>;
using UserPropertyFunction = Delegate<UserPropertyValue()>;
using UserPropertyTable = OrderedMap<std::string, UserPropertyValue>;

/// Named values that travel with the telemetry: fixed ones, and dynamic ones that are asked anew each time. A fixed
/// value hides a dynamic one of the same key. Empty keys are ignored.
class UserProperties {
public:
    static constexpr const char* NULL_VALUE = "null";

    UserPropertyTable GetUserProperties() const;
    UserPropertyValue Get(const std::string& key) const;
    void Set(const std::string& key, const UserPropertyValue& value);
    void Set(const std::string& key, const UserPropertyFunction& function);
    void Remove(const std::string& key);

    void LoadDefaults();
    void ClearAll();
    void ClearDynamic() { m_DynamicProperties.clear(); }
    void ClearStatic() { m_StaticProperties.clear(); }

    std::string ToString() const;

private:
    OrderedMap<std::string, UserPropertyFunction> m_DynamicProperties;
    OrderedMap<std::string, std::string> m_StaticProperties;
};
