/*
 * Finds an asset bundle by path, opens it when needed and takes one video clip from it.
 * GetVideoClip fills the two cached pointers in order, bundle then clip, and later calls reuse
 * them. Unload drops the clip and Dispose the bundle too, after which GetVideoClip starts over.
 */
#include "video/video_resources/asset_bundle_video_resource.h"

#include "core/extensions/path_helper.h"
#include "engine/base/strings.h"
#include "engine/platform/asset_bundle.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/fields.h"
#include "engine/video/video_clip.h"

#include <stdexcept>

namespace OrvikStudios::Videos::VideoResources {

AssetBundleVideoResource::~AssetBundleVideoResource() = default;

void AssetBundleVideoResource::Describe(Fields& fields) {
    VideoResource::Describe(fields);
    fields.Add("m_AssetBundlePath", m_AssetBundlePath);
    fields.Add("m_AssetKey", m_AssetKey);
}

std::shared_ptr<VideoClip> AssetBundleVideoResource::GetVideoClip() {
    // A held bundle is kept even if the path changes; the new path counts only after Dispose.
    if (!m_AssetBundle && !m_AssetBundlePath.empty()) {
        // A bundle already in memory is preferred to opening the file: "films/intro.bundle" is
        // looked up as "intro.bundle".
        m_AssetBundle = GetLoadedAssetBundle(std::filesystem::path(m_AssetBundlePath).filename().string());
        if (!m_AssetBundle) {
            if (const auto path = GetAssetBundlePath(m_AssetBundlePath)) {
                m_AssetBundle = AssetBundle::Open(*path);
            }
        }
    }
    if (!m_AssetBundle) {
        // Nothing is remembered about the failure, so the next call searches again.
        return nullptr;
    }
    if (!m_VideoClip) {
        m_VideoClip = m_AssetBundle->Load<VideoClip>(m_AssetKey);
    }
    return m_VideoClip;
}

// The bundle stays held, so the next GetVideoClip loads the clip without looking for the file.
void AssetBundleVideoResource::Unload() {
    m_VideoClip = nullptr;
}

void AssetBundleVideoResource::Dispose() {
    Unload();
    if (m_AssetBundle) {
        // The member is emptied before the bundle is unloaded, so this object never keeps a
        // pointer to an unloaded bundle.
        std::exchange(m_AssetBundle, nullptr)->Unload();
    }
}

std::shared_ptr<AssetBundle> AssetBundleVideoResource::GetLoadedAssetBundle(std::string_view name) {
    if (name.empty()) {
        throw std::invalid_argument("name");
    }
    for (const std::shared_ptr<AssetBundle>& bundle : AssetBundle::Loaded()) {
        if (Strings::EqualsIgnoringCase(bundle->Name(), name)) {
            return bundle;
        }
    }
    return nullptr;
}

// Taken by value because the placeholder is replaced in place. The path must be relative: joining
// an absolute one would discard the folder before it.
std::optional<std::filesystem::path> AssetBundleVideoResource::GetAssetBundlePath(std::string relativePath) {
    if (relativePath.empty()) {
        throw std::invalid_argument("relativePath");
    }
    if (Strings::Contains(relativePath, PLATFORM_PLACEHOLDER)) {
        relativePath = Strings::Replace(relativePath, PLATFORM_PLACEHOLDER,
                                        PlatformDirectoryResolver::GetPlatformName(ePlatformKind::LinuxPlayer));
    }
    // Checked first, so a file in the persistent data takes precedence over one of the same path
    // in the streaming assets.
    if (auto persistent = Folders::PersistentData() / relativePath; Files::Exists(persistent)) {
        return persistent;
    }
    if (auto streaming = Folders::StreamingAssets() / relativePath; FileExistsInStreamingAssets(streaming.string())) {
        return streaming;
    }
    return std::nullopt;
}

bool AssetBundleVideoResource::FileExistsInStreamingAssets(std::string_view uri) {
    if (uri.empty()) {
        throw std::invalid_argument("uri");
    }
    // The desktop's streaming assets are plain files.
    return Files::Exists(std::filesystem::path(uri));
}

} // namespace OrvikStudios::Videos::VideoResources
