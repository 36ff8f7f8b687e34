/*
 * Works out where the game keeps its data and where it finds its streaming assets. The data folder
 * comes from the application's options, or else from the user's environment, and the other
 * writable folders lie inside it. All but DefaultData and Unusable need a current Application.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/write_queue.h"
#include "engine/scene/application.h"

namespace Folders {
namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_FOLDER = "lumagala";
/// Written and deleted again at the start of a run, to learn whether anything can be kept.
constexpr const char* TRIAL_FILE = ".can-keep";

/// A folder that cannot be made is reported by whoever then fails to write in it.
fs::path Created(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

fs::path DefaultData() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME as "/home/me" the
    // result is then "/home/me/.local/share/lumagala".
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local" / "share") / GAME_FOLDER;
}

fs::path Data() {
    const fs::path& chosen = Application::Current().Options().dataFolder;
    return Created(fs::absolute(chosen.empty() ? DefaultData() : chosen));
}

std::string Unusable(const fs::path& folder) {
    if (folder.empty()) {
        return "no folder is named";
    }
    std::error_code error;
    // Climbs from the folder to the root. Missing parts are passed over, as they can still be
    // created; for "/a/notes.txt/saves" the climb stops at "notes.txt" if that is a file. An empty
    // answer means that no such obstacle was found.
    for (fs::path part = fs::absolute(folder, error); part.has_relative_path(); part = part.parent_path()) {
        if (fs::exists(part, error) && !fs::is_directory(part, error)) {
            return fmt::format("\"{}\" is a file, not a folder", part.string());
        }
    }
    return {};
}

void CheckDataIsWritable() {
    const fs::path folder = Data();
    try {
        Files::Write(folder / TRIAL_FILE, "");
        Files::Delete(folder / TRIAL_FILE);
    } catch (const FileError& error) {
        // Every later write fails the same way, and is not said again.
        if (WriteQueue::IsFirstFailureOfRun()) {
            // The bare reason is preferred, as the full message would name the trial file.
            const std::string reason = error.Reason() ? error.Reason().message() : error.what();
            Log::Error("Progress cannot be kept: nothing can be written in the data folder \"{}\" ({}). The game plays "
                       "on, and tries again as it goes.",
                       folder.string(), reason);
        }
    }
}

fs::path PersistentData() {
    return Created(Data() / "files");
}

fs::path SharedStorage() {
    return Created(Data() / "shared");
}

fs::path Temporary() {
    return Created(Data() / "temporary");
}

fs::path StreamingAssets() {
    const std::vector<fs::path>& resources = Application::Current().Options().resourceFolders;
    // Only the first resource folder is used, and unlike the data folders it is not created.
    return (resources.empty() ? AppOptions::DefaultResourceFolder() : resources.front()) / "StreamingAssets";
}

} // namespace Folders
