/*
 * Runs one place of the basket, which glows until a flower is set in it. A single endless tween
 * drives the glow, and a flag decides whether its value or full transparency reaches the
 * highlight. SetFlower records the flower, moves the sprite to the matching anchor, shows it and
 * puts the glow out.
 */
#include "activities_party/flowers/flower_draggable_item_zone.h"

#include "activities_party/flowers/draggable_flower.h"
#include "audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "worldmap_inhabitants/creations/flower_basket_flower_anchor.h"

void FlowerDraggableItemZone::Describe(Fields& fields) {
    DraggableItemZone::Describe(fields);
    fields.Add("m_VaseHint", m_VaseHint);
    fields.Add("m_Highlight", m_Highlight);
    fields.Add("m_Sprite", m_Sprite, Required);
    fields.Add("m_FlowerAnchors", m_FlowerAnchors);
}

void FlowerDraggableItemZone::OnCreate() {
    DraggableItemZone::OnCreate();
    // The place's own flower sprite stays hidden until SetFlower gives it something to show.
    m_Sprite->Owner().SetActive(false);
    StartGlowAnimation();
}

void FlowerDraggableItemZone::StartGlowAnimation() {
    if (m_IsGlowAnimationActive) {
        return;
    }
    m_IsGlowAnimationActive = true;
    // The duration covers one direction only: with YOYO, fading out and back takes 2 + 2 = 4.
    Tween::Value(Owner(), MAX_ALPHA, MIN_ALPHA, HIGHLIGHT_GLOW_DURATION,
                 {this, &FlowerDraggableItemZone::UpdateGlowAnimation})
        .Eased(eEase::InOutSine)
        .Looped(INFINITE_LOOPS, eTweenLoop::YOYO);
}

void FlowerDraggableItemZone::UpdateGlowAnimation(float alpha) {
    // The tween keeps running while the highlight is hidden, so its values are replaced here.
    // ShowHighlight only has to set the flag, and the glow resumes wherever the tween then is.
    SetHighlightAlpha(m_IsGlowAnimationActive ? alpha : MIN_ALPHA);
}

void FlowerDraggableItemZone::SetHighlightAlpha(float alpha) {
    if (m_Highlight) {
        m_Highlight->SetAlpha(alpha);
    }
}

void FlowerDraggableItemZone::SetHighlightVisible(bool visible) {
    // Places that change together would otherwise chime over each other.
    if (m_VaseHint && !AudioManager::IsInstanceNull() && !AudioManager::Instance().IsSFXPlaying(m_VaseHint)) {
        AudioManager::Instance().PlaySFX(m_VaseHint);
    }
    m_IsGlowAnimationActive = visible;
    if (!visible) {
        // Applied at once, without waiting for the tween's next update.
        SetHighlightAlpha(MIN_ALPHA);
    }
}

FlowerBasketFlowerAnchor* FlowerDraggableItemZone::GetAnchor(const std::string& flowerId) const {
    for (const Ref<FlowerBasketFlowerAnchor>& anchor : m_FlowerAnchors) {
        if (anchor && anchor->FlowerId() == flowerId) {
            return anchor.Get();
        }
    }
    return nullptr;
}

void FlowerDraggableItemZone::SetAnchor(const std::string& flowerId) {
    // If no anchor matches the flower's kind, the current anchor stays in use.
    if (FlowerBasketFlowerAnchor* anchor = GetAnchor(flowerId)) {
        m_Anchor = &anchor->Owner();
    }
}

void FlowerDraggableItemZone::SetFlower(DraggableFlower& flower) {
    m_Flower = &flower;
    // The id is copied because the basket's fullness is judged by it, whatever becomes of the
    // flower object.
    m_FlowerId = flower.FlowerId();
    SetAnchor(m_FlowerId);
    if (m_Anchor) {
        m_Sprite->Owner().SetParent(m_Anchor.Get(), false);
    }
    m_Sprite->SetCurrentSprite(m_FlowerId);
    m_Sprite->Owner().SetActive(true);
    HideHighlight();
}
