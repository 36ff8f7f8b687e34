#pragma once

#include "worldmap/entities/entity.h"

/// An entity in screen space that follows the map camera's zoom. The camera's manager must be created before it.
class UIEntity : public Entity {
protected:
    void Initialize() override;
    /// A ratio of 0 is zoomed in, and 1 is zoomed out.
    virtual void OnCameraZoom(float zoomRatio, float zoomSpeed) {}
};
