#pragma once

#include "goals/requests/request_item.h"

/// What one character wishes for in one activity.
class Request {
public:
    Request(std::string requestName, std::string activityName, std::string rewardName);
    /// Throws for an item or a value that does not read.
    explicit Request(const LooseTable& saved) { BuildRequestFromHashtable(saved); }

    /// The character's entity id, "_" and the activity's name.
    [[nodiscard]] const std::string& RequestName() const { return m_RequestName; }
    /// Also the entity id of the booth that serves it.
    [[nodiscard]] const std::string& ActivityName() const { return m_ActivityName; }
    [[nodiscard]] const std::string& RewardName() const { return m_RewardName; }
    [[nodiscard]] bool IsCompleted() const { return m_IsCompleted; }
    void SetIsCompleted(bool isCompleted) { m_IsCompleted = isCompleted; }

    [[nodiscard]] const RequestItemList& RequestItems() const { return m_RequestItems; }
    /// False when that very item is there already.
    bool AddRequestItem(const RequestItemPtr& item);
    [[nodiscard]] bool HasRequest(const RequestItemPtr& item) const;
    [[nodiscard]] bool AreAllRequestItemsAccomplished() const;
    /// Whether the items before it are done, those of its own type aside.
    [[nodiscard]] bool IsPastRequestsAccomplished(const RequestItemPtr& item) const;
    [[nodiscard]] bool IsPastRequestsAccomplished(const RequestItemList& items) const;
    void UpdateRequestAccomplishment();

    void Reset() { m_IsCompleted = false; }
    void ResetRequests();

    /// Adds its saved form under its name.
    void RetrieveData(LooseTable& table) const;

private:
    void BuildRequestFromHashtable(const LooseTable& saved);

    std::string m_RequestName;
    std::string m_ActivityName;
    std::string m_RewardName;
    RequestItemList m_RequestItems;
    bool m_IsCompleted = false;
};

using RequestPtr = std::shared_ptr<Request>;
