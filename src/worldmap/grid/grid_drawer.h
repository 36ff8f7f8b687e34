#pragma once

#include "engine/scene/component.h"

/// How an editing tool is to show the grid. It draws nothing in the game.
class GridDrawer : public Component {
public:
    /// Adds one to the grid manager's object when the scenes have none.
    static GridDrawer& Instance();

    void Describe(Fields& fields) override;

    [[nodiscard]] float NodeGizmoSize() const { return m_NodeGizmoSize; }
    [[nodiscard]] bool ShowGizmos() const { return m_ShowGizmos; }
    void SetShowGizmos(bool isShown) { m_ShowGizmos = isShown; }

protected:
    void OnCreate() override;

private:
    float m_NodeGizmoSize = 10.0f;
    bool m_ShowGizmos = true;
};
