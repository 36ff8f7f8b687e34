#pragma once

#include "activities_party/dragging/draggable_item_zone.h"
#include "engine/audio/audio_clip.h"

class DraggableFlower;
class FlowerBasketFlowerAnchor;
class OrvikSprite;

/// One place in the basket. While free it glows; taken, it shows the flower, set at the anchor of that kind.
class FlowerDraggableItemZone : public DraggableItemZone {
public:
    static constexpr float HIGHLIGHT_GLOW_DURATION = 2.0f;
    static constexpr int INFINITE_LOOPS = -1;
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;

    [[nodiscard]] DraggableFlower* Flower() const { return m_Flower.Get(); }
    [[nodiscard]] const std::string& FlowerId() const { return m_FlowerId; }
    void SetFlower(DraggableFlower& flower);
    void ShowHighlight() { SetHighlightVisible(true); }
    void HideHighlight() { SetHighlightVisible(false); }
    void SetHighlightVisible(bool visible);
    [[nodiscard]] FlowerBasketFlowerAnchor* GetAnchor(const std::string& flowerId) const;
    void SetAnchor(const std::string& flowerId);
    void SetHighlightAlpha(float alpha);
    void StartGlowAnimation();
    void UpdateGlowAnimation(float alpha);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    AudioClipPtr m_VaseHint;
    Ref<OrvikSprite> m_Highlight;
    Ref<OrvikSprite> m_Sprite;
    std::vector<Ref<FlowerBasketFlowerAnchor>> m_FlowerAnchors;
    Ref<DraggableFlower> m_Flower;
    /// Kept apart from the flower, which grows back in its patch.
    std::string m_FlowerId;
    bool m_IsGlowAnimationActive = false;
};
