/*
 * Fills an order card from a SpecialOrder and lays its requests out in equal columns. UpdateItem
 * stores the order's name, sets the text, picture and star, then works out a column width from the
 * number of requests to show and hands each row to UpdateRequest and CenterRequest. m_ShowCount
 * carries the next free column from row to row during that pass. Later calls, such as a refresh or
 * the pulsing of unaccomplished requests, look the order up again by the stored name through
 * ShownOrder. The step type of the running recipe can narrow the rows to those that concern the
 * current step.
 */
#include "goals/special_orders/special_order_item.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "goals/special_orders/special_order.h"
#include "goals/special_orders/special_order_manager.h"
#include "goals/special_orders/special_order_request.h"
#include "goals/special_orders/special_order_request_item.h"
#include "input_ui/scene_ui/text/bounded_text.h"
#include "localization/i_localization_service.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>

namespace {

constexpr int UNLIMITED_PULSES = 0;
constexpr int UNACCOMPLISHED_PULSES = 2;

// Matches on both type and value, since a row holds copies of these strings rather than a pointer
// to its request.
const SpecialOrderRequest* FindRequest(const SpecialOrder& order, const std::string& type, const std::string& value) {
    for (const SpecialOrderRequest* request : order.Requests()) {
        if (request->RequestType() == type && request->RequestValue() == value) {
            return request;
        }
    }
    return nullptr;
}

} // namespace

void SpecialOrderItem::Describe(Fields& fields) {
    ScrollDataItem::Describe(fields);
    fields.Add("m_FriendAsset", m_FriendAsset);
    fields.Add("m_OrderName", m_OrderName);
    fields.Add("m_Star", m_Star);
    fields.Add("m_Decorations", m_Decorations);
    fields.Add("m_RequestContainers", m_RequestContainers);
    fields.Add("m_RequestSeparators", m_RequestSeparators);
    fields.Add("m_RequestContainerSize", m_RequestContainerSize);
    fields.Add("m_ShowRecipeIcon", m_ShowRecipeIcon);
    fields.Add("m_ShowOnlyCurrentChallenge", m_ShowOnlyCurrentChallenge);
}

void SpecialOrderItem::UpdateItem(bool updateStar) {
    // Refreshes the card for the order it already shows; nothing changes if that order can no
    // longer be found.
    if (SpecialOrder* order = ShownOrder()) {
        UpdateItem(order, updateStar);
    }
}

void SpecialOrderItem::UpdateItem(SpecialOrder* order, bool updateStar) {
    // The name is stored before the null test, so a null order clears it and ShownOrder then
    // returns null. The visuals keep their last state.
    m_SpecialOrderName = order != nullptr ? order->OrderName() : std::string();
    if (order == nullptr) {
        return;
    }
    if (m_OrderName) {
        // The text key is the prefix and the friend's name in capitals: "Mia" gives
        // "SPECIAL_ORDER_MIA". Without a localization service the key itself is shown.
        const std::string key = Strings::ToUpper(std::string(TEXT_PREFIX) + order->Friend());
        const auto* localization = CoreServices::Get<ILocalizationService>();
        m_OrderName->UpdateText(localization != nullptr ? localization->GetText(key, key) : key);
    }
    if (m_FriendAsset && !order->Friend().empty()) {
        m_FriendAsset->SwitchSprite(order->Friend());
    }
    UpdateCompletionStar(*order, updateStar);
    // A card without rows is complete once its name, picture and star are set.
    if (m_RequestContainers.empty()) {
        return;
    }
    const std::string type = CurrentStepType();
    const float columnSize = CalculateColumnSize(*order, type);
    const float worldScale = GetTransform().WorldScale().x;
    const Vector2 area = m_RequestContainerSize ? Vector2(m_RequestContainerSize->Size()) : Vector2(0.0f);
    // The gap is in the card's own units, so it is scaled to world size before it is taken off the
    // column. At scale 1, a column of 300 gives a cell 275 wide.
    const Vector2 cellSize(columnSize - m_SpaceBetweenRequests * worldScale, std::abs(area.y));

    // CenterRequest counts up from here, so the count must be zero before the first row and the
    // rows must be taken in order.
    m_ShowCount = 0;
    const std::span<SpecialOrderRequest* const> requests = order->Requests();
    for (int row = 0; row < static_cast<int>(m_RequestContainers.size()); ++row) {
        // When the recipe is not shown, the first request is left out and every row shows the one
        // after its own index: row 0 shows request 1.
        const int index = m_ShowRecipeIcon ? row : row + 1;
        if (index >= static_cast<int>(requests.size())) {
            HandleUnusedContainer(*order, row, columnSize, cellSize);
            continue;
        }
        const SpecialOrderRequest& request = *requests[index];
        UpdateRequest(row, request, cellSize, true);
        // The row is filled even when it is about to be hidden, so its type and value match the
        // order either way.
        CenterRequest(row, !m_ShowOnlyCurrentChallenge || request.RequestType() == type, columnSize);
    }
}

void SpecialOrderItem::ShowCompletionStar() {
    if (m_Star) {
        m_Star->SetActive(true);
    }
}

void SpecialOrderItem::UpdateCompletionStar(const SpecialOrder& order, bool updateStar) {
    // With updateStar false the star stays as it is, which lets a caller reveal it later through
    // ShowCompletionStar.
    if (updateStar && m_Star) {
        m_Star->SetActive(order.IsCompleted());
    }
}

void SpecialOrderItem::UpdateRequest(int index, const SpecialOrderRequest& request, Vector2 cellSize, bool resize) {
    if (SpecialOrderRequestItem* row = m_RequestContainers[index].Get()) {
        row->UpdateRequest(request.RequestType(), request.RequestValue(), request.IconPath(), request.IsAccomplished(),
                           cellSize, resize);
    }
}

float SpecialOrderItem::CalculateColumnSize(const SpecialOrder& order, const std::string& type) const {
    const float width = m_RequestContainerSize ? m_RequestContainerSize->Size().x : 0.0f;
    // Without the recipe's column, an order of one request would leave no column at all.
    const int columns = std::max(1, DisplayTotal(order, type) + (m_ShowRecipeIcon ? 0 : -1));
    return width / static_cast<float>(columns);
}

int SpecialOrderItem::DisplayTotal(const SpecialOrder& order, const std::string& type) const {
    int total = static_cast<int>(order.Requests().size());
    if (m_ShowOnlyCurrentChallenge && !type.empty()) {
        // Takes off the requests of other steps but keeps the recipe's own in the count. With
        // "Recipe", the current type and one other type, three becomes two. An empty type, as when
        // no recipe step is running, takes nothing off.
        total -= static_cast<int>(std::ranges::count_if(order.Requests(), [&type](const SpecialOrderRequest* request) {
            return request->RequestType() != type && request->RequestType() != RECIPE_REQUEST_TYPE;
        }));
    }
    return total;
}

// The unnamed parameters are there for overrides; this version just hides the row.
void SpecialOrderItem::HandleUnusedContainer(const SpecialOrder&, int index, float, Vector2) {
    if (SpecialOrderRequestItem* row = m_RequestContainers[index].Get()) {
        row->Owner().SetActive(false);
    }
}

void SpecialOrderItem::CenterRequest(int index, bool isVisible, float columnSize) {
    SpecialOrderRequestItem* row = m_RequestContainers[index].Get();
    if (row == nullptr) {
        return;
    }
    row->Owner().SetActive(isVisible);
    const float left = m_RequestContainerSize ? m_RequestContainerSize->WorldBounds().Min().x : 0.0f;
    if (isVisible) {
        Transform& transform = row->GetTransform();
        const Vector3 position = transform.Position();
        // Places the row at the middle of the next free column. With the left edge at -150 and
        // columns of 100, the first three visible rows land at -100, 0 and 100. Hidden rows take
        // no column, so those after them close up.
        transform.SetPosition(
            {left + static_cast<float>(m_ShowCount) * columnSize + columnSize / 2.0f, position.y, position.z});
        ++m_ShowCount;
    }
    if (m_ShowCount >= 2 && index >= 1 && m_ShowCount - 1 < static_cast<int>(m_RequestSeparators.size())) {
        if (SceneObject* separator = m_RequestSeparators[index - 1].Get()) {
            Transform& transform = separator->GetTransform();
            const Vector3 position = transform.Position();
            transform.SetPosition({left + static_cast<float>(index) * columnSize, position.y, position.z});
        }
    }
}

void SpecialOrderItem::StartPulsingRequest(const SpecialOrderRequest& request) {
    for (const Ref<SpecialOrderRequestItem>& row : m_RequestContainers) {
        // Rows that were not given a request have an empty type or value and are passed over. The
        // search ends at the first match, so one row pulses per call.
        if (row && !row->RequestType().empty() && !row->RequestValue().empty() &&
            row->RequestType() == request.RequestType() && row->RequestValue() == request.RequestValue()) {
            row->StartPulsing(UNLIMITED_PULSES);
            return;
        }
    }
}

void SpecialOrderItem::StopPulsingRequest() {
    for (const Ref<SpecialOrderRequestItem>& row : m_RequestContainers) {
        if (row) {
            row->StopPulsing();
        }
    }
}

void SpecialOrderItem::PulseUnaccomplishedRequests() {
    const SpecialOrder* order = ShownOrder();
    if (order == nullptr) {
        return;
    }
    for (const Ref<SpecialOrderRequestItem>& row : m_RequestContainers) {
        if (!row || row->RequestType().empty() || row->RequestValue().empty()) {
            continue;
        }
        // Asks the order itself rather than the row, so a request met since the card was last
        // filled does not pulse.
        const SpecialOrderRequest* request = FindRequest(*order, row->RequestType(), row->RequestValue());
        if (request != nullptr && !request->IsAccomplished()) {
            row->StartPulsing(UNACCOMPLISHED_PULSES);
        }
    }
}

void SpecialOrderItem::DisplayDecorations(bool show) {
    if (m_Decorations) {
        m_Decorations->SetActive(show);
    }
}

SpecialOrder* SpecialOrderItem::ShownOrder() const {
    if (m_SpecialOrderName.empty() || SpecialOrderManager::IsInstanceNull()) {
        return nullptr;
    }
    // The returned pointer belongs to the manager, so use it at once and don't keep it: removing
    // the order destroys it.
    for (SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
        if (order->OrderName() == m_SpecialOrderName) {
            return order;
        }
    }
    return nullptr;
}

std::string SpecialOrderItem::CurrentStepType() {
    // An empty result stands for no recipe manager, no current step or a step without a type.
    if (RecipeManager::IsInstanceNull()) {
        return {};
    }
    const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep();
    return step != nullptr ? step->SpecialOrderType() : std::string();
}
