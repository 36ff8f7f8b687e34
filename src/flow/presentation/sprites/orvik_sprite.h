#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"

class Material;
class Mesh;
class MeshRenderer;
class Shader;

/// Shows one sprite of an atlas, tinted through its vertex colours. It adds a mesh renderer when its object has none.
/// Clips can key `m_CurrentSprite`, `m_Color` and `m_Alpha`.
class OrvikSprite : public Component {
public:
    static constexpr float DEFAULT_DPI = 132.0f;
    static constexpr float DEFAULT_SCREEN_SCALE = 1.0f;

    /// Decides which resolution of an atlas is drawn.
    static float ScreenScale();
    static void SetScreenScale(float scale);
    static std::shared_ptr<Shader> FindShader(const std::string& name);

    [[nodiscard]] const AtlasPtr& AtlasData() const { return m_AtlasData; }
    void SetAtlasData(AtlasPtr atlas);
    [[nodiscard]] const std::string& CurrentSprite() const { return m_CurrentSprite; }
    void SetCurrentSprite(std::string_view name);
    [[nodiscard]] int SpriteId() const { return GetSpriteIdFromName(m_CurrentSprite); }
    /// An id outside the atlas is ignored.
    void SetSpriteId(int id);
    /// 0 for an unknown name.
    [[nodiscard]] int GetSpriteIdFromName(std::string_view name) const;

    virtual void SwitchSprite(std::string_view name);
    /// The old picture stays until a sprite is chosen.
    virtual void SwitchCollection(AtlasPtr newAtlas);
    void SwitchCollectionAndSprite(AtlasPtr newAtlas, int newSpriteId);
    void SwitchCollectionAndSprite(AtlasPtr newAtlas, std::string_view newSpriteName);

    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    [[nodiscard]] float Alpha() const { return m_Alpha; }
    virtual void SetAlpha(float alpha);
    [[nodiscard]] bool UseVertexColor() const { return m_UseVertexColor; }
    void SetUseVertexColor(bool useVertexColor);

    [[nodiscard]] const std::shared_ptr<AssetBundle>& SourceBundle() const { return m_SourceBundle; }
    void SetSourceBundle(std::shared_ptr<AssetBundle> bundle) { m_SourceBundle = std::move(bundle); }

    MeshRenderer& GetMeshRenderer();
    const std::shared_ptr<Mesh>& SpriteMesh();
    [[nodiscard]] std::span<const SpriteData> SpriteDataList() const;
    /// Null without an atlas.
    const AtlasDataResolution* Resolution();
    [[nodiscard]] const AtlasDataResolution* GetResolution(bool getDefaultResolution = false) const;
    [[nodiscard]] bool AtlasDataExists(const AtlasDataResolution* resolutionData) const;

    /// A renderer that was given a special material keeps it, and only follows the atlas page's texture.
    void CheckForOriginalMaterial() { m_UsingOriginalMaterial = IsCurrentMaterialOriginal(); }
    virtual bool IsCurrentMaterialOriginal();
    std::shared_ptr<Material> GetMaterial(const std::string& resourcesPath);

    virtual void Refresh(bool checkForOriginalMaterial = true);
    virtual void Build(bool checkForOriginalMaterial = true);
    virtual void Unload(bool resourceUnload = true);
    virtual void Clean();

    void Describe(Fields& fields) override;
    void CheckFields() const override;
    void OnFieldsAnimated() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void PreBuild();
    virtual void UpdateMaterial();
    virtual void UpdateColors();

private:
    static constexpr int NO_STORED_ID = -1;

    /// Named by content being read, the sprite's page is read in the background now.
    void WantPage() const;
    void ConvertStoredSpriteId();
    void ReconcileAlpha();

    AtlasPtr m_AtlasData;
    Color m_Color = Color::WHITE;
    float m_Alpha = 1.0f;
    std::string m_CurrentSprite;
    bool m_UseVertexColor = true;
    bool m_UsingOriginalMaterial = true;
    /// The older stored form named the sprite by its index.
    int m_SpriteId = NO_STORED_ID;
    std::shared_ptr<AssetBundle> m_SourceBundle;

    // Both point into m_AtlasData, and are dropped with it.
    const AtlasDataResolution* m_Resolution = nullptr;
    const SpriteData* m_CurrentSpriteData = nullptr;

    std::string m_CurrentMaterialPath;
    std::shared_ptr<Material> m_CurrentMaterial;
    std::shared_ptr<Mesh> m_Mesh;
    Color m_ShownColor = Color::WHITE;
    Ref<MeshRenderer> m_MeshRenderer;
};
