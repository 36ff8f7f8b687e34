#pragma once

#include "core/loader/path_handler.h"
#include "engine/assets/assets.h"

namespace ResourceAssetLoader {

/// Loads templates by a short key, and places the copies under a parent. Its keys are fixed when it is created.
class Loader : public Component {
public:
    /// How a copy is placed. By default it keeps its world pose and its layers.
    struct Placement {
        /// All three "force" flags at once.
        static Placement Forced(bool forceTemplateToParentScaleAndPosition, bool setLayerRecursive = false);

        bool forceToParentPosition = false;
        bool forceToParentRotation = false;
        bool forceToParentScale = false;
        /// The template's position counts from the parent.
        bool isLocalPosition = false;
        bool setLayerRecursive = false;
    };

    void Describe(Fields& fields) override;

    /// Nothing for an unknown key.
    std::optional<std::string> GetAssetPath(const std::string& key) const;

    /// The asset itself, not a copy.
    template <class T>
    auto GetAsset(const std::string& key) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Assets::LoadTemplate(GetAssetPath(key).value_or(""));
        } else {
            return Assets::Load<T>(GetAssetPath(key).value_or(""));
        }
    }

    /// A copy of the template at that path; null, with an error, when there is none.
    virtual SceneObject* LoadAsset(const std::string& assetPath);

    template <std::derived_from<Component> T>
    T* LoadAsset(const std::string& assetPath) {
        const SceneObject* copy = LoadAsset(assetPath);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Null for an unknown key. Without a parent the copy lasts only to the end of the frame.
    virtual SceneObject* LoadAndAssignAssetAsChildren(const std::string& key, SceneObject* parent,
                                                      const Placement& placement);
    /// Loads the list's first entry.
    SceneObject* LoadAndAssignAssetAsChildren(SceneObject* parent, const Placement& placement);
    /// The caller starts the routine. The callback gets the key and the copy, or null.
    virtual Routine LoadAndAssignAssetAsChildrenAsync(std::string key, Ref<SceneObject> parent,
                                                      Callback<const std::string&, SceneObject*> onAssetLoaded,
                                                      Placement placement);

    PathHandler::Failure LoadPaths();
    PathHandler::Failure SavePaths();
    PathHandler::Failure CleanOldXML() const;
    std::string XMLPath() const { return m_PathHandler.GeneratePath(Owner()); }

    bool DeactivateGeneratedObjectOnLoad = false;

protected:
    void OnCreate() override;

private:
    std::vector<sAssetKeyValuePair> m_AssetPathList;
    /// The entries come from the list file.
    bool m_SaveToXML = false;
    PathHandler m_PathHandler;
    OrderedMap<std::string, std::string> m_PathTable;
};

} // namespace ResourceAssetLoader
