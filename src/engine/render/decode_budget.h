#pragma once

#include "engine/scene/due_frame.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

/// Room in main memory for pictures decoded in the background and not yet taken to the graphics memory. A scene that
/// opens asks for all its pictures at once, and the frames send only a few of them each: decoded all together, they
/// would all wait in main memory at once, beside the copies that the driver already holds of those sent. A decoding
/// so starts only once those before it leave room, or at once when nothing is held or its picture is wanted now.
class DecodeBudget {
public:
    /// One picture's part of the budget, shared by its decoding thread and its texture.
    struct Claim {
        size_t bytes = 0;
        bool isHeld = false;
        /// Wanted now, or no longer wanted: it waits for no room.
        bool isHurried = false;
        bool isCancelled = false;
    };

    /// Headless, a decoding is done a frame later, and a frame later again for each of these: about what a sheet's
    /// decoding gives in a sixtieth of a second, its file inflated on one thread and summed on another. Taken sooner,
    /// a large sheet would hold its frame for nearly all of its decoding, which a window, whose frames go on drawing
    /// the coarser sheet meanwhile, never does.
    static constexpr size_t BYTES_DECODED_A_FRAME = size_t{4} << 20U;

    explicit DecodeBudget(size_t bytes) : m_Limit(bytes) {}

    /// On the decoding thread: waits for room, or until the claim is hurried or cancelled. False when cancelled.
    bool Enter(Claim& claim);
    void Hurry(Claim& claim);
    void Cancel(Claim& claim);
    /// Gives back what the claim holds: its picture has been taken, or dropped.
    void Leave(Claim& claim);
    /// Gives back that much of what the claim holds, or all that is left of it: that part of its picture is let go.
    void GiveBack(Claim& claim, size_t bytes);

    /// Headless, when a decoding of that many bytes asked for now is taken: the decodings asked for before it and not
    /// yet due are ahead of it, as they are for room, so that several asked for together fall due one after another
    /// rather than at once, each frame waiting for all of them. In the game, as soon as it is done.
    DueFrame DueFor(size_t bytes);
    /// A decoding dropped before its frame came is no longer ahead of those asked for after it.
    void Withdraw(size_t bytes);

    [[nodiscard]] size_t HeldBytes() const;
    /// What the claim holds now: nothing until it is let in.
    [[nodiscard]] size_t BytesHeldBy(const Claim& claim) const;
    /// Decodings that wait for room now.
    [[nodiscard]] int WaitingCount() const;

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Room;
    size_t m_Limit = 0;
    size_t m_Held = 0;
    int m_Waiting = 0;
    /// Headless, the bytes still ahead of a decoding asked for at the frame that they were counted at; kept by the
    /// frames alone.
    size_t m_BytesAhead = 0;
    int64_t m_AheadCountedAt = 0;
};

/// The room that a taken result still holds in its budget, given back as its parts are let go, and all of what is left
/// when the share is dropped.
class DecodeBudgetShare {
public:
    DecodeBudgetShare() = default;
    DecodeBudgetShare(std::shared_ptr<DecodeBudget> budget, std::shared_ptr<DecodeBudget::Claim> claim)
        : m_Budget(std::move(budget)), m_Claim(std::move(claim)) {}
    DecodeBudgetShare(const DecodeBudgetShare&) = delete;
    DecodeBudgetShare& operator=(const DecodeBudgetShare&) = delete;
    DecodeBudgetShare(DecodeBudgetShare&&) noexcept = default;
    DecodeBudgetShare& operator=(DecodeBudgetShare&& other) noexcept {
        Drop();
        m_Budget = std::move(other.m_Budget);
        m_Claim = std::move(other.m_Claim);
        return *this;
    }
    ~DecodeBudgetShare() { Drop(); }

    void GiveBack(size_t bytes) {
        if (m_Budget) {
            m_Budget->GiveBack(*m_Claim, bytes);
        }
    }

private:
    void Drop() {
        if (m_Budget) {
            m_Budget->Leave(*m_Claim);
        }
        m_Budget.reset();
        m_Claim.reset();
    }

    std::shared_ptr<DecodeBudget> m_Budget;
    std::shared_ptr<DecodeBudget::Claim> m_Claim;
};

/// A result made on a thread of its own once the budget has room for it. Dropped before it is taken, it gives up its
/// wait, so that neither it nor its owner waits on room that only the owner's thread could give. Headless, it is done
/// at a frame that its size fixes, however fast the thread.
template <class T>
class BudgetedDecoding {
public:
    BudgetedDecoding() = default;
    /// `make` runs on its own thread, after the wait; a cancelled decoding gives a default `T`.
    template <class Make>
    BudgetedDecoding(std::shared_ptr<DecodeBudget> budget, size_t bytes, Make make)
        : BudgetedDecoding(std::move(budget), bytes, bytes, std::move(make)) {}
    /// As above, for a result that holds `bytes` and is made from `bytesDecoded`, as a picture read at less than the
    /// detail of its file, which is inflated whole: the frame that it is done at follows from what is decoded.
    template <class Make>
    BudgetedDecoding(std::shared_ptr<DecodeBudget> budget, size_t bytes, size_t bytesDecoded, Make make)
        : m_Budget(std::move(budget)),
          m_Claim(std::make_shared<DecodeBudget::Claim>()),
          m_BytesCounted(std::max(bytes, bytesDecoded)),
          m_Due(m_Budget->DueFor(m_BytesCounted)) {
        m_Claim->bytes = bytes;
        m_Future = std::async(std::launch::async, [budget = m_Budget, claim = m_Claim, make = std::move(make)] {
            return budget->Enter(*claim) ? make() : T{};
        });
    }
    BudgetedDecoding(BudgetedDecoding&&) noexcept = default;
    BudgetedDecoding& operator=(BudgetedDecoding&& other) noexcept {
        Drop();
        m_Budget = std::move(other.m_Budget);
        m_Claim = std::move(other.m_Claim);
        m_Future = std::move(other.m_Future);
        m_BytesCounted = other.m_BytesCounted;
        m_Due = other.m_Due;
        m_Stop = std::move(other.m_Stop);
        return *this;
    }
    ~BudgetedDecoding() { Drop(); }

    [[nodiscard]] bool valid() const { return m_Future.valid(); }
    /// Its room in the budget while it is being made, or made and not yet taken; zero before it has begun.
    [[nodiscard]] size_t BytesHeld() const { return m_Future.valid() ? m_Budget->BytesHeldBy(*m_Claim) : 0; }
    /// Headless, its frame has come, and it is hurried past the budget; in the game, at once. For a result that is given
    /// a part at a time while it is made, whose parts are then taken as they come.
    [[nodiscard]] bool IsDue() const {
        if (!m_Future.valid() || !m_Due.IsFixed()) {
            return true;
        }
        if (!m_Due.HasCome()) {
            return false;
        }
        m_Budget->Hurry(*m_Claim);
        return true;
    }
    /// Called on the owner's thread when it is dropped before it is taken, ahead of the wait for its thread: for a
    /// making that may itself wait on the owner, as for room to give its parts in.
    void SetStop(std::function<void()> stop) { m_Stop = std::move(stop); }
    [[nodiscard]] bool IsDone() const {
        if (!m_Future.valid() || !m_Due.IsFixed()) {
            return !m_Future.valid() || m_Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }
        if (!m_Due.HasCome()) {
            return false;
        }
        m_Budget->Hurry(*m_Claim);
        m_Future.wait();
        return true;
    }
    /// Waits for the result, hurrying it past the budget, and gives back its room.
    T get() {
        LeaveQueue();
        m_Budget->Hurry(*m_Claim);
        m_Future.wait();
        m_Budget->Leave(*m_Claim);
        m_Budget.reset();
        m_Claim.reset();
        m_Stop = nullptr;
        return m_Future.get();
    }
    /// As `get`, but the result keeps its room in the budget until the share that it fills gives it back.
    T Take(DecodeBudgetShare& share) {
        LeaveQueue();
        m_Budget->Hurry(*m_Claim);
        m_Future.wait();
        share = DecodeBudgetShare(std::move(m_Budget), std::move(m_Claim));
        // What the stop holds, such as the parts' memory, goes with the result.
        m_Stop = nullptr;
        return m_Future.get();
    }

private:
    /// Taken or dropped before its frame, it is no longer ahead of the decodings asked for after it.
    void LeaveQueue() {
        if (m_Due.IsFixed() && !m_Due.HasCome()) {
            m_Budget->Withdraw(m_BytesCounted);
        }
    }
    void Drop() {
        if (!m_Future.valid()) {
            return;
        }
        LeaveQueue();
        m_Budget->Cancel(*m_Claim);
        if (m_Stop) {
            m_Stop();
            m_Stop = nullptr;
        }
        m_Future.wait();
        m_Future = {};
        m_Budget->Leave(*m_Claim);
        m_Budget.reset();
        m_Claim.reset();
    }

    std::shared_ptr<DecodeBudget> m_Budget;
    std::shared_ptr<DecodeBudget::Claim> m_Claim;
    std::future<T> m_Future;
    /// What it counts as ahead of the decodings asked for after it, headless.
    size_t m_BytesCounted = 0;
    DueFrame m_Due;
    std::function<void()> m_Stop;
};
