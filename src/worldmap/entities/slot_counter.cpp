/*
 * Reads a saved place index from loosely typed data, and turns any index into the first place
 * where memory is short.
 */
#include "worldmap/entities/slot_counter.h"

#include "core/text/invariant.h"
#include "core/values/loose_table.h"
#include "native/device/hardware_manager.h"

int SlotCounter::Read(const LooseTable& attributes, const char* key) {
    if (!attributes.Contains(key)) {
        return 0;
    }
    const Boxed value = attributes.Get(key);
    // The cast cuts a fraction, so 2.7 gives 2; text that does not parse gives 0.
    return value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}

int SlotCounter::OnThisDevice(int index) {
    return HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES) ? 0 : index;
}
