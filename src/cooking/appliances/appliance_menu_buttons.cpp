/*
 * Draws appliance choices as buttons whose pictures are fitted and clipped to a window. Init gives
 * a button its appliance: it sets the sprite, scales it and applies the mask, and the enhanced
 * button then loads an animated scene and masks that as well. SetMask is virtual and runs from the
 * base Init, so an override must cope with a scene that is not loaded yet. The tool selection
 * button stands apart: it switches ready-made visuals on and off by name.
 */
#include "cooking/appliances/appliance_menu_buttons.h"

#include "audio/audio_manager.h"
#include "cooking/appliances/appliance_menu_masks.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

#include <cmath>

namespace {

constexpr const char* BUTTON_FOLDER = "ApplianceButton";
constexpr Vector3 ANIMATION_POSITION{0.0f, 0.0f, -2.0f};

/// Gives the sprite the masking shader and a mask that follows the anchor; false when it has nothing to mask.
bool Mask(OrvikSprite& sprite, const std::shared_ptr<Shader>& shader, Transform* anchor,
          const std::shared_ptr<Texture>& texture) {
    Material* material = sprite.GetMeshRenderer().OwnMaterial();
    if (material == nullptr) {
        return false;
    }
    material->SetShader(shader);
    // Reuses the component if there is one, so masking a sprite again does not stack a second mask
    // on it.
    sprite.Owner().GetOrAddComponent<WorldSpaceMaskApplianceIcons>().SetMask(anchor, texture);
    return true;
}

} // namespace

void ApplianceButton::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_ApplianceName", m_ApplianceName);
    fields.Add("m_ApplianceIcon", m_ApplianceIcon);
    fields.Add("m_RotationAnimation", m_RotationAnimation);
    fields.Add("m_MaskTexture", m_MaskTexture);
    fields.Add("m_MaskAnchor", m_MaskAnchor);
    fields.Add("m_MaskName", m_MaskName);
}

void ApplianceButton::Init(const std::string& applianceType) {
    m_ApplianceName = applianceType;
    if (m_ApplianceIcon) {
        // The sprite must be set before FitIcon, which measures the bounds of what is now shown.
        // The name is stored above even when there is no icon.
        m_ApplianceIcon->SetSpriteId(m_ApplianceIcon->GetSpriteIdFromName(applianceType));
        FitIcon();
        SetMask();
    }
}

void ApplianceButton::FitIcon() {
    const Bounds bounds = m_ApplianceIcon->GetMeshRenderer().LocalBounds();
    const float diagonal = std::hypot(bounds.size.x, bounds.size.y);
    if (diagonal <= 0.0f) {
        // Leaves an icon without size as it is, since the division below needs a diagonal above
        // zero.
        return;
    }
    // A 120 by 160 icon has a diagonal of 200 and so gets scale 0.5.
    const float scale = ICON_SIZE / diagonal;
    Transform& icon = m_ApplianceIcon->GetTransform();
    icon.SetLocalScale(Vector3(scale, scale, 1.0f));
    // Moves the middle of the art to the parent's origin. The centre is in unscaled units, hence
    // the factor: a centre at x 10 with scale 0.5 shifts the icon by -5. Depth is kept.
    icon.SetLocalPosition(Vector3(-bounds.center.x * scale, -bounds.center.y * scale, icon.LocalPosition().z));
}

void ApplianceButton::SetMask() {
    // If the shader is not found, the icon keeps its material unchanged and nothing is logged.
    const std::shared_ptr<Shader> shader = Shader::Find(m_MaskName);
    if (shader && m_ApplianceIcon && m_MaskAnchor) {
        Mask(*m_ApplianceIcon, shader, m_MaskAnchor, m_MaskTexture);
    }
}

void ApplianceButton::SetSelected(bool selected) {
    if (!m_RotationAnimation) {
        return;
    }
    if (selected) {
        m_RotationAnimation->Play();
    } else {
        m_RotationAnimation->Stop();
    }
}

void ApplianceButton::OnButtonFire() {
    SwitchSprite(m_ButtonUpSpriteName);
    // Both states are set before the observers are told, so they find the button already fired and
    // inactive. Without buttonCtrl nobody is told, but the sound below still plays.
    if (buttonCtrl) {
        buttonCtrl->m_ButtonState = ButtonState::ButtonFire;
        m_State = BaseTouchableState::isDeactive;
        UIButton::NotifyObservers();
    }
    // Heard even on a muted button: the choice must sound.
    if (m_ButtonFireSFX) {
        AudioManager::Instance().PlayUISFX(m_ButtonFireSFX, m_IsPlaySFXOneShot);
    }
}

void ApplianceButton::OnDestroy() {
    UIButton::OnDestroy();
    m_ApplianceIcon = nullptr;
}

void ApplianceButtonEnhanced::Describe(Fields& fields) {
    ApplianceButton::Describe(fields);
    fields.Add("m_AnimationsContainer", m_AnimationsContainer, Required);
    fields.Add("m_MiniIcons", m_MiniIcons);
    fields.Add("m_LoadApplianceAnimation", m_LoadApplianceAnimation);
}

void ApplianceButtonEnhanced::Init(const std::string& applianceType) {
    // On a new button the scene is not there yet, so the SetMask call inside this masks the icon.
    ApplianceButton::Init(applianceType);
    if (m_AnimationsContainer && m_LoadApplianceAnimation) {
        // For "Oven" this asks for "ApplianceAnimation_Oven". If nothing is loaded, the button
        // keeps its masked icon.
        m_Animation = RecipeAssetsLoader::LoadAssetItem<ClipPlayer>(ANIMATION_PREFIX + applianceType, BUTTON_FOLDER);
        if (m_Animation) {
            m_Animation->Owner().SetParent(&m_AnimationsContainer->Owner(), false);
            m_Animation->GetTransform().SetLocalPosition(ANIMATION_POSITION);
            m_Animation->GetTransform().SetLocalScale(Vector3(1.0f));
            // Runs a second time on purpose: now that the scene exists, its sprites get the mask.
            SetMask();
        }
    }
    if (m_MiniIcons) {
        m_MiniIcons->SetSpriteId(m_MiniIcons->GetSpriteIdFromName(applianceType + MINI_ICONS_SUFFIX));
    }
}

void ApplianceButtonEnhanced::SetMask() {
    // Without its little scene it shows the icon, which must stay inside the window all the same.
    if (!m_Animation) {
        ApplianceButton::SetMask();
        return;
    }
    const std::shared_ptr<Shader> shader = Shader::Find(m_MaskName);
    if (!shader) {
        Log::Warning("{}: there is no shader {}", Owner().Path(), m_MaskName);
        return;
    }
    for (OrvikSprite* sprite : m_Animation->Owner().GetComponentsInChildren<OrvikSprite>(true)) {
        // The mask follows the container that holds the scene, not the icon's anchor.
        Mask(*sprite, shader, m_AnimationsContainer, m_MaskTexture);
    }
}

void ApplianceButtonEnhanced::OnUpdate() {
    if (!m_Animation || m_Animation->IsPlaying()) {
        return;
    }
    // The wait counts down only while the clip is idle, and it comes before the first showing too.
    // At 0.5 seconds a frame it goes 1.1, 0.6, 0.1, -0.4, and the next update plays. It is reset
    // before Play, ready for the pause after this run.
    if (m_DelayBetweenAnimation <= 0.0f) {
        m_DelayBetweenAnimation = DELAY_BETWEEN_ANIMATION;
        m_Animation->Play();
    } else {
        m_DelayBetweenAnimation -= Time::Delta();
    }
}

void ApplianceButtonEnhanced::OnDestroy() {
    ApplianceButton::OnDestroy();
    if (m_Animation) {
        // Stopped before the reference is dropped, as the button cannot reach the clip afterwards.
        m_Animation->Stop();
    }
    m_Animation = nullptr;
}

void ApplianceToolSelectionButton::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_ButtonVisuals", m_ButtonVisuals);
}

void ApplianceToolSelectionButton::OnCreate() {
    UIButton::OnCreate();
    // Nothing shows until SetVisual names an appliance.
    HideAllVisuals();
}

void ApplianceToolSelectionButton::SetVisual(const std::string& name) {
    m_ApplianceName = name;
    for (const Ref<SceneObject>& visual : m_ButtonVisuals) {
        if (visual) {
            // Names must match exactly. If none does, every visual is hidden, yet ApplianceName
            // still returns the new name.
            visual->SetActive(visual->Name() == name);
        }
    }
}

// Leaves the stored appliance name as it was; empty entries in the list are skipped.
void ApplianceToolSelectionButton::HideAllVisuals() {
    for (const Ref<SceneObject>& visual : m_ButtonVisuals) {
        if (visual) {
            visual->SetActive(false);
        }
    }
}
