/*
 * Stores sticker creations as numbered folders and reads, writes and deletes them. Each save call
 * makes a separate scene object, whose Run creates the slot's folder at once and whose
 * WriteNextFrame writes one file a frame later and then destroys the object. Reads go straight to
 * the disk, so they do not see a save until its frame has passed. The root folder is shared state,
 * set up on first use and changed by UpdateCreationDirectoryPath.
 */
#include "activities_creative/stickers/creation_persistency_manager.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/texture.h"

#include <cmath>

namespace {

struct CreationFolders {
    bool isInitialized = false;
    std::string creationFolder = CreationPersistencyManager::CREATION_FOLDER;
    std::filesystem::path realFolder;
};

// The real path is worked out on first use rather than at construction;
// UpdateCreationDirectoryPath must renew it along with the folder name.
CreationFolders& State() {
    CreationFolders& state = PerApp<CreationFolders>::Get();
    if (!state.isInitialized) {
        state.isInitialized = true;
        state.realFolder = Folders::PersistentData() / state.creationFolder;
    }
    return state;
}

std::shared_ptr<Texture> ReadPicture(const std::filesystem::path& file) {
    // A missing file is an ordinary case and gives null without a log line; only a file that
    // cannot be decoded is reported.
    if (!Files::Exists(file)) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    if (!texture->LoadImage(Files::ReadBytes(file))) {
        Log::Warning("{} holds no picture", file.filename().string());
        return nullptr;
    }
    return texture;
}

} // namespace

int CreationPersistencyManager::PictureWidth(int height) {
    // Rounding matters because the aspect is slightly under 4/3: 768 * 1.3333 is about 1023.97,
    // which gives 1024, where a plain cast would give 1023. A height of 192 gives 256 in the same
    // way.
    return static_cast<int>(std::lround(static_cast<float>(height) * PICTURE_ASPECT));
}

// Affects later path lookups only: existing creations are not moved, and a write already under way
// keeps its path. Give a relative folder, since joining an absolute one would drop the persistent
// data folder.
void CreationPersistencyManager::UpdateCreationDirectoryPath(std::string folder) {
    CreationFolders& state = State();
    state.creationFolder = std::move(folder);
    state.realFolder = Folders::PersistentData() / state.creationFolder;
}

std::filesystem::path CreationPersistencyManager::GetCreationDirectoryPath(int slot) {
    return State().realFolder / std::to_string(slot);
}

std::filesystem::path CreationPersistencyManager::GetCreationThumbnailFilePath(int slot) {
    return GetCreationDirectoryPath(slot) / (std::string(THUMBNAIL_FILE_NAME) + PICTURE_EXTENSION);
}

std::filesystem::path CreationPersistencyManager::GetCreationBackgroundFilePath(int slot) {
    return GetCreationDirectoryPath(slot) / (std::string(BACKGROUND_FILE_NAME) + PICTURE_EXTENSION);
}

std::filesystem::path CreationPersistencyManager::GetCreationXMLFilePath(int slot) {
    return GetCreationDirectoryPath(slot) / (std::string(XML_FILE_NAME) + XML_EXTENSION);
}

bool CreationPersistencyManager::IsCreationDirectoryExisting(int slot) {
    return Files::FolderExists(GetCreationDirectoryPath(slot));
}

void CreationPersistencyManager::CreateDirectoryForCreation(int slot) {
    Files::CreateFolder(GetCreationDirectoryPath(slot));
}

int CreationPersistencyManager::GetFirstEmptyCreationSlot() {
    for (int slot = 0; slot < MAX_CREATIONS; ++slot) {
        if (!IsCreationDirectoryExisting(slot)) {
            return slot;
        }
    }
    return MAX_CREATIONS;
}

// Searches from the top, so it finds the highest used slot even if there is a gap below it.
int CreationPersistencyManager::GetLastCreationSlot() {
    for (int slot = MAX_CREATIONS - 1; slot >= 0; --slot) {
        if (IsCreationDirectoryExisting(slot)) {
            return slot;
        }
    }
    return MAX_CREATIONS;
}

std::shared_ptr<Texture> CreationPersistencyManager::GetCreationThumbnailTexture2D(int slot) {
    return ReadPicture(GetCreationThumbnailFilePath(slot));
}

std::shared_ptr<Texture> CreationPersistencyManager::GetCreationBackgroundTexture2D(int slot) {
    return ReadPicture(GetCreationBackgroundFilePath(slot));
}

std::string CreationPersistencyManager::GetCreationXML(int slot) {
    const std::filesystem::path file = GetCreationXMLFilePath(slot);
    return Files::Exists(file) ? Files::ReadText(file) : std::string();
}

void CreationPersistencyManager::DeleteCreationToDisk(int slot) {
    if (!IsCreationDirectoryExisting(slot)) {
        return;
    }
    Files::DeleteFolder(GetCreationDirectoryPath(slot));
    // Goes upwards, so that each folder moves into the place just vacated. With slots 0 to 4 used,
    // deleting 2 moves 3 to 2 and then 4 to 3, leaving 0 to 3. The bound takes in folder 12, the
    // number GetFirstEmptyCreationSlot gives when all slots are used.
    for (int later = slot + 1; later <= MAX_CREATIONS; ++later) {
        if (!IsCreationDirectoryExisting(later)) {
            continue;
        }
        Files::DeleteFolder(GetCreationDirectoryPath(later - 1));
        Files::Move(GetCreationDirectoryPath(later), GetCreationDirectoryPath(later - 1));
    }
}

// The caller need not destroy the result: the object removes itself at the end of WriteNextFrame.
CreationPersistencyManager& CreationPersistencyManager::CreateSaveObject(int slot) {
    SceneObject& saver = SceneObject::Create("CreationPersistencyManager_" + std::to_string(slot));
    // The write is the child's picture: leaving the scene before the next frame must not take it away.
    saver.KeepAcrossLoads();
    return saver.AddComponent<CreationPersistencyManager>();
}

CreationPersistencyManager::PendingWrite CreationPersistencyManager::PictureWrite(const std::filesystem::path& file,
                                                                                  Texture* texture) {
    PendingWrite write{file, std::nullopt, std::nullopt};
    // A null texture leaves the write with neither text nor picture, which makes WriteNextFrame
    // delete the stored file.
    if (texture != nullptr) {
        Image picture = texture->Pixels();
        picture.MakeOpaque();
        write.picture = std::move(picture);
    }
    return write;
}

void CreationPersistencyManager::SaveCreationXMLToDisk(int slot, const std::string& text) {
    CreateSaveObject(slot).SaveCreationXMLToDiskInstance(slot, text);
}

void CreationPersistencyManager::SaveCreationThumbnailToDisk(int slot, Texture* texture) {
    CreateSaveObject(slot).SaveCreationThumbnailToDiskInstance(slot, texture);
}

void CreationPersistencyManager::SaveCreationBackgroundToDisk(int slot, Texture* texture) {
    CreateSaveObject(slot).SaveCreationBackgroundToDiskInstance(slot, texture);
}

// The owner is destroyed after the write, so call this, like the two picture variants, on an
// object made for that single save.
void CreationPersistencyManager::SaveCreationXMLToDiskInstance(int slot, const std::string& text) {
    Run({GetCreationXMLFilePath(slot), text, std::nullopt});
}

void CreationPersistencyManager::SaveCreationThumbnailToDiskInstance(int slot, Texture* texture) {
    Run(PictureWrite(GetCreationThumbnailFilePath(slot), texture));
}

void CreationPersistencyManager::SaveCreationBackgroundToDiskInstance(int slot, Texture* texture) {
    Run(PictureWrite(GetCreationBackgroundFilePath(slot), texture));
}

void CreationPersistencyManager::Run(PendingWrite write) {
    try {
        // Made now rather than with the file: the folder is what marks the slot as used, so the
        // next search for an empty slot already passes it by.
        Files::CreateFolder(write.file.parent_path());
    } catch (const FileError& error) {
        Log::Error("The creation's folder cannot be made: {}", error.what());
    }
    // Started even if the folder failed, because the routine is also what removes the save object.
    StartRoutine(WriteNextFrame(std::move(write)));
}

// `write` is taken by value so that the routine owns the data across the wait; a reference would
// outlive the caller's object.
Routine CreationPersistencyManager::WriteNextFrame(PendingWrite write) {
    co_await NextFrame();
    try {
        // Text counts as present even when it is empty and then gives an empty file, whereas an
        // empty picture deletes the file.
        if (write.text) {
            Files::Write(write.file, *write.text);
        } else if (write.picture && !write.picture->IsEmpty()) {
            Files::Write(write.file, write.picture->EncodePng());
        } else {
            Files::Delete(write.file);
        }
    } catch (const std::exception& error) {
        Log::Error("The creation's {} was not saved: {}", write.file.filename().string(), error.what());
    }
    // Outside the try block, so the save object goes away after a failed write too.
    Destroy(&Owner());
}
