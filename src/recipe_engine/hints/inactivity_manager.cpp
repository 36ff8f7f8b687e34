/*
 * Draws one active hint at random and, when its animation ends, draws again. StartInactivityObject
 * stops all hints and gives the picked one a callback to ResetInactivityIngredients, which begins
 * the next round unless a stop has come in between.
 */
#include "recipe_engine/hints/inactivity_manager.h"

#include "engine/platform/random.h"
#include "recipe_engine/hints/inactivity_object.h"

#include <algorithm>
#include <ranges>

void InactivityManager::AddInactivityObject(const SceneObject& object) {
    if (auto* hint = object.GetComponent<InactivityObject>()) {
        m_ListOfObjects.emplace_back(hint);
    }
}

void InactivityManager::RemoveInactivityObject(const SceneObject& object) {
    const Ref<InactivityObject> hint = object.GetComponent<InactivityObject>();
    const auto entry = std::find(m_ListOfObjects.begin(), m_ListOfObjects.end(), hint);
    // Takes out one entry only, so an object added twice stays in the draw once.
    if (entry != m_ListOfObjects.end()) {
        m_ListOfObjects.erase(entry);
    }
}

void InactivityManager::StartInactivityObject() {
    StopAllInactivityObjects();
    // Set after the stop, which clears it; in the other order the callback would never draw again.
    m_IsActive = true;

    std::vector<InactivityObject*> candidates;
    for (const Ref<InactivityObject>& hint : m_ListOfObjects) {
        if (hint->Owner().IsActiveInHierarchy()) {
            candidates.push_back(hint);
        }
    }
    if (candidates.empty()) {
        return;
    }
    InactivityObject* picked = Random::Pick(candidates);
    picked->m_OnAnimationOver = {this, &InactivityManager::ResetInactivityIngredients};
    picked->StartInactivityAnimation();
}

void InactivityManager::StopAllInactivityObjects() {
    m_IsActive = false;
    // Empty references go first, since this loop and the one in StartInactivityObject dereference
    // each entry.
    std::erase_if(m_ListOfObjects, [](const Ref<InactivityObject>& hint) { return !hint; });
    for (const Ref<InactivityObject>& hint : m_ListOfObjects) {
        hint->StopAnimation();
    }
}

void InactivityManager::ResetInactivityIngredients() {
    if (m_IsActive) {
        StartInactivityObject();
    }
}
