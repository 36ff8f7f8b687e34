#pragma once

#include "recipe_engine/step_flows/step.h"

/// The dressing room's step: hat, glasses, dress and shoes, each a component type of the child.
class DressUpStep : public Step {
public:
    static constexpr const char* DRESS_ID = "Dress";

    [[nodiscard]] std::vector<std::string> ComponentTypes() const override;

protected:
    /// Each child has its own dress list: the list "Dress" takes the template prefixed with the child's id.
    void LoadTrayDatas(const XmlElement& child) override;
};
