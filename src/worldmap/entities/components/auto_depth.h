#pragma once

#include "worldmap/entities/entity_component.h"

/// Turns its object's height on the map into its depth, once, so that lower things cover higher ones.
class AutoDepth2DStatic : public EntityComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { Reposition(); }

    /// Adds the offset's x and y each time. Does nothing outside the map.
    void Reposition();

protected:
    void OnStart() override;

    /// Cleared for an object that may be moved between its creation and its first frame.
    bool m_SetToStatic = true;

private:
    Vector3 m_OffSet;
};

/// The same in every frame, for what moves.
class AutoDepth2DDynamic : public AutoDepth2DStatic {
public:
    /// Called with each new depth.
    Callback<float> m_OnReposition;

    void Initialize() override;

protected:
    void OnLateUpdate() override;
};

/// Gives its object a fixed depth: a ratio of 0 is level with the map's bottom edge, 1 with its top.
class SnapDepthToRatio : public EntityComponent {
public:
    void Describe(Fields& fields) override;
    void Reposition();

protected:
    void OnStart() override;

private:
    float m_Ratio = 0.0f;
    bool m_RepositionOnStart = false;
};
