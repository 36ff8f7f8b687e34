#pragma once

#include "engine/base/event.h"

/// Whether this is one of the maker's own test devices: by its name, by a marker file, or by reaching a server on the
/// maker's network.
namespace Device {

bool IsInternal();
/// Every platform refuses this with `std::logic_error`.
void SetIsInternal(bool isInternal);

/// Starts the network check. `FileRequestComplete` follows, possibly within the call.
void UpdateStatus();
/// `IsInternal` may have changed.
Event<>& FileRequestComplete();

} // namespace Device
