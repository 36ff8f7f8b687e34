#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <memory>

class Camera;
class HighlightableButton;
class Material;
class Renderer;
class Texture;
class UIPanel;

/// What a sticker scene does while a sticker is dragged: the panels step aside, the bin lights up while the finger
/// is over a deletion area, and a sticker let go there is deleted. It also moves the picture to and from the
/// current creation.
class StickerGameManager : public Component {
public:
    /// The last one made, or else the one found in the scenes.
    static StickerGameManager* Instance();

    static constexpr int CREATION_HEIGHT = 768;
    static constexpr int THUMBNAIL_HEIGHT = 192;

    void Describe(Fields& fields) override;

    void LoadScene();
    void LoadCreationFromXML();
    void LoadBackground();
    void SaveScene();
    void SaveCreationAsTexture();
    void SaveCreationAsXML();
    /// Null without a camera.
    static std::shared_ptr<Texture> RenderToTexture(Camera* camera, int width, int height, bool mipLevels);

    void BeginStickerDrag();
    void StickerDrag(SceneObject& container, Vector3 position);
    virtual void EndStickerDrag(SceneObject& container, Vector3 position);
    void EndStickerTap(SceneObject& container, Vector3 position);
    [[nodiscard]] bool IsInDeletionArea(Vector3 position) const;
    void DeleteSticker(SceneObject& container);
    void HighlightBinButton(bool highlight);

    void AddDeletionArea(Collider& area) { m_DeletionAreaColliders.emplace_back(&area); }
    [[nodiscard]] const std::vector<Ref<Collider>>& DeletionAreas() const { return m_DeletionAreaColliders; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowPanels();

    Ref<Renderer> m_BackgroundRenderer;
    std::shared_ptr<Material> m_BackgroundMaterial;
    Ref<Camera> m_CreationCamera;
    std::vector<Ref<Collider>> m_DeletionAreaColliders;
    Ref<HighlightableButton> m_DeleteButton;
    std::vector<Ref<UIPanel>> m_Panels;
};
