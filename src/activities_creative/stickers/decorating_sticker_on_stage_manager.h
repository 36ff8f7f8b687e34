#pragma once

#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

/// The stage of a decorating step: new stickers take the step's start scale, and may grow up to its largest.
class DecoratingStickerOnStageManager : public StickerOnStageManager {
public:
    static constexpr float MINIMUM_SCALE = 0.5f;
    static constexpr float NOT_SET = -1.0f;

    void Describe(Fields& fields) override;

    /// Always on "DefaultSheet".
    DroppedItem* AddStickerDragged(ItemContainer& container, const std::string& sheetName) override;
    DroppedItem* AddStickerFromTap(const std::string& itemId, const std::string& sheetName) override;
    void SetStickerRatios(TransformableController& controller, SceneObject& container) override;
    void ScaleContainerToAnchor(SceneObject& container) override;

    [[nodiscard]] float StickerStartScale() const { return m_StickerStartScale; }
    void SetStickerStartScale(float scale) { m_StickerStartScale = scale; }
    [[nodiscard]] float StickerMaxScale() const { return m_StickerMaxScale; }
    void SetStickerMaxScale(float scale) { m_StickerMaxScale = scale; }

private:
    [[nodiscard]] bool HasStartScale() const { return m_StickerStartScale != NOT_SET; }

    float m_StickerStartScale = NOT_SET;
    float m_StickerMaxScale = NOT_SET;
};

/// A stage that takes stickers only inside the outline of a bounding object: one dragged outside shows half
/// transparent, and is removed when let go there.
class StickerOnColliderManager : public StickerOnStageManager {
public:
    void Describe(Fields& fields) override;

    DroppedItem* AddStickerDragged(ItemContainer& container, const std::string& sheetName) override;
    void OnStickerTouchMove(SceneObject& sticker, Vector3 position) override;
    void OnStickerTouchEnded(SceneObject& sticker, Vector3 position) override;

    [[nodiscard]] bool IsStickerInCollider(const SceneObject& sticker);
    void SetMeshRenderersAlpha(float alpha);

protected:
    virtual void RetrieveStickerCollider();

private:
    [[nodiscard]] bool IsInCollider(Vector3 position);

    std::vector<Ref<Renderer>> m_CurrentMeshRenderers;
    Ref<Collider2D> m_Collider;
    bool m_IsItemDragged = false;
    float m_InvalidPlacementAlpha = 0.5f;
    float m_ValidPlacementAlpha = 1.0f;
};
