#pragma once

#include "engine/scene/routine.h"

/// `co_await WaitIfPaused()` holds a routine for as long as the global pause is on.
Wait WaitIfPaused(bool waitForEndOfFrame = false);
/// `co_await WaitUnpaused(0.5f)` waits that many seconds of frame time, of which the global pause takes none.
Routine WaitUnpaused(float seconds);
