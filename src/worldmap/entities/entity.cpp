/*
 * Gives a map object its identity, a register of its components and the way to and from its saved
 * record. OnCreate prepares each component and files it under its type key, where
 * GetFirstEntityComponent later finds it. Save and Load go through DataManager, and TryLoad notes
 * a failure that EntityManager heeds when it saves.
 */
#include "worldmap/entities/entity.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/entity_data.h"

void Entity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EntityID", m_EntityID);
    fields.Add("m_Direction", m_Direction);
}

void Entity::SetDirection(float degrees) {
    m_Direction = degrees;
    OnDirectionChanged.Raise(*this);
}

void Entity::SetIsEntityBusy(bool isBusy) {
    m_IsEntityBusy = isBusy;
    OnBusyStateChanged.Raise(*this);
}

void Entity::Save() {
    DataManager::Instance().SaveEntity<EntityData>(m_EntityID, *this);
}

void Entity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<EntityData>(*this).get());
}

void Entity::TryLoad() {
    if (!Guarded(fmt::format("Loading {} from its record", m_EntityID), [this] { Load(); })) {
        m_HasFailedToLoad = true;
    }
}

bool Entity::IsLocked() const {
    const auto* lock = GetFirstEntityComponent<ProgressionLock>();
    return lock != nullptr && lock->Locked();
}

void Entity::OnCreate() {
    Owner().SetTag(std::string(ENTITY_TAG));
    for (EntityComponent* component : Owner().GetComponentsInChildren<EntityComponent>(true)) {
        component->SetTargetEntity(this);
        component->Initialize();
        // Filed after its Initialize, so a component that looks up others from there finds just
        // those handled before it.
        m_EntityComponents[component->EntityComponentBaseType()].emplace_back(component);
    }
    Initialize();
}

void Entity::LoadFromEntityData(const EntityData* entityData) {
    // Without a record the entity stays where it was placed.
    if (entityData != nullptr) {
        GetTransform().SetPosition(entityData->EntityPosition());
    }
}

EntityComponent* Entity::FirstWithKey(std::string_view key) const {
    const auto found = m_EntityComponents.find(key);
    // A list is never empty here, because OnCreate makes a key only together with its first
    // component.
    return found == m_EntityComponents.end() ? nullptr : found->second.front().Get();
}
