#pragma once

#include "engine/scene/component.h"

/// Where a flower of one kind sits in a basket place or in a bouquet on the map.
class FlowerBasketFlowerAnchor : public Component {
public:
    [[nodiscard]] const std::string& FlowerId() const { return m_FlowerId; }

    void Describe(Fields& fields) override;

private:
    std::string m_FlowerId;
};
