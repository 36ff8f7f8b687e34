#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/scene/application.h"

namespace Folders {
namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_FOLDER = "lumagala";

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
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local" / "share") / GAME_FOLDER;
}

fs::path Data() {
    const fs::path& chosen = Application::Current().Options().dataFolder;
    return Created(fs::absolute(chosen.empty() ? DefaultData() : chosen));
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
    return (resources.empty() ? AppOptions::DefaultResourceFolder() : resources.front()) / "StreamingAssets";
}

} // namespace Folders
