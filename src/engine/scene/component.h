#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// A behaviour of a scene object. Its hooks are called by the engine, which logs what they throw.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not in the constructor: a component gets its object afterwards.
    [[nodiscard]] SceneObject& Owner() const { return *m_Owner; }
    [[nodiscard]] Transform& GetTransform() const { return m_Owner->GetTransform(); }

    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// From just before OnEnable to just before OnDisable.
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_IsRunning; }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return m_Owner->GetComponent<T>();
    }

    /// Runs it at once up to its first wait. It ends with this component, or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    void Describe(Fields& fields) override;

    /// A clip has just written described fields, past their setters.
    virtual void OnFieldsAnimated() {}

protected:
    /// Once, when the object is first active, enabled or not. Its fields are set; its neighbours may not be created.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. All that is destroyed along with it is still alive.
    virtual void OnDestroy() {}

    /// Before OnCreate, when it came from AddComponent and not from content or a copy.
    virtual void OnAddedByCode() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class TreeBuilder;
    friend class TypeRegistry;

    /// What the engine knows of a class: how to make another, and which frame hooks are worth calling.
    struct Kind {
        Component* (*make)() = nullptr;
        bool hasFixedUpdate = true;
        bool hasUpdate = true;
        bool hasLateUpdate = true;
    };

    /// Derives from T only to see its protected hooks: one that is not overridden still has Component's type.
    template <class T>
    struct HookProbe : T {
        using Inherited = void (Component::*)();

        static constexpr bool HasFixedUpdate() {
            return !requires { requires std::is_same_v<decltype(&HookProbe::OnFixedUpdate), Inherited>; };
        }
        static constexpr bool HasUpdate() {
            return !requires { requires std::is_same_v<decltype(&HookProbe::OnUpdate), Inherited>; };
        }
        static constexpr bool HasLateUpdate() {
            return !requires { requires std::is_same_v<decltype(&HookProbe::OnLateUpdate), Inherited>; };
        }
    };

    template <class T>
    static Component* Make() {
        Component* component = new T();
        component->m_Kind.make = &Make<T>;
        if constexpr (!std::is_final_v<T>) {
            component->m_Kind.hasFixedUpdate = HookProbe<T>::HasFixedUpdate();
            component->m_Kind.hasUpdate = HookProbe<T>::HasUpdate();
            component->m_Kind.hasLateUpdate = HookProbe<T>::HasLateUpdate();
        }
        return component;
    }

    SceneObject* m_Owner = nullptr;
    Kind m_Kind;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
    bool m_HasHadRoutines = false;
    /// Counts its enablings, so that an entry left in a frame list by an earlier one is known as stale.
    uint32_t m_RunNumber = 0;
};

template <class T>
T& SceneObject::AddComponent() {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>(Component::Make<T>())));
}

template <class T>
T* SceneObject::GetComponent() const {
    return dynamic_cast<T*>(FindComponent(&IsA<T>, eSearch::SELF, true));
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(FindComponent(&IsA<T>, eSearch::DOWN, includeInactive));
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    return dynamic_cast<T*>(FindComponent(&IsA<T>, eSearch::UP, includeInactive));
}

/// A live copy of a template's or a live component's whole object; gives the copy's own component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(original.Owner().CounterpartOf(original, Instantiate(original.Owner(), parent)));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vector3 position, const Quaternion& rotation = {}, SceneObject* parent = nullptr) {
    SceneObject& copy = Instantiate(original.Owner(), position, rotation, parent);
    return static_cast<T&>(original.Owner().CounterpartOf(original, copy));
}

/// At the end of the frame. Null, and what is already destroyed, are passed over.
void Destroy(Component* component);
void DestroyNow(Component* component);
