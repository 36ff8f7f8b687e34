#pragma once

#include "core/singletons/singleton.h"

#include <deque>
#include <map>
#include <memory>
#include <typeindex>

class IRecyclable {
public:
    virtual ~IRecyclable() = default;
    virtual void CleanUp() = 0;
};

/// The pools of paths and points. A recycled object is handed out again only once nobody holds it any more, so that
/// a stale handle sees an empty path and never another walker's.
class FactoryManager : public Singleton<FactoryManager> {
public:
    using ResourcePool = std::deque<std::shared_ptr<IRecyclable>>;

    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetObject() {
        auto pooled = std::static_pointer_cast<T>(TakeFrom(GetResourcePool(typeid(T))));
        return pooled ? pooled : std::make_shared<T>();
    }

    /// Null is passed over, and nothing is pooled twice.
    template <class T>
    void Recycle(std::shared_ptr<T> objectToRecycle) {
        Recycle(typeid(T), std::move(objectToRecycle));
    }

    void CleanAll() { m_Factories.clear(); }
    virtual ResourcePool& GetResourcePool(std::type_index key) { return m_Factories[key]; }

private:
    static std::shared_ptr<IRecyclable> TakeFrom(ResourcePool& pool);
    void Recycle(std::type_index key, std::shared_ptr<IRecyclable> object);

    std::map<std::type_index, ResourcePool> m_Factories;
};
