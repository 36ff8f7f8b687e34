#pragma once

#include "engine/scene/component.h"

/// Narrows a mesh that lies in the x-z plane to the shape of its texture.
/// ScaleToRatio is deprecated. Use ScaleByDeviceScreenSize instead.
class ScaleToRatio : public Component {
protected:
    void OnStart() override;
};
