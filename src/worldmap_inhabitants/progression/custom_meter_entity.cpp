/*
 * Counts victories in series, shows them as coloured marks and plays a payoff when a series is
 * completed. A victory enters through OnNewVictory, which rolls the series over if needed, redraws
 * the marks, and either reports the step as done at once or leaves that to the payoff timer. The
 * progress count, the series index and the two flags drive the drawing, so they are set before the
 * sprites are refreshed. CustomMeterEntityData carries the series state to and from the saved
 * record.
 */
#include "worldmap_inhabitants/progression/custom_meter_entity.h"

#include "core/extensions/dictionary_extensions.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/states/character_idle_states.h"
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"

namespace WorldMap::Entities {

void CustomMeterEntity::Describe(Fields& fields) {
    MeterEntity::Describe(fields);
    fields.Add("m_VictoryProgressionSprites", m_VictoryProgressionSprites);
    fields.Add("m_VictoryProgressionSpritesContainer", m_VictoryProgressionSpritesContainer);
    fields.Add("m_ProgressionLocks", m_ProgressionLocks);
    fields.Add("m_RewardName", m_RewardName);
    fields.Add("m_PayoffAnimation", m_PayoffAnimation);
    fields.Add("m_RevelationSprite", m_RevelationSprite);
    fields.Add("m_RevealSpriteNamePrefix", m_RevealSpriteNamePrefix);
    fields.Add("m_CurrentSerie", m_CurrentSerie);
    fields.Add("m_VictoryAchieved", m_VictoryAchieved);
    fields.Add("m_CompletedAllSeries", m_CompletedAllSeries);
}

// The payoff lasts as long as its clip. Without an animation or a clip of that name the timer
// keeps DEFAULT_PAYOFF_DURATION, so a completed series still ends its step.
void CustomMeterEntity::OnCreate() {
    MeterEntity::OnCreate();
    m_PayoffTimer.SetIsHandlingPauseManager(true);
    if (m_PayoffAnimation) {
        if (const ClipState* clip = m_PayoffAnimation->Find(PAYOFF_ANIMATION_NAME)) {
            m_PayoffTimer.SetStartTime(clip->Length());
        }
    }
}

void CustomMeterEntity::OnUpdate() {
    m_PayoffTimer.Update();
}

// With five victories required, the first series completes at 5 and each later one at 4. From then
// on a count above 4 becomes 1 and the series index goes up by one; an index of 6 goes back to 0
// and marks all series as completed.
void CustomMeterEntity::OnNewVictory(onMeterStepDoneDelegate onMeterStepDoneCallBack) {
    MeterEntity::OnNewVictory(std::move(onMeterStepDoneCallBack));
    const int required = m_NumberOfVictoryRequired;
    int& progression = m_CurrentVictoryProgression;
    // The victory that overflows a series is the first of the next; after the first, a series is one shorter.
    if (progression > required || (m_VictoryAchieved && progression > required - 1)) {
        progression = 1;
        ++m_CurrentSerie;
        if (m_CurrentSerie >= MAX_WINNING_SERIE_COUNT) {
            m_CompletedAllSeries = true;
            m_CurrentSerie = 0;
        }
    }
    // Drawn while m_VictoryAchieved still has its old value: on the victory that completes the
    // first series, the picture takes its last step here and stays up until OnPayoffTimerDone
    // hides it.
    RevealRewardProgressively();
    ShowVictoryProgression();
    if (progression == required || (m_VictoryAchieved && progression == required - 1)) {
        m_PayoffTimer.m_OnDone = {this, &CustomMeterEntity::OnPayoffTimerDone};
        m_PayoffTimer.Start();
        // PlayPayoff comes before OnFirstSerieCompleted sets m_VictoryAchieved, because the
        // pinata's override reads that flag to tell its first series from later ones.
        PlayPayoff();
        if (!m_VictoryAchieved) {
            OnFirstSerieCompleted();
        }
    } else {
        OnMeterStepDone();
    }
    Save();
}

void CustomMeterEntity::OnPayoffTimerDone() {
    if (m_RevelationSprite && m_RevelationSprite->Owner().IsActiveSelf()) {
        m_RevelationSprite->Owner().SetActive(false);
    }
    OnMeterStepDone();
}

void CustomMeterEntity::OnFirstSerieCompleted() {
    m_VictoryAchieved = true;
    SetCharacterToReachNewlyUnlockedReward();
    SetLocks(false);
}

// Leaves the reward's name with the idle state of the current minigame's character. If the
// manager, the character or that state is missing, nobody is sent and the series still counts.
void CustomMeterEntity::SetCharacterToReachNewlyUnlockedReward() {
    if (EntityManager::IsInstanceNull()) {
        return;
    }
    auto* character = dynamic_cast<CharacterEntity*>(
        EntityManager::Instance()->GetEntityById(MinigameManager::Instance().CurrentCharacterEntityId()));
    if (character == nullptr) {
        return;
    }
    if (auto* idle = dynamic_cast<WorldMapCharacterIdleState*>(
            character->GetDynamicEntityContext().GetState(eDynamicEntityStateId::IDLE_STATE))) {
        idle->SetRewardToReach(m_RewardName);
    }
}

void CustomMeterEntity::RevealRewardProgressively() {
    if (!m_RevelationSprite) {
        return;
    }
    if (m_VictoryAchieved) {
        m_RevelationSprite->Owner().SetActive(false);
        return;
    }
    m_RevelationSprite->SetSpriteId(m_RevelationSprite->GetSpriteIdFromName(
        m_RevealSpriteNamePrefix + std::to_string(m_CurrentVictoryProgression)));
}

void CustomMeterEntity::ShowVictoryProgression() {
    const int progression = m_CurrentVictoryProgression;
    for (size_t index = 0; index < m_VictoryProgressionSprites.size(); ++index) {
        OrvikSprite* mark = m_VictoryProgressionSprites[index];
        if (mark == nullptr) {
            continue;
        }
        const int i = int(index);
        // Marks not yet won are hidden only in the very first series; later they keep the previous
        // series' colour.
        if (m_CurrentSerie <= 0 && !m_CompletedAllSeries && i >= progression) {
            mark->Owner().SetActive(false);
            continue;
        }
        mark->Owner().SetActive(true);
        if (i < progression) {
            mark->SetSpriteId(m_CurrentSerie);
        } else {
            // Series 2 with one victory shows mark 0 with sprite 2 and the others with sprite 1.
            // At series 0, once all were completed, the last sprite stands for the previous
            // series.
            const int previous = m_CurrentSerie - 1;
            mark->SetSpriteId(previous >= 0 ? previous : int(mark->SpriteDataList().size()) - 1);
        }
    }
}

void CustomMeterEntity::PlayPayoff() {
    if (m_PayoffAnimation) {
        m_PayoffAnimation->Play(PAYOFF_ANIMATION_NAME);
    }
}

// Points at the mark to be won next: with five required, a progression of 2 gives holder 2, the
// third. A completed series gives holder 0. A missing holder falls back to the meter's own
// position.
Vector3 CustomMeterEntity::GetVictorySpritePosition() const {
    const int required = m_NumberOfVictoryRequired;
    const int progression = m_CurrentVictoryProgression;
    const size_t index =
        progression >= required || (m_VictoryAchieved && progression >= required - 1) ? 0 : size_t(progression);
    const SceneObject* holder = index < m_VictoryProgressionSpritesContainer.size()
                                    ? m_VictoryProgressionSpritesContainer[index].Get()
                                    : nullptr;
    return (holder != nullptr ? holder->GetTransform().Position() : GetTransform().Position()) + SPOTLIGHT_BASE_OFFSET;
}

void CustomMeterEntity::SetLocks(bool isLocked) {
    for (const Ref<ProgressionLock>& lock : m_ProgressionLocks) {
        if (lock) {
            lock->SetLocked(isLocked);
        }
    }
}

void CustomMeterEntity::Lock() {
    SetLocks(true);
    m_CurrentVictoryProgression = 0;
    m_CurrentSerie = 0;
    m_VictoryAchieved = false;
    m_CompletedAllSeries = false;
    if (m_RevelationSprite) {
        m_RevelationSprite->Owner().SetActive(true);
    }
    ShowVictoryProgression();
    Save();
}

// Puts the meter at the end of the last series: index 5 is the highest before the wrap, and the
// full progression gives each mark below that count its sprite.
void CustomMeterEntity::Unlock() {
    SetLocks(false);
    m_CurrentSerie = 5;
    m_VictoryAchieved = true;
    m_CompletedAllSeries = true;
    m_CurrentVictoryProgression = m_NumberOfVictoryRequired;
    if (m_RevelationSprite) {
        m_RevelationSprite->Owner().SetActive(false);
    }
    ShowVictoryProgression();
    Save();
}

void CustomMeterEntity::Save() {
    DataManager::Instance().SaveEntity<CustomMeterEntityData>(EntityID(), *this);
}

void CustomMeterEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<CustomMeterEntityData>(*this).get());
}

// The fields are restored before the drawing calls that read them. The locks have no entry of
// their own among these fields and follow from m_VictoryAchieved.
void CustomMeterEntity::LoadFromEntityData(const EntityData* entityData) {
    MeterEntity::LoadFromEntityData(entityData);
    const auto* record = dynamic_cast<const CustomMeterEntityData*>(entityData);
    if (record == nullptr) {
        return;
    }
    m_CurrentSerie = record->CurrentSerie();
    m_VictoryAchieved = record->VictoryAchieved();
    m_CompletedAllSeries = record->CompletedAllSeries();
    SetLocks(!m_VictoryAchieved);
    RevealRewardProgressively();
    ShowVictoryProgression();
}

void PinataMeterEntity::Describe(Fields& fields) {
    CustomMeterEntity::Describe(fields);
    fields.Add("m_PinataRewardEntity", m_PinataRewardEntity, Required);
}

// Remembers whether this is the first series, as m_VictoryAchieved will be true by the time the
// timer ends. Without a payoff animation the flag is left alone and the pinata does not react.
void PinataMeterEntity::PlayPayoff() {
    CustomMeterEntity::PlayPayoff();
    if (m_PayoffAnimation) {
        m_PlayHitAnimation = !m_VictoryAchieved;
    }
}

// The base call comes first, so the picture is hidden and the step reported before the pinata
// moves.
void PinataMeterEntity::OnPayoffTimerDone() {
    CustomMeterEntity::OnPayoffTimerDone();
    if (m_PlayHitAnimation) {
        m_PinataRewardEntity->PlayFullHitAnimation();
        m_PinataRewardEntity->PlayHint();
    }
}

} // namespace WorldMap::Entities

void CustomMeterEntityData::SaveAttributes(LooseTable& attributes) const {
    MeterEntityData::SaveAttributes(attributes);
    attributes.Set(CURRENT_SERIE_KEY, m_CurrentSerie);
    attributes.Set(VICTORY_ACHIEVED_KEY, m_VictoryAchieved);
    attributes.Set(COMPLETED_ALL_SERIES, m_CompletedAllSeries);
}

void CustomMeterEntityData::LoadAttributes(const LooseTable& attributes) {
    MeterEntityData::LoadAttributes(attributes);
    m_CurrentSerie = IDictionaryExtensions::GetValue<int>(attributes, CURRENT_SERIE_KEY);
    m_VictoryAchieved = IDictionaryExtensions::GetValue<bool>(attributes, VICTORY_ACHIEVED_KEY);
    m_CompletedAllSeries = IDictionaryExtensions::GetValue<bool>(attributes, COMPLETED_ALL_SERIES);
}

// An entity of another type leaves the three series fields as they were.
void CustomMeterEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    MeterEntityData::GetAttributesFromEntity(worldEntity);
    if (const auto* meter = dynamic_cast<const WorldMap::Entities::CustomMeterEntity*>(&worldEntity)) {
        m_CurrentSerie = meter->CurrentSerie();
        m_VictoryAchieved = meter->VictoryAchieved();
        m_CompletedAllSeries = meter->CompletedAllSeries();
    }
}
