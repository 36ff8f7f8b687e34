/*
 * Keeps a reward's lock state and its link to a progression meter. Load reads the saved record,
 * corrects it against the meter's record and copies it into the object; Lock and Unlock change the
 * state and save it. Separately, the movement zone reports characters coming and going, and the
 * meter's beam is switched to match. OnCreate attaches the listeners for touch, zone and meter.
 */
#include "worldmap_inhabitants/rewards/reward_entity_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"

#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

#include <algorithm>

namespace WorldMap::Entities {

namespace {

// Gives null for an unset reference as well as for an entity that is no meter, so callers need
// only one test.
ProgressionMeterEntity* MeterOf(Entity* meter) {
    return dynamic_cast<ProgressionMeterEntity*>(meter);
}

} // namespace

void RewardEntityBase::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_ProgressionLocks", m_ProgressionLocks);
    fields.Add("m_ActivityEntity", m_ActivityEntity);
    fields.Add("m_Lock", m_Lock);
    fields.Add("m_GiftBoxAnchor", m_GiftBoxAnchor);
    fields.Add("m_CharacterZone", m_CharacterZone);
    fields.Add("m_CameraAnchorOnCharacterEntered", m_CameraAnchorOnCharacterEntered);
    fields.Add("m_CameraZoomRatioOnCharacterEntered", m_CameraZoomRatioOnCharacterEntered);
    fields.Add("m_MovementZone", m_MovementZone);
    fields.Add("m_ProgressionMeterEntity", m_ProgressionMeterEntity);
}

// A negative setting means that no zoom is asked for. Otherwise the current ratio is never
// lowered: with 0.6 set, 0.4 becomes 0.6 and 0.8 stays 0.8.
std::optional<float> RewardEntityBase::FramingZoomRatio(float currentZoomRatio) const {
    if (m_CameraZoomRatioOnCharacterEntered < 0.0f) {
        return std::nullopt;
    }
    return std::max(currentZoomRatio, m_CameraZoomRatioOnCharacterEntered);
}

void RewardEntityBase::Save() {
    DataManager::Instance().SaveEntity<RewardEntityBaseData>(EntityID(), *this);
}

void RewardEntityBase::Load() {
    const std::shared_ptr<RewardEntityBaseData> record =
        DataManager::Instance().GetPersistentData<RewardEntityBaseData>(*this);
    // The record must be corrected first, because LoadFromEntityData copies its locked flag into
    // the object.
    OpenIfWon(record.get());
    LoadFromEntityData(record.get());
}

void RewardEntityBase::OpenIfWon(RewardEntityBaseData* record) {
    // The meter's last heart is kept as it lands, a few seconds before the reward opens: a game closed in between
    // finds the reward won and still shut, and opens it now.
    ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity);
    DataManager& data = DataManager::Instance();
    // The meter's record is fetched only if one exists, so a meter that was never saved leaves the
    // reward as recorded.
    if (record == nullptr || !record->Locked() || meter == nullptr ||
        !data.DataExists<ProgressionMeterEntityData>(*meter)) {
        return;
    }
    const std::shared_ptr<ProgressionMeterEntityData> meterRecord =
        data.GetPersistentData<ProgressionMeterEntityData>(*meter);
    if (meterRecord && meterRecord->RewardAcquired()) {
        // Only the record changes here; the object follows in LoadFromEntityData.
        record->SetLocked(false);
    }
}

// With no rewards found the answer is false, although none_of alone would give true for an empty
// list. A missing entity manager gives false too.
bool RewardEntityBase::AreAllUnlocked() {
    if (EntityManager::IsInstanceNull()) {
        return false;
    }
    const std::vector<RewardEntityBase*> rewards = EntityManager::Instance()->GetEntitiesOfType<RewardEntityBase>();
    return !rewards.empty() &&
           std::ranges::none_of(rewards, [](const RewardEntityBase* reward) { return reward->IsProgressionLock(); });
}

void RewardEntityBase::Unlock() {
    for (const Ref<ProgressionLock>& lock : m_ProgressionLocks) {
        if (lock) {
            lock->SetLocked(false);
        }
    }
    // The flag is set before Save, which hands over this object to be recorded.
    m_ProgressionIsLock = false;
    ShowLock(false);
    Save();
}

void RewardEntityBase::Lock() {
    for (const Ref<ProgressionLock>& lock : m_ProgressionLocks) {
        if (lock) {
            lock->SetLocked(true);
        }
    }
    m_ProgressionIsLock = true;
    ShowLock(true);
    Save();
}

// A character is noted only when the meter is full, the reward is unlocked and a seat is free. The
// list is not searched first, so the same entity can be in it twice.
void RewardEntityBase::OnEntityEnter(Entity& entity) {
    if (!IsMeterFull() || !CanEnterReward()) {
        return;
    }
    ShowMeterBeam(true);
    m_EntitiesInMovementZone.emplace_back(&entity);
}

// Free seats are not asked about here: a character noted while one was free must still be taken
// off after the ride has filled. With two in the zone, the first to leave keeps the beam lit and
// the second puts it out.
void RewardEntityBase::OnEntityExit(Entity& entity) {
    if (!IsMeterFull()) {
        return;
    }
    const auto found =
        std::ranges::find_if(m_EntitiesInMovementZone, [&](const Ref<Entity>& each) { return each.Get() == &entity; });
    if (found != m_EntitiesInMovementZone.end()) {
        m_EntitiesInMovementZone.erase(found);
    }
    if (m_EntitiesInMovementZone.empty()) {
        ShowMeterBeam(false);
    }
}

// One free seat is enough. An activity entity without seats cannot be entered.
bool RewardEntityBase::CanEnterReward() const {
    if (IsLocked() || !m_ActivityEntity) {
        return false;
    }
    for (const Passenger* seat : m_ActivityEntity->Owner().GetComponentsInChildren<Passenger>(true)) {
        if (!seat->ContainsEntity()) {
            return true;
        }
    }
    return false;
}

// ShowLock switches only the lock's object; m_ProgressionIsLock keeps its value.
void RewardEntityBase::UpdateLockStatus() {
    ShowLock(false);
    if (ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity)) {
        meter->Init();
    }
}

void RewardEntityBase::OnProgressionInitComplete() {
    ShowLock(false);
}

void RewardEntityBase::OnCreate() {
    Entity::OnCreate();
    m_Touchable = GetFirstEntityComponent<Touchable>();
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &RewardEntityBase::HandleTouch);
    }
    if (m_MovementZone) {
        m_MovementZone->OnEntityEnterZone.Add(this, &RewardEntityBase::OnEntityEnter);
        m_MovementZone->OnEntityExitZone.Add(this, &RewardEntityBase::OnEntityExit);
    }
    if (ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity)) {
        meter->OnProgressionInitComplete.Add(this, &RewardEntityBase::OnProgressionInitComplete);
    }
}

void RewardEntityBase::OnDestroy() {
    if (m_MovementZone) {
        m_MovementZone->OnEntityEnterZone.Remove(this, &RewardEntityBase::OnEntityEnter);
        m_MovementZone->OnEntityExitZone.Remove(this, &RewardEntityBase::OnEntityExit);
    }
    if (ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity)) {
        meter->OnProgressionInitComplete.Remove(this, &RewardEntityBase::OnProgressionInitComplete);
    }
    Entity::OnDestroy();
}

// A null record, or one of another type, leaves the lock state as it was. The flag and the locks
// are set directly because Unlock and Lock would save again, and a pinata's Unlock would start its
// demonstration.
void RewardEntityBase::LoadFromEntityData(const EntityData* entityData) {
    Entity::LoadFromEntityData(entityData);
    const auto* record = dynamic_cast<const RewardEntityBaseData*>(entityData);
    if (record == nullptr) {
        return;
    }
    m_ProgressionIsLock = record->Locked();
    for (const Ref<ProgressionLock>& lock : m_ProgressionLocks) {
        if (lock) {
            lock->SetLocked(record->Locked());
        }
    }
}

void RewardEntityBase::ShowLock(bool isShown) {
    if (m_Lock) {
        m_Lock->Owner().SetActive(isShown);
    }
}

// A reward without a meter gives false, so OnEntityEnter and OnEntityExit do nothing for it.
bool RewardEntityBase::IsMeterFull() const {
    const ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity);
    return meter != nullptr && meter->IsFull();
}

// Both the meter and its beam may be absent, and then the call has no effect.
void RewardEntityBase::ShowMeterBeam(bool isShown) {
    const ProgressionMeterEntity* meter = MeterOf(m_ProgressionMeterEntity);
    Beam* beam = meter != nullptr ? meter->GetBeam() : nullptr;
    if (beam == nullptr) {
        return;
    }
    if (isShown) {
        beam->Show();
    } else {
        beam->Hide();
    }
}

} // namespace WorldMap::Entities
