#pragma once

#include "recipe_engine/step_flows/step.h"

/// The hair salon's first step: a hairstyle is chosen and worked on with its tool.
class HairCustomizationStep : public Step {};
