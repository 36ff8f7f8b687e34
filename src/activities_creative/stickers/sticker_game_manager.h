#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

class HighlightableButton;
class UIPanel;

/// What a sticker scene does while a sticker is dragged: the panels step aside, the bin lights up while the finger
/// is over a deletion area, and a sticker let go there is deleted.
class StickerGameManager : public Component {
public:
    /// The last one made, or else the one found in the scenes.
    static StickerGameManager* Instance();

    void Describe(Fields& fields) override;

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
    void OnDestroy() override;

private:
    void ShowPanels();

    std::vector<Ref<Collider>> m_DeletionAreaColliders;
    Ref<HighlightableButton> m_DeleteButton;
    std::vector<Ref<UIPanel>> m_Panels;
};
