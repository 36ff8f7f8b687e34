#pragma once

#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Makes objects from class names. A name may have its namespaces, joined by "::" or "."; without them it must be
/// that of a global class, or of only one class.
class TypeRegistry {
public:
    /// The registry of the running Application.
    static TypeRegistry& Current();

    template <class... Types>
    void Add() {
        (Add(typeid(Types), &Make<Types>), ...);
    }

    /// The hook runs at each launch, before the first scene is loaded.
    void AddLaunchHook(void (*hook)()) { m_LaunchHooks.push_back(hook); }
    [[nodiscard]] const std::vector<void (*)()>& LaunchHooks() const { return m_LaunchHooks; }

    [[nodiscard]] const std::type_info* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

    /// Null when the name is unknown, or is not that of a Base.
    template <class Base = Object>
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view name) const {
        std::unique_ptr<Object> object = CreateObject(name);
        auto* typed = dynamic_cast<Base*>(object.get());
        if (typed != nullptr) {
            static_cast<void>(object.release());
        }
        return std::unique_ptr<Base>(typed);
    }

private:
    struct Entry {
        const std::type_info* type;
        Object* (*make)();
    };

    template <class T>
    static Object* Make() {
        if constexpr (std::is_base_of_v<Component, T>) {
            return Component::Make<T>();
        } else {
            return new T();
        }
    }

    void Add(const std::type_info& type, Object* (*make)());
    [[nodiscard]] const Entry* FindEntry(std::string_view name) const;
    [[nodiscard]] std::unique_ptr<Object> CreateObject(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> m_ByFullName;
    std::multimap<std::string, Entry, std::less<>> m_ByShortName;
    std::vector<void (*)()> m_LaunchHooks;
};
