#pragma once

#include "goals/special_orders/special_order_request.h"

#include <memory>
#include <span>
#include <vector>

/// A friend's order for one recipe, made with up to three particular items. Its completed and locked flags are saved.
class SpecialOrder {
public:
    static constexpr const char* COMPLETED_KEY = "SPECIAL_ORDER_COMPLETED_{0}";
    static constexpr const char* LOCKED_KEY = "SPECIAL_ORDER_LOCKED_{0}";

    /// Loads its saved flags; the file's locked value stands until one is saved.
    SpecialOrder(std::string orderName, std::string recipe, std::string friendName, std::string rewardName, int sortId,
                 bool isLockedByDefault, std::vector<std::string> unlockOrderNames);

    static int MaxRequests();
    static void SetMaxRequests(int count);

    [[nodiscard]] const std::string& OrderName() const { return m_OrderName; }
    [[nodiscard]] const std::string& Recipe() const { return m_Recipe; }
    [[nodiscard]] const std::string& Friend() const { return m_Friend; }
    [[nodiscard]] const std::string& RewardName() const { return m_RewardName; }
    [[nodiscard]] int SortId() const { return m_SortId; }
    [[nodiscard]] std::span<SpecialOrderRequest* const> Requests() const { return m_RequestViews; }

    [[nodiscard]] bool IsCompleted() const { return m_IsCompleted; }
    /// Saved; completing unlocks the orders it names, and undoing it locks them again.
    void SetIsCompleted(bool isCompleted);
    [[nodiscard]] bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool isLocked);

    /// False for an order of another recipe than the running one.
    [[nodiscard]] bool IsAllRequestsAccomplished();
    [[nodiscard]] bool IsRecipeRequestAccomplished() const;
    [[nodiscard]] bool CanUnlockSpecialOrders() const;

    /// Refused beyond MaxRequests, or for a request it already holds.
    bool AddRequest(std::unique_ptr<SpecialOrderRequest> request);
    void UpdateRequestAccomplishment();
    void ResetRequests();
    [[nodiscard]] std::vector<SpecialOrderRequest*> FindRequestsAccomplishable(const RecipeStep* step) const;
    /// Whether every earlier request of another type is met.
    [[nodiscard]] bool IsPastRequestsAccomplished(const SpecialOrderRequest& request) const;
    [[nodiscard]] bool IsPastRequestsAccomplished(const std::vector<SpecialOrderRequest*>& requests) const;
    [[nodiscard]] bool HasRequest(const SpecialOrderRequest& request) const;
    void SortRequests();
    [[nodiscard]] std::string GetRecipeText() const;
    /// Open orders first, then by place in the file.
    [[nodiscard]] int CompareTo(const SpecialOrder* other) const;

private:
    [[nodiscard]] static std::string KeyOf(const char* format, const std::string& orderName);
    void RefreshViews();

    std::string m_OrderName;
    std::string m_Recipe;
    std::string m_Friend;
    std::string m_RewardName;
    int m_SortId = 0;
    bool m_IsCompleted = false;
    bool m_IsLocked = false;
    std::vector<std::unique_ptr<SpecialOrderRequest>> m_Requests;
    std::vector<SpecialOrderRequest*> m_RequestViews;
    std::vector<std::string> m_UnlockOrderNames;
};
