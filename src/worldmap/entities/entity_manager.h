#pragma once

#include "worldmap/entities/entity.h"

class Collider2D;

/// The registry of the map's entities: finds them by id, by class and by what lies under a point.
class EntityManager : public Component {
public:
    /// Null outside the map.
    static Ref<EntityManager> Instance();
    static bool IsInstanceNull() { return !Instance(); }

    void Describe(Fields& fields) override;

    /// Collects the active entities of the loaded scenes.
    virtual void Initialize();
    virtual void AddEntity(Entity& entity);
    virtual void RemoveEntity(Entity& entity);
    /// Saves every entity, then writes the records.
    virtual void Save();
    virtual void ReloadDirtyEntity();

    [[nodiscard]] const std::vector<Ref<Entity>>& Entities() const { return m_Entities; }
    [[nodiscard]] Entity* GetEntityById(std::string_view entityId) const;

    template <class T>
    [[nodiscard]] std::vector<T*> GetEntitiesOfType() const {
        return SceneObject::OfType<T>({m_Entities.begin(), m_Entities.end()});
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetEntitiesComponentsByType() const {
        const auto& components = ComponentsWithKey(EntityComponent::KeyOf<T>());
        return SceneObject::OfType<T>({components.begin(), components.end()});
    }

    /// Of those whose collider holds the point: a walking entity's before any other, then the nearest.
    template <class T>
    [[nodiscard]] T* GetOverlapingComponentByType(Vector2 position) const {
        return dynamic_cast<T*>(FindAt(EntityComponent::KeyOf<T>(), position));
    }

    /// The nearest of those whose bounds meet the collider's.
    template <class T>
    [[nodiscard]] T* GetOverlapingComponentByType(const Collider2D& collider) const {
        return dynamic_cast<T*>(FindTouching(EntityComponent::KeyOf<T>(), collider));
    }

protected:
    void OnCreate() override;

    virtual void AddEntityComponentsToDictionary(const Entity& entity);
    virtual void RemoveEntityComponentsFromDictionary(const Entity& entity);

private:
    [[nodiscard]] const std::vector<Ref<EntityComponent>>& ComponentsWithKey(std::string_view key) const;
    [[nodiscard]] EntityComponent* FindAt(std::string_view key, Vector2 position) const;
    [[nodiscard]] EntityComponent* FindTouching(std::string_view key, const Collider2D& collider) const;

    bool m_AutoFillOnInit = true;
    std::vector<Ref<Entity>> m_Entities;
    EntityComponentMap m_EntitiesComponents;
};
