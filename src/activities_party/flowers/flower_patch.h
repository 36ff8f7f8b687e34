#pragma once

#include "engine/scene/component.h"

/// Marks a bed of flowers in the flower scene.
class FlowerPatch : public Component {};
