/*
 * Finds a template's path by key, instantiates the template and places the copy under a parent.
 * OnCreate fills m_PathTable from m_AssetPathList, after reading the list file if m_SaveToXML is
 * set, and lookups use only that table; a later LoadPaths changes the list but not the keys that
 * can be loaded. The asynchronous load waits for the asset library and then runs the synchronous
 * one. The path methods pass the list to and from PathHandler and return its failures.
 */
#include "core/loader/loader.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"

namespace ResourceAssetLoader {
namespace {

void Place(SceneObject& copy, SceneObject& parent, const Loader::Placement& placement) {
    Transform& transform = copy.GetTransform();
    // Read before SetParent, while it is still the template's own position. For a template at (1,
    // 2, 0) and an unturned, unscaled parent at (10, 0, 0), isLocalPosition puts the copy at (11,
    // 2, 0) in the world.
    const Vector3 templatePosition = transform.Position();
    copy.SetParent(&parent);
    if (placement.setLayerRecursive) {
        copy.SetLayerRecursively(parent.Layer());
    }
    if (placement.isLocalPosition) {
        transform.SetLocalPosition(templatePosition);
    }
    // Comes after isLocalPosition, so it wins when both are set.
    if (placement.forceToParentPosition) {
        transform.SetLocalPosition({});
    }
    if (placement.forceToParentRotation) {
        transform.SetLocalEulerAngles({});
    }
    if (placement.forceToParentScale) {
        transform.SetLocalScale(Vector3(1.0f));
    }
}

} // namespace

Loader::Placement Loader::Placement::Forced(bool forceTemplateToParentScaleAndPosition, bool setLayerRecursive) {
    const bool force = forceTemplateToParentScaleAndPosition;
    // Filled by position: the five values follow the order of Placement's fields. As all of them
    // are bool, a reordering there would still compile and mix up the flags.
    return {force, force, force, false, setLayerRecursive};
}

void Loader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AssetPathList", m_AssetPathList);
    fields.Add("m_SaveToXML", m_SaveToXML);
    fields.Add("m_PathHandler", m_PathHandler);
}

std::optional<std::string> Loader::GetAssetPath(const std::string& key) const {
    const auto entry = m_PathTable.find(key);
    if (entry == m_PathTable.end()) {
        return std::nullopt;
    }
    // UI/Panel.prefab becomes UI/Panel. Without a dot, find gives npos and the whole path is kept.
    return entry->second.substr(0, entry->second.find('.'));
}

SceneObject* Loader::LoadAsset(const std::string& assetPath) {
    const SceneObject* original = Assets::LoadTemplate(assetPath);
    if (!original) {
        Log::Error("Resource doesn't exist in this path {}", assetPath);
        return nullptr;
    }
    SceneObject& copy = Instantiate(*original);
    copy.SetName(Strings::Replace(copy.Name(), "(Clone)", ""));
    return &copy;
}

SceneObject* Loader::LoadAndAssignAssetAsChildren(const std::string& key, SceneObject* parent,
                                                  const Placement& placement) {
    const std::optional<std::string> path = GetAssetPath(key);
    SceneObject* copy = path ? LoadAsset(*path) : nullptr;
    if (!copy) {
        return nullptr;
    }
    if (parent) {
        Place(*copy, *parent, placement);
    } else {
        // The destruction takes effect at the end of the frame, so the copy can still be switched
        // off and returned below.
        Destroy(copy);
    }
    if (DeactivateGeneratedObjectOnLoad) {
        copy->SetActive(false);
    }
    return copy;
}

SceneObject* Loader::LoadAndAssignAssetAsChildren(SceneObject* parent, const Placement& placement) {
    return m_AssetPathList.empty() ? nullptr
                                   : LoadAndAssignAssetAsChildren(m_AssetPathList.front().key, parent, placement);
}

Routine Loader::LoadAndAssignAssetAsChildrenAsync(std::string key, Ref<SceneObject> parent,
                                                  Callback<const std::string&, SceneObject*> onAssetLoaded,
                                                  Placement placement) {
    if (key.empty() || !onAssetLoaded) {
        co_return;
    }
    // The routine may run on another component, and so outlive this one.
    const Ref<Loader> self(this);
    // A key without a template skips the wait, and the callback then gets null.
    if (GetAsset<SceneObject>(key)) {
        co_await Until([] { return Assets::Library().IsEverythingReady(); });
        co_await NextFrame();
    }
    onAssetLoaded(key, self ? LoadAndAssignAssetAsChildren(key, parent, placement) : nullptr);
}

PathHandler::Failure Loader::LoadPaths() {
    PathHandler::Failure failure = m_PathHandler.LoadPaths(Owner());
    if (!failure) {
        m_AssetPathList = m_PathHandler.AssetPathList;
    }
    return failure;
}

PathHandler::Failure Loader::SavePaths() {
    // The handler writes its own list, so it has to receive the loader's entries before the save.
    m_PathHandler.AssetPathList = m_AssetPathList;
    return m_PathHandler.SavePaths(Owner());
}

PathHandler::Failure Loader::CleanOldXML() const {
    try {
        Files::Delete(XMLPath());
        return std::nullopt;
    } catch (const FileError& error) {
        return error.what();
    }
}

void Loader::OnCreate() {
    if (m_SaveToXML) {
        // The failure is not passed on here: the handler's list is then unchanged, and the next
        // line takes it as it stands.
        m_PathHandler.LoadPaths(Owner());
        m_AssetPathList = m_PathHandler.AssetPathList;
    }
    m_PathTable = ListExtensions::ConvertLoaderAssetKeyValuePairToDictionary(m_AssetPathList);
}

} // namespace ResourceAssetLoader
