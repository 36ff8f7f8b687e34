/*
 * Keeps an order's requests, its completed and locked flags, and the names of the orders that it
 * unlocks. The constructor loads the flags and their setters save them at once, whereas the
 * requests are added afterwards and their progress is not saved here. m_Requests owns the requests
 * and m_RequestViews mirrors it with plain pointers for callers, so each change to the first is
 * followed by RefreshViews. Progress is judged against the recipe that RecipeManager is running.
 */
#include "goals/special_orders/special_order.h"

#include "core/singletons/core_services.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "goals/special_orders/special_order_manager.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>

namespace {

constexpr int DEFAULT_MAX_REQUESTS = 3;

// Kept once per app, so a new limit applies to all orders. Lowering it does not remove requests
// already added.
struct RequestLimit {
    int m_MaxRequests = DEFAULT_MAX_REQUESTS;
};

// Empty when there is no manager or no recipe is running.
std::string CurrentRecipeName() {
    const Recipe* recipe = RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().GetRecipe();
    return recipe != nullptr ? recipe->RecipeName() : std::string();
}

} // namespace

SpecialOrder::SpecialOrder(std::string orderName, std::string recipe, std::string friendName, std::string rewardName,
                           int sortId, bool isLockedByDefault, std::vector<std::string> unlockOrderNames)
    : m_OrderName(std::move(orderName)),
      m_Recipe(std::move(recipe)),
      m_Friend(std::move(friendName)),
      m_RewardName(std::move(rewardName)),
      m_SortId(sortId),
      m_UnlockOrderNames(std::move(unlockOrderNames)) {
    SaveManager& save = SaveManager::Instance();
    // The keys are registered before the loads below, so that the first read already treats them
    // as encrypted. They are built from m_OrderName because the parameter has been moved from.
    if (SpecialOrderManager::UseEncryptionSaving()) {
        save.AddEncryptedKey(KeyOf(COMPLETED_KEY, m_OrderName));
        save.AddEncryptedKey(KeyOf(LOCKED_KEY, m_OrderName));
    }
    m_IsCompleted = save.Load(KeyOf(COMPLETED_KEY, m_OrderName), false);
    m_IsLocked = save.Load(KeyOf(LOCKED_KEY, m_OrderName), isLockedByDefault);
}

int SpecialOrder::MaxRequests() {
    return PerApp<RequestLimit>::Get().m_MaxRequests;
}

void SpecialOrder::SetMaxRequests(int count) {
    PerApp<RequestLimit>::Get().m_MaxRequests = count;
}

// "SPECIAL_ORDER_LOCKED_{0}" with the order "Cake" gives "SPECIAL_ORDER_LOCKED_Cake". Renaming an
// order therefore leaves its saved flags behind.
std::string SpecialOrder::KeyOf(const char* format, const std::string& orderName) {
    return Strings::Replace(format, "{0}", orderName);
}

void SpecialOrder::SetIsCompleted(bool isCompleted) {
    m_IsCompleted = isCompleted;
    SaveManager::Instance().Save(KeyOf(COMPLETED_KEY, m_OrderName), isCompleted);
    if (!m_UnlockOrderNames.empty()) {
        SpecialOrderManager::Instance().UnlockSpecialOrders(m_UnlockOrderNames, isCompleted);
    }
}

void SpecialOrder::SetIsLocked(bool isLocked) {
    m_IsLocked = isLocked;
    SaveManager::Instance().Save(KeyOf(LOCKED_KEY, m_OrderName), isLocked);
}

// Refreshes each request before reading it and stops at the first open one, so later requests may
// keep an older state. With no requests, the right recipe is enough.
bool SpecialOrder::IsAllRequestsAccomplished() {
    if (CurrentRecipeName() != m_Recipe) {
        return false;
    }
    for (const std::unique_ptr<SpecialOrderRequest>& request : m_Requests) {
        request->UpdateRequestAccomplishment();
        if (!request->IsAccomplished()) {
            return false;
        }
    }
    return true;
}

bool SpecialOrder::IsRecipeRequestAccomplished() const {
    const std::string recipe = CurrentRecipeName();
    // Without the empty check, an order with an empty recipe name would count as met while nothing
    // is running.
    return !recipe.empty() && recipe == m_Recipe;
}

bool SpecialOrder::CanUnlockSpecialOrders() const {
    return SpecialOrderManager::Instance().CanUnlockSpecialOrders(m_UnlockOrderNames);
}

// The request must not be null. It is taken over in any case, so a refused one is destroyed on
// return. With a limit of 3, the fourth is refused.
bool SpecialOrder::AddRequest(std::unique_ptr<SpecialOrderRequest> request) {
    if (static_cast<int>(m_Requests.size()) >= MaxRequests() || HasRequest(*request)) {
        return false;
    }
    m_Requests.push_back(std::move(request));
    RefreshViews();
    return true;
}

void SpecialOrder::UpdateRequestAccomplishment() {
    for (const std::unique_ptr<SpecialOrderRequest>& request : m_Requests) {
        request->UpdateRequestAccomplishment();
    }
}

void SpecialOrder::ResetRequests() {
    for (const std::unique_ptr<SpecialOrderRequest>& request : m_Requests) {
        request->Reset();
    }
}

std::vector<SpecialOrderRequest*> SpecialOrder::FindRequestsAccomplishable(const RecipeStep* step) const {
    std::vector<SpecialOrderRequest*> found;
    for (SpecialOrderRequest* request : m_RequestViews) {
        if (request->IsRequestAccomplishable(step)) {
            found.push_back(request);
        }
    }
    return found;
}

// Walks back from the request to the first one, refreshing each on the way. With types X, Y, X and
// the third asked about, the second must be met, but the first may be open since it shares the
// type. For a request not held here, the search ends at the end and all held requests are checked.
bool SpecialOrder::IsPastRequestsAccomplished(const SpecialOrderRequest& request) const {
    const auto found = std::ranges::find(m_RequestViews, &request);
    for (auto earlier = std::make_reverse_iterator(found); earlier != m_RequestViews.rend(); ++earlier) {
        (*earlier)->UpdateRequestAccomplishment();
        if (!(*earlier)->IsAccomplished() && (*earlier)->RequestType() != request.RequestType()) {
            return false;
        }
    }
    return true;
}

// Null entries are passed over, and an empty list gives true.
bool SpecialOrder::IsPastRequestsAccomplished(const std::vector<SpecialOrderRequest*>& requests) const {
    return std::ranges::all_of(requests, [this](const SpecialOrderRequest* request) {
        return request == nullptr || IsPastRequestsAccomplished(*request);
    });
}

// Compares addresses, so two requests with equal contents count as different.
bool SpecialOrder::HasRequest(const SpecialOrderRequest& request) const {
    return std::ranges::find(m_RequestViews, &request) != m_RequestViews.end();
}

void SpecialOrder::SortRequests() {
    // Stable, so requests with the same position keep the order in which they were added. The
    // views need the new order too, since IsPastRequestsAccomplished reads "earlier" from them.
    std::ranges::stable_sort(m_Requests, {}, [](const auto& request) { return request->PositionIndex(); });
    RefreshViews();
}

std::string SpecialOrder::GetRecipeText() const {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (localization == nullptr) {
        return {};
    }
    return Strings::Replace(localization->GetText("SPECIAL_ORDER_REQUEST_RECIPE", "SPECIAL_ORDER_REQUEST_RECIPE"),
                            "{0}", localization->GetText(m_Recipe, m_Recipe));
}

// Completion outweighs the sort id: a completed order with id 1 against an open one with id 5
// gives 1 and comes later. Ids are compared rather than subtracted, which cannot overflow. Null
// compares as equal.
int SpecialOrder::CompareTo(const SpecialOrder* other) const {
    if (other == nullptr) {
        return 0;
    }
    if (m_IsCompleted != other->m_IsCompleted) {
        return m_IsCompleted ? 1 : -1;
    }
    return m_SortId < other->m_SortId ? -1 : (m_SortId > other->m_SortId ? 1 : 0);
}

// Rebuilds the list in place, so a span taken from Requests before an add or a sort must not be
// used afterwards.
void SpecialOrder::RefreshViews() {
    m_RequestViews.clear();
    for (const std::unique_ptr<SpecialOrderRequest>& request : m_Requests) {
        m_RequestViews.push_back(request.get());
    }
}
