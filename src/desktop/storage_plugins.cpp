/*
 * Answers the game's questions about folders, free space and small files from the desktop's
 * folders. Paths for game files pass through OwnFile, and paths for packaged assets through
 * StreamingAsset, before they reach Files. The two refuse differently: OwnFile throws, which
 * OrNothing turns into a logged warning and an empty answer, while StreamingAsset gives an empty
 * path. InstallStoragePlugins binds these functions to the class and method names that the game
 * calls.
 */
#include "desktop/storage_plugins.h"

#include "desktop/desktop_plugin.h"
#include "engine/base/log.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/scene/application.h"

namespace {

using Files::Path;

/// A relative path is taken from the shared storage. Throws for one that leads out of the data folder.
Path OwnFile(const Path& path) {
    const std::optional<Path> file = Files::Inside(Folders::Data(), Folders::SharedStorage() / path);
    if (!file) {
        throw FileError(fmt::format("\"{}\" is not one of the game's files", path.string()));
    }
    return *file;
}

// An asset path that leads out of the folder becomes an empty path instead of an error, so callers
// have to cope with one.
Path StreamingAsset(const Path& path) {
    return Files::Inside(Folders::StreamingAssets(), path).value_or(Path());
}

/// A plug-in reports failure by an empty answer.
template <class F>
auto OrNothing(F action) -> decltype(action()) {
    try {
        return action();
    } catch (const FileError& error) {
        // The empty answer is false for a flag and "" for a text. Only FileError is caught here;
        // any other exception passes on to the caller.
        Log::Warning("{}", error.what());
        return {};
    }
}

bool CreateLocalFile(const std::string& folder, const std::string& name, const std::string& text) {
    return OrNothing([&] {
        Files::Write(OwnFile(Path(folder) / name), text);
        return true;
    });
}

std::string RetrieveLocalFile(const std::string& folder, const std::string& name) {
    return OrNothing([&] { return Files::ReadText(OwnFile(Path(folder) / name)); });
}

bool HasInternalFile(const std::string& folder, const std::string& name) {
    return OrNothing([&] { return Files::Exists(OwnFile(Path(folder) / name)); });
}

/// Gives the path of the copy.
std::string CopyStreamingAsset(const std::string& name, const std::string& folder, const std::string& destination) {
    return OrNothing([&] {
        // The destination is checked before anything is copied, so a refused path leaves no file
        // behind.
        const Path copy = OwnFile(Path(destination) / name);
        Files::Copy(StreamingAsset(Path(folder) / name), copy);
        return copy.string();
    });
}

bool StreamingAssetExists(const std::string& path) {
    return Files::Exists(StreamingAsset(path));
}

PluginValue ListStreamingAssets(const std::string& path) {
    const Path folder = StreamingAsset(path);
    // A missing folder gives an empty value, while a folder with nothing in it gives an empty
    // list.
    if (!Files::FolderExists(folder)) {
        return {};
    }
    std::vector<std::string> names;
    // Folders come before files, and the bare names do not say which is which.
    for (const auto& entries : {Files::ListFolders(folder), Files::List(folder)}) {
        for (const Path& entry : entries) {
            names.push_back(entry.filename());
        }
    }
    return names;
}

/// As on a device the game ends too, and nothing that it saves on its way out is kept.
void ClearAllData() {
    Application& application = Application::Current();
    // The deletion waits for Quitting instead of running now, because the game goes on until it
    // quits and could write its files again.
    application.Quitting.Add(+[] {
        Preferences::DeleteAll();
        // Only the folders that the game made: the data folder itself may be one of the player's.
        Files::DeleteFolder(Folders::PersistentData());
        Files::DeleteFolder(Folders::Temporary());
    });
    application.RequestQuit();
}

} // namespace

void InstallStoragePlugins() {
    const auto persistentData = [] { return Folders::PersistentData().string(); };
    // Both MoveFile names are served by a copy, so the packaged file stays where it is.
    DesktopPlugin("com.NativeUtilities.Utils.Utils")
        .On("GetDeviceFreeSpace", [] { return DeviceFacts::Current().FreeBytes(); })
        .On("GetTotalDeviceSpace", [] { return DeviceFacts::Current().TotalBytes(); })
        .On("PersistentDataPath", persistentData)
        .On("GetExternalStorageDirectory", [] { return Folders::SharedStorage().string(); })
        .On("CreateLocalFile", CreateLocalFile)
        .On("RetrieveLocalFile", RetrieveLocalFile)
        .On("HasInternalFile", HasInternalFile)
        .On("MoveFileFromApkToDisk", CopyStreamingAsset)
        .On("MoveFileFromObbToDisk", CopyStreamingAsset)
        .On("fileExistsInStreamingAssets", StreamingAssetExists)
        .On("getAssetList", ListStreamingAssets)
        .On("clearAllData", ClearAllData);
    DesktopPlugin("com.orvik.voiceovers.Voiceovers").On("fileExistsInStreamingAssets", StreamingAssetExists);
    DesktopPlugin("com.orvik.videos.Videos").On("fileExistsInStreamingAssets", StreamingAssetExists);

    DesktopPlugin("com.SaveManager.AndroidFileStorage").On("getFilesDir", persistentData).On("getExternalFilesDir", [] {
        return (Folders::SharedStorage() / "files").string();
    });
    DesktopPlugin("android.app.Activity").On("getDataDir", [] { return Folders::Data().string(); }).On("getObbDir", [] {
        return (Folders::SharedStorage() / "obb").string();
    });
    // "mounted" is the value by which Android says that shared storage can be read and written.
    DesktopPlugin("android.os.Environment").Fixed("getExternalStorageState", "mounted");
}
