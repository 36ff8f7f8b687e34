#pragma once

#include "engine/scene/scene.h"
#include "flow/navigation/flow_manager.h"
#include "support/engine_test.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

#include <stdexcept>
#include <string>

/// What the tests of steps opened through the flow share: waiting for the flow, and finding a tray's containers.
namespace FlowSteps {

/// Waits until the flow has opened or closed its views, then lets the new one settle for a few frames.
inline void Settle(EngineTest& test, int frames = 3) {
    EXPECT_TRUE(test.RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
    test.RunFrames(frames);
}

/// The tray's container that shows the item; throws when none does.
inline ItemContainer& Container(const std::string& itemId) {
    for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
        if (container->GetScrollDataItem() != nullptr && container->GetScrollDataItem()->ItemId() == itemId) {
            return *container;
        }
    }
    throw std::logic_error("no container shows " + itemId);
}

} // namespace FlowSteps
