#pragma once

#include <string>

namespace Orvik::Advertisements::Services {

/// What a caller asked for at a location.
class Advertisement {
public:
    Advertisement(std::string location, float rewardValue = 0.0f, std::string locationPrefix = {})
        : m_Location(std::move(location)), m_LocationPrefix(std::move(locationPrefix)), m_RewardValue(rewardValue) {}

    const std::string& Location() const { return m_Location; }
    const std::string& LocationPrefix() const { return m_LocationPrefix; }
    float RewardValue() const { return m_RewardValue; }
    /// Show at once, without the service's eligibility rules.
    bool IgnoreTimersValue() const { return m_IgnoreTimers; }
    void SetIgnoreTimersValue(bool isIgnoring) { m_IgnoreTimers = isIgnoring; }

private:
    std::string m_Location;
    std::string m_LocationPrefix;
    float m_RewardValue = 0.0f;
    bool m_IgnoreTimers = false;
};

} // namespace Orvik::Advertisements::Services
