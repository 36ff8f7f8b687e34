#pragma once

#include "engine/scene/component.h"

/// Stands for a phone's own "please wait" wheel.
class SystemSpinner : public Component {
public:
    /// With an overlay the game behind it is dimmed.
    static void SetShown(bool isShown, bool hasOverlay);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> m_Wheel;
    Ref<SceneObject> m_Overlay;
};
