#pragma once

#include "core/observer/subject_observer.h"
#include "engine/base/per_app.h"
#include "engine/base/type_name.h"

/// What all scene singletons share, whatever their class.
class SingletonComponentBase : public SubjectObserver {
public:
    virtual void Clear() = 0;

protected:
    /// The active object of that name, or a new one.
    static SceneObject& FindOrCreateObject(const std::string& name);

    virtual void Initialize() = 0;
    void OnCreate() override;
    void OnDestroy() override;
};

/// A manager that lives on a scene object named after its class, kept across scene loads. A later component of the
/// class takes over as the instance. An override of `Initialize` or `Clear` calls this class's first.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    static T& Instance() {
        if (T* instance = Find()) {
            return *instance;
        }
        SceneObject& object = FindOrCreateObject(ShortTypeName<T>());
        T& instance = object.GetOrAddComponent<T>();
        Stored() = &instance;
        object.KeepAcrossLoads();
        return instance;
    }

    /// The instance if there is one. Tear-down code uses this, so as not to create a manager while the app closes.
    static T* Find() {
        const Slot* slot = PerApp<Slot>::Find();
        return slot ? slot->instance.Get() : nullptr;
    }

    static bool IsInstanceNull() { return Find() == nullptr; }
    static void PrewarmInstance() { Instance(); }

    void Clear() override {
        if (Find() == this) {
            Stored() = nullptr;
        }
    }

protected:
    void Initialize() override { Stored() = static_cast<T*>(this); }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Stored() { return PerApp<Slot>::Get().instance; }
};
