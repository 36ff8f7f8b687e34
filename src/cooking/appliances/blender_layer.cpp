/*
 * Plays an ingredient's landing as a run of sprite frames and lets the blender show, fade or empty
 * it afterwards. OnDropped starts the run, OnUpdate counts time and asks RevealLayer for the next
 * frame, and Reset hides the sprites and rewinds the index. The box helpers give the world-space
 * measurements used to stack layers. The mixture variant skips the timed run, and the animated one
 * adds a clip whose object it switches on and off.
 */
#include "cooking/appliances/blender_layer.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void BlenderLayer::Describe(Fields& fields) {
    SpecialIngredient::Describe(fields);
    fields.Add("m_TimeBetweenReveal", m_TimeBetweenReveal);
    fields.Add("m_LayerSprites", m_LayerSprites);
    fields.Add("m_SpriteNamePrefix", m_SpriteNamePrefix);
    fields.Add("m_DissapearOnBlending", m_DissapearOnBlending);
    fields.Add("m_RevealStartDelay", m_RevealStartDelay);
    fields.Add("m_IgnoreRevealingLayers", m_IgnoreRevealingLayers);
}

void BlenderLayer::OnCreate() {
    SpecialIngredient::OnCreate();
    Reset();
}

void BlenderLayer::OnDestroy() {
    SpecialIngredient::OnDestroy();
    m_LayerSprites.clear();
}

void BlenderLayer::Reset() {
    SpecialIngredient::Reset();
    SetSpriteRenderersEnabled(false);
    m_LayerIndex = 0;
    m_IsRevealing = false;
    // Only a positive delay rearms the wait before the first frame.
    if (m_RevealStartDelay > 0.0f) {
        m_DelayComplete = false;
    }
}

void BlenderLayer::OnDropped() {
    SpecialIngredient::OnDropped();
    m_IsRevealing = !m_LayerSprites.empty();
}

void BlenderLayer::OnUpdate() {
    if (PauseManager::IsPaused() || !m_IsRevealing) {
        return;
    }
    m_Timer += Time::Delta();
    if (!m_DelayComplete) {
        if (m_Timer < m_RevealStartDelay) {
            return;
        }
        m_DelayComplete = true;
        // The frame interval starts after the delay: from a zero timer, a delay of 1 and an
        // interval of 0.5 bring the first frame at about 1.5 seconds.
        m_Timer = 0.0f;
    }
    if (m_Timer < m_TimeBetweenReveal) {
        return;
    }
    RevealLayer(m_LayerIndex);
    ++m_LayerIndex;
    // Subtracting keeps the overshoot, so 0.53 against an interval of 0.5 leaves 0.03 towards the
    // next frame.
    m_Timer -= m_TimeBetweenReveal;
    // The first sprite's atlas sets the length for all of them: with 4 frames, the run ends once
    // index 3 has been shown.
    const OrvikSprite* first = m_LayerSprites.empty() ? nullptr : m_LayerSprites.front().Get();
    if (first && m_LayerIndex >= AtlasSpriteCount(*first)) {
        m_IsRevealing = false;
    }
}

int BlenderLayer::AtlasSpriteCount(const OrvikSprite& sprite) {
    return static_cast<int>(sprite.SpriteDataList().size());
}

void BlenderLayer::RevealLayer(int index) {
    if (m_IgnoreRevealingLayers) {
        return;
    }
    SetSpriteRenderersEnabled(true);
    // Frame names count from 1, so index 0 with prefix "Egg_" asks for "Egg_1".
    const std::string frame = m_SpriteNamePrefix + std::to_string(index + 1);
    for (const Ref<OrvikSprite>& sprite : m_LayerSprites) {
        if (sprite) {
            sprite->SwitchSprite(frame);
        }
    }
}

void BlenderLayer::Show() {
    for (const Ref<OrvikSprite>& sprite : m_LayerSprites) {
        if (!sprite) {
            continue;
        }
        RevealLayer(AtlasSpriteCount(*sprite) - 1);
        sprite->SetAlpha(1.0f);
    }
}

void BlenderLayer::Hide(float ratio) {
    if (ratio == 0.0f) {
        SetSpriteRenderersEnabled(false);
        return;
    }
    SetSpriteAlpha(1.0f - ratio);
}

void BlenderLayer::RemoveContent() {
    for (auto sprite = m_LayerSprites.rbegin(); sprite != m_LayerSprites.rend(); ++sprite) {
        if (*sprite) {
            // The vector keeps its length with null entries, which is why the other loops test
            // each sprite.
            Destroy(&(*sprite)->Owner());
        }
        *sprite = nullptr;
    }
}

void BlenderLayer::SetSpriteRenderersEnabled(bool isEnabled) {
    for (const Ref<OrvikSprite>& sprite : m_LayerSprites) {
        if (sprite) {
            sprite->GetMeshRenderer().SetEnabled(isEnabled);
        }
    }
}

void BlenderLayer::SetSpriteAlpha(float alpha) {
    for (const Ref<OrvikSprite>& sprite : m_LayerSprites) {
        if (sprite) {
            sprite->SetAlpha(alpha);
        }
    }
}

BoxCollider* BlenderLayer::Box() const {
    return Owner().GetComponent<BoxCollider>();
}

float BlenderLayer::BoxTop() const {
    const BoxCollider* box = Box();
    return box ? box->WorldBounds().Max().y : Owner().GetTransform().Position().y;
}

float BlenderLayer::BoxHeight() const {
    const BoxCollider* box = Box();
    return box ? box->WorldBounds().size.y : 0.0f;
}

// Centre height relative to the transform: a box centred at 3.2 on an object at 3.0 gives 0.2.
float BlenderLayer::BoxCenterOffset() const {
    const BoxCollider* box = Box();
    return box ? box->WorldBounds().center.y - Owner().GetTransform().Position().y : 0.0f;
}

void BlenderMixtureLayer::Reset() {
    BlenderLayer::Reset();
    // The base reset has just switched the renderers off, so this must come after it.
    SetSpriteRenderersEnabled(true);
}

void BlenderMixtureLayer::RevealLayer(int index) {
    SetSpriteRenderersEnabled(true);
}

void AnimatedBlenderLayer::Describe(Fields& fields) {
    BlenderLayer::Describe(fields);
    fields.Add("m_LayerAnimation", m_LayerAnimation, Required);
    fields.Add("m_RevealAnimationName", m_RevealAnimationName);
}

void AnimatedBlenderLayer::OnDropped() {
    BlenderLayer::OnDropped();
    // Hide may have left the clip's object inactive, so it is switched on before playing.
    m_LayerAnimation->Owner().SetActive(true);
    m_LayerAnimation->Play(m_RevealAnimationName);
}

void AnimatedBlenderLayer::Show() {
    m_LayerAnimation->Owner().SetActive(true);
}

void AnimatedBlenderLayer::Hide(float ratio) {
    m_LayerAnimation->Owner().SetActive(false);
}
