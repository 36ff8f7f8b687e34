#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"

class ZipArchive;

/// A zip archive of assets, apart from the game's resources. It stays open until `Unload`.
class AssetBundle {
public:
    static constexpr std::string_view EXTENSION = ".bundle";

    /// Null, with an error logged, when it cannot be read.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundle> FromBytes(std::string bytes);
    /// In the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> Loaded();

    AssetBundle(std::string name, ZipArchive archive);

    /// The file's name; empty for one read from memory.
    [[nodiscard]] const std::string& Name() const { return m_Name; }

    /// By path without extension, or by file name alone. Null when there is none, or after `Unload`.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return m_Library ? m_Library->Load<T>(FindPath(name)) : nullptr;
    }

    /// Lets go of the archive and of what was loaded from it.
    void Unload();

private:
    [[nodiscard]] std::string FindPath(std::string_view name) const;

    std::string m_Name;
    std::vector<std::string> m_Files;
    std::unique_ptr<AssetLibrary> m_Library;
};
