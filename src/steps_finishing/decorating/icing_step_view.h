#pragma once

#include "steps_finishing/decorating/icing_recipe_step.h"
#include "steps_finishing/revealing/revealing_step_view.h"

class IcingTool;

/// Where the icing step shows its tool, its tool buttons and the cake.
class IcingSceneSetup : public RevealingSceneSetup {};

/// The step in which the child picks an icing in the tray and spreads it over the cake with a bag or a pen.
/// The canvases' checkpoints remember which icing covered them, and the icings used become the step's items.
class IcingStepView : public RevealingStepView {
public:
    static constexpr const char* EVENT_ICING_START = "ICING_START";
    static constexpr const char* EVENT_ICING_STOP = "ICING_STOP";
    static constexpr const char* ICING_OBJECT_TAG = "IcingObject";

    // The tag must be known before the view loads its step.
    IcingStepView() { m_ItemTag = ICING_OBJECT_TAG; }

    [[nodiscard]] IcingRecipeStep* Step() const { return dynamic_cast<IcingRecipeStep*>(GetStep()); }
    /// Null before the step has a tool.
    [[nodiscard]] IcingTool* Tool() const;

protected:
    void InitAppliance(ApplianceTool* applianceTool) override;
    void SetCanvasColor(ScrollDataItem* scrollDataItem) override;
    void OnCanvasTouched(RevealingCanvas& canvas) override;
    void OnCanvasTouchEnded(RevealingCanvas& canvas) override;
};
