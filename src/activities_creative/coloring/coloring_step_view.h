#pragma once

#include "recipe_engine/step_flows/step_view.h"

class ColoringCanvas;
class ColoringStep;
class ColoringStepComponent;
class ColoringStepScrollDataItem;
class ColoringTool;

/// The view of a coloring step: a pastille chosen in the coloring tray sets the brush of every canvas and the colour of
/// the tool, which follows the finger while it paints and glides back to its anchor afterwards. Each stroke counts
/// once for the colour it was painted in. The hair colouring derives from it.
class ColoringStepView : public StepView {
public:
    static constexpr const char* COLORING_STARTED_EVENT = "ColoringStarted";
    static constexpr const char* COLORING_ENDED_EVENT = "ColoringEnded";
    static constexpr const char* COLOR_SELECTED_EVENT = "ColorSelected";
    static constexpr const char* COLORING_TOOLS_FOLDER = "GameItems/ColoringTools/";
    static constexpr float DEFAULT_RESET_MARGIN = 50.0f;

    /// Null while the view has no coloring step.
    [[nodiscard]] ColoringStep* GetStep() const;
    [[nodiscard]] ColoringTool* GetColoringTool() const { return m_ColoringTool; }
    [[nodiscard]] const std::vector<Ref<ColoringCanvas>>& ColoringCanvases() const { return m_ColoringCanvases; }
    [[nodiscard]] const std::string& CurrentColor() const { return m_CurrentColor; }
    [[nodiscard]] bool IsToolReturning() const { return m_IsToolReturning; }

    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnViewOpened() override;
    void OnUpdate() override;
    void LoadStep() override;
    void OnStepChanged() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnPastilleSelected(ItemContainer& itemContainer) override;

    virtual void UpdateToolPosition();
    virtual void RegisterCanvas();
    virtual void UnregisterCanvas();
    virtual void LoadColoringTool();
    virtual void ActivateCanvas();
    virtual void DisableCanvas();
    /// A finger on the tool itself, beside the canvases, paints on them too.
    void ShareCanvasesWithTool();
    [[nodiscard]] virtual Vector3 CalculateToolPositionOnScreen(Vector3 touchPosition) const;
    virtual void UpdateToolProperties(const ColoringStepScrollDataItem& pastille);
    virtual void OnCanvasTouchBegan(ColoringCanvas& canvas);
    virtual void OnCanvasTouchMoved(ColoringCanvas& canvas);
    virtual void OnCanvasTouchEnded(ColoringCanvas& canvas);

    /// Whether the point lies inside an enabled canvas's collider, widened by the reset margin.
    [[nodiscard]] bool IsInsideAnyCanvasZone(Vector3 point) const;

    Ref<ColoringTool> m_ColoringTool;
    std::vector<Ref<ColoringCanvas>> m_ColoringCanvases;
    bool m_IsToolReturning = true;
    float m_ReturnRatio = 0.0f;
    std::string m_CurrentColor;
    bool m_ResetToolWhenOutOfZone = false;
    float m_ResetMargin = DEFAULT_RESET_MARGIN;
    Ref<SceneObject> m_ToolAnchor;
};
