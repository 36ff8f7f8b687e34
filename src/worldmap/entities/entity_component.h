#pragma once

#include "engine/scene/component.h"

class Entity;

/// A behaviour of a map entity, on its object or on one below it.
class EntityComponent : public Component {
public:
    template <class T>
    [[nodiscard]] static std::string_view KeyOf() {
        return typeid(T).name();
    }

    /// Lookups are by exact key: a subclass that must be found as its base gives the base's key.
    [[nodiscard]] virtual std::string_view EntityComponentBaseType() const { return typeid(*this).name(); }
    /// Runs when the entity is created, which may be before this component's own OnCreate.
    virtual void Initialize() {}

    [[nodiscard]] const Ref<Entity>& TargetEntity() const { return m_TargetEntity; }
    void SetTargetEntity(Ref<Entity> entity) { m_TargetEntity = std::move(entity); }

private:
    Ref<Entity> m_TargetEntity;
};
