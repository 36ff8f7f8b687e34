/*
 * Looks for the expansion files by their expected names and starts the downloader when the main
 * one is absent. Initialize must come first, since it reads the package and version that make up
 * the names and tells the downloader which object to report to. The outcome arrives later as a
 * message, which is passed on to one of the two callbacks.
 */
#include "native/launch/obb_downloader.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/plugins.h"
#include "engine/scene/fields.h"

namespace {

constexpr PluginClass ACTIVITY("android.app.Activity");
constexpr PluginClass ENVIRONMENT("android.os.Environment");
constexpr PluginClass DOWNLOADER("com.orvik.expansion.DownloaderActivity");
constexpr std::string_view ENVIRONMENT_MEDIA_MOUNTED = "mounted";
constexpr int FLAG_NO_ANIMATION = 0x10000;

} // namespace

std::optional<std::string> OBBDownloader::GetExpansionFilePath() const {
    if (ENVIRONMENT.Call<std::string>("getExternalStorageState") != ENVIRONMENT_MEDIA_MOUNTED) {
        return std::nullopt;
    }
    return ACTIVITY.Call<std::string>("getObbDir");
}

std::optional<std::string> OBBDownloader::GetMainOBBPath() const {
    return FindFile(GetExpansionFilePath(), "main");
}

// The caller supplies the folder, normally the result of GetExpansionFilePath; an empty one gives
// an empty result.
std::optional<std::string> OBBDownloader::GetPatchOBBPath(const std::optional<std::string>& expansionFilePath) const {
    return FindFile(expansionFilePath, "patch");
}

void OBBDownloader::DownloadOBB() const {
    // With the file already in place, the success callback runs inside this call, so it must be
    // set beforehand.
    if (GetMainOBBPath()) {
        m_DownloadSucceeded();
        return;
    }
    Guarded("Exception occurred while attempting to start DownloaderActivity - is the AndroidManifest.xml incorrect?",
            [] { DOWNLOADER.Call("start", FLAG_NO_ANIMATION, ACTIVITY.Call<std::string>("getClassName")); });
}

void OBBDownloader::DownloadFailed(int reason) {
    // The number is matched by position in the enum: 0 is CANCELED, 1 UNKNOWN, 2 FETCHING_URL.
    // Reordering the enum would change the reported names.
    m_DownloadFailed(EnumName(static_cast<eDOWNLOADFAILEDREASON>(reason)));
}

void OBBDownloader::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    // Messages find their method by this text, so it has to stay the same as what the downloader
    // sends.
    fields.AddMethod("DownloadCompleted", this, &OBBDownloader::DownloadCompleted);
    fields.AddMethod("DownloadFailed", this, &OBBDownloader::DownloadFailed);
}

void OBBDownloader::Initialize() {
    SingletonComponent::Initialize();
    Owner().KeepAcrossLoads();
    m_OBBPackage = ACTIVITY.Call<std::string>("getPackageName");
    m_OBBVersion = ACTIVITY.Call<int>("getVersionCode");
    DOWNLOADER.Call("InitializeCallBackObject", Owner().Name());
}

std::optional<std::string> OBBDownloader::FindFile(const std::optional<std::string>& folder,
                                                   std::string_view kind) const {
    if (!folder) {
        return std::nullopt;
    }
    // Folder "/obb", kind "main", version 12 and package "demo.game" give
    // "/obb/main.12.demo.game.obb". A file left from another version is therefore not found.
    std::string file = fmt::format("{}/{}.{}.{}.obb", *folder, kind, m_OBBVersion, m_OBBPackage);
    return Files::Exists(file) ? std::optional(std::move(file)) : std::nullopt;
}
