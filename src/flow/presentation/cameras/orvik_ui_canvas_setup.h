#pragma once

#include "engine/scene/component.h"

namespace OrvikWorld {

enum class eCameraTypes { MAIN = 0, GUI = 1 };

/// Draws the canvas on its object through one of the two standard cameras, which also reads the pointer for it.
class OrvikUICanvasSetup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    eCameraTypes m_CameraToAttachTo = eCameraTypes::MAIN;
};

} // namespace OrvikWorld
