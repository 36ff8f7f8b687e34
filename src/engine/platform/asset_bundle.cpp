/*
 * Opens zip archives as asset libraries of their own and keeps a per-app list of the open ones. An
 * archive is wrapped in a source, whose file names the bundle copies before mounting it in its
 * library. Loads then go from a name through `FindPath` to the library, which reads from the
 * source. `Unload` undoes both the mounting and the listing.
 */
#include "engine/platform/asset_bundle.h"

#include <mutex>

#include "engine/assets/asset_source.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/zip_archive.h"

namespace {

class ZipSource final : public AssetSource {
public:
    explicit ZipSource(ZipArchive archive) : m_Archive(std::move(archive)) {}

    [[nodiscard]] std::vector<std::string> ListFiles() const override {
        std::vector<std::string> files;
        for (const ZipArchive::Entry& entry : m_Archive.Entries()) {
            if (!entry.isFolder) {
                files.push_back(entry.name);
            }
        }
        return files;
    }

    [[nodiscard]] std::string Read(const std::string& path) const override {
        // Reads share one archive, so the lock lets them through one at a time.
        const std::scoped_lock lock(m_Mutex);
        return m_Archive.ReadAll(path).value();
    }

private:
    mutable std::mutex m_Mutex;
    ZipArchive m_Archive;
};

struct OpenBundles {
    std::vector<std::shared_ptr<AssetBundle>> all;
};

// Takes a function rather than an open archive so that a failure to open happens inside `Guarded`.
// The pointer then stays null and nothing is added to the list.
template <class ArchiveOpener>
std::shared_ptr<AssetBundle> OpenBundle(const std::string& name, const ArchiveOpener& openArchive) {
    std::shared_ptr<AssetBundle> bundle;
    if (Guarded("Opening an asset bundle", [&] { bundle = std::make_shared<AssetBundle>(name, openArchive()); })) {
        PerApp<OpenBundles>::Get().all.push_back(bundle);
    }
    return bundle;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    return OpenBundle(file.filename(), [&] { return ZipArchive::Open(file); });
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string bytes) {
    return OpenBundle({}, [&] { return ZipArchive::FromBytes(std::move(bytes)); });
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::Loaded() {
    return PerApp<OpenBundles>::Get().all;
}

AssetBundle::AssetBundle(std::string name, ZipArchive archive)
    : m_Name(std::move(name)), m_Library(std::make_unique<AssetLibrary>()) {
    const auto source = std::make_shared<ZipSource>(std::move(archive));
    m_Files = source->ListFiles();
    m_Library->Mount(source);
}

void AssetBundle::Unload() {
    if (!m_Library) {
        return;
    }
    // The assets are disabled while their library still exists; the null pointer afterwards marks
    // the bundle as unloaded and makes a second call do nothing.
    m_Library->DisableAll();
    m_Library = nullptr;
    if (OpenBundles* open = PerApp<OpenBundles>::Find()) {
        // This may drop the last owner of the bundle, so no member may be touched after it.
        std::erase_if(open->all, [this](const auto& bundle) { return bundle.get() == this; });
    }
}

// Needs a library, which `Load` checks first. An exact path wins over a bare file name, and among
// equal file names the first listed wins: "star" finds "ui/star.png" and gives "ui/star". An
// unmatched name comes back unchanged.
std::string AssetBundle::FindPath(std::string_view name) const {
    if (!m_Library->Exists(name)) {
        for (const std::string& file : m_Files) {
            if (std::filesystem::path path = file; path.stem() == name) {
                return path.replace_extension();
            }
        }
    }
    return std::string(name);
}
