#pragma once

#include "worldmap/entities/entity_component.h"

#include <map>

class EntityData;

using EntityCallback = Event<Entity&>;
using EntityComponentMap = std::map<std::string_view, std::vector<Ref<EntityComponent>>>;

/// Anything on the map that has an identity, components and a saved record.
class Entity : public Component {
public:
    static constexpr std::string_view ENTITY_TAG = "Entity";
    static constexpr float FACING_VIEWER = -90.0f;

    // Both are raised by every assignment, also of the same value.
    EntityCallback OnDirectionChanged;
    EntityCallback OnBusyStateChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& EntityID() const { return m_EntityID; }
    void SetEntityID(std::string id) { m_EntityID = std::move(id); }
    /// In degrees, counter-clockwise from the right.
    [[nodiscard]] float Direction() const { return m_Direction; }
    void SetDirection(float degrees);
    /// No overlap lookup finds a busy entity.
    [[nodiscard]] bool IsEntityBusy() const { return m_IsEntityBusy; }
    void SetIsEntityBusy(bool isBusy);

    [[nodiscard]] const EntityComponentMap& EntityComponents() const { return m_EntityComponents; }

    template <class T>
    [[nodiscard]] T* GetFirstEntityComponent() const {
        return dynamic_cast<T*>(FirstWithKey(EntityComponent::KeyOf<T>()));
    }

    virtual void Save();
    virtual void Load();
    /// `Load`, saying what fails with the entity's id: the rest of the map loads all the same.
    void TryLoad();
    /// Its record could not be shown, so the entity saves nothing over it in this run.
    [[nodiscard]] bool HasFailedToLoad() const { return m_HasFailedToLoad; }
    [[nodiscard]] virtual bool IsLocked() const;

protected:
    void OnCreate() override;

    /// Once, after the components are registered.
    virtual void Initialize() {}
    virtual void LoadFromEntityData(const EntityData* entityData);

private:
    [[nodiscard]] EntityComponent* FirstWithKey(std::string_view key) const;

    std::string m_EntityID;
    float m_Direction = FACING_VIEWER;
    EntityComponentMap m_EntityComponents;
    bool m_IsEntityBusy = false;
    bool m_HasFailedToLoad = false;
};
