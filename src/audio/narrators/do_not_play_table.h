#pragma once

#include <map>
#include <string>

/// The narrator keys that are resting, each for its own time, so that a line does not nag.
class DoNotPlayTable {
public:
    /// Only a request that has a do-not-play time of its own is ever refused.
    [[nodiscard]] bool Refuses(const std::string& key, float doNotPlayTime) const;
    /// A key that is already resting keeps its time.
    void Add(const std::string& key, float seconds);
    void Replace(const std::string& key, float seconds) { m_SecondsLeft[key] = seconds; }
    void Advance(float seconds);

private:
    std::map<std::string, float> m_SecondsLeft;
};
