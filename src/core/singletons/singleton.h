#pragma once

#include "engine/base/per_app.h"
#include "engine/base/ref.h"

/// The one `T` of a run, for a class that needs no place in a scene.
template <class T>
class Singleton : public virtual Referable {
public:
    static T& Instance() {
        Slot& slot = PerApp<Slot>::Get();
        if (slot.instance) {
            return *slot.instance;
        }
        T& created = *slot.everMade.emplace_back(std::make_unique<T>());
        // Stored first, because Initialize may ask for the instance again.
        slot.instance = &created;
        static_cast<Singleton&>(created).Initialize();
        return created;
    }

    static bool IsInstanceNull() {
        const Slot* slot = PerApp<Slot>::Find();
        return !slot || !slot->instance;
    }

    static void PrewarmInstance() { Instance(); }

    /// The next request makes a new instance. This one stays valid for those who still hold it.
    virtual void Clear() { PerApp<Slot>::Get().instance = nullptr; }

protected:
    virtual void Initialize() {}

private:
    struct Slot {
        T* instance = nullptr;
        std::vector<std::unique_ptr<T>> everMade;
    };
};
