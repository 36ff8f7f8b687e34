#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/tree_builder.h"

#include <deque>
#include <optional>

/// Owns the loaded scenes, and works through the loads and unloads that were asked for.
class SceneStack {
public:
    using Trees = TreeBuilder::Trees;

    SceneStack();
    static SceneStack& Current();

    /// The resource path that a scene's name stands for.
    static std::optional<std::string> Locate(std::string_view name);
    /// The name of the scene whose objects are being read at this moment, or empty between its steps.
    static std::string_view BeingRead();

    SceneTask QueueLoad(std::string_view name, eSceneLoadMode mode);
    SceneTask QueueUnload(Scene* scene);
    Scene* LoadNow(std::string_view name, eSceneLoadMode mode);
    void RunQueue();
    void DestroyEverything();
    /// Only between frames.
    void FreeUnloaded() { m_Unloaded.clear(); }

    [[nodiscard]] std::vector<Scene*> Loaded() const;
    /// Holds the objects that are kept across loads.
    [[nodiscard]] Scene& Kept() { return m_Kept; }
    [[nodiscard]] Scene& Active();
    void SetActive(Scene& scene) { m_Active = scene; }

    Event<Scene&, eSceneLoadMode> SceneLoaded;
    Event<Scene&> SceneUnloaded;

private:
    struct Request {
        /// Empty for an unload.
        std::string name;
        eSceneLoadMode mode = eSceneLoadMode::Additive;
        Ref<Scene> toUnload;
        std::shared_ptr<SceneTask::State> state = std::make_shared<SceneTask::State>();
        std::unique_ptr<TreeBuilder::SceneReader> reader;
        std::optional<Trees> trees;
        bool isRead = false;
    };

    static std::unique_ptr<TreeBuilder::SceneReader> StartReading(std::string_view name);
    static std::optional<Trees> Read(std::string_view name);
    /// A few objects a frame. True once it has all been read, or could not be.
    static bool ReadOn(Request& request);
    bool Advance(Request& request);
    Scene& Open(std::string_view name, Trees trees, eSceneLoadMode mode);
    void Close(const std::vector<Scene*>& scenes);

    Scene m_Kept;
    std::vector<std::unique_ptr<Scene>> m_Loaded;
    std::vector<std::unique_ptr<Scene>> m_Unloaded;
    Ref<Scene> m_Active;
    std::deque<Request> m_Queue;
};
