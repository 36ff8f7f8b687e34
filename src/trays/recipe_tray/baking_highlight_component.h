#pragma once

#include "engine/scene/component.h"

/// The frame round a recipe tray's item that shows it is the one chosen.
class BakingHighlightComponent : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Highlight();
    virtual void Unhighlight();
    [[nodiscard]] bool IsHighlighted() const { return m_IsHighlighted; }

protected:
    void OnCreate() override;

    bool m_IsHighlighted = false;
};
