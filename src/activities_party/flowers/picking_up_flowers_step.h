#pragma once

#include "activities_creative/selection/selection_step.h"

/// Flower picking: the child carries flowers from the patches into the basket until every place in it holds one.
class PickingUpFlowersStep : public SelectionStep {};
