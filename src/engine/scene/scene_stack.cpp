/*
 * Loads and unloads scenes, either at once through LoadNow or a step a frame through a queue.
 * RunQueue hands the front request to Advance, which reads the file in slices, waits for the
 * assets, and then lets Open place the objects and raise SceneLoaded. The request shares its state
 * with the caller's SceneTask, which is how the result gets out. Close empties a scene but parks
 * its memory in m_Unloaded until FreeUnloaded. At most one request is in progress, so a slow load
 * holds back those behind it.
 */
#include "engine/scene/scene_stack.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_times.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"

#include <string>
#include <utility>

namespace {

/// What a frame spends reading a scene that is being loaded.
constexpr std::chrono::microseconds READING_TIME_A_FRAME{5000};
/// What reading an object counts as headless.
constexpr std::chrono::microseconds OBJECT_READING_TIME{50};

/// What `SceneStack::BeingRead` tells, for as long as it lives.
class ReadingScene {
public:
    // The earlier name is put back at the end, so a scene read while another is being read does
    // not erase the outer name.
    explicit ReadingScene(std::string_view name) : m_Before(std::exchange(Name(), std::string(name))) {}
    ReadingScene(const ReadingScene&) = delete;
    ReadingScene& operator=(const ReadingScene&) = delete;
    ~ReadingScene() { Name() = std::move(m_Before); }

    static std::string& Name() {
        struct Reading {
            std::string name;
        };
        return PerApp<Reading>::Get().name;
    }

private:
    std::string m_Before;
};

} // namespace

// The kept scene is not in m_Loaded, so a single load does not close it and Loaded does not list
// it.
SceneStack::SceneStack() : m_Kept("Kept") {}

SceneStack& SceneStack::Current() {
    return PerApp<SceneStack>::Get();
}

// The view points into the stored name, so it must not be held past the reading step.
std::string_view SceneStack::BeingRead() {
    return ReadingScene::Name();
}

std::optional<std::string> SceneStack::Locate(std::string_view name) {
    if (Assets::Library().FindFile(std::string(name) + ".xml") != nullptr) {
        return std::string(name);
    }
    // The slash makes the whole file name match: "Cave" finds "Scenes/Level/Cave" but not
    // "Scenes/IceCave". The first match in the listing wins.
    const std::string ending = "/" + std::string(name);
    for (std::string& path : Assets::Library().List("Scenes")) {
        if (path.ends_with(ending)) {
            return std::move(path);
        }
    }
    return std::nullopt;
}

SceneTask SceneStack::QueueLoad(std::string_view name, eSceneLoadMode mode) {
    m_Queue.push_back({.name = std::string(name), .mode = mode});
    return SceneTask(m_Queue.back().state);
}

SceneTask SceneStack::QueueUnload(Scene* scene) {
    m_Queue.push_back({.toUnload = scene});
    return SceneTask(m_Queue.back().state);
}

// Unlike a queued load, this neither waits for assets to be ready nor runs the start hooks.
Scene* SceneStack::LoadNow(std::string_view name, eSceneLoadMode mode) {
    std::optional<Trees> trees = Read(name);
    return trees ? &Open(name, std::move(*trees), mode) : nullptr;
}

void SceneStack::RunQueue() {
    // What the hooks of this pass ask for waits for the next frame.
    for (size_t left = m_Queue.size(); left > 0 && Advance(m_Queue.front()); --left) {
        m_Queue.front().state->isDone = true;
        m_Queue.pop_front();
    }
}

bool SceneStack::Advance(Request& request) {
    if (request.name.empty()) {
        // Close looks its scenes up in m_Loaded, where the kept one is not found.
        if (request.toUnload && request.toUnload != &m_Kept) {
            Close({request.toUnload});
        }
        return true;
    }
    if (!ReadOn(request)) {
        return false;
    }
    // The scene could not be read. The task still ends, with its scene left null.
    if (!request.trees) {
        return true;
    }
    // Pictures are decoded in the background only where they are drawn; until they are, the screen before stays.
    if (!Assets::Library().IsEverythingReady()) {
        Texture::NoteAllAwaited();
        return false;
    }
    request.state->scene = Open(request.name, std::move(*request.trees), request.mode);
    const FrameTimes::Counted starting(eFrameSpent::SCENE_STARTS);
    // Runs before RunQueue sets isDone, so whoever awaits the task finds the scene started.
    Lifecycle::Current().RunStarts();
    return true;
}

std::unique_ptr<TreeBuilder::SceneReader> SceneStack::StartReading(std::string_view name) {
    const std::optional<std::string> path = Locate(name);
    if (!path) {
        Log::Error("There is no scene \"{}\"", name);
        return nullptr;
    }
    return std::make_unique<TreeBuilder::SceneReader>(Assets::Library(), *path);
}

std::optional<SceneStack::Trees> SceneStack::Read(std::string_view name) {
    const std::unique_ptr<TreeBuilder::SceneReader> reader = StartReading(name);
    if (!reader) {
        return std::nullopt;
    }
    const ReadingScene reading(name);
    const FrameTimes::Counted counted(eFrameSpent::SCENE_READING);
    reader->ReadWithin(WorkBudget::Unlimited());
    return reader->TakeTrees();
}

// The screen before stays meanwhile: a large scene read in one go would hold it still for several frames' time.
bool SceneStack::ReadOn(Request& request) {
    // Reading may be over while the assets are still awaited; the trees then wait in the request.
    if (request.isRead) {
        return true;
    }
    const ReadingScene reading(request.name);
    const FrameTimes::Counted counted(eFrameSpent::SCENE_READING);
    if (!request.reader) {
        request.reader = StartReading(request.name);
    }
    if (request.reader && !request.reader->ReadWithin({READING_TIME_A_FRAME, OBJECT_READING_TIME})) {
        return false;
    }
    // Without a reader the request still counts as read, so a missing scene is reported once and
    // not every frame.
    request.trees = request.reader ? request.reader->TakeTrees() : std::nullopt;
    request.reader.reset();
    request.isRead = true;
    return true;
}

Scene& SceneStack::Open(std::string_view name, Trees trees, eSceneLoadMode mode) {
    const FrameTimes::Counted counted(eFrameSpent::SCENE_OPENING);
    // Taken before the new scene joins the list, so that a single load closes just the older ones.
    const std::vector<Scene*> earlier = Loaded();
    // "Scenes/Level/Cave" becomes "Cave". With no slash, npos + 1 wraps to 0 and the whole name is
    // used.
    Scene& scene = *m_Loaded.emplace_back(std::make_unique<Scene>(std::string(name.substr(name.rfind('/') + 1))));
    if (mode == eSceneLoadMode::Single) {
        // Set before the closing, so that objects which destruction hooks create go to the new
        // scene and not to one that is going.
        m_Active = scene;
        Close(earlier);
    }
    for (std::unique_ptr<SceneObject>& tree : trees) {
        SceneObject::Place(std::move(tree), nullptr, scene);
    }
    // All trees are in place by now, so a creation hook can find objects from any of them.
    Lifecycle::Current().RefreshActivity(scene.Roots());
    SceneLoaded.RaiseGuarded(scene, mode);
    return scene;
}

void SceneStack::Close(const std::vector<Scene*>& scenes) {
    const FrameTimes::Counted counted(eFrameSpent::SCENE_CLOSING);
    for (Scene* scene : scenes) {
        // Destruction hooks may create objects in the very scene that is going.
        while (!scene->m_Roots.empty()) {
            Lifecycle::Current().DestroyNow(scene->Roots());
        }
        // Looked up after the hooks have run, since they may have changed the list.
        const auto place = std::ranges::find(m_Loaded, scene, &std::unique_ptr<Scene>::get);
        m_Unloaded.push_back(std::move(*place));
        m_Loaded.erase(place);
        scene->MarkDestroyed();
        SceneUnloaded.RaiseGuarded(*scene);
    }
}

void SceneStack::DestroyEverything() {
    // A hook that asks for a singleton brings it back, and two of those could do so to each other for ever.
    constexpr int MOST_ROUNDS = 8;
    m_Queue.clear();
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        // The roots are gathered anew each round, to include what the last round's hooks created.
        Lifecycle::Current().DestroyNow(Scenes::AllRoots());
    }
}

std::vector<Scene*> SceneStack::Loaded() const {
    std::vector<Scene*> scenes(m_Loaded.size());
    std::ranges::transform(m_Loaded, scenes.begin(), &std::unique_ptr<Scene>::get);
    return scenes;
}

Scene& SceneStack::Active() {
    if (!m_Active) {
        // With no scene loaded, an unnamed one is made to hold new objects. It counts as loaded,
        // so the next single load closes it.
        m_Active = m_Loaded.empty() ? *m_Loaded.emplace_back(std::make_unique<Scene>("")) : *m_Loaded.front();
    }
    return *m_Active;
}
