/*
 * Loads the special orders from XML, owns them and answers searches over them. m_SpecialOrders
 * holds the objects, while m_OrderViews holds plain pointers to the same orders in the same
 * sequence, and the searches read the latter. Whatever adds, removes or sorts orders must
 * therefore call RefreshViews before it returns. Orders come either from the file at Initialize
 * or, if that gave none, one by one through AddSpecialOrder.
 */
#include "goals/special_orders/special_order_manager.h"

#include "core/extensions/step_xml.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>

namespace {

std::string CurrentRecipeName() {
    const Recipe* recipe = RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().GetRecipe();
    return recipe != nullptr ? recipe->RecipeName() : std::string();
}

// An order is open when it can still be worked on: unlocked and not yet completed.
bool IsOpen(const SpecialOrder& order) {
    return !order.IsLocked() && !order.IsCompleted();
}

} // namespace

void SpecialOrderManager::Initialize() {
    LoadSpecialOrders();
}

void SpecialOrderManager::LoadSpecialOrders() {
    if (!Assets::Exists(SPECIAL_ORDERS_PATH)) {
        return;
    }
    const auto file = Assets::Load<TextAsset>(SPECIAL_ORDERS_PATH);
    const std::optional<XmlElement> root = file ? StepXml::ParseRoot(file->Text(), SPECIAL_ORDERS_PATH) : std::nullopt;
    if (!root) {
        return;
    }
    int sortId = -1;
    for (const XmlElement& element : root->children) {
        if (element.tag != "order") {
            continue;
        }
        // Counted before the checks below, so the number is the element's place among all order
        // elements. If the second of three is skipped, the third still gets 2.
        ++sortId;
        const std::string* name = element.FindAttribute("name");
        const std::string* recipe = element.FindAttribute("recipe");
        const std::string* friendName = element.FindAttribute("friend");
        if (name == nullptr || recipe == nullptr || friendName == nullptr || name->empty()) {
            continue;
        }
        std::vector<std::string> unlockNames;
        for (const XmlElement& unlock : element.children) {
            if (const std::string* unlockName = unlock.FindAttribute("name");
                unlock.tag == "unlockOrder" && unlockName) {
                unlockNames.push_back(*unlockName);
            }
        }
        const bool isLocked = Strings::EqualsIgnoringCase(element.AttributeOr("locked"), "true");
        auto order = std::make_unique<SpecialOrder>(*name, *recipe, *friendName, element.AttributeOr("reward"), sortId,
                                                    isLocked, std::move(unlockNames));
        for (const XmlElement& request : element.children) {
            const std::string type = request.AttributeOr("type");
            const std::string value = request.AttributeOr("value");
            const std::string icon = request.AttributeOr("iconPath");
            // Children of an order come in several kinds, so unlockOrder elements drop out here
            // along with requests that lack a type, value or icon path.
            if (request.tag != "request" || type.empty() || value.empty() || icon.empty()) {
                continue;
            }
            // An order that refuses a further request is still kept, with those it has already
            // taken.
            if (!order->AddRequest(std::make_unique<SpecialOrderRequest>(type, value, icon))) {
                Log::Warning("**** SpecialOrderManager, LoadSpecialOrders: Too many requests for special order {}",
                             *name);
            }
        }
        m_SpecialOrders.push_back(std::move(order));
    }
    // Stays false if the file held no usable order, which leaves AddSpecialOrder open.
    m_OrdersLoadedFromFile = !m_SpecialOrders.empty();
    RefreshViews();
}

std::span<SpecialOrder* const> SpecialOrderManager::SpecialOrders() {
    // Sorted on each call, because locking and completion can change between calls. The stable
    // sort leaves orders that compare equal in their former sequence.
    std::ranges::stable_sort(m_SpecialOrders, [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    RefreshViews();
    // The span looks into m_OrderViews, which the next call rebuilds. Don't call this, directly or
    // through a lookup by name, while looping over an earlier result. The order pointers
    // themselves survive the sort.
    return m_OrderViews;
}

SpecialOrder* SpecialOrderManager::FindFirstIncompleteSpecialOrder() const {
    const std::string recipe = CurrentRecipeName();
    if (!RecipeManager::IsInstanceNull()) {
        const std::string& completed = RecipeManager::Instance().NewlyCompletedSpecialOrder();
        for (SpecialOrder* order : m_OrderViews) {
            // The order just completed no longer counts as open, so the search below would miss
            // it. It is returned first, provided that it belongs to the running recipe.
            if (!completed.empty() && order->OrderName() == completed && order->Recipe() == recipe) {
                return order;
            }
        }
    }
    // With no recipe running the answer is null, so an order whose recipe is empty is not matched
    // by accident.
    return recipe.empty() ? nullptr : FindFirstIncompleteSpecialOrder(recipe);
}

SpecialOrder* SpecialOrderManager::FindFirstIncompleteSpecialOrder(const std::string& recipe) const {
    const auto found = std::ranges::find_if(
        m_OrderViews, [&](const SpecialOrder* order) { return IsOpen(*order) && order->Recipe() == recipe; });
    return found != m_OrderViews.end() ? *found : nullptr;
}

SpecialOrder* SpecialOrderManager::FindFirstAccomplishedSpecialOrder() const {
    const auto found = std::ranges::find_if(
        m_OrderViews, [](SpecialOrder* order) { return IsOpen(*order) && order->IsAllRequestsAccomplished(); });
    return found != m_OrderViews.end() ? *found : nullptr;
}

void SpecialOrderManager::AddSpecialOrder(std::unique_ptr<SpecialOrder> order) {
    if (m_OrdersLoadedFromFile) {
        Log::Error("**** SpecialOrderManager, AddSpecialOrder: Special Orders can only be added via this method if XML "
                   "empty.");
        return;
    }
    m_SpecialOrders.push_back(std::move(order));
    RefreshViews();
}

void SpecialOrderManager::RemoveSpecialOrder(const SpecialOrder& order) {
    const auto found =
        std::ranges::find_if(m_SpecialOrders, [&](const auto& kept) { return kept->Recipe() == order.Recipe(); });
    if (found != m_SpecialOrders.end()) {
        m_SpecialOrders.erase(found);
        // Erasing destroys the order, so the views must be rebuilt at once or they would keep a
        // dangling pointer.
        RefreshViews();
    }
}

void SpecialOrderManager::UnlockSpecialOrders(const std::vector<std::string>& names, bool unlock) {
    for (SpecialOrder* order : m_OrderViews) {
        if (std::ranges::find(names, order->OrderName()) != names.end()) {
            // Passing false for unlock locks the named orders again. Names that match no order are
            // ignored, and the new state affects the sequence at the next SpecialOrders call.
            order->SetIsLocked(!unlock);
        }
    }
}

bool SpecialOrderManager::CanUnlockSpecialOrders(const std::vector<std::string>& names) const {
    // One named order that is still locked is enough; an empty list gives false.
    return std::ranges::any_of(m_OrderViews, [&](const SpecialOrder* order) {
        return order->IsLocked() && std::ranges::find(names, order->OrderName()) != names.end();
    });
}

void SpecialOrderManager::RefreshViews() {
    m_OrderViews.clear();
    for (const std::unique_ptr<SpecialOrder>& order : m_SpecialOrders) {
        m_OrderViews.push_back(order.get());
    }
}
