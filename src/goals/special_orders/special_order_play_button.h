#pragma once

#include "input_ui/scene_ui/ui_button.h"

class SpecialOrder;

/// A button that stands for one friend's order.
class SpecialOrderPlayButton : public UIButton {
public:
    void Describe(Fields& fields) override;

    /// Null once the order is no longer known.
    [[nodiscard]] SpecialOrder* GetSpecialOrder() const;
    void SetSpecialOrder(const SpecialOrder* order);

private:
    /// Found again by name, as the manager owns the orders.
    std::string m_SpecialOrder;
};
