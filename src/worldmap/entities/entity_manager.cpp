/*
 * Keeps one register of the map's entities and one of their components by type key, and serves
 * saving, reloading and lookups from them. Initialize fills both from the tagged objects if
 * auto-fill is on, while AddEntity and RemoveEntity change them together. An entity must have been
 * through OnCreate before it is added, since that sets its tag and fills the component lists
 * copied here. FindAt and FindTouching go through the components of one key, using ShapeOf to pass
 * over those that cannot be chosen.
 */
#include "worldmap/entities/entity_manager.h"

#include "engine/base/per_app.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/entity_data.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"

#include <limits>

namespace {

// Lets ComponentsWithKey return a reference for an unknown key without adding an empty list to the
// register.
const std::vector<Ref<EntityComponent>> NO_COMPONENTS;

/// Null for a component that the lookups pass over.
const Collider2D* ShapeOf(const Ref<EntityComponent>& component) {
    if (!component || !component->TargetEntity() || component->TargetEntity()->IsEntityBusy()) {
        return nullptr;
    }
    return component->GetComponent<Collider2D>();
}

float DistanceTo(const Collider2D& shape, Vector2 position) {
    // Measured without z, which is a depth and says nothing more about where the shape lies on the
    // map.
    return glm::distance(Vector2(shape.GetTransform().Position()), position);
}

} // namespace

Ref<EntityManager> EntityManager::Instance() {
    return PerApp<Ref<EntityManager>>::Get().Get();
}

void EntityManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AutoFillOnInit", m_AutoFillOnInit);
}

void EntityManager::Initialize() {
    if (!m_AutoFillOnInit) {
        return;
    }
    // Both registers start empty, so that a repeated call does not list an entity twice.
    m_Entities.clear();
    m_EntitiesComponents.clear();
    for (const SceneObject* object : Scenes::FindAllWithTag(Entity::ENTITY_TAG)) {
        if (auto* entity = object->GetComponent<Entity>()) {
            AddEntity(*entity);
        }
    }
}

// Does not check for duplicates: an entity added twice is listed twice, until RemoveEntity erases
// both entries.
void EntityManager::AddEntity(Entity& entity) {
    m_Entities.emplace_back(&entity);
    AddEntityComponentsToDictionary(entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
    std::erase(m_Entities, Ref(&entity));
    RemoveEntityComponentsFromDictionary(entity);
}

void EntityManager::Save() {
    for (Entity* entity : GetEntitiesOfType<Entity>()) {
        if (!entity->EntityID().empty() && !entity->HasFailedToLoad()) {
            entity->Save();
        }
    }
    // Runs once, after the loop has brought the records up to date.
    DataManager::Instance().SaveDataToDisk();
}

void EntityManager::ReloadDirtyEntity() {
    for (Entity* entity : GetEntitiesOfType<Entity>()) {
        if (entity->EntityID().empty()) {
            continue;
        }
        const auto record =
            std::dynamic_pointer_cast<EntityData>(DataManager::Instance().GetPersistentData(entity->EntityID()));
        // Null both for a missing record and for one that is not an EntityData, and either is
        // passed over.
        if (record && record->IsDirty()) {
            entity->Load();
            // Cleared after Load, so that a load that throws leaves the record dirty for the next
            // call.
            record->SetIsDirty(false);
        }
    }
}

Entity* EntityManager::GetEntityById(std::string_view entityId) const {
    // If two entities share an id, the one registered first is returned.
    for (const Ref<Entity>& entity : m_Entities) {
        if (entity && entity->EntityID() == entityId) {
            return entity;
        }
    }
    return nullptr;
}

void EntityManager::OnCreate() {
    // The manager created last becomes the one that Instance() returns.
    PerApp<Ref<EntityManager>>::Get() = this;
}

void EntityManager::AddEntityComponentsToDictionary(const Entity& entity) {
    for (const auto& [key, components] : entity.EntityComponents()) {
        auto& registered = m_EntitiesComponents[key];
        registered.insert(registered.end(), components.begin(), components.end());
    }
}

void EntityManager::RemoveEntityComponentsFromDictionary(const Entity& entity) {
    // Reads the entity's own lists, so it must be called while the entity still exists.
    for (const auto& [key, components] : entity.EntityComponents()) {
        for (const Ref<EntityComponent>& component : components) {
            std::erase(m_EntitiesComponents[key], component);
        }
    }
}

const std::vector<Ref<EntityComponent>>& EntityManager::ComponentsWithKey(std::string_view key) const {
    const auto found = m_EntitiesComponents.find(key);
    return found == m_EntitiesComponents.end() ? NO_COMPONENTS : found->second;
}

EntityComponent* EntityManager::FindAt(std::string_view key, Vector2 position) const {
    EntityComponent* choice = nullptr;
    bool isChoiceWalking = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<EntityComponent>& candidate : ComponentsWithKey(key)) {
        const Collider2D* shape = ShapeOf(candidate);
        if (shape == nullptr || !shape->Contains(position)) {
            continue;
        }
        // Having the context is what counts as walking, even while the entity stands still.
        const bool isWalking = candidate->TargetEntity()->GetComponent<DynamicEntityContext>() != nullptr;
        const float distance = DistanceTo(*shape, position);
        // A walking entity beats any other at whatever distance. Between two of the same kind the
        // nearer wins, and a tie goes to the later one. So a walker at distance 50 replaces a
        // fixed entity at 10, and a fixed one at 5 that comes after it is refused.
        if (isWalking == isChoiceWalking ? distance <= bestDistance : isWalking) {
            choice = candidate;
            isChoiceWalking = isWalking;
            bestDistance = distance;
        }
    }
    return choice;
}

EntityComponent* EntityManager::FindTouching(std::string_view key, const Collider2D& collider) const {
    const Rect bounds = collider.WorldRect();
    EntityComponent* choice = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<EntityComponent>& candidate : ComponentsWithKey(key)) {
        const Collider2D* shape = ShapeOf(candidate);
        // Compares world rectangles rather than outlines, so two shapes can count as touching
        // while their outlines do not meet.
        if (shape == nullptr || !shape->IsActiveAndEnabled() || !shape->WorldRect().Overlaps(bounds)) {
            continue;
        }
        const float distance = DistanceTo(*shape, collider.GetTransform().Position());
        // Distance alone decides here, with no preference for walking entities as in FindAt. At
        // equal distance the later candidate wins.
        if (distance <= bestDistance) {
            choice = candidate;
            bestDistance = distance;
        }
    }
    return choice;
}
