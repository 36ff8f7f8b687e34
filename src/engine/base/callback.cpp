/*
 * Does the part of a delegate's work that does not depend on its signature: comparing targets and
 * completing new ones.
 */
#include "engine/base/callback.h"

namespace Detail {

bool DelegateTarget::IsSameAs(const DelegateTarget& other) const {
    return this == &other || (address != Address{} && address == other.address && owner == other.owner);
}

std::shared_ptr<DelegateTarget> ShareTarget(DelegateTarget* target, Lifeline owner, const void* address, size_t size) {
    target->owner = std::move(owner);
    if (address != nullptr) {
        // A plain function pointer may fill only part of the words; the rest stay zero, so
        // comparing remains exact.
        std::memcpy(static_cast<void*>(target->address.words), address, size);
    }
    return std::shared_ptr<DelegateTarget>(target);
}

} // namespace Detail
