#pragma once

#include "activities_creative/coloring/coloring_tool.h"

class OrvikSprite;

/// The streak brush: its paint takes the chosen colour with a plain white highlight and a dark outline. Its shadow
/// lies under it, and its tip glows in the chosen colour, only while it rests.
class CustomColoringTool : public ColoringTool {
public:
    [[nodiscard]] const Color& SelectedColor() const { return m_SelectedColor; }

    void SetColor(const Color& color, const Renderers* colorables = nullptr) override;
    using ColoringTool::SetColor;
    void StartUsingTool() override;
    void StopUsingTool() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ShowResting(bool resting);

    Ref<OrvikSprite> m_Shadow;
    Ref<SceneObject> m_RestingTip;
    Ref<OrvikSprite> m_TipGlow;
    Color m_InitialColor = Color::WHITE;
    float m_ShadowAlpha = 0.0f;
};
