#pragma once

#include "engine/scene/routine.h"

/// `co_await WaitIfPaused()` holds a routine for as long as the global pause is on.
Wait WaitIfPaused(bool waitForEndOfFrame = false);
