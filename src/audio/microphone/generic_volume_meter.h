#pragma once

#include "engine/scene/component.h"

/// Shows the microphone's level.
class GenericVolumeMeter : public Component {
public:
    virtual void UpdateMeter(float volume) = 0;
};
