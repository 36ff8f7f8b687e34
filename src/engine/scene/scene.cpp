/*
 * Finds objects and components across the scenes, and hands loading, unloading and the choice of
 * the active scene to the SceneStack. The searches over all scenes start from AllRoots, which puts
 * the kept scene after the loaded ones; that order decides which of several matches is returned.
 * Paths are matched from their last name upwards, so a path may begin anywhere in a tree.
 */
#include "engine/scene/scene.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_stack.h"

namespace {

// Compares the last name, then goes up to the parent with the rest. "Door/Handle" fits an object
// "Handle" whose parent is "Door", at any depth. A leading slash ties the path to a root: for
// "/Door" the slash is at 0, which is accepted where there is no parent, while "House/Door" fails
// on a root "Door".
bool EndsInPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    return object.Parent() != nullptr ? EndsInPath(*object.Parent(), path.substr(0, slash)) : slash == 0;
}

SceneObject* FindBelow(SceneObject& object, std::string_view path, bool includeInactive) {
    // An inactive object hides its whole subtree, as nothing below it can be active.
    if (!includeInactive && !object.IsActiveInHierarchy()) {
        return nullptr;
    }
    // The object itself is tried before its children, and these in order, so the first match in
    // depth-first order wins.
    SceneObject* found = EndsInPath(object, path) ? &object : nullptr;
    for (int i = 0; found == nullptr && i < object.ChildCount(); ++i) {
        found = FindBelow(object.Child(i), path, includeInactive);
    }
    return found;
}

SceneObject* FindAmong(const std::vector<SceneObject*>& roots, std::string_view path, bool includeInactive) {
    for (SceneObject* root : roots) {
        if (SceneObject* found = FindBelow(*root, path, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    // The pointers are a copy, so a caller can go through them while roots are added or moved; the
    // scene keeps the ownership.
    std::vector<SceneObject*> roots(m_Roots.size());
    std::ranges::transform(m_Roots, roots.begin(), &std::unique_ptr<SceneObject>::get);
    return roots;
}

SceneObject* Scene::Find(std::string_view path, bool includeInactive) const {
    return FindAmong(Roots(), path, includeInactive);
}

namespace Scenes {

bool Exists(std::string_view name) {
    return SceneStack::Locate(name).has_value();
}
SceneTask Load(std::string_view name, eSceneLoadMode mode) {
    return SceneStack::Current().QueueLoad(name, mode);
}
Scene* LoadNow(std::string_view name, eSceneLoadMode mode) {
    return SceneStack::Current().LoadNow(name, mode);
}
SceneTask Unload(Scene* scene) {
    return SceneStack::Current().QueueUnload(scene);
}
std::vector<Scene*> Loaded() {
    return SceneStack::Current().Loaded();
}

Scene* FindLoaded(std::string_view name) {
    const std::vector<Scene*> scenes = Loaded();
    // Where several loaded scenes share a name, the first in the stack's order is returned.
    const auto scene = std::ranges::find(scenes, name, &Scene::Name);
    return scene != scenes.end() ? *scene : nullptr;
}

Scene& Active() {
    return SceneStack::Current().Active();
}
void SetActive(Scene& scene) {
    SceneStack::Current().SetActive(scene);
}
Event<Scene&, eSceneLoadMode>& SceneLoaded() {
    return SceneStack::Current().SceneLoaded;
}
Event<Scene&>& SceneUnloaded() {
    return SceneStack::Current().SceneUnloaded;
}

std::vector<SceneObject*> AllRoots() {
    std::vector<Scene*> scenes = Loaded();
    // The kept scene is not among the loaded ones, and without this line its objects would be
    // missed by the searches below.
    scenes.push_back(&SceneStack::Current().Kept());
    std::vector<SceneObject*> roots;
    for (const Scene* scene : scenes) {
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    }
    return roots;
}

SceneObject* FindObject(std::string_view path, bool includeInactive) {
    return FindAmong(AllRoots(), path, includeInactive);
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> tagged;
    for (SceneObject* root : AllRoots()) {
        std::ranges::copy_if(root->Subtree(), std::back_inserter(tagged), [&](const SceneObject* object) {
            return object->IsActiveInHierarchy() && object->Tag() == tag;
        });
    }
    return tagged;
}

SceneObject* FindWithTag(std::string_view tag) {
    // Gathers all the tagged objects even though just the first is wanted, so it costs as much as
    // FindAllWithTag.
    const std::vector<SceneObject*> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Component*> AllComponents(bool includeInactive) {
    std::vector<Component*> components;
    for (const SceneObject* root : AllRoots()) {
        if (includeInactive || root->IsActiveInHierarchy()) {
            std::ranges::copy(root->GetComponentsInChildren(includeInactive), std::back_inserter(components));
        }
    }
    return components;
}

void PostMessage(std::string objectName, std::string method, std::string argument) {
    Application::Current().Post(Callback<>::Unowned(
        [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
            // The receiver is looked up when the callback runs, so it may have appeared since the
            // message was posted; if it has gone, that ends in a warning.
            SceneObject* receiver = FindObject(objectName);
            if (receiver == nullptr || !receiver->SendMessage(method, argument)) {
                Log::Warning("Nothing on \"{}\" received the message {}", objectName, method);
            }
        }));
}

} // namespace Scenes
