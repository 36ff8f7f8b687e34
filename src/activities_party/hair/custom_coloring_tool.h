#pragma once

#include "activities_creative/coloring/coloring_tool.h"

/// The streak brush: its paint takes the chosen colour with a plain white highlight and a dark outline.
class CustomColoringTool : public ColoringTool {
public:
    [[nodiscard]] const Color& SelectedColor() const { return m_SelectedColor; }

    void SetColor(const Color& color, const Renderers* colorables = nullptr) override;
    using ColoringTool::SetColor;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Color m_InitialColor = Color::WHITE;
};
