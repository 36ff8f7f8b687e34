#pragma once

#include "engine/platform/files.h"
#include "engine/scene/due_frame.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Writes files on a thread of its own, each as `Files::Write` does, so that waiting for the disk holds no frame. The
/// writes reach the disk one after another, in the order they were given. Headless, each is written at a frame fixed
/// when it is given, the frame waiting for it, so that when it lands and when it is told does not hang on the disk.
class WriteQueue {
public:
    /// Headless, a write lands this many frames after it was given.
    static constexpr int64_t FRAMES_UNTIL_WRITTEN = 2;

    struct Finished {
        Files::Path file;
        /// What went wrong, or none when the file was written.
        std::optional<std::string> error;
    };

    WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    /// Writes what is still queued first.
    ~WriteQueue();

    void Add(Files::Path file, std::string bytes);
    /// `makeBytes` runs on the writer's thread, so that encoding holds no frame either; what it throws fails the write.
    void Add(Files::Path file, std::function<std::string()> makeBytes);
    /// The writes done since the last call, in the order they were given.
    std::vector<Finished> TakeFinished();
    /// True while a write is queued or under way.
    [[nodiscard]] bool IsBusy();
    /// Returns once every write given so far is on the disk.
    void Finish();

    /// True for the first failed write of the run, over all queues: a full or read-only disk fails every write in the
    /// same way, and once is enough to say so.
    static bool IsFirstFailureOfRun();
    /// The same for a write of this queue, also as its owner is torn down with the run.
    bool IsFirstFailure();

private:
    struct Pending {
        Files::Path file;
        std::function<std::string()> makeBytes;
        DueFrame due;
        /// Handed to the writer: in the game at once, headless at its frame.
        bool isReleased = false;
    };

    void WriteInTurn();
    /// Hands the writer what is due, and waits until it is written.
    void WriteDue(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Pending> m_Pending;
    std::vector<Finished> m_Finished;
    bool m_IsWriting = false;
    bool m_IsEnding = false;
    bool m_HasFailed = false;
    std::thread m_Writer;
};
