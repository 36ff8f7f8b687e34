#pragma once

#include "core/values/boxed.h"

#include <typeindex>
#include <unordered_map>

/// At most one service for each key type. A service given as a shared pointer is kept alive; one given as a pointer
/// or `Ref` is gone when it is destroyed.
class ServiceLocator {
public:
    /// Null removes the entry; a service that is not a `T` is ignored.
    template <class T>
    void Set(const Boxed& service) {
        if (service.Object<T>()) {
            m_Services.insert_or_assign(typeid(T), service);
        } else if (service == Ref<T>() || service.IsNull()) {
            m_Services.erase(typeid(T));
        }
    }

    template <class T>
    T* Get() const {
        const auto entry = m_Services.find(typeid(T));
        return entry == m_Services.end() ? nullptr : entry->second.template Object<T>();
    }

    void Clear() { m_Services.clear(); }

private:
    std::unordered_map<std::type_index, Boxed> m_Services;
};
