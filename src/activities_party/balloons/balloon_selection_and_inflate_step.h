#pragma once

#include "activities_creative/selection/selection_step.h"

/// The balloon activity's main step: three balloons are picked, pumped to size and dragged into the bouquet.
class BalloonSelectionAndInflateStep : public SelectionStep {};
