#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/work_budget.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

class FieldSource;
class SceneObject;
struct XmlElement;

/// A set of resource files and what has been loaded from them. Paths have no extension unless it says so. What is
/// missing gives null and no error; what is malformed gives null and an error.
class AssetLibrary {
public:
    AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;
    ~AssetLibrary();

    /// Its files hide those of the same path that are already there.
    void Mount(const std::shared_ptr<const AssetSource>& source);

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, AssetKind::Of<T>()));
    }

    std::shared_ptr<Asset> Load(std::string_view path, const AssetKind& kind);
    SceneObject* LoadTemplate(std::string_view path);
    /// As `LoadTemplate`, read a few objects at a time over as many calls as it takes, each going on while its budget
    /// lasts, so that a large template need not hold a frame for long. Nothing while it is being read; then the
    /// template, or null.
    std::optional<SceneObject*> ReadTemplateWithin(std::string_view path, WorkBudget budget);
    /// The parsed ".xml" file.
    std::shared_ptr<const XmlElement> LoadXml(std::string_view path);

    [[nodiscard]] bool Exists(std::string_view path) const;
    /// By its path with the extension.
    [[nodiscard]] const AssetFile* FindFile(std::string_view file) const;
    /// The sorted paths of all that lies in the folder, at any depth.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder) const;

    [[nodiscard]] bool IsEverythingReady() const;
    /// Unloads the assets that nothing else holds, and trims the others. Templates stay.
    void UnloadUnused();
    /// As `UnloadUnused`, between a scene that has closed and the next, which each asset that stays is told. The
    /// templates that nothing refers to go first, with the assets that only they held: one named again is read afresh,
    /// and then stays, as one that every visit to a screen names would otherwise be read at each. Whoever keeps a
    /// template past its screen keeps a Ref to it.
    void UnloadBetweenScenes();
    void DisableAll();

    /// A data asset written inside another file, as an element with its class name for a tag.
    static std::shared_ptr<Asset> ReadInline(const FieldSource& source);
    static void Enable(Asset& asset);
    static std::shared_ptr<Asset> Copy(Asset& original);

private:
    class TemplateReader;
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    std::shared_ptr<Asset> LoadDecoded(std::string_view path, const AssetFile& file, const AssetKind& kind);
    std::shared_ptr<Asset> LoadData(std::string_view path);
    static void ReadData(Asset& asset, const FieldSource& source);
    static void Label(Asset& asset, std::string_view path);
    void LetGoOfUnreferredTemplates();

    ByPath<AssetFile> m_Files;
    ByPath<std::shared_ptr<const XmlElement>> m_Documents;
    ByPath<std::shared_ptr<Asset>> m_Assets;
    ByPath<std::unique_ptr<SceneObject>> m_Templates;
    /// Templates being read, which have their place among the templates once all their objects are made.
    ByPath<std::unique_ptr<TemplateReader>> m_TemplateReaders;
    /// For each template read whole, how many references its own objects make to one another, which do not hold it;
    /// none for one that was referred to while it was being read, which stays.
    ByPath<std::optional<long>> m_TemplateInnerReferences;
    /// The templates let go of once: read again, they stay.
    std::set<std::string, std::less<>> m_TemplatesLetGo;
};
