/*
 * Reports a draggable list's touch, scroll and button events as text on one of two renderers, or
 * in the log where that renderer is not set. ShowItem and ShowButton make this choice for items
 * and buttons, while the scroll handler makes it for itself. m_IsScrolling cuts a run of scroll
 * moves down to one message: the first move sets it and the next item touch clears it.
 */
#include "trays/draggable/draggable_scroll_item_controller_module_example.h"

#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view ITEM_LOG = "****** DraggableScrollItemControllerModuleExample, ";
// Button events are logged under another name than item events, so a log filter on ITEM_LOG does
// not find them.
constexpr std::string_view BUTTON_LOG = "****** ScrollItemControllerModuleExample, ";

} // namespace

void DraggableScrollItemControllerModuleExample::Describe(Fields& fields) {
    ItemManager::Describe(fields);
    fields.Add("m_SelectedItemId", m_SelectedItemId);
    fields.Add("m_SelectedButtonId", m_SelectedButtonId);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchBegin(ItemContainer& container) {
    // Lets the next scroll move report a cancelled tap again.
    m_IsScrolling = false;
    ShowItem("Tap Begin: ", "OnItemTouchBegin: ", container.m_ItemId);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchTap(ItemContainer& container) {
    ShowItem("Tap End: ", "OnItemTouchTap: ", container.m_ItemId);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchDrop(ItemContainer& container) {
    ShowItem("Drop: ", "OnItemTouchDrop: ", container.m_ItemId);
}

void DraggableScrollItemControllerModuleExample::OnScrollTouchMove(ScrollTouchController& touchArea) {
    ItemManager::OnScrollTouchMove(touchArea);
    // The base class has received the move by now; only the message is held back after the first
    // one.
    if (m_IsScrolling) {
        return;
    }
    m_IsScrolling = true;
    if (m_SelectedItemId) {
        // Replaces the "Tap Begin" text on the same renderer, as the touch has turned into a
        // scroll.
        m_SelectedItemId->SetText("Tap Cancelled.");
    } else {
        Deorvik::Log(fmt::format("{}OnScrollTouchMove.", ITEM_LOG));
    }
}

void DraggableScrollItemControllerModuleExample::OnButtonDown(UIButton& button) {
    ItemManager::OnButtonDown(button);
    ShowButton("Button Down: ", "OnButtonDown: ", button);
}

void DraggableScrollItemControllerModuleExample::OnButtonUp(UIButton& button) {
    ItemManager::OnButtonUp(button);
    ShowButton("Button Up: ", "OnButtonUp: ", button);
}

void DraggableScrollItemControllerModuleExample::OnButtonFire(UIButton& button) {
    // A fired button is reported as a tap in both the text and the log.
    ShowButton("Button Tap: ", "OnButtonTap: ", button);
}

void DraggableScrollItemControllerModuleExample::ShowItem(const std::string& text, std::string_view logPrefix,
                                                          const std::string& itemId) {
    if (m_SelectedItemId) {
        // For an item "cake", a touch shows "Tap Begin: cake" here, while the log line below would
        // carry "OnItemTouchBegin: cake".
        m_SelectedItemId->SetText(text + itemId);
    } else {
        Deorvik::Log(fmt::format("{}{}{}", ITEM_LOG, logPrefix, itemId));
    }
}

void DraggableScrollItemControllerModuleExample::ShowButton(std::string_view text, std::string_view logPrefix,
                                                            const UIButton& button) {
    // A button on an object named Close whose id prints as 3 shows "Button Down: Close(3)".
    const std::string shown = fmt::format("{}{}({})", text, button.Owner().Name(), button.m_UIButtonID);
    if (m_SelectedButtonId) {
        m_SelectedButtonId->SetText(shown);
    } else {
        Deorvik::Log(fmt::format("{}{}{}({})", BUTTON_LOG, logPrefix, button.Owner().Name(), button.m_UIButtonID));
    }
}
