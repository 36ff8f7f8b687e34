/*
 * Carries the currency, amount and ad id of one reward as plain values, with a setter for the
 * amount alone.
 */
#pragma once

#include <string>

namespace Orvik::Advertisements::Services {

/// The reward of a rewarded ad.
class AdRewardInfo {
public:
    // The outcome is kept apart from the reward: no member below stores it.
    enum class eRewardResult { NONE = 0, REWARD_SUCCESS = 1, REWARD_FAILED = 2 };

    static constexpr float DEFAULT_REWARD_VALUE = 0.0f;

    AdRewardInfo() = default;
    AdRewardInfo(std::string currencyType, float amount, std::string advertisementId)
        : m_CurrencyType(std::move(currencyType)), m_Amount(amount), m_AdvertisementID(std::move(advertisementId)) {}

    const std::string& CurrencyType() const { return m_CurrencyType; }
    float Amount() const { return m_Amount; }
    void SetAmount(float amount) { m_Amount = amount; }
    const std::string& AdvertisementID() const { return m_AdvertisementID; }

private:
    std::string m_CurrencyType;
    // Stays 0 unless the constructor or SetAmount gives another value.
    float m_Amount = DEFAULT_REWARD_VALUE;
    std::string m_AdvertisementID;
};

} // namespace Orvik::Advertisements::Services
