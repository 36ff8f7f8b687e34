#pragma once

#include "engine/base/callback.h"

#include <string>
#include <string_view>

/// Calls made later, also during the global pause. One whose owner is destroyed by then is passed over.
namespace DelayCall {

/// Runs at the second tick of the `UpdateRunner` from now: in the next frame, or the one after when the runner has
/// already ticked in this one.
void ByOneFrame(Callback<> callback);

/// Runs after `length` seconds of game time. The id is from 1 to 65535, and comes round again.
int BySeconds(float length, Callback<> callback, std::string tag = {});

bool CancelWithID(int callID);
/// An empty tag cancels nothing.
bool CancelWithTag(std::string_view callTag);

} // namespace DelayCall
