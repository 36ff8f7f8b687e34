#pragma once

#include "recipe_engine/step_flows/step.h"

/// The bouquet moves to the middle of the stage and is admired.
class BalloonOutroStep : public Step {};
