#pragma once

class LooseTable;

/// What the counter records of the map's creations share: each names the place that the next creation of its kind
/// takes, saved as a whole number under a key of its own.
namespace SlotCounter {

/// A device with this much memory or less keeps one cake and one slush only.
constexpr int LOW_MEMORY_MEGABYTES = 512;

/// The index saved under `key`, whether as a number or as text; 0 when there is none.
[[nodiscard]] int Read(const LooseTable& attributes, const char* key);
/// The place a cake or a slush takes on this device: always the first where memory is short.
[[nodiscard]] int OnThisDevice(int index);

} // namespace SlotCounter
