#include "engine/render/decode_budget.h"

#include <algorithm>

bool DecodeBudget::Enter(Claim& claim) {
    std::unique_lock lock(m_Mutex);
    // The first is let in whatever its size: a picture larger than the budget is still decoded, alone.
    ++m_Waiting;
    m_Room.wait(lock, [&] { return claim.isHurried || m_Held == 0 || m_Held + claim.bytes <= m_Limit; });
    --m_Waiting;
    if (claim.isCancelled) {
        return false;
    }
    m_Held += claim.bytes;
    claim.isHeld = true;
    return true;
}

void DecodeBudget::Hurry(Claim& claim) {
    {
        const std::scoped_lock lock(m_Mutex);
        claim.isHurried = true;
    }
    m_Room.notify_all();
}

void DecodeBudget::Cancel(Claim& claim) {
    {
        const std::scoped_lock lock(m_Mutex);
        claim.isHurried = true;
        claim.isCancelled = true;
    }
    m_Room.notify_all();
}

void DecodeBudget::Leave(Claim& claim) {
    {
        const std::scoped_lock lock(m_Mutex);
        if (!claim.isHeld) {
            return;
        }
        m_Held -= claim.bytes;
        claim.isHeld = false;
    }
    m_Room.notify_all();
}

void DecodeBudget::GiveBack(Claim& claim, size_t bytes) {
    {
        const std::scoped_lock lock(m_Mutex);
        if (!claim.isHeld) {
            return;
        }
        const size_t given = std::min(bytes, claim.bytes);
        m_Held -= given;
        claim.bytes -= given;
    }
    m_Room.notify_all();
}

size_t DecodeBudget::HeldBytes() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Held;
}

size_t DecodeBudget::BytesHeldBy(const Claim& claim) const {
    const std::scoped_lock lock(m_Mutex);
    return claim.isHeld ? claim.bytes : 0;
}

int DecodeBudget::WaitingCount() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Waiting;
}
