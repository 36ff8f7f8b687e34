#pragma once

#include "engine/scene/component.h"

/// Makes what the camera on its object sees touchable.
class CameraSetup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_AddToTouchManager = false;
};
