/*
 * Holds one creation in memory for the app and copies it to and from the numbered slots of
 * CreationPersistencyManager. The setters and getters work on a single shared record, so a scene
 * can leave its pictures and layout text there for the next one. Loading and saving go through the
 * same record, and the two slot searches decide which number is used.
 */
#include "activities_creative/stickers/sticker_game_creation_data.h"

#include "activities_creative/stickers/creation_persistency_manager.h"
#include "engine/base/per_app.h"
#include "engine/render/texture.h"

namespace {

struct CurrentCreation {
    std::shared_ptr<Texture> background;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<Texture> thumbnail;
    std::string xml;
};

CurrentCreation& Current() {
    return PerApp<CurrentCreation>::Get();
}

} // namespace

std::shared_ptr<Texture> StickerGameCreationData::BackgroundTexture() {
    return Current().background;
}

void StickerGameCreationData::SetBackgroundTexture(std::shared_ptr<Texture> texture) {
    Current().background = std::move(texture);
}

std::shared_ptr<Texture> StickerGameCreationData::CreationAsTexture() {
    return Current().picture;
}

void StickerGameCreationData::SetCreationAsTexture(std::shared_ptr<Texture> texture) {
    Current().picture = std::move(texture);
}

std::shared_ptr<Texture> StickerGameCreationData::CreationThumbnailAsTexture() {
    return Current().thumbnail;
}

void StickerGameCreationData::SetCreationThumbnailAsTexture(std::shared_ptr<Texture> texture) {
    Current().thumbnail = std::move(texture);
}

// The reference points at the shared record, so a later SetCreationAsXML changes what the caller
// sees.
const std::string& StickerGameCreationData::CreationAsXML() {
    return Current().xml;
}

void StickerGameCreationData::SetCreationAsXML(std::string text) {
    Current().xml = std::move(text);
}

void StickerGameCreationData::Clear() {
    CurrentCreation& current = Current();
    current.background.reset();
    current.picture.reset();
    current.thumbnail.reset();
}

void StickerGameCreationData::LoadData(int slot) {
    SetBackgroundTexture(CreationPersistencyManager::GetCreationBackgroundTexture2D(slot));
    // A slot keeps no full picture, so its thumbnail stands in for it; the thumbnail field itself
    // is not touched by a load.
    SetCreationAsTexture(CreationPersistencyManager::GetCreationThumbnailTexture2D(slot));
    SetCreationAsXML(CreationPersistencyManager::GetCreationXML(slot));
}

void StickerGameCreationData::SaveData(int slot) {
    const CurrentCreation& current = Current();
    // The textures go out as plain pointers and are null when nothing was set. The full-size
    // picture is not written to the slot.
    CreationPersistencyManager::SaveCreationBackgroundToDisk(slot, current.background.get());
    CreationPersistencyManager::SaveCreationThumbnailToDisk(slot, current.thumbnail.get());
    CreationPersistencyManager::SaveCreationXMLToDisk(slot, current.xml);
}

bool StickerGameCreationData::LoadDataFromLastCreationSlot() {
    const int slot = CreationPersistencyManager::GetLastCreationSlot();
    // A slot number of MAX_CREATIONS or more means that no slot is used.
    if (slot >= CreationPersistencyManager::MAX_CREATIONS) {
        return false;
    }
    LoadData(slot);
    return true;
}

bool StickerGameCreationData::SaveDataInFirstEmptyCreationSlot(bool removeOlderIfFull) {
    // Here a number at or past MAX_CREATIONS means the opposite: there is no empty slot left.
    if (CreationPersistencyManager::GetFirstEmptyCreationSlot() >= CreationPersistencyManager::MAX_CREATIONS) {
        if (!removeOlderIfFull) {
            return false;
        }
        CreationPersistencyManager::DeleteCreationToDisk(0);
    }
    // Asked again rather than kept from the check above, because after a deletion the earlier
    // answer would still lie past the last slot.
    SaveData(CreationPersistencyManager::GetFirstEmptyCreationSlot());
    return true;
}
