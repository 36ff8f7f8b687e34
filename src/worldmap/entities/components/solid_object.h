#pragma once

#include "worldmap/entities/entity_component.h"

/// No walk path leads through the collider beside it.
class SolidObject : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    /// Whether the grid's bake leaves out the nodes under it.
    [[nodiscard]] bool DetectCollisionForGrid() const { return m_DetectCollisionForGrid; }

private:
    bool m_DetectCollisionForGrid = true;
};
