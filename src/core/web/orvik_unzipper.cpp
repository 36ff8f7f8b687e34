#include "core/web/orvik_unzipper.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/files.h"
#include "engine/platform/zip_archive.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <fstream>

namespace {

struct UnzipperState {
    Ref<OrvikUnzipper> instance;
    Event<const std::string&, const std::string&> completed;
};

UnzipperState& Shared() {
    return PerApp<UnzipperState>::Get();
}

/// Nothing for an entry that lies in a hidden folder, or would land outside the target.
std::optional<Files::Path> DestinationOf(std::string_view entryName, const Files::Path& targetFolder) {
    // Many archives keep everything in one top folder of their own name.
    const std::string ownFolder = targetFolder.filename().string() + '/';
    const Files::Path path = entryName.substr(entryName.starts_with(ownFolder) ? ownFolder.size() : 0);
    if (OrvikUnzipper::ContainsHiddenFolders(path.parent_path())) {
        return std::nullopt;
    }
    return Files::Inside(targetFolder, path);
}

void RemoveGarbageFolders(const Files::Path& folder) {
    Files::DeleteFolder(folder / "__MACOSX");
}

void OnUnzipComplete(const std::string& filePath, const std::string& id) {
    Files::Delete(filePath);
    Shared().completed.Raise(filePath, id);
}

} // namespace

OrvikUnzipper& OrvikUnzipper::Instance() {
    return Shared().instance ? *Shared().instance : SceneObject::Create("OrvikUnzipper").AddComponent<OrvikUnzipper>();
}

Event<const std::string&, const std::string&>& OrvikUnzipper::onUnzipComplete() {
    return Shared().completed;
}

bool OrvikUnzipper::IsZipFile(const std::string& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        throw FileError("Cannot open " + filePath);
    }
    return file.get() == 'P' && file.get() == 'K';
}

bool OrvikUnzipper::ContainsHiddenFolders(const std::filesystem::path& folder) {
    return std::ranges::any_of(folder, [](const Files::Path& part) { return part.native().starts_with('.'); });
}

void OrvikUnzipper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_DataWriteBufferSize", m_DataWriteBufferSize);
    fields.Add("m_NumTimesToWriteBeforeYielding", m_NumTimesToWriteBeforeYielding);
}

void OrvikUnzipper::Unzip(const std::string& filePath, const std::string& id) {
    StartRoutine(UnzipRoutine(filePath, id));
}

void OrvikUnzipper::OnCreate() {
    if (Shared().instance) {
        Log::Info("-- Cannot create more than 1 instance of OrvikUnzipper");
        return;
    }
    Shared().instance = this;
    Owner().KeepAcrossLoads();
}

void OrvikUnzipper::OnDestroy() {
    if (Shared().instance == this) {
        Shared() = {};
    }
}

Routine OrvikUnzipper::UnzipRoutine(std::string filePath, std::string id) {
    const Files::Path archivePath = std::filesystem::absolute(filePath);
    const Files::Path targetFolder = archivePath.parent_path() / archivePath.stem();
    Files::CreateFolder(targetFolder);
    co_await ExtractAll(archivePath, targetFolder);
    RemoveGarbageFolders(targetFolder);
    OnUnzipComplete(filePath, id);
}

Routine OrvikUnzipper::ExtractAll(std::filesystem::path archivePath, std::filesystem::path targetFolder) {
    const auto archive = std::make_shared<ZipArchive>(ZipArchive::Open(archivePath));
    while (const ZipArchive::Entry* entry = archive->NextEntry()) {
        co_await NextFrame();
        const std::optional<Files::Path> destination = DestinationOf(entry->name, targetFolder);
        if (!destination) {
            continue;
        }
        Files::CreateFolder(entry->isFolder ? *destination : destination->parent_path());
        if (!entry->isFolder) {
            co_await CopyEntry(archive, *destination);
        }
    }
}

Routine OrvikUnzipper::CopyEntry(std::shared_ptr<ZipArchive> archive, std::filesystem::path destination) const {
    std::ofstream file(destination, std::ios::binary);
    std::vector<char> buffer(std::max(m_DataWriteBufferSize, 1));
    int writesLeft = m_NumTimesToWriteBeforeYielding;
    while (const size_t count = file ? archive->Read(buffer) : 0) {
        if (--writesLeft < 0) {
            co_await NextFrame();
            writesLeft = m_NumTimesToWriteBeforeYielding;
        }
        file.write(buffer.data(), static_cast<std::streamsize>(count));
    }
    file.close();
    if (!file) {
        throw FileError("Cannot write " + destination.string());
    }
}
