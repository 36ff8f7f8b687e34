#pragma once

#include "worldmap/entities/entity_component.h"

/// Grows its object as the camera zooms out: to scale 1 at the smaller camera size, to 2 at the larger.
class ScaleOnOrthographicSize : public EntityComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    static constexpr float HALF_MAP_HEIGHT = -1.0f;

    float m_MinOrthographicSize = 384.0f;
    float m_MaxtOrthographicSize = HALF_MAP_HEIGHT;
};
