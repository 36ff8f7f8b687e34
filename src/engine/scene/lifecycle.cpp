/*
 * Drives components through their hooks, from creation to destruction. A change of activity goes
 * through RefreshActivity to Reconcile, which compares the state a component should have with the
 * one it has, runs the hooks that are due and enlists it for starts and updates. The update passes
 * walk those lists and skip entries whose run has ended. Destruction has two halves: DestroyNow
 * runs the last hooks and moves the dead into the buried lists, and FreeDestroyed releases them
 * later, so pointers held during a frame stay good until then.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace {

// Passes ownership on without freeing, so raw pointers to ITEM stay good. ITEM must be in FROM:
// the search result is used unchecked.
template <class T>
void MoveOut(std::vector<std::unique_ptr<T>>& from, const T& item, std::vector<std::unique_ptr<T>>& to) {
    const auto place = std::ranges::find(from, &item, &std::unique_ptr<T>::get);
    to.push_back(std::move(*place));
    from.erase(place);
}

} // namespace

Lifecycle& Lifecycle::Current() {
    return PerApp<Lifecycle>::Get();
}

template <class... Args>
void Lifecycle::CallHook(Component& component, const char* name, void (Component::*hook)(Args...), Args... args) {
    // One component's std::exception is logged and goes no further, so the hooks of the others
    // still run.
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Log::Error("{}: {}::{} failed: {}", component.Owner().Path(), component.ClassName(), name, error.what());
    }
}

template <class... Args>
void Lifecycle::TellAll(const char* name, void (Component::*hook)(Args...), Args... args) {
    for (Component* component : Scenes::AllComponents()) {
        // Checked just before each call, since the hook of an earlier component may have destroyed
        // this one.
        if (component->m_IsCreated && !component->m_IsDying) {
            CallHook(*component, name, hook, args...);
        }
    }
}

void Lifecycle::RefreshActivity(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        // A root counts as active only within a scene, so a tree that belongs to none stays
        // inactive and gets no hooks.
        const bool isParentActive = root->m_Parent ? root->m_Parent->m_IsActiveInHierarchy : root->m_Scene != nullptr;
        UpdateActiveFlags(*root, isParentActive, affected);
    }
    for (Component* component : affected) {
        // Read again here rather than remembered from the first pass, because the hooks of the
        // components before it may have switched the owner back.
        if (!component->Owner().m_IsActiveInHierarchy) {
            component->StopAllRoutines();
        }
        Reconcile(*component);
    }
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && object.m_IsActiveSelf;
    // Where the flag stays the same, nothing below can change either, so the descent ends.
    // Switching off a parent passes by a child that was already off by itself, and its components
    // are not listed.
    if (std::exchange(object.m_IsActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : object.m_Components) {
        affected.push_back(component.get());
    }
    for (const auto& child : object.m_Children) {
        UpdateActiveFlags(*child, isActive, affected);
    }
}

// Any hook may have changed anything, so each decision looks at the state anew.
void Lifecycle::Reconcile(Component& component) {
    const SceneObject& owner = component.Owner();
    if (owner.m_IsActiveInHierarchy && !component.m_IsCreated && !component.m_IsDying) {
        // Set before the hook, so that a Reconcile reached from within OnCreate does not create
        // the component twice.
        component.m_IsCreated = true;
        CallHook(component, "OnCreate", &Component::OnCreate);
    }
    const bool shouldRun = owner.m_IsActiveInHierarchy && component.m_IsEnabled && !component.m_IsDying;
    // The new state is stored before its hook runs, so a nested call finds nothing left to do
    // unless something has changed once more.
    if (std::exchange(component.m_IsRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Enlist(component);
        CallHook(component, "OnEnable", &Component::OnEnable);
    } else {
        // The entries are only marked as stale here, since a pass may be walking the lists;
        // FreeDestroyed takes them out.
        m_HasStaleEntries = true;
        CallHook(component, "OnDisable", &Component::OnDisable);
    }
}

void Lifecycle::Welcome(Component& addedByCode) {
    CallHook(addedByCode, "OnAddedByCode", &Component::OnAddedByCode);
    Reconcile(addedByCode);
}

void Lifecycle::Enlist(Component& component) {
    // Each run gets a new number, which makes the entries of earlier runs stale. A component
    // enabled as run 1, then disabled and enabled again as run 2 within a frame, has two entries
    // in a list, but only the one numbered 2 is current, so it is updated once.
    const Listed entry{&component, ++component.m_RunNumber};
    if (!component.m_IsStarted) {
        m_ToStart.push_back(entry);
    }
    if (component.m_Kind.hasFixedUpdate) {
        m_FixedUpdated.push_back(entry);
    }
    if (component.m_Kind.hasUpdate) {
        m_Updated.push_back(entry);
    }
    if (component.m_Kind.hasLateUpdate) {
        m_LateUpdated.push_back(entry);
    }
}

void Lifecycle::RunStarts() {
    while (m_NextToStart < m_ToStart.size()) {
        // The entry is copied and the position moved on before the hook, because OnStart may
        // enlist more and make the vector reallocate. The position is a member so that a nested
        // RunStarts carries on from it; when that one clears the list, the outer loop sees 0 < 0
        // and ends.
        const Listed entry = m_ToStart[m_NextToStart++];
        if (entry.IsCurrent() && !std::exchange(entry.component->m_IsStarted, true)) {
            CallHook(*entry.component, "OnStart", &Component::OnStart);
        }
    }
    m_ToStart.clear();
    m_NextToStart = 0;
}

void Lifecycle::RunFixedUpdates() {
    RunList(m_FixedUpdated, "OnFixedUpdate", &Component::OnFixedUpdate);
}
void Lifecycle::RunUpdates() {
    RunList(m_Updated, "OnUpdate", &Component::OnUpdate);
}
void Lifecycle::RunLateUpdates() {
    RunList(m_LateUpdated, "OnLateUpdate", &Component::OnLateUpdate);
}

void Lifecycle::RunList(const std::vector<Listed>& list, const char* name, void (Component::*hook)()) {
    // Starts come first, so whatever was enabled before the pass has had OnStart by the time of
    // its first update.
    RunStarts();
    // What is enabled during the pass has not started yet, and waits for the next.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a hook that enables a component can make the list grow and move.
        if (const Listed entry = list[i]; entry.IsCurrent()) {
            CallHook(*entry.component, name, hook);
        }
    }
}

void Lifecycle::TellFocus(bool hasFocus) {
    TellAll("OnApplicationFocus", &Component::OnApplicationFocus, hasFocus);
}
void Lifecycle::TellPause(bool isPaused) {
    TellAll("OnApplicationPause", &Component::OnApplicationPause, isPaused);
}
void Lifecycle::TellQuit() {
    TellAll("OnApplicationQuit", &Component::OnApplicationQuit);
}

void Lifecycle::DestroyAtFrameEnd(SceneObject* object, float delaySeconds) {
    // The time is fixed at the call: a delay of 0.5 asked for at time 10 falls due in the first
    // RunDestructions at 10.5 or later.
    m_DoomedObjects.push_back({object, Time::Now() + delaySeconds});
}

void Lifecycle::DestroyAtFrameEnd(Component* component) {
    m_DoomedComponents.emplace_back(component);
}

void Lifecycle::RunDestructions() {
    // An entry whose object is already gone counts as due, so that it is dropped instead of being
    // kept for ever.
    const auto isDue = [](const Doomed& doomed) { return !doomed.object || doomed.time <= Time::Now(); };
    // Last hooks may doom others, so rounds go on until nothing is due. Both lists are cleared of
    // this round's entries before DestroyNow, which keeps what the hooks add for the next round.
    while (!m_DoomedComponents.empty() || std::ranges::any_of(m_DoomedObjects, isDue)) {
        std::vector<SceneObject*> objects;
        for (const Doomed& doomed : m_DoomedObjects) {
            if (doomed.object && isDue(doomed)) {
                objects.push_back(doomed.object);
            }
        }
        std::vector<Component*> components(m_DoomedComponents.begin(), m_DoomedComponents.end());
        std::erase(components, nullptr);
        std::erase_if(m_DoomedObjects, isDue);
        m_DoomedComponents.clear();
        DestroyNow(objects, components);
    }
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components) {
    std::vector<SceneObject*> dying;
    for (SceneObject* object : objects) {
        // Templates are shared, and belong to the library that loaded them.
        if (object->GetScene() != nullptr && !std::exchange(object->m_IsDying, true)) {
            dying.push_back(object);
        }
    }
    std::vector<Component*> ended;
    for (Component* component : components) {
        if (component->Owner().GetScene() != nullptr && RunLastHooks(*component)) {
            ended.push_back(component);
        }
    }
    // Hooks may add to a dying tree, or rescue a branch from it.
    for (size_t before = SIZE_MAX; std::exchange(before, ended.size()) != ended.size();) {
        for (SceneObject* object : dying) {
            for (Component* component : object->GetComponentsInChildren(true)) {
                // Asked again for each component, since a hook run after the list was made may
                // have moved its owner under a living parent.
                if (IsDoomed(component->Owner()) && RunLastHooks(*component)) {
                    ended.push_back(component);
                }
            }
        }
    }
    for (Component* component : ended) {
        Bury(*component);
    }
    for (SceneObject* object : dying) {
        Bury(*object);
    }
}

bool Lifecycle::IsDoomed(const SceneObject& object) {
    return object.m_IsDying || (object.m_Parent != nullptr && IsDoomed(*object.m_Parent));
}

bool Lifecycle::RunLastHooks(Component& component) {
    // The flag lets the last hooks run once only, and makes the Reconcile below see a component
    // that should not run, so OnDisable comes before OnDestroy.
    if (std::exchange(component.m_IsDying, true)) {
        return false;
    }
    component.StopAllRoutines();
    Reconcile(component);
    if (component.m_IsCreated) {
        CallHook(component, "OnDestroy", &Component::OnDestroy);
    }
    return true;
}

void Lifecycle::Bury(Component& component) {
    component.MarkDestroyed();
    MoveOut(component.Owner().m_Components, component, m_BuriedComponents);
}

void Lifecycle::Bury(SceneObject& object) {
    // An object below one that is already buried was marked with that tree, and stays in the
    // ownership of its parent.
    if (!object.IsAlive()) {
        return;
    }
    MoveOut(*object.Siblings(), object, m_BuriedObjects);
    object.m_Parent = nullptr;
    object.m_Scene = nullptr;
    object.MarkTreeDestroyed();
}

void Lifecycle::FreeDestroyed() {
    // The runs go first, as they point to their owners. Stale entries must also leave the lists
    // before the components are freed, because IsCurrent reads the component.
    m_Routines.Sweep();
    if (std::exchange(m_HasStaleEntries, false)) {
        for (std::vector<Listed>* list : {&m_ToStart, &m_FixedUpdated, &m_Updated, &m_LateUpdated}) {
            std::erase_if(*list, [](const Listed& entry) { return !entry.IsCurrent(); });
        }
    }
    // Destructors may bury more. The components go first, so that theirs can still see their objects.
    const auto objects = std::exchange(m_BuriedObjects, {});
    // Locals are destroyed in reverse order, so this one must stay below the objects. The members
    // are already empty by then, and whatever a destructor buries waits there for the next call.
    const auto components = std::exchange(m_BuriedComponents, {});
}
