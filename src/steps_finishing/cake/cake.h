#pragma once

#include "cooking/desserts/dessert.h"
#include "persistence/records/object_data.h"

class CakeEntityData;
struct CakeTreat;
class Renderer;
class Texture;

/// The cake that the child decorates. When the recipe says so it saves itself as a creation of the map: its record
/// and three pictures, from which a later activity rebuilds it.
class Cake : public Dessert, public IObjectDataContainer {
public:
    static constexpr const char* MASK_PATH = "Textures/Cake/Masks/";
    static constexpr const char* HINT_PATH = "Textures/Cake/Hints/";
    static constexpr const char* WORLD_MAP_CAKE_NAME = "PhotoCakeWorldRenderTexture";
    static constexpr const char* DESSERT_LAYER = "Dessert";
    static constexpr const char* ENTITY_PREFIX = "CakeEntityObject";
    static constexpr const char* PICTURE_FOLDER = "/Textures/EntityData/Cake/";
    static constexpr const char* ICING_PICTURE = "Icing";
    static constexpr const char* SPRINKLES_PICTURE = "Sprinkles";
    static constexpr const char* CANDLES_FOLDER = "AnchorItems/Candles";
    /// Where the decorating step's treats come from.
    static constexpr const char* TREATS_FOLDER = "Prefabs/GameScene/Stickers/";
    static constexpr const char* SPRINKLES_STEP = "SprinklesStep";
    static constexpr const char* ICING_STEP = "IcingStep";
    static constexpr const char* EAT_STEP = "Eat";
    static constexpr int WORLD_MAP_PICTURE_SIZE = 512;

    void Describe(Fields& fields) override;

    void Save() override;
    /// A record is only ever read back through `Load(entityId)`.
    void Load() override {}
    virtual void Load(const std::string& entityId);
    virtual Routine TakePictureForWolrdMap(std::string index);

    void RevealCake();
    void SetCakeType(const std::string& cakeID) { RevealCake(); }
    /// Only a cake that has no id yet.
    void HideCake();
    void SetIcingSprites(const std::string& cakeID);
    void SetSprinklesSprites(const std::string& cakeID);

    [[nodiscard]] const std::string& CakeType() const { return m_CakeID; }
    [[nodiscard]] Renderer* IcingCanvasRenderer() const { return m_IcingCanvasRenderer; }
    [[nodiscard]] Renderer* SprinklesCanvasRenderer() const { return m_SprinklesCanvasRenderer; }
    [[nodiscard]] SceneObject* EatablePartsAnchor() const { return m_EatablePartsAnchor; }
    [[nodiscard]] const std::string& WorldMapObjectId() const { return m_WorldMapObjectId; }
    void SetWorldMapObjectId(std::string entityId) { m_WorldMapObjectId = std::move(entityId); }
    [[nodiscard]] bool Eated() const { return m_Eated; }
    void SetEated(bool isEaten) { m_Eated = isEaten; }
    [[nodiscard]] const std::shared_ptr<Texture>& WorldMapTexture() const { return m_WorldMapTexture; }

    /// The folder of the pictures, under the app's own data.
    static std::string PictureFolder();

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] std::string SlotIndex() const;
    void SaveDecorations(CakeEntityData& record, const std::string& index) const;
    void SaveCandles(CakeEntityData& record) const;
    [[nodiscard]] std::vector<CakeTreat> TreatsOnCake() const;
    void LoadCandles(const CakeEntityData& record);
    void LoadTreats(const CakeEntityData& record);
    void MaskSprinklesWithIcing();
    static void SaveCanvasPicture(Renderer* canvasRenderer, const std::string& fileName);
    /// A kept picture is one that the record names: its loss is said.
    static void LoadCanvasPicture(Renderer* canvasRenderer, const std::string& fileName, bool isKept);

    std::string m_CakeID;
    Ref<Renderer> m_IcingCanvasRenderer;
    Ref<Renderer> m_SprinklesCanvasRenderer;
    Ref<Renderer> m_IcingHint;
    Ref<Renderer> m_SprinklesHint;
    Ref<SceneObject> m_EatablePartsAnchor;
    std::string m_WorldMapObjectId;
    bool m_Eated = false;
    std::shared_ptr<Texture> m_WorldMapTexture;
};
