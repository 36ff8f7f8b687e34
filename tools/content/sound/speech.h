#pragma once

#include "support/files.h"

#include <deque>
#include <map>
#include <mutex>

/// Speaks texts in a few large batches, since starting Festival takes ten times as long as a line does.
class Speech {
public:
    /// Every text is announced before the first is asked for.
    void Announce(const std::string& text);
    /// The recording of an announced text, which lasts as long as this object. Safe on any thread.
    Path Recording(const std::string& text);

private:
    struct Batch {
        ScratchFolder folder;
        std::mutex mutex;
        bool isSpoken = false;
    };

    void Speak(size_t batch) const;

    std::map<std::string, size_t> m_Numbers;
    /// Texts are dealt out in turn, so that neighbouring jobs keep different batches going.
    std::deque<Batch> m_Batches;
};
