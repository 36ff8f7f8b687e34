#include "engine/render/decode_budget.h"

#include "engine/scene/frame.h"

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

DueFrame DecodeBudget::DueFor(size_t bytes) {
    // In the game the frames take a decoding as soon as it is done, and nothing is counted.
    if (!DueFrame::In(0).IsFixed()) {
        return {};
    }
    // What was ahead has been decoding since it was counted, at the rate that the frames assume.
    const int64_t now = Time::FrameCount();
    const auto framesSince = static_cast<size_t>(std::max<int64_t>(now - m_AheadCountedAt, 0));
    const size_t decodedSince = framesSince * BYTES_DECODED_A_FRAME;
    m_BytesAhead = (m_BytesAhead > decodedSince ? m_BytesAhead - decodedSince : 0) + bytes;
    m_AheadCountedAt = now;
    return DueFrame::In(1 + static_cast<int64_t>(m_BytesAhead / BYTES_DECODED_A_FRAME));
}

void DecodeBudget::Withdraw(size_t bytes) {
    m_BytesAhead -= std::min(bytes, m_BytesAhead);
}
