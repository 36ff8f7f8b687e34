#pragma once

#include "engine/math/vectors.h"
#include "persistence/records/object_data.h"

/// The saved record of one entity, and the base of all the map's records.
class EntityData : public ObjectData {
public:
    [[nodiscard]] Vector3 EntityPosition() const { return m_Position; }
    void SetEntityPosition(Vector3 position) { m_Position = position; }
    /// Set by an activity that changed the record, so that the entity reloads. It is never saved.
    [[nodiscard]] bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool isDirty) { m_IsDirty = isDirty; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;
    void SaveFromEntity(Entity& worldEntity) final { GetAttributesFromEntity(worldEntity); }

protected:
    virtual void GetAttributesFromEntity(Entity& worldEntity);

private:
    Vector3 m_Position;
    bool m_IsDirty = false;
};
