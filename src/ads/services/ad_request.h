#pragma once

#include "ads/services/advertisement.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Orvik::Advertisements::Services {

/// A show or preload waiting its turn.
class AdRequest {
public:
    enum class eType { NONE = 0, PRELOAD_AD = 1, PRELOAD_REWARD_AD = 2, SHOW_AD = 3, SHOW_REWARD_AD = 4 };

    AdRequest(std::shared_ptr<Advertisement> ad, eType type) : m_Ad(std::move(ad)), m_Type(type) {}

    /// Null for a request that carries nothing; the facade drops such a one.
    const std::shared_ptr<Advertisement>& Ad() const { return m_Ad; }
    eType Type() const { return m_Type; }
    /// The view on top when the request was made; none when there was none.
    const std::optional<std::string>& ViewLocation() const { return m_ViewLocation; }
    void SetViewLocation(std::optional<std::string> view) { m_ViewLocation = std::move(view); }

private:
    std::shared_ptr<Advertisement> m_Ad;
    eType m_Type = eType::NONE;
    std::optional<std::string> m_ViewLocation;
};

/// First in, first out.
class AdRequestQueue {
public:
    static void Add(std::shared_ptr<AdRequest> request);
    /// Null when the queue is empty.
    static std::shared_ptr<AdRequest> Get();
    static size_t Count();
    static void Clear();

private:
    static std::deque<std::shared_ptr<AdRequest>>& RequestQueue();
};

} // namespace Orvik::Advertisements::Services
