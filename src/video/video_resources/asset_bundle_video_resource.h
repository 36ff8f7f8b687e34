#pragma once

#include "video/video_resources/video_resource.h"

#include <filesystem>
#include <optional>

class AssetBundle;

namespace OrvikStudios::Videos::VideoResources {

/// A film whose clip lies in an asset bundle, in the persistent data or among the streaming assets. The bundle and
/// the clip are held from the first `GetVideoClip` until `Dispose`.
class AssetBundleVideoResource : public VideoResource {
public:
    static constexpr std::string_view PLATFORM_PLACEHOLDER = "${Application.platform}";

    ~AssetBundleVideoResource() override;

    void Describe(Fields& fields) override;

    /// Loads the bundle and the clip when first asked.
    [[nodiscard]] std::shared_ptr<VideoClip> GetVideoClip() override;
    void Unload();
    /// Unloads the clip, then the bundle with all that was loaded from it.
    void Dispose();

    [[nodiscard]] const std::string& AssetBundlePath() const { return m_AssetBundlePath; }
    void SetAssetBundlePath(std::string path) { m_AssetBundlePath = std::move(path); }
    [[nodiscard]] const std::string& AssetKey() const { return m_AssetKey; }
    void SetAssetKey(std::string key) { m_AssetKey = std::move(key); }

    /// Throws std::invalid_argument naming "name" for an empty one.
    [[nodiscard]] static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view name);
    /// The bundle in the persistent data, else among the streaming assets; none when it is in neither.
    [[nodiscard]] static std::optional<std::filesystem::path> GetAssetBundlePath(std::string relativePath);
    [[nodiscard]] static bool FileExistsInStreamingAssets(std::string_view uri);

private:
    std::string m_AssetBundlePath;
    std::string m_AssetKey;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::shared_ptr<VideoClip> m_VideoClip;
};

} // namespace OrvikStudios::Videos::VideoResources
