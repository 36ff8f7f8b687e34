/*
 * Keeps a countdown for each key; a key rests from the moment it is added until an Advance brings
 * its time to zero or below.
 */
#include "audio/narrators/do_not_play_table.h"

bool DoNotPlayTable::Refuses(const std::string& key, float doNotPlayTime) const {
    return doNotPlayTime > 0.0f && m_SecondsLeft.contains(key);
}

void DoNotPlayTable::Add(const std::string& key, float seconds) {
    if (seconds > 0.0f) {
        m_SecondsLeft.emplace(key, seconds);
    }
}

void DoNotPlayTable::Advance(float seconds) {
    for (auto& [key, secondsLeft] : m_SecondsLeft) {
        secondsLeft -= seconds;
    }
    std::erase_if(m_SecondsLeft, [](const auto& entry) { return entry.second <= 0.0f; });
}
