#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

/// A named place in a step's scene, to which a transition can move an item.
class StepTarget : public Component {
public:
    [[nodiscard]] const std::string& TargetTag() const { return m_TargetTag; }

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("m_TargetTag", m_TargetTag);
    }

private:
    std::string m_TargetTag;
};
