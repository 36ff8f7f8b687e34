#include "engine/base/per_app.h"

#include "engine/base/type_name.h"

#include <stdexcept>
#include <utility>

namespace {

// The way to all other state, and so the only two variables that cannot lie in a slot themselves.
constinit AppSlots* s_Current = nullptr;
constinit size_t s_IndexCount = 0;

} // namespace

AppSlots::AppSlots() : m_Slots(s_IndexCount) {
    if (s_Current != nullptr) {
        throw std::logic_error("Only one Application can exist at a time");
    }
    s_Current = this;
}

AppSlots::~AppSlots() {
    Clear();
    s_Current = nullptr;
}

void AppSlots::Clear() {
    // A destructor may bring an earlier value back; that one then goes next.
    while (!m_CreationOrder.empty()) {
        const Slot slot = std::exchange(m_Slots[m_CreationOrder.back()], {});
        m_CreationOrder.pop_back();
        slot.destroy(slot.value);
    }
}

size_t AppSlots::NewIndex() {
    return s_IndexCount++;
}

bool AppSlots::IsRunning() {
    return s_Current != nullptr;
}

void* AppSlots::Find(size_t index) {
    return s_Current != nullptr ? s_Current->m_Slots[index].value : nullptr;
}

void* AppSlots::Create(size_t index, const Kind& kind) {
    if (s_Current == nullptr) {
        throw std::logic_error(TypeName(kind.type) + " is needed while no Application runs");
    }
    Slot& slot = s_Current->m_Slots[index];
    if (std::exchange(slot.isBeingCreated, true)) {
        throw std::logic_error(TypeName(kind.type) + " is needed by its own constructor");
    }
    try {
        slot = {kind.create(), kind.destroy};
    } catch (...) {
        slot = {};
        throw;
    }
    s_Current->m_CreationOrder.push_back(index);
    return slot.value;
}
