#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"

#include <filesystem>
#include <memory>
#include <optional>

class Texture;

/// Keeps sticker creations on the device: slots 0 to 11, each a folder holding the layout, a thumbnail and the
/// background. A slot is used exactly when its folder exists, and the used slots stay packed from 0.
/// The component is only the short-lived object that writes one file.
class CreationPersistencyManager : public Component {
public:
    static constexpr int MAX_CREATIONS = 12;
    static constexpr const char* CREATION_FOLDER = "StickerGame/Creations";
    static constexpr const char* THUMBNAIL_FILE_NAME = "CreationThumbnail";
    static constexpr const char* BACKGROUND_FILE_NAME = "CreationBackground";
    static constexpr const char* XML_FILE_NAME = "CreationXML";
    static constexpr const char* PICTURE_EXTENSION = ".png";
    static constexpr const char* XML_EXTENSION = ".xml";
    static constexpr int BACKGROUND_HEIGHT = 768;
    static constexpr int THUMBNAIL_HEIGHT = BACKGROUND_HEIGHT / 4;
    static constexpr float PICTURE_ASPECT = 1.3333f;

    static int PictureWidth(int height);

    // Each writes on a save object of its own a frame later. The slot's folder and the data are taken at the call,
    // so that a second save in the same frame picks another slot and a scene change cannot lose the write.
    static void SaveCreationXMLToDisk(int slot, const std::string& text);
    static void SaveCreationThumbnailToDisk(int slot, Texture* texture);
    static void SaveCreationBackgroundToDisk(int slot, Texture* texture);
    void SaveCreationXMLToDiskInstance(int slot, const std::string& text);
    void SaveCreationThumbnailToDiskInstance(int slot, Texture* texture);
    void SaveCreationBackgroundToDiskInstance(int slot, Texture* texture);

    /// The later creations move down by one.
    static void DeleteCreationToDisk(int slot);

    /// MAX_CREATIONS when all are used.
    static int GetFirstEmptyCreationSlot();
    /// MAX_CREATIONS when none is used.
    static int GetLastCreationSlot();

    /// Null when the file is missing or holds no picture.
    static std::shared_ptr<Texture> GetCreationThumbnailTexture2D(int slot);
    static std::shared_ptr<Texture> GetCreationBackgroundTexture2D(int slot);
    /// Empty when the file is missing.
    static std::string GetCreationXML(int slot);

    static void UpdateCreationDirectoryPath(std::string folder);
    static std::filesystem::path GetCreationDirectoryPath(int slot);
    static std::filesystem::path GetCreationThumbnailFilePath(int slot);
    static std::filesystem::path GetCreationBackgroundFilePath(int slot);
    static std::filesystem::path GetCreationXMLFilePath(int slot);
    static bool IsCreationDirectoryExisting(int slot);
    static void CreateDirectoryForCreation(int slot);

private:
    struct PendingWrite {
        std::filesystem::path file;
        /// None deletes the file.
        std::optional<std::string> text;
        std::optional<Image> picture;
    };

    static CreationPersistencyManager& CreateSaveObject(int slot);
    static PendingWrite PictureWrite(const std::filesystem::path& file, Texture* texture);
    void Run(PendingWrite write);
    Routine WriteNextFrame(PendingWrite write);
};
