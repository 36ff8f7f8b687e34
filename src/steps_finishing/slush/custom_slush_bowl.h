#pragma once

#include "engine/scene/routine.h"
#include "persistence/records/object_data.h"
#include "steps_finishing/slush/slush_bowl.h"

class Renderer;
class SlushEntityData;
class Texture;

/// The glass that the slush recipe serves. It saves itself as a creation of the map (its record, its painted slush
/// and a photo), from which the drinking step rebuilds it.
class CustomSlushBowl : public SlushBowl, public IObjectDataContainer {
public:
    static constexpr const char* WORLD_MAP_SLUSH_NAME = "PhotoSlushWorldRenderTexture";
    static constexpr const char* DESSERT_LAYER = "Dessert";
    static constexpr const char* ENTITY_PREFIX = "SlushGlass";
    static constexpr const char* PICTURE_FOLDER = "/Textures/EntityData/Slush/";
    static constexpr const char* SLUSH_PICTURE = "Slush";
    static constexpr const char* STRAWS_FOLDER = "AnchorItems/Straws";
    static constexpr const char* STRAW_SUFFIX = "Straw(Clone)";
    static constexpr const char* CLONE_SUFFIX = "(Clone)";
    static constexpr const char* DRINK_STEP = "Drink";
    static constexpr const char* CANVAS_SHADER = "Orvik Studios/Liquid Clip Height";
    static constexpr float CANVAS_LOCAL_HEIGHT = 335.0f;
    static constexpr int WORLD_MAP_PICTURE_SIZE = 512;

    void Describe(Fields& fields) override;

    [[nodiscard]] Color GetAverageTint() const override;
    void Save() override { SaveGlass(); }
    /// A glass is only ever read back through `LoadGlass`.
    void Load() override {}
    virtual Routine TakePictureForWorldMap(std::string index);

    void SaveGlass();
    void LoadGlass(const std::string& entityId);
    /// The slush top's colour, with its lighter highlight and darker outline.
    void SetTopColor(const Color& color);
    void SaveSlushTexture(const std::string& index);
    void LoadSlushTexture(const std::string& index);
    void SaveStraw(const std::string& entityId);
    void LoadStraw(const std::string& entityId);

    [[nodiscard]] const std::string& WorldMapObjectId() const { return m_WorldMapObjectId; }
    void SetWorldMapObjectId(std::string entityId) { m_WorldMapObjectId = std::move(entityId); }
    [[nodiscard]] bool IsEmpty() const { return m_Empty; }
    void SetIsEmpty(bool isEmpty) { m_Empty = isEmpty; }
    [[nodiscard]] const std::shared_ptr<Texture>& WorldMapTexture() const { return m_WorldMapTexture; }
    [[nodiscard]] Vector3 CanvasScale() const { return m_CanvasScale; }

    /// The folder of the pictures, under the app's own data.
    static std::string PictureFolder();
    /// The name of the template that an object was made from.
    static std::string TemplateName(const std::string& objectName);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] std::string SlotIndex() const;

    Ref<Renderer> m_TopColorRenderer;
    std::string m_WorldMapObjectId;
    std::shared_ptr<Texture> m_WorldMapTexture;
    bool m_Empty = false;
    Vector3 m_CanvasScale{1024.0f, 1024.0f, 0.0f};
};
