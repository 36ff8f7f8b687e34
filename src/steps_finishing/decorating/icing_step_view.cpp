/*
 * Carries the icing picked in the tray over to the tool and the canvases, and reports when icing
 * starts and stops. InitAppliance colours a new tool from the highlighted tray item, and
 * SetCanvasColor does the same for the canvases and the current tool.
 */
#include "steps_finishing/decorating/icing_step_view.h"

#include "steps_finishing/decorating/icing_tool.h"
#include "steps_finishing/revealing/revealing_canvas.h"
#include "trays/colors/icing_scroll_data_item.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/scroller/scroll_data.h"

#include <stdexcept>

namespace {

/// A tray item or a tool of another kind is a fault of the step's content.
template <typename T, typename U>
T& CastOrThrow(U* value, std::string_view what) {
    // A null value fails the cast as well, so it throws just like an object of the wrong kind.
    auto* cast = dynamic_cast<T*>(value);
    if (cast == nullptr) {
        throw std::invalid_argument(fmt::format("The icing step needs {}", what));
    }
    return *cast;
}

} // namespace

IcingTool* IcingStepView::Tool() const {
    // A missing tool gives null, while a tool of another kind throws.
    return m_RevealingTool ? &CastOrThrow<IcingTool>(m_RevealingTool.Get(), "an IcingTool") : nullptr;
}

void IcingStepView::InitAppliance(ApplianceTool* applianceTool) {
    BakingTrayController* tray = TrayController();
    ScrollData* list = tray != nullptr ? tray->m_ScrollData.Get() : nullptr;
    ScrollDataItem* selected = list != nullptr && !list->HighlightedItemId().empty()
                                   ? list->GetScrollDataItemItemByItemId(list->HighlightedItemId())
                                   : nullptr;
    if (selected != nullptr) {
        auto& tool = CastOrThrow<IcingTool>(applianceTool, "an IcingTool");
        // The colour goes straight to the tool passed in, because SetCanvasColor reaches only the
        // tool that m_RevealingTool holds at that moment.
        tool.SetBrushColor(CastOrThrow<IcingScrollDataItem>(selected, "IcingScrollDataItems").m_InlineColor, false);
        SetCanvasColor(selected);
    }
    RevealingStepView::InitAppliance(applianceTool);
}

void IcingStepView::SetCanvasColor(ScrollDataItem* scrollDataItem) {
    const auto& icing = CastOrThrow<IcingScrollDataItem>(scrollDataItem, "IcingScrollDataItems");
    m_CurrentRevealColor = icing.ItemId();
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->SetColors(icing.m_InlineColor, icing.m_OutlineColor);
            // The icing's id becomes the checkpoint id, so later strokes are recorded under this
            // icing.
            canvas->SetCurrentEvaluationCheckpointID(Boxed(icing.ItemId()));
        }
    }
    if (IcingTool* tool = Tool()) {
        tool->SetBrushColor(icing.m_InlineColor, true);
    }
}

void IcingStepView::OnCanvasTouched(RevealingCanvas& canvas) {
    RevealingStepView::OnCanvasTouched(canvas);
    // Once the child ices, the picture of where to ice would only hide the icing.
    StopCanvasHint(true);
    const IcingTool* tool = Tool();
    // The event goes out even without a tool, then with an empty payload.
    SendEvent(EVENT_ICING_START, tool != nullptr ? Boxed(tool->Kind()) : Boxed());
}

void IcingStepView::OnCanvasTouchEnded(RevealingCanvas& canvas) {
    RevealingStepView::OnCanvasTouchEnded(canvas);
    SendEvent(EVENT_ICING_STOP);
}
