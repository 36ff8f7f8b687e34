/*
 * Handles touch, picture and appearance for the places where creations stand on the map. The
 * touchable found at creation leads to two handlers: a fired touch starts the subclass's activity
 * with this place's id, and a held-back one only wobbles and sounds. Subclasses load their picture
 * first and then call Appear, according to their own records.
 */
#include "worldmap_inhabitants/creations/creation_place_entity.h"

#include "audio/audio_manager.h"
#include "core/display/image_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "native/utilities/utils.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"

void CreationPlaceEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_VFXAnimator", m_VFXAnimator, Required);
    fields.Add("m_HeldBackSFX", m_HeldBackSFX);
}

void CreationPlaceEntity::HandleTouch(Touchable& sender, const TouchEventArgs& /*args*/) {
    // Only its own touchable counts, and a hidden creation cannot be used.
    if (&sender != m_Touchable.Get() || !Owner().IsActiveSelf()) {
        return;
    }
    MinigameManager::Instance().StartMinigame(TappedMinigame(), MakeTable({{ENTITY_KEY, EntityID()}}));
}

void CreationPlaceEntity::HandleHeldBackTouch(Touchable& sender, const TouchEventArgs& /*args*/) {
    // A creation still coming in under its twirl is already moving.
    Transform& transform = GetTransform();
    if (&sender != m_Touchable.Get() || !Owner().IsActiveInHierarchy() || Tween::IsAnyOn(transform)) {
        return;
    }
    // The punch is itself a tween on this transform, so the check above also drops further taps
    // until it ends, and punches do not stack on a scale that is already swollen. At scale 1 it
    // amounts to 0.12 in x and y; the zero leaves depth alone.
    Tween::PunchScale(transform, transform.LocalScale() * HELD_BACK_PUNCH * Vector3(1.0f, 1.0f, 0.0f),
                      HELD_BACK_SECONDS);
    if (m_HeldBackSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_HeldBackSFX);
    }
}

void CreationPlaceEntity::OnCreate() {
    Entity::OnCreate();
    m_Touchable = GetFirstEntityComponent<Touchable>();
    // A place without a touchable is allowed; it just gets no taps.
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &CreationPlaceEntity::HandleTouch);
        m_Touchable->OnHeldBack.Add(this, &CreationPlaceEntity::HandleHeldBackTouch);
    }
}

void CreationPlaceEntity::OnDestroy() {
    // Mirrors OnCreate: both handlers are bound to this entity, so they must be gone before it is,
    // or a touchable that outlives it would call into a dead object.
    if (m_Touchable) {
        m_Touchable->OnFired.Remove(this, &CreationPlaceEntity::HandleTouch);
        m_Touchable->OnHeldBack.Remove(this, &CreationPlaceEntity::HandleHeldBackTouch);
    }
    m_Touchable = nullptr;
    Entity::OnDestroy();
}

bool CreationPlaceEntity::LoadPictureFrom(const std::string& folder, bool isKept) {
    // The file is named after the entity id, so places sharing a folder do not share a picture.
    const std::shared_ptr<Texture> picture =
        ImageManager::LoadTextureFromDisk(Utils::PersistentDataPath() + folder, EntityID() + ".png", isKept);
    if (!picture) {
        return false;
    }
    auto* renderer = Owner().GetComponentInChildren<Renderer>(true);
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    // A picture with nothing to carry it counts as not loaded, the same as a missing file.
    if (material == nullptr) {
        return false;
    }
    material->SetMainTexture(picture);
    return true;
}

void CreationPlaceEntity::Appear(bool isNew) {
    m_VFXAnimator->Show(isNew, &Owner(), 0.0f);
}
