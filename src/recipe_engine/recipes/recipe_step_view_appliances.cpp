// The appliance of a recipe step, its tray, and its part in a friend's special order.

#include "cooking/appliances/appliance_menu.h"
#include "cooking/appliances/appliance_menu_buttons.h"
#include "cooking/appliances/appliance_tool.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "goals/special_orders/special_order_hint.h"
#include "goals/special_orders/special_order_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "trays/recipe_tray/baking_tray_controller.h"

namespace {

constexpr const char* TRAY_FOLDER = "Tray";

} // namespace

void RecipeStepView::DescribeApplianceFields(Fields& fields) {
    fields.Add("m_ApplianceToolSelectionButton", m_ApplianceToolSelectionButton);
}

// With no appliance chosen yet the answer is an empty string, not an error.
std::string RecipeStepView::CurrentApplianceId() const {
    return m_CurrentApplianceTool ? m_CurrentApplianceTool->ItemID() : std::string();
}

// Returns true when the notification was meant for the appliance: either the swap button fired, or
// an ApplianceMenu sent the chosen name as a string. A menu notification with another kind of
// argument falls through and returns false, so a caller can go on to handle it.
bool RecipeStepView::OnApplianceNotification(ISubject& sender, const Boxed& args) {
    if (m_ApplianceToolSelectionButton && m_ApplianceToolSelectionButton->IsFired(sender, args)) {
        SelectNextApplianceTool(m_CurrentApplianceTool);
        return true;
    }
    if (dynamic_cast<ApplianceMenu*>(&sender) != nullptr && args.Is<std::string>()) {
        InitAppliance(LoadApplianceTool(args.As<std::string>()));
        return true;
    }
    return false;
}

// The menu opens over the step without a loading screen of its own: what drawing it takes is readied behind this
// step's, or its first frame would wait for its shaders.
void RecipeStepView::WarmUpApplianceMenu() {
    // Warms up only where OnApplianceSelection is bound for the menu. A step with a single
    // appliance opens no menu, and one that does not let the child select normally takes the
    // remembered choice.
    if (m_LoadApplianceOnViewOpened && m_RecipeStep && m_RecipeStep->SelectAppliance() &&
        m_RecipeStep->Appliances().size() > 1) {
        m_ApplianceMenuWarmUp = &ApplianceMenu::WarmUp(Owner(), m_RecipeStep->Appliances());
    }
}

// Decides how the step gets its appliance before it starts. Two or more names lead to
// LoadApplianceMenu, one is loaded directly, and with none, or without
// m_LoadApplianceOnViewOpened, the step starts with no appliance. The first two paths return early
// because InitAppliance calls OnStepStarted itself; falling through would start the step twice.
void RecipeStepView::OnApplianceSelection() {
    if (m_ApplianceMenuWarmUp) {
        Destroy(m_ApplianceMenuWarmUp.Get());
        m_ApplianceMenuWarmUp = nullptr;
    }
    if (m_LoadApplianceOnViewOpened && m_RecipeStep) {
        const std::vector<std::string>& appliances = m_RecipeStep->Appliances();
        if (appliances.size() > 1) {
            LoadApplianceMenu();
            return;
        }
        if (appliances.size() == 1) {
            InitAppliance(LoadApplianceTool(appliances.front()));
            return;
        }
    }
    OnStepStarted();
}

void RecipeStepView::LoadApplianceMenu() {
    // A step that does not select takes what an earlier step stored under the same appliance type.
    // If that step stored "B" for its type, "B" is loaded here and no menu opens.
    if (!m_RecipeStep->SelectAppliance()) {
        Recipe* recipe = RecipeManager::Instance().GetRecipe();
        if (recipe != nullptr && recipe->SelectedAppliances().contains(m_RecipeStep->ApplianceType())) {
            InitAppliance(LoadApplianceTool(recipe->SelectedAppliances().at(m_RecipeStep->ApplianceType())));
            return;
        }
        // Without a remembered appliance the step would never start: the child chooses one instead.
        Log::Error("No appliance selected");
    }
    // Until the child has chosen there is no appliance to swap: a tap on the button would find none.
    HideApplianceSelectionButton();
    LooseList names;
    for (const std::string& name : m_RecipeStep->Appliances()) {
        names.emplace_back(name);
    }
    // This returns with the step not yet started. The menu's answer arrives in
    // OnApplianceNotification, which loads the chosen tool and starts the step through
    // InitAppliance.
    FlowManager::Instance().TriggerAction(APPLIANCE_MENU_ACTION, MakeTable({{APPLIANCE_LIST_KEY, names}}));
}

// Asks the manager for the tool and returns null when there is none or when it is not an
// ApplianceTool; only the second case is logged here. Besides loading, it changes the hierarchy
// and the recipe's remembered choice, so it is not a plain lookup.
ApplianceTool* RecipeStepView::LoadApplianceTool(const std::string& applianceName) {
    RecipeManager& manager = RecipeManager::Instance();
    RecipeItem* item = manager.GetTool(applianceName);
    auto* appliance = dynamic_cast<ApplianceTool*>(item);
    if (item != nullptr && appliance == nullptr) {
        Log::Error("{} is not an appliance.", applianceName);
    }
    // A persistent tool keeps the parent it has; any other is moved under this view.
    if (appliance != nullptr && !manager.IsPersistentTool(applianceName)) {
        appliance->Owner().SetParent(&Owner());
    }
    // Keyed by type, so a later swap with the button overwrites the earlier choice, and following
    // steps of that type get the latest one.
    if (m_RecipeStep && m_RecipeStep->SelectAppliance() && !m_RecipeStep->ApplianceType().empty()) {
        if (Recipe* recipe = manager.GetRecipe()) {
            recipe->SelectedAppliances()[m_RecipeStep->ApplianceType()] = applianceName;
        }
    }
    return appliance;
}

// Sets the first appliance and starts the step. A null tool is accepted and the step still starts,
// without an appliance. For a change during a running step use ReplaceAppliance, which does not
// call OnStepStarted again.
void RecipeStepView::InitAppliance(ApplianceTool* applianceTool) {
    m_CurrentApplianceTool = applianceTool;
    // The swap button had nothing to swap while the child chose; now it has, when the step offers another.
    if (applianceTool != nullptr && m_RecipeStep && m_RecipeStep->Appliances().size() > 1) {
        ShowApplianceSelectionButton();
    }
    OnStepStarted();
}

// Null leaves the current appliance in place.
void RecipeStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    if (applianceTool != nullptr) {
        m_CurrentApplianceTool = applianceTool;
    }
}

// The button pictures the appliance that a tap would bring, not the one in use. With fewer than
// two appliances it is hidden; with a null tool it stays as it was.
void RecipeStepView::InitializeApplianceToolSelectionButton(ApplianceTool* applianceTool) {
    if (!m_ApplianceToolSelectionButton || !m_RecipeStep) {
        return;
    }
    const std::vector<std::string>& appliances = m_RecipeStep->Appliances();
    if (appliances.size() < 2) {
        m_ApplianceToolSelectionButton->Owner().SetActive(false);
        return;
    }
    if (applianceTool == nullptr) {
        return;
    }
    for (size_t i = 0; i < appliances.size(); ++i) {
        if (appliances[i] == applianceTool->ItemID()) {
            // The modulo wraps the last one round to the first: with three appliances and the one
            // at index 2 in use, (2 + 1) % 3 = 0, so the button shows the first.
            m_ApplianceToolSelectionButton->SetVisual(appliances[(i + 1) % appliances.size()]);
        }
    }
}

// Walks through the step's appliances in list order, one for each tap. The new tool is loaded
// before anything is replaced, so a failed load leaves both the current appliance and the button
// unchanged.
void RecipeStepView::SelectNextApplianceTool(ApplianceTool* applianceTool) {
    if (applianceTool == nullptr) {
        Log::Error("ApplianceTool is null. ({})", Owner().Path());
        return;
    }
    if (applianceTool->ItemID().empty()) {
        Log::Error("ApplianceTool item ID is null or empty. ({})", Owner().Path());
        return;
    }
    if (!m_RecipeStep || m_RecipeStep->Appliances().empty()) {
        return;
    }
    const std::vector<std::string>& appliances = m_RecipeStep->Appliances();
    const auto found = std::ranges::find(appliances, applianceTool->ItemID());
    // An appliance that is not in the list counts as standing before the first, so index 0 comes
    // next. Otherwise it is the following index, wrapped: with two appliances, 0 gives 1 and 1
    // gives 0.
    const size_t next = found == appliances.end() ? 0 : (found - appliances.begin() + 1) % appliances.size();
    const std::string& nextName = appliances[next];
    if (nextName.empty()) {
        return;
    }
    ApplianceTool* nextAppliance = LoadApplianceTool(nextName);
    if (nextAppliance == nullptr) {
        return;
    }
    ReplaceAppliance(nextAppliance);
    InitializeApplianceToolSelectionButton(nextAppliance);
}

void RecipeStepView::HideApplianceSelectionButton() {
    if (m_ApplianceToolSelectionButton) {
        m_ApplianceToolSelectionButton->Owner().SetActive(false);
    }
}

void RecipeStepView::ShowApplianceSelectionButton() {
    if (m_ApplianceToolSelectionButton) {
        m_ApplianceToolSelectionButton->Owner().SetActive(true);
    }
}

// The tray.

void RecipeStepView::LoadTray() {
    if (!m_RecipeStep || !m_RecipeStep->GetBakingTrayData()) {
        return;
    }
    m_TrayController = RecipeAssetsLoader::LoadAssetItem<BakingTrayController>(
        m_RecipeStep->GetBakingTrayData()->TrayTemplateName(), TRAY_FOLDER);
    InitTray();
}

// Each handler added here has its matching removal in ForgetTray; a new subscription needs one
// there too.
void RecipeStepView::InitTray() {
    if (!m_TrayController) {
        return;
    }
    m_TrayController->Owner().SetParent(&Owner());
    m_TrayController->m_OnTrayOpenEvent.Add({this, &RecipeStepView::OnTrayOpened});
    m_TrayController->m_OnTrayCloseEvent.Add({this, &RecipeStepView::OnTrayClosed});
}

void RecipeStepView::CloseTray() {
    if (m_TrayController) {
        m_TrayController->CloseTray();
    }
}

// The handlers are removed while the controller is still at hand, since clearing m_TrayController
// first would leave no way to reach its events. The tray object itself is not destroyed here.
void RecipeStepView::ForgetTray() {
    if (m_TrayController) {
        m_TrayController->m_OnTrayOpenEvent.Remove({this, &RecipeStepView::OnTrayOpened});
        m_TrayController->m_OnTrayCloseEvent.Remove({this, &RecipeStepView::OnTrayClosed});
    }
    m_TrayController = nullptr;
}

void RecipeStepView::StopTrayRandomPulse() {
    if (m_TrayController) {
        m_TrayController->SetShouldRandomPulse(false);
    }
}

// Special orders.

bool RecipeStepView::ShowSpecialOrderOfStep() {
    // True means that the intro is taken care of: DisplaySpecialOrderHint plays it either when the
    // card is hidden or at once when no card could be made. False leaves the intro to the caller.
    SpecialOrder* order = SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    if (order == nullptr) {
        return false;
    }
    // Brought up to date first, because the two queries below depend on what has been accomplished
    // so far.
    order->UpdateRequestAccomplishment();
    const std::vector<SpecialOrderRequest*> requests = order->FindRequestsAccomplishable(m_RecipeStep.get());
    if (requests.empty() || !order->IsPastRequestsAccomplished(requests)) {
        return false;
    }
    DisplaySpecialOrderHint(*order, requests);
    return true;
}

void RecipeStepView::DisplaySpecialOrderHint(SpecialOrder& specialOrder,
                                             const std::vector<SpecialOrderRequest*>& requests) {
    // Cleared first so that a failed load leaves no card behind: UpdatePromptCountdown stands
    // still for as long as this is set.
    m_SpecialOrderHint = nullptr;
    const SceneObject* original =
        Assets::Exists(SPECIAL_ORDER_HINT_PATH) ? Assets::LoadTemplate(SPECIAL_ORDER_HINT_PATH) : nullptr;
    auto* hint = original != nullptr ? Instantiate(*original, &Owner()).GetComponent<SpecialOrderHint>() : nullptr;
    if (hint == nullptr) {
        // Without the card the step would stay silent: it starts as if there were no order.
        PlayIntroVOs();
        return;
    }
    m_SpecialOrderHint = hint;
    hint->DisplayHint(specialOrder, requests, {this, &RecipeStepView::OnSpecialOrderHintHidden});
}

// Ends the wait for the card: clearing the reference lets the prompt countdown run again, and the
// intro that was held back is played now.
void RecipeStepView::OnSpecialOrderHintHidden(SceneObject&) {
    if (m_SpecialOrderHint) {
        Destroy(&m_SpecialOrderHint->Owner());
    }
    m_SpecialOrderHint = nullptr;
    PlayIntroVOs();
}

// Works on the recipe's own current order, whereas the hint takes the first incomplete order from
// SpecialOrderManager.
void RecipeStepView::UpdateSpecialOrderRequests() {
    Recipe* recipe = RecipeManager::Instance().GetRecipe();
    if (SpecialOrder* order = recipe != nullptr ? recipe->CurrentSpecialOrder() : nullptr) {
        order->UpdateRequestAccomplishment();
    }
}

// Relies on UpdateSpecialOrderRequests having run just before. The IsCompleted check makes the
// completion a single event, so a later step does not report the same order as newly completed
// again.
void RecipeStepView::UpdateSpecialOrderStatus() {
    Recipe* recipe = RecipeManager::Instance().GetRecipe();
    SpecialOrder* order = recipe != nullptr ? recipe->CurrentSpecialOrder() : nullptr;
    if (order == nullptr || order->IsCompleted() || !order->IsAllRequestsAccomplished()) {
        return;
    }
    order->SetIsCompleted(true);
    RecipeManager::Instance().SetCompletedSpecialOrder(true);
    RecipeManager::Instance().SetNewlyCompletedSpecialOrder(order->OrderName());
}

// Tells two cases apart: nullopt means that the step has no order type or no order is open, while
// an empty list means that the open order asks for nothing of this type. Several requests of the
// type give several values, in the order's sequence.
std::optional<std::vector<std::string>> RecipeStepView::GetSpecialOrderRequestValues() const {
    if (!m_RecipeStep || m_RecipeStep->SpecialOrderType().empty()) {
        return std::nullopt;
    }
    const SpecialOrder* order = SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    if (order == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> values;
    for (const SpecialOrderRequest* request : order->Requests()) {
        if (request->RequestType() == m_RecipeStep->SpecialOrderType()) {
            values.push_back(request->RequestValue());
        }
    }
    return values;
}

// Restricts the choice only in a first-time recipe whose open order names values for this step. If
// the values are "A" and "B", then "C" gives false; with no values, or in another recipe, each
// item gives true.
bool RecipeStepView::SatisfiesFirstTimeUserExperienceSpecialOrderRequest(const std::string& itemID) const {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    if (recipe == nullptr || !recipe->IsFirstTimeUserExperience()) {
        return true;
    }
    const std::optional<std::vector<std::string>> values = GetSpecialOrderRequestValues();
    return !values || values->empty() || std::ranges::find(*values, itemID) != values->end();
}
