/*
 * Numbers the texts while jobs are announced, then speaks a whole batch when the first of its
 * recordings is asked for. Announcing must be over by then: a text finds its batch by its number
 * modulo the batch count, and the map and the deque are read without a lock.
 */
#include "sound/speech.h"

#include "support/parallel.h"
#include "support/process.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace {

constexpr size_t LINES_WORTH_A_BATCH = 12;

} // namespace

void Speech::Announce(const std::string& text) {
    m_Numbers.emplace(text, m_Numbers.size());
    // Batches are added at the 1st, 13th and 25th text and so on, up to the core count.
    if (m_Batches.size() < CoreCount() && m_Numbers.size() > m_Batches.size() * LINES_WORTH_A_BATCH) {
        m_Batches.emplace_back();
    }
}

Path Speech::Recording(const std::string& text) {
    const size_t number = m_Numbers.at(text);
    Batch& batch = m_Batches[number % m_Batches.size()];
    // Threads that want the same batch wait here while it is spoken.
    const std::scoped_lock lock(batch.mutex);
    if (!batch.isSpoken) {
        Speak(number % m_Batches.size());
        batch.isSpoken = true;
    }
    return batch.folder / fmt::format("{}.wav", number);
}

void Speech::Speak(size_t batch) const {
    std::ostringstream script;
    script << "(voice_cmu_us_slt_arctic_hts)\n";
    for (const auto& [text, number] : m_Numbers) {
        if (number % m_Batches.size() == batch) {
            script << "(utt.save.wave (SynthText " << std::quoted(text) << ") \"" << number << ".wav\" 'riff)\n";
        }
    }
    const ScratchFolder& folder = m_Batches[batch].folder;
    WriteFile(folder / "lines.scm", script.str());
    RunProgram({"festival", "--batch", "lines.scm"}, folder);
}
