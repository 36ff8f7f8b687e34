#pragma once

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"

/// Where a settings singleton lies in the resources.
class ResourcePathAttribute {
public:
    explicit ResourcePathAttribute(std::string_view path);

    /// Without a leading "/".
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

/// A settings asset that is loaded once, from `T::RESOURCE_PATH`.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// Null while the asset is missing; each request tries again.
    static T* Instance() {
        std::shared_ptr<T>& instance = PerApp<Slot>::Get().instance;
        if (!instance) {
            instance = Assets::Load<T>(ResourcePathAttribute(T::RESOURCE_PATH).Path());
        }
        return instance.get();
    }

    static bool IsInstanceNull() {
        const Slot* slot = PerApp<Slot>::Find();
        return !slot || !slot->instance;
    }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};
