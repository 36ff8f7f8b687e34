/*
 * Writes files one at a time, in the order given, on a thread of its own. `Add` queues an entry,
 * the writer takes the front one once it is released, and its outcome waits for `TakeFinished`. An
 * entry with a fixed due frame is released by a later call from outside the writer; any other is
 * released at once. One mutex guards the shared state, and one condition variable wakes both
 * sides.
 */
#include "engine/platform/write_queue.h"

#include <utility>

#include "engine/base/per_app.h"
#include "engine/scene/frame_times.h"

namespace {

struct FailureReport {
    bool isReported = false;
};

} // namespace

WriteQueue::WriteQueue() : m_Writer(&WriteQueue::WriteInTurn, this) {}

WriteQueue::~WriteQueue() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
    m_Writer.join();
}

void WriteQueue::Add(Files::Path file, std::string bytes) {
    Add(std::move(file), [bytes = std::move(bytes)] { return bytes; });
}

// `makeBytes` runs later on the writer thread, so what it captures must still be valid and usable
// there.
void WriteQueue::Add(Files::Path file, std::function<std::string()> makeBytes) {
    {
        const std::scoped_lock lock(m_Mutex);
        const DueFrame due = DueFrame::In(FRAMES_UNTIL_WRITTEN);
        m_Pending.push_back({std::move(file), std::move(makeBytes), due, !due.IsFixed()});
    }
    m_Changed.notify_all();
}

std::vector<WriteQueue::Finished> WriteQueue::TakeFinished() {
    std::unique_lock lock(m_Mutex);
    WriteDue(lock);
    return std::exchange(m_Finished, {});
}

bool WriteQueue::IsBusy() {
    std::unique_lock lock(m_Mutex);
    WriteDue(lock);
    return m_IsWriting || !m_Pending.empty();
}

void WriteQueue::Finish() {
    std::unique_lock lock(m_Mutex);
    for (Pending& pending : m_Pending) {
        pending.isReleased = true;
    }
    m_Changed.notify_all();
    m_Changed.wait(lock, [this] { return !m_IsWriting && m_Pending.empty(); });
}

void WriteQueue::WriteDue(std::unique_lock<std::mutex>& lock) {
    bool isAnyDue = false;
    for (Pending& pending : m_Pending) {
        if (pending.due.IsFixed() && pending.due.HasCome()) {
            pending.isReleased = true;
            isAnyDue = true;
        }
    }
    if (!isAnyDue) {
        return;
    }
    m_Changed.notify_all();
    // Released in the order given, what is released is the front of the queue.
    const FrameTimes::Counted counted(eFrameSpent::DUE_WORK_WAITED);
    // Entries not yet due may stay behind, so this does not wait for an empty queue.
    m_Changed.wait(lock, [this] { return !m_IsWriting && (m_Pending.empty() || !m_Pending.front().isReleased); });
}

void WriteQueue::WriteInTurn() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        // On ending, entries are written even if their frame has not come.
        m_Changed.wait(lock, [this] { return m_IsEnding || (!m_Pending.empty() && m_Pending.front().isReleased); });
        // Ending waits for the queue to empty: what was given must reach the disk.
        if (m_Pending.empty()) {
            return;
        }
        Pending write = std::move(m_Pending.front());
        m_Pending.pop_front();
        m_IsWriting = true;
        // Making the bytes and writing them happen unlocked, so adding does not wait for the disk.
        // `m_IsWriting` stands for the entry meanwhile, as it has left the queue.
        lock.unlock();
        Finished finished{write.file, std::nullopt};
        try {
            Files::Write(write.file, write.makeBytes());
        } catch (const std::exception& error) {
            finished.error = error.what();
        }
        lock.lock();
        m_IsWriting = false;
        m_Finished.push_back(std::move(finished));
        m_Changed.notify_all();
    }
}

bool WriteQueue::IsFirstFailureOfRun() {
    return !std::exchange(PerApp<FailureReport>::Get().isReported, true);
}

bool WriteQueue::IsFirstFailure() {
    // Called first and kept, so both flags are set whatever the result. A second queue's first
    // failure gives false once another queue's has been noted in this run.
    const bool isFirstOfRun = IsFirstFailureOfRun();
    return !std::exchange(m_HasFailed, true) && isFirstOfRun;
}
