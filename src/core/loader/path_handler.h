#pragma once

#include "core/loader/asset_key_value_pair.h"

#include <optional>

class SceneObject;

namespace ResourceAssetLoader {

/// Reads and writes the XML list file of one loader, which is named after the loader's object.
class PathHandler {
public:
    /// What went wrong, or nothing.
    using Failure = std::optional<std::string>;

    void Describe(Fields& fields);

    /// From the resources. A failure keeps the list as it was.
    Failure LoadPaths(const SceneObject& owner);
    /// For tools: writes to `GeneratePath`, and deletes the file it wrote before if that had another name.
    Failure SavePaths(const SceneObject& owner);
    /// Relative to the project's folder.
    std::string GeneratePath(const SceneObject& owner) const;

    std::vector<sAssetKeyValuePair> AssetPathList;
    /// Tells apart the files of loaders whose objects share a name.
    std::string UniqueID;

private:
    std::string ResourcePath(const SceneObject& owner) const;
    std::string ToXml() const;

    std::string m_CurrentPath;
};

} // namespace ResourceAssetLoader
