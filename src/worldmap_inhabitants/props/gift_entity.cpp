/*
 * Takes a gift box from its stored record to its opening. Loading sets visibility and touch
 * together and shows the box with its hint or hides it; a tap shuts off touch, fades the icon and
 * starts the particles, and the end of the particle timer marks the box as gone and saves it. Two
 * separate helpers fade sprites with the camera zoom and keep a particle effect in step with a
 * depth component.
 */
#include "worldmap_inhabitants/props/gift_entity.h"

#include "core/extensions/dictionary_extensions.h"
#include "engine/animation/tween.h"
#include "engine/math/math.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "flow/feedback/step_inactivity_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/auto_depth.h"
#include "worldmap/entities/components/touchable.h"

#include <algorithm>

void GiftEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_ParticleSystem", m_ParticleSystem, Required);
    fields.Add("m_Hint", m_Hint, Required);
    fields.Add("m_GiftIcon", m_GiftIcon, Required);
}

void GiftEntity::OnCreate() {
    Entity::OnCreate();
    m_ParticleTimer.SetIsHandlingPauseManager(true);
    m_ParticleTimer.m_OnDone = {this, &GiftEntity::OnParticleEffectDone};
    m_ParticleSystem->SetEmitting(false);
}

void GiftEntity::Initialize() {
    Entity::Initialize();
    // A box without a Touchable gets no tap handler but still loads, shows and hides.
    if (auto* touchable = GetFirstEntityComponent<Touchable>()) {
        touchable->OnFired.Add(this, &GiftEntity::OnTapped);
    }
}

void GiftEntity::OnUpdate() {
    m_ParticleTimer.Update();
}

void GiftEntity::Save() {
    DataManager::Instance().SaveEntity<GiftEntityData>(EntityID(), *this);
}

void GiftEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<GiftEntityData>(EntityID()).get());
}

void GiftEntity::LoadFromEntityData(const EntityData* entityData) {
    const auto* record = dynamic_cast<const GiftEntityData*>(entityData);
    // The cast gives null both for an absent record and for one of another type; either way the
    // box stays hidden and untouchable.
    if (record == nullptr) {
        m_IsVisible = m_IsTouchable = false;
        Hide();
        return;
    }
    Entity::LoadFromEntityData(entityData);
    // Touch is not stored but follows visibility, so an opened box cannot be tapped after loading.
    m_IsVisible = m_IsTouchable = record->IsVisible();
    if (m_IsVisible) {
        Show();
        StartHint();
    } else {
        Hide();
    }
}

void GiftEntity::Show() {
    Owner().SetActive(true);
    FadeGiftIcon(MAX_ALPHA, QUICK_FADE_TIME);
}

void GiftEntity::Hide() {
    FadeGiftIcon(MIN_ALPHA, QUICK_FADE_TIME);
    Owner().SetActive(false);
}

void GiftEntity::OnGiftStartMovingToAnchor() {
    // Automatic depth is switched off for the journey so that it does not replace the travelling
    // depth of -50.
    if (auto* depth = Owner().GetComponent<AutoDepth2DStatic>()) {
        depth->SetEnabled(false);
    }
    const Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, Z_DEPTH_WHILE_TRAVELLING});
}

void GiftEntity::OnGiftMovedToAnchor() {
    if (auto* depth = Owner().GetComponent<AutoDepth2DStatic>()) {
        depth->SetEnabled(true);
        // Repositioning at once keeps the travelling depth from lingering at the new place.
        depth->Reposition();
    }
    StartHint();
}

void GiftEntity::StartHint() {
    m_Hint->StartInactivityAnimation();
}

void GiftEntity::OnTapped(Touchable& sender, const TouchEventArgs& args) {
    if (!m_IsTouchable) {
        return;
    }
    // Cleared first, so that further taps during the fade and the burst do nothing. m_IsVisible
    // stays true until the burst is over.
    m_IsTouchable = false;
    m_Hint->StopAnimation();
    FadeOutGiftIcon();
    PlayParticleEffect();
}

void GiftEntity::FadeOutGiftIcon() {
    FadeGiftIcon(MIN_ALPHA, FADE_OUT_TIME);
}

void GiftEntity::PlayParticleEffect() {
    // The timer runs for 5 seconds, well past the icon's half-second fade, and its end is what
    // records the box as opened.
    m_ParticleTimer.Start(m_ParticleSystemDuration);
    m_ParticleSystem->Play(true);
    m_ParticleSystem->SetEmitting(true);
}

void GiftEntity::OnParticleEffectDone() {
    m_ParticleSystem->SetEmitting(false);
    // The flag must change before Save, because the record copies it from this entity.
    m_IsVisible = false;
    Save();
}

void GiftEntity::FadeGiftIcon(float alpha, float seconds) {
    OrvikSprite& icon = *m_GiftIcon;
    // Starting from the present alpha avoids a jump when the icon is already partly faded. The
    // callback holds the icon by reference, so the tween is bound to that same icon.
    Tween::Value(icon, icon.Alpha(), alpha, seconds, {&icon, [&icon](float value) { icon.SetAlpha(value); }})
        .Eased(eEase::Linear);
}

void GiftEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(IS_VISIBLE_KEY, m_IsVisible);
}

void GiftEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // A table without this entry loads as not visible, which hides the box.
    m_IsVisible = IDictionaryExtensions::GetValue<bool>(attributes, IS_VISIBLE_KEY, false);
}

void GiftEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    if (const auto* gift = dynamic_cast<const GiftEntity*>(&worldEntity)) {
        m_IsVisible = gift->IsVisible();
    }
}

void FadingUIEntity::Describe(Fields& fields) {
    UIEntity::Describe(fields);
    fields.Add("m_FadingSprites", m_FadingSprites);
}

void FadingUIEntity::OnCreate() {
    UIEntity::OnCreate();
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    // Both ratios start equal, so no fade runs until the camera reports a zoom. Without a camera
    // the sprites start fully shown.
    m_CurrentRatio = m_NewRatio = camera ? camera->Context().ZoomRatio() : 1.0f;
    SetSpriteAlpha();
}

void FadingUIEntity::OnCameraZoom(float zoomRatio, float zoomSpeed) {
    // The goal is all or nothing: a zoom ratio of 0.95 fades the sprites out, and 1 brings them
    // back.
    m_NewRatio = zoomRatio >= 1.0f ? 1.0f : 0.0f;
    m_Speed = zoomSpeed;
}

void FadingUIEntity::OnUpdate() {
    if (m_CurrentRatio == m_NewRatio) {
        return;
    }
    // The step is frame time times speed: at speed 2 a frame of 0.1 second takes the alpha from 1
    // to 0.8, and the whole fade lasts half a second.
    m_CurrentRatio = std::clamp(Math::MoveTowards(m_CurrentRatio, m_NewRatio, Time::Delta() * m_Speed), 0.0f, 1.0f);
    SetSpriteAlpha();
}

void FadingUIEntity::SetSpriteAlpha() {
    for (const Ref<OrvikSprite>& sprite : m_FadingSprites) {
        if (sprite) {
            sprite->SetAlpha(m_CurrentRatio);
        }
    }
}

void ParticleAutoDepth::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AutoDepth", m_AutoDepth, Required);
}

void ParticleAutoDepth::OnStart() {
    Component::OnStart();
    // The first depth is kept as a fixed base, so offsets do not add up: with a base of -2, an
    // offset of 5 gives 3, and a following offset of 3 gives 1.
    m_InitialLocalDepth = GetTransform().LocalPosition().z;
    m_AutoDepth->m_OnReposition = {this, &ParticleAutoDepth::OnCharacterRepositionned};
}

void ParticleAutoDepth::OnCharacterRepositionned(float offset) {
    const Vector3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({local.x, local.y, m_InitialLocalDepth + offset});
}
