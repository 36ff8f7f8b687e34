#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// A loaded scene file. Two scenes of one name can be loaded at once.
class Scene final : public Referable {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    /// The file's name, without its folders.
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] std::vector<SceneObject*> Roots() const;
    /// By name or by the end of a path, depth first.
    [[nodiscard]] SceneObject* Find(std::string_view path, bool includeInactive = false) const;

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class SceneStack;

    std::string m_Name;
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
};

enum class eSceneLoadMode { Single, Additive };

/// A load or an unload in progress; a routine can await it.
class SceneTask {
public:
    struct State {
        bool isDone = false;
        Ref<Scene> scene;
    };

    SceneTask() = default;
    explicit SceneTask(std::shared_ptr<const State> state) : m_State(std::move(state)) {}

    /// After a load, all the scene's creation and start hooks have run by then.
    [[nodiscard]] bool IsDone() const { return !m_State || m_State->isDone; }
    /// Null until the load is done, and when it failed.
    [[nodiscard]] Scene* LoadedScene() const { return m_State ? m_State->scene.Get() : nullptr; }

private:
    std::shared_ptr<const State> m_State;
};

/// The loaded scenes. A scene is named by its resource path, or by its file's name anywhere under "Scenes/".
namespace Scenes {

[[nodiscard]] bool Exists(std::string_view name);
/// Ends on a later frame, in the order asked.
SceneTask Load(std::string_view name, eSceneLoadMode mode);
/// Within the call, for the launch and for tools. Null, with an error logged, when it cannot be read.
Scene* LoadNow(std::string_view name, eSceneLoadMode mode);
SceneTask Unload(Scene* scene);

/// In the order they were loaded.
[[nodiscard]] std::vector<Scene*> Loaded();
[[nodiscard]] Scene* FindLoaded(std::string_view name);
/// Where new objects go. A single load makes its scene the active one.
[[nodiscard]] Scene& Active();
void SetActive(Scene& scene);

/// After the scene's creation hooks, before its start hooks.
Event<Scene&, eSceneLoadMode>& SceneLoaded();
Event<Scene&>& SceneUnloaded();

/// The objects at the top of every scene, and the kept ones.
[[nodiscard]] std::vector<SceneObject*> AllRoots();
/// By name or by the end of a path, depth first through all scenes.
[[nodiscard]] SceneObject* FindObject(std::string_view path, bool includeInactive = false);
/// Active objects only.
[[nodiscard]] std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
[[nodiscard]] SceneObject* FindWithTag(std::string_view tag);
[[nodiscard]] std::vector<Component*> AllComponents(bool includeInactive = false);

template <class T>
[[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) {
    return SceneObject::OfType<T>(AllComponents(includeInactive));
}

template <class T>
[[nodiscard]] T* FindComponent(bool includeInactive = false) {
    const std::vector<T*> found = FindComponents<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

/// Sends the message to the active object of that name at the start of the next frame. From any thread.
void PostMessage(std::string objectName, std::string method, std::string argument = {});

} // namespace Scenes
