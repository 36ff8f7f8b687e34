#pragma once

#include "core/singletons/singleton.h"
#include "goals/special_orders/special_order.h"

/// Every friend's order, from "XML/Recipes/SpecialOrders", in file order.
class SpecialOrderManager : public Singleton<SpecialOrderManager> {
public:
    static constexpr const char* SPECIAL_ORDERS_PATH = "XML/Recipes/SpecialOrders";

    static bool UseEncryptionSaving() { return true; }

    /// Sorted, open orders first.
    [[nodiscard]] std::span<SpecialOrder* const> SpecialOrders();
    /// The running recipe's open order: the one it has just completed, else the first neither locked nor completed.
    [[nodiscard]] SpecialOrder* FindFirstIncompleteSpecialOrder() const;
    [[nodiscard]] SpecialOrder* FindFirstIncompleteSpecialOrder(const std::string& recipe) const;
    [[nodiscard]] SpecialOrder* FindFirstAccomplishedSpecialOrder() const;
    /// Only while the file gave none.
    void AddSpecialOrder(std::unique_ptr<SpecialOrder> order);
    void RemoveSpecialOrder(const SpecialOrder& order);
    void UnlockSpecialOrders(const std::vector<std::string>& names, bool unlock);
    [[nodiscard]] bool CanUnlockSpecialOrders(const std::vector<std::string>& names) const;

protected:
    void Initialize() override;

private:
    void LoadSpecialOrders();
    void RefreshViews();

    std::vector<std::unique_ptr<SpecialOrder>> m_SpecialOrders;
    std::vector<SpecialOrder*> m_OrderViews;
    bool m_OrdersLoadedFromFile = false;
};
