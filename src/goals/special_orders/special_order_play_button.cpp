/*
 * Ties a button to an order by storing just its name and searching the manager's list on each
 * request, so a removed order gives null instead of a stale pointer; setting a null order clears
 * the name.
 */
#include "goals/special_orders/special_order_play_button.h"

#include "engine/scene/fields.h"
#include "goals/special_orders/special_order.h"
#include "goals/special_orders/special_order_manager.h"

void SpecialOrderPlayButton::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_SpecialOrder", m_SpecialOrder);
}

SpecialOrder* SpecialOrderPlayButton::GetSpecialOrder() const {
    if (m_SpecialOrder.empty()) {
        return nullptr;
    }
    for (SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
        if (order->OrderName() == m_SpecialOrder) {
            return order;
        }
    }
    return nullptr;
}

void SpecialOrderPlayButton::SetSpecialOrder(const SpecialOrder* order) {
    m_SpecialOrder = order != nullptr ? order->OrderName() : std::string();
}
