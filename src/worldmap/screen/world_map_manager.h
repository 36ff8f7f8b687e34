#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

/// The root of the map's scene: it knows the map's extent and starts the other managers.
class WorldMapManager : public Component {
public:
    /// Null outside the map.
    static WorldMapManager* Instance();

    void Describe(Fields& fields) override;

    /// A scene that stores no baked walk grid has it baked here, from its solid objects.
    virtual void Initialize();
    virtual void CleanAllFactoryObjects();
    /// The map is centred on the origin, and its border is not part of it.
    [[nodiscard]] virtual bool IsPositionInMap(Vector3 position) const;

    [[nodiscard]] const Rect& WorldMapSize() const { return m_WorldMapSize; }
    void SetWorldMapSize(const Rect& size) { m_WorldMapSize = size; }
    [[nodiscard]] float CameraZoomSpeed() const { return m_CameraZoomSpeed; }
    [[nodiscard]] float CameraMoveSpeed() const { return m_CameraMoveSpeed; }

protected:
    void OnCreate() override;

private:
    Rect m_WorldMapSize;
    float m_CameraZoomSpeed = 2.5f;
    float m_CameraMoveSpeed = 2.0f;
};
