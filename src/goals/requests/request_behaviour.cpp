/*
 * Matches the items of a request against the steps of the current recipe or game flow. One query
 * lists the open items that a given step could serve, and the update recomputes the tick on each
 * item, refreshes the panel and reports whether all are done. Baking steps offer a single type
 * with a set of added values, while activity steps offer several types with added values kept per
 * type. Both behaviours share the filtering and ticking helpers and differ in how they test a
 * step.
 */
#include "goals/requests/request_behaviour.h"

#include "goals/requests/request_panel.h"
#include "goals/requests/request_ui_controller.h"

#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_flows/step_manager.h"

#include <algorithm>

namespace {

constexpr std::string_view MUSIC_STAGE_STEP = "MusicStage";

bool Lists(const std::vector<std::string>& types, const std::string& type) {
    return std::ranges::find(types, type) != types.end();
}

RequestItemList OpenItemsOfTypes(const Request& request, const std::vector<std::string>& types) {
    RequestItemList items;
    for (const RequestItemPtr& item : request.RequestItems()) {
        // The check for an empty type matters when a step's own type is empty too: the two would
        // otherwise match and the item would be offered there.
        if (!item->IsAccomplished() && !item->RequestType().empty() && Lists(types, item->RequestType())) {
            items.push_back(item);
        }
    }
    return items;
}

// Writes the result for each item whether true or false, so one matching step is enough to tick it
// and no matching step clears it. The request is const, yet its items change, because it holds
// pointers to them.
template <class Steps, class Test>
void TickItems(const Request& request, const Steps& steps, Test holds) {
    for (const RequestItemPtr& item : request.RequestItems()) {
        item->SetIsAccomplished(std::ranges::any_of(steps, [&](const auto& step) { return holds(step.get(), *item); }));
    }
}

/// The panel follows every tick; it is made here when no step of the activity has needed it yet.
void RefreshPanel() {
    if (RequestPanel* panel = RequestUIController::Instance().GetRequestPanel()) {
        // Has to come after the ticking, so that the panel is updated from the new state.
        panel->UpdateRequestVisual();
    }
}

} // namespace

RequestItemList BakingRequestBehaviour::RetrieveAccomplishableRequestItems(const Request& request,
                                                                           const Boxed& comparativeObject) const {
    const RecipeStep* step = comparativeObject.Object<RecipeStep>();
    return step != nullptr ? OpenItemsOfTypes(request, {step->SpecialOrderType()}) : RequestItemList();
}

bool BakingRequestBehaviour::UpdateAccomplishStatus(Request& request) const {
    // With no current recipe the ticks stay as they were, and the result below is read from those.
    if (const Recipe* recipe = RecipeManager::Instance().GetRecipe()) {
        TickItems(request, recipe->Steps(), &IsRequestAccomplished);
    }
    RefreshPanel();
    return request.AreAllRequestItemsAccomplished();
}

bool BakingRequestBehaviour::IsRequestAccomplished(const RecipeStep* step, const RequestItem& requestItem) {
    // Type and value must both match on the same step. A step of type "icing" holding "pink" ticks
    // icing/pink, but neither icing/blue nor topping/pink.
    return step != nullptr && step->SpecialOrderType() == requestItem.RequestType() &&
           step->AddedItems().contains(requestItem.RequestValue());
}

RequestItemList
StepActivitiesRequestBehaviour::RetrieveAccomplishableRequestItems(const Request& request,
                                                                   const Boxed& comparativeObject) const {
    const Step* step = comparativeObject.Object<Step>();
    if (step == nullptr || step->ComponentTypes().empty()) {
        return {};
    }
    // Each of the stage's steps lists the whole band, but offers only one instrument.
    if (step->StepName() == MUSIC_STAGE_STEP) {
        return OpenItemsOfTypes(request, {step->CurrentComponentType()});
    }
    return OpenItemsOfTypes(request, step->ComponentTypes());
}

bool StepActivitiesRequestBehaviour::UpdateAccomplishStatus(Request& request) const {
    // Without a game flow the existing ticks are kept and still decide the result.
    if (const GameFlow* flow = StepManager::Instance().GetGameFlow()) {
        TickItems(request, flow->Steps(), &IsRequestAccomplished);
    }
    RefreshPanel();
    return request.AreAllRequestItemsAccomplished();
}

bool StepActivitiesRequestBehaviour::IsRequestAccomplished(const Step* step, const RequestItem& requestItem) {
    if (step == nullptr || !Lists(step->ComponentTypes(), requestItem.RequestType())) {
        return false;
    }
    // Added values are grouped by type, so a value counts only under the item's own type. If a
    // step lists hat and scarf and holds red under hat, then hat/red is ticked and scarf/red is
    // not. A type with nothing added has no entry and gives false.
    const auto added = step->AddedItems().find(requestItem.RequestType());
    return added != step->AddedItems().end() && added->second.contains(requestItem.RequestValue());
}
