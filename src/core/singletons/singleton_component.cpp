/*
 * Finds a singleton's scene object by name or creates it, and ties Initialize and Clear to the
 * component's lifetime.
 */
#include "core/singletons/singleton_component.h"

#include "engine/scene/scene.h"

SceneObject& SingletonComponentBase::FindOrCreateObject(const std::string& name) {
    SceneObject* found = Scenes::FindObject(name);
    return found ? *found : SceneObject::Create(name);
}

void SingletonComponentBase::OnCreate() {
    Initialize();
}

void SingletonComponentBase::OnDestroy() {
    SubjectObserver::OnDestroy();
    Clear();
}
