/*
 * Holds a request's ordered list of wished items, answers questions about their progress, and
 * converts the whole to and from a loose table. Item ticks live in the shared items, while the
 * completed flag lives in the request itself. The order of the list matters, because an item can
 * be held back by earlier ones.
 */
#include "goals/requests/request.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/text/invariant.h"
#include "goals/requests/request_manager.h"

#include <algorithm>

using HashtableExtensions::GetValue;

Request::Request(std::string requestName, std::string activityName, std::string rewardName)
    : m_RequestName(std::move(requestName)),
      m_ActivityName(std::move(activityName)),
      m_RewardName(std::move(rewardName)) {}

bool Request::AddRequestItem(const RequestItemPtr& item) {
    if (HasRequest(item)) {
        return false;
    }
    m_RequestItems.push_back(item);
    return true;
}

bool Request::HasRequest(const RequestItemPtr& item) const {
    // Compares shared pointers, so two separate items with equal type and value count as
    // different.
    return std::ranges::find(m_RequestItems, item) != m_RequestItems.end();
}

bool Request::AreAllRequestItemsAccomplished() const {
    // An empty list gives true.
    return std::ranges::all_of(m_RequestItems, &RequestItem::IsAccomplished);
}

bool Request::IsPastRequestsAccomplished(const RequestItemPtr& item) const {
    const auto position = std::ranges::find(m_RequestItems, item);
    // With items of types hat, shoe, shoe and cake, the second shoe waits for the hat but not for
    // the first shoe, and the cake waits for all three. The first item, or one that is not in the
    // list, has nothing to wait for and gives true.
    return position == m_RequestItems.end() ||
           std::all_of(m_RequestItems.begin(), position, [&](const RequestItemPtr& earlier) {
               return earlier->IsAccomplished() || earlier->RequestType() == item->RequestType();
           });
}

bool Request::IsPastRequestsAccomplished(const RequestItemList& items) const {
    return std::ranges::all_of(items, [this](const RequestItemPtr& item) { return IsPastRequestsAccomplished(item); });
}

void Request::UpdateRequestAccomplishment() {
    RequestManager::Instance().UpdateAccomplishmentState(*this);
}

void Request::ResetRequests() {
    // Clears only the ticks of the items; the request's own completed flag stays until Reset().
    for (const RequestItemPtr& item : m_RequestItems) {
        item->Reset();
    }
}

void Request::RetrieveData(LooseTable& table) const {
    const TablePtr items = MakeTable();
    for (const RequestItemPtr& item : m_RequestItems) {
        item->RetrieveTable(*items);
    }
    // The keys are the ones BuildRequestFromHashtable reads, so a key has to be renamed in both
    // places.
    table.Set(m_RequestName, MakeTable({{"RequestID", m_RequestName},
                                        {"ActivityID", m_ActivityName},
                                        {"IsCompleted", Invariant::ToString(m_IsCompleted)},
                                        {"Reward", m_RewardName},
                                        {"RequestList", items}}));
}

void Request::BuildRequestFromHashtable(const LooseTable& saved) {
    m_RequestName = GetValue<std::string>(saved, "RequestID");
    m_ActivityName = GetValue<std::string>(saved, "ActivityID");
    m_RewardName = GetValue<std::string>(saved, "Reward");
    m_IsCompleted = GetValue<bool>(saved, "IsCompleted");
    // Without a nested table the request simply has no items. Loaded items are appended, which
    // suits the constructor, where the list is still empty.
    if (const TablePtr items = saved.Get("RequestList").Table()) {
        for (const auto& [name, item] : *items) {
            m_RequestItems.push_back(std::make_shared<RequestItem>(*item.As<TablePtr>()));
        }
    }
}
