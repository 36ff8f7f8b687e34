#pragma once

#include <memory>
#include <string>

class Texture;

/// The sticker creation being edited, kept for the whole game between scenes, and moved to and from a slot of
/// CreationPersistencyManager.
class StickerGameCreationData {
public:
    static std::shared_ptr<Texture> BackgroundTexture();
    static void SetBackgroundTexture(std::shared_ptr<Texture> texture);
    /// The rendered picture; a loaded creation puts its thumbnail here.
    static std::shared_ptr<Texture> CreationAsTexture();
    static void SetCreationAsTexture(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> CreationThumbnailAsTexture();
    static void SetCreationThumbnailAsTexture(std::shared_ptr<Texture> texture);
    static const std::string& CreationAsXML();
    static void SetCreationAsXML(std::string text);

    /// Drops the three pictures; the layout stays.
    static void Clear();
    static void LoadData(int slot);
    static void SaveData(int slot);
    /// False, with nothing changed, when no slot is used.
    static bool LoadDataFromLastCreationSlot();
    /// With every slot used: false unless the oldest may go, which it then does.
    static bool SaveDataInFirstEmptyCreationSlot(bool removeOlderIfFull);
};
