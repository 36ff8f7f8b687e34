#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"

/// Calls the hooks of all components, each at its time, and keeps what is destroyed until it is safe to free.
class Lifecycle {
public:
    static Lifecycle& Current();

    RoutineRunner& Routines() { return m_Routines; }

    /// Brings the trees' active flags up to date, all of them first, and then runs the hooks that follow from that.
    void RefreshActivity(const std::vector<SceneObject*>& roots);
    /// Runs whichever of OnCreate, OnEnable and OnDisable is due.
    void Reconcile(Component& component);
    void Welcome(Component& addedByCode);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    static void TellFocus(bool hasFocus);
    static void TellPause(bool isPaused);
    static void TellQuit();

    void DestroyAtFrameEnd(SceneObject* object, float delaySeconds = 0.0f);
    void DestroyAtFrameEnd(Component* component);
    void DestroyNow(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components = {});
    void RunDestructions();
    /// Only between frames.
    void FreeDestroyed();

private:
    struct Listed {
        [[nodiscard]] bool IsCurrent() const { return component->m_IsRunning && component->m_RunNumber == runNumber; }

        Component* component;
        uint32_t runNumber;
    };

    struct Doomed {
        Ref<SceneObject> object;
        float time;
    };

    template <class... Args>
    static void CallHook(Component& component, const char* name, void (Component::*hook)(Args...), Args... args);
    template <class... Args>
    static void TellAll(const char* name, void (Component::*hook)(Args...), Args... args);
    static void UpdateActiveFlags(SceneObject& object, bool isParentActive, std::vector<Component*>& affected);
    static bool IsDoomed(const SceneObject& object);

    void Enlist(Component& component);
    void RunList(const std::vector<Listed>& list, const char* name, void (Component::*hook)());
    bool RunLastHooks(Component& component);
    void Bury(Component& component);
    void Bury(SceneObject& object);

    std::vector<Listed> m_ToStart;
    size_t m_NextToStart = 0;
    std::vector<Listed> m_FixedUpdated;
    std::vector<Listed> m_Updated;
    std::vector<Listed> m_LateUpdated;
    bool m_HasStaleEntries = false;
    std::vector<Doomed> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<SceneObject>> m_BuriedObjects;
    std::vector<std::unique_ptr<Component>> m_BuriedComponents;
    RoutineRunner m_Routines;
};
