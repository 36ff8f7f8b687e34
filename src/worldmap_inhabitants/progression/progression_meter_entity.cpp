/*
 * Turns a heart count into a rising gauge and a closing show. AddHeart raises the count, sets a
 * target ratio and saves; OnUpdate then moves the shown ratio towards the target and, if the meter
 * is full, plays the closing clip. FinalParticlesAnimationListener passes that clip's events to
 * OnFinalAnimationStart and OnFinalAnimationEnd, which run the particles and colour the platform.
 * Load restores the count and calls Init, which sets the shown ratio without animation. The pinata
 * and fireworks meters override single steps of this path.
 */
#include "worldmap_inhabitants/progression/progression_meter_entity.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"

#include <algorithm>
#include <map>

namespace WorldMap::Entities {

namespace {

/// The fireworks meters' hearts, by entity id, for as long as the game runs.
using FireworksHearts = std::map<std::string, int, std::less<>>;

} // namespace

// The five Required references are used below without a null test. The optional sprites,
// transforms, particles and sounds are tested before use, and new code has to do the same.
void ProgressionMeterEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_RewardAssociated", m_RewardAssociated);
    fields.Add("m_MiniGameEntity", m_MiniGameEntity);
    fields.Add("m_CharacterIdAssociated", m_CharacterIdAssociated);
    fields.Add("m_RewardMeterContainer", m_RewardMeterContainer, Required);
    fields.Add("m_MeterSprite", m_MeterSprite, Required);
    fields.Add("m_Top", m_Top);
    fields.Add("m_Bottom", m_Bottom, Required);
    fields.Add("m_HeartTarget", m_HeartTarget);
    fields.Add("m_HeartIcon", m_HeartIcon);
    fields.Add("m_ParticleGoingUp", m_ParticleGoingUp, Required);
    fields.Add("m_FinalParticlesAnimation", m_FinalParticlesAnimation, Required);
    fields.Add("m_FinalParticlesTop", m_FinalParticlesTop);
    fields.Add("m_FinalParticlesBottom", m_FinalParticlesBottom);
    fields.Add("m_FinalParticlesExplosions", m_FinalParticlesExplosions);
    fields.Add("m_Plateform", m_Plateform);
    fields.Add("m_PlateformSpriteName", m_PlateformSpriteName);
    fields.Add("m_Beam", m_Beam);
    fields.Add("m_MeterFillSFX", m_MeterFillSFX);
    fields.Add("m_MeterFullSFX", m_MeterFullSFX);
    fields.Add("m_MeterFullJingle", m_MeterFullJingle);
    fields.Add("m_CurrentHeartCount", m_CurrentHeartCount);
    fields.Add("m_RewardAcquired", m_RewardAcquired);
}

// Null when no reward is assigned or when the entity is of another kind.
RewardEntityBase* ProgressionMeterEntity::GetRewardEntityBase() const {
    return dynamic_cast<RewardEntityBase*>(m_RewardAssociated.Get());
}

MiniGameEntity* ProgressionMeterEntity::GetMiniGameEntity() const {
    return dynamic_cast<MiniGameEntity*>(m_MiniGameEntity.Get());
}

Vector3 ProgressionMeterEntity::HeartTarget() const {
    const Vector3 target = m_HeartTarget ? m_HeartTarget->Position() : GetTransform().Position();
    return target + HEART_TARGET_OFFSET;
}

Beam* ProgressionMeterEntity::GetBeam() const {
    return m_Beam;
}

void ProgressionMeterEntity::OnStart() {
    Entity::OnStart();
    SetGaugeProperty(POSITION_BOTTOM_PROPERTY, BottomHeight());
    SetGaugeProperty(POSITION_TOP_PROPERTY, BottomHeight());
    // The gauge's span is measured once, here. Until then it is 0, and without m_Top it stays 0,
    // so the gauge's top sits at the bottom whatever the ratio.
    m_HeightDelta = (m_Top ? m_Top->Position().y : BottomHeight()) - BottomHeight();
    m_ParticleGoingUp->SetEmitting(true);
    for (const Ref<ParticleEmitter>& explosion : m_FinalParticlesExplosions) {
        if (explosion) {
            // The explosions stay silent until OnFinalAnimationEnd turns their emission back on.
            explosion->SetEmitting(false);
        }
    }
}

void ProgressionMeterEntity::OnUpdate() {
    if (!m_UpdateRatio || PauseManager::IsPaused()) {
        return;
    }
    // The step below is capped at the target, so the fill ends on the update after it gets there.
    // The closing clip therefore waits until the gauge has risen, though AddHeart has already
    // counted the win.
    if (m_CurrentRatio >= m_TargetRatio) {
        m_CurrentRatio = m_TargetRatio;
        m_UpdateRatio = false;
        if (IsFull()) {
            m_FinalParticlesAnimation->Play();
        }
        m_ParticleGoingUp->Stop();
    } else {
        // Dividing by the total gives each heart the same pouring time: with 5 hearts the ratio
        // grows 0.09 a second, so one heart's 0.2 takes about 2.2 seconds, and with 10 hearts 0.1
        // at 0.045 takes as long.
        m_CurrentRatio = std::min(m_TargetRatio, m_CurrentRatio + Time::Delta() * SPEED / float(m_TotalHeartCount));
    }
    UpdateMeterSprite();
    UpdateProgressionTransform(&m_ParticleGoingUp->GetTransform());
    UpdateProgressionTransform(m_HeartIcon);
}

void ProgressionMeterEntity::Init() {
    // Has to come before the ratio, which divides by it.
    m_TotalHeartCount = GetTotalHeartCount();
    // The clamp covers a total lowered after hearts were saved: 7 hearts of 5 show as 1.0. The
    // target ratio is left alone, so no fill starts from here.
    m_CurrentRatio = std::clamp(float(m_CurrentHeartCount) / float(m_TotalHeartCount), 0.0f, 1.0f);
    if (m_RewardAcquired) {
        ShowPlatform(true);
        if (m_Plateform) {
            m_Plateform->SetCurrentSprite(m_PlateformSpriteName);
        }
        m_RewardMeterContainer->SetActive(false);
    } else {
        if (m_Plateform) {
            m_Plateform->SetCurrentSprite(m_PlateformSpriteName + GREY_SUFFIX);
        }
        UpdateMeterSprite();
        UpdateProgressionTransform(&m_ParticleGoingUp->GetTransform());
        UpdateProgressionTransform(m_HeartIcon);
        ShowMeter();
    }
    OnProgressionInitComplete.Raise();
}

void ProgressionMeterEntity::AddHeart() {
    ++m_CurrentHeartCount;
    if (IsFull()) {
        // The win is set and saved when the last heart is added, without waiting for the gauge or
        // the closing clip.
        m_RewardAcquired = true;
    }
    ShowNewHeart();
    SaveProgression();
}

// Empties the gauge at once, with no animation. It neither saves nor clears m_RewardAcquired.
void ProgressionMeterEntity::Reset() {
    m_CurrentHeartCount = 0;
    m_CurrentRatio = 0.0f;
    m_TargetRatio = 0.0f;
    UpdateMeterSprite();
}

float ProgressionMeterEntity::FinalParticleAnimationDuration() {
    float duration = 0.0f;
    if (const ClipState* clip = m_FinalParticlesAnimation->Find(FINAL_PARTICLE_CLIP)) {
        duration += clip->Length();
    }
    if (!m_FinalParticlesExplosions.empty() && m_FinalParticlesExplosions.front()) {
        // Added to the clip's length because the explosions start only in OnFinalAnimationEnd. The
        // first one stands for them all: a 2 second clip, with an explosion of 1 second and a
        // particle lifetime of 0.5, gives 3.5.
        duration +=
            m_FinalParticlesExplosions.front()->Duration() + m_FinalParticlesExplosions.front()->StartLifetime();
    }
    return duration;
}

void ProgressionMeterEntity::OnFinalAnimationStart() {
    for (const Ref<ParticleEmitter>& particles : {m_FinalParticlesTop, m_FinalParticlesBottom}) {
        if (particles) {
            particles->Play();
        }
    }
}

void ProgressionMeterEntity::OnFinalAnimationEnd() {
    if (m_Plateform) {
        // Replaces the grey sprite that Init chose for a reward not yet won.
        m_Plateform->SetCurrentSprite(m_PlateformSpriteName);
    }
    for (const Ref<ParticleEmitter>& particles : {m_FinalParticlesTop, m_FinalParticlesBottom}) {
        if (particles) {
            particles->Stop();
        }
    }
    for (const Ref<ParticleEmitter>& explosion : m_FinalParticlesExplosions) {
        if (explosion) {
            // Clears leftover particles and undoes the emission stop from OnStart, without which
            // Play would show nothing new.
            explosion->Clear();
            explosion->SetEmitting(true);
            explosion->Play();
        }
    }
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    for (const AudioClipPtr& clip : {m_MeterFullSFX, m_MeterFullJingle}) {
        if (clip) {
            AudioManager::Instance().PlaySFX(clip);
        }
    }
}

void ProgressionMeterEntity::Hide() {
    m_RewardMeterContainer->SetActive(false);
}

void ProgressionMeterEntity::ShowNewHeart() {
    ChangeRatio(float(m_CurrentHeartCount) / float(m_TotalHeartCount));
}

void ProgressionMeterEntity::ChangeRatio(float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // An unchanged target starts no second fill, sound or closing clip. Once the target is 1.0, a
    // sixth heart of 5 gives 1.2, is clamped to 1.0 and ends here.
    if (ratio == m_TargetRatio) {
        return;
    }
    m_TargetRatio = ratio;
    m_UpdateRatio = true;
    m_ParticleGoingUp->Play();
    if (m_MeterFillSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayUISFX(m_MeterFillSFX, true);
    }
}

void ProgressionMeterEntity::UpdateMeterSprite() {
    // The ratio becomes a world height: with the bottom at 10, a span of 20 and a ratio of 0.4,
    // the top is drawn at 18.
    SetGaugeProperty(POSITION_TOP_PROPERTY, BottomHeight() + m_HeightDelta * m_CurrentRatio);
}

void ProgressionMeterEntity::UpdateProgressionTransform(Transform* transform) {
    // m_HeartIcon is optional and may arrive here as null.
    if (transform == nullptr) {
        return;
    }
    const Vector3 position = transform->Position();
    transform->SetPosition({position.x, BottomHeight() + m_HeightDelta * m_CurrentRatio, position.z});
}

void ProgressionMeterEntity::ShowMeter() {
    const bool isShown = !m_RewardAcquired;
    m_RewardMeterContainer->SetActive(isShown);
    ShowPlatform(isShown);
}

void ProgressionMeterEntity::SaveProgression() {
    Save();
}

int ProgressionMeterEntity::GetTotalHeartCount() {
    // Each reward has its own setting, named by its entity id and the suffix.
    const std::string key =
        (m_RewardAssociated ? m_RewardAssociated->EntityID() : std::string()) + HEART_COUNT_CONFIG_SUFFIX;
    const int total = ConfigurationManager::IsInstanceNull()
                          ? DEFAULT_HEART_COUNT
                          : ConfigurationManager::Instance().GetIntValue(key, DEFAULT_HEART_COUNT);
    // A configured 0 or negative count becomes 1, which keeps the divisions in Init, OnUpdate and
    // ShowNewHeart valid.
    return std::max(1, total);
}

void ProgressionMeterEntity::Save() {
    DataManager::Instance().SaveEntity<ProgressionMeterEntityData>(EntityID(), *this);
}

void ProgressionMeterEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<ProgressionMeterEntityData>(*this).get());
}

void ProgressionMeterEntity::LoadFromEntityData(const EntityData* entityData) {
    // The meter stands where the map puts it, whatever its record says.
    const auto* record = dynamic_cast<const ProgressionMeterEntityData*>(entityData);
    // Without a record of this kind the fields keep their values, and neither Init nor its
    // OnProgressionInitComplete event runs from here.
    if (record == nullptr) {
        return;
    }
    m_CurrentHeartCount = record->HeartCount();
    m_RewardAcquired = record->RewardAcquired();
    Init();
}

void ProgressionMeterEntity::ShowPlatform(bool isShown) {
    if (m_Plateform) {
        m_Plateform->Owner().SetActive(isShown);
    }
}

float ProgressionMeterEntity::BottomHeight() const {
    return m_Bottom->Position().y;
}

void ProgressionMeterEntity::SetGaugeProperty(const char* property, float height) {
    Material* material = m_MeterSprite->GetMeshRenderer().OwnMaterial();
    // A material without the property is skipped, so the gauge then simply doesn't move.
    if (material != nullptr && material->HasProperty(property)) {
        material->SetFloat(property, height);
    }
}

void PinataProgressionMeterEntity::Init() {
    ProgressionMeterEntity::Init();
    if (m_RewardAcquired) {
        // Has to follow the base Init, which switches the platform on for a won reward.
        ShowPlatform(false);
    }
}

void PinataProgressionMeterEntity::Hide() {
    ProgressionMeterEntity::Hide();
    ShowPlatform(false);
}

// The fireworks meters share one setting instead of one per reward.
int FireworksProgressionMeterEntity::GetTotalHeartCount() {
    const int total = ConfigurationManager::IsInstanceNull()
                          ? DEFAULT_HEART_COUNT
                          : ConfigurationManager::Instance().GetIntValue(HEART_COUNT_CONFIG_KEY, DEFAULT_HEART_COUNT);
    return std::max(1, total);
}

void FireworksProgressionMeterEntity::OnFinalAnimationEnd() {
    ProgressionMeterEntity::OnFinalAnimationEnd();
    // Comes after the base has started the show; emptying the meter also stores 0 hearts, so the
    // next round starts from nothing.
    Reset();
}

void FireworksProgressionMeterEntity::Reset() {
    ProgressionMeterEntity::Reset();
    SaveProgression();
}

// Init calls this for a reward not yet won; doing nothing leaves the gauge and platform as active
// or hidden as they were.
void FireworksProgressionMeterEntity::ShowMeter() {}

void FireworksProgressionMeterEntity::SaveProgression() {
    // AddHeart and Reset both store through here, so the map follows each change of the count.
    PerApp<FireworksHearts>::Get()[EntityID()] = m_CurrentHeartCount;
}

void FireworksProgressionMeterEntity::Load() {
    // Never written to the save: the hearts last as long as the game runs.
    const FireworksHearts& hearts = PerApp<FireworksHearts>::Get();
    const auto found = hearts.find(EntityID());
    m_CurrentHeartCount = found == hearts.end() ? 0 : found->second;
    // Only a starting value: Init asks GetTotalHeartCount before it computes the ratio.
    m_TotalHeartCount = 1;
    Init();
}

void FinalParticlesAnimationListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ProgressionMeterEntity", m_ProgressionMeterEntity, Required);
    // The handlers are registered by name, so renaming one means changing the animation events
    // that use it.
    fields.AddMethod("OnAnimationStart", this, &FinalParticlesAnimationListener::OnAnimationStart);
    fields.AddMethod("OnAnimationDone", this, &FinalParticlesAnimationListener::OnAnimationDone);
}

void FinalParticlesAnimationListener::OnAnimationStart() {
    m_ProgressionMeterEntity->OnFinalAnimationStart();
}

void FinalParticlesAnimationListener::OnAnimationDone() {
    m_ProgressionMeterEntity->OnFinalAnimationEnd();
}

} // namespace WorldMap::Entities
