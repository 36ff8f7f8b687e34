#pragma once

#include "core/singletons/singleton.h"

#include <vector>

class InactivityObject;
class SceneObject;

/// Keeps one of a step's touchable things, drawn at random, counting down to its hint.
class InactivityManager : public Singleton<InactivityManager> {
public:
    static void Init() { PrewarmInstance(); }

    /// An object with no InactivityObject is ignored; one added twice is drawn twice as often.
    void AddInactivityObject(const SceneObject& object);
    void RemoveInactivityObject(const SceneObject& object);
    /// Running timers are left as they are.
    void ClearList() { m_ListOfObjects.clear(); }

    /// Steps call it after everything the child does, which starts the wait anew.
    void StartInactivityObject();
    void StopAllInactivityObjects();
    void ResetInactivityIngredients();

private:
    std::vector<Ref<InactivityObject>> m_ListOfObjects;
    bool m_IsActive = false;
};
