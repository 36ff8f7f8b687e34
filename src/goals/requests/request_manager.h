#pragma once

#include "goals/requests/request.h"

class ActivityRequest;
class RequestBehaviour;
class RequestItemCategory;
class RequestReward;
struct XmlElement;

/// Owns every request, and the challenges file that they are drawn from. Changes stay in memory until `SaveRequests`.
class RequestManager {
public:
    template <class T>
    using Table = OrderedMap<std::string, std::shared_ptr<T>>;

    static constexpr const char* CHALLENGES_PATH = "XML/Challenges/Challenges";
    static constexpr const char* REQUESTS_SAVE_KEY = "RequestsSave";
    /// The request made for a wish draws on the wishes' own stream of chance.
    static constexpr const char* CHANCE_STREAM = "Wishes";

    static RequestManager& Instance();
    static bool IsInstanceNull();
    /// The request of the activity being played: null outside one, or while either manager is missing.
    static RequestPtr CurrentRequest();
    virtual ~RequestManager() = default;

    /// Reads the file and the saved requests, in place of whatever was there.
    virtual void Initialize();

    /// `requestKey` is the character's entity id. Null for an activity that the file does not list.
    RequestPtr GenerateRequest(const std::string& requestKey, const std::string& activity);
    [[nodiscard]] RequestPtr GetRequest(const std::string& requestName) const;
    void SaveRequests() const;
    void ClearAllRequests();
    void LogRequests() const;

    // `comparableObject` is the current step of a recipe or of a flow.
    [[nodiscard]] RequestItemList RetrieveAccomplishableItems(const std::string& requestName,
                                                              const Boxed& comparableObject) const;
    [[nodiscard]] RequestItemList RetrieveAccomplishableItems(const std::string& requestName) const;
    [[nodiscard]] RequestItemList RetrieveAllItems(const std::string& requestName, const Boxed& comparableObject) const;
    void UpdateAccomplishmentStatusOfRequest(const std::string& requestKey) const;
    /// True when every item is accomplished.
    bool UpdateAccomplishmentState(Request& request) const;
    void SetRequestItemsUnaccomplished(const RequestPtr& request) const;
    void SetRequestAsCompleted(const std::string& requestKey) const;

    [[nodiscard]] const Table<RequestItemCategory>& ItemCategories() const { return m_ItemCategories; }
    [[nodiscard]] std::string GetItemCategoryType(const std::string& categoryName) const;
    [[nodiscard]] std::string GetItemCategoryItemPath(const std::string& categoryName) const;
    /// -1 for an activity that is not listed.
    [[nodiscard]] int GetNextChallengeLevel(const std::string& activity) const;

    [[nodiscard]] std::shared_ptr<RequestReward> GetRewardInfo(const std::string& rewardName) const;
    [[nodiscard]] bool IsRewardUnlocked(const std::string& rewardName) const;
    /// Only for this run.
    void UnlockAllRewards();

    void Reset() { Reset("", true); }
    void Reset(const std::string& key, bool isPartialKey);

private:
    void LoadCategory(const XmlElement& element);
    void LoadRewards(const XmlElement& categoryElement);
    void LoadActivity(const XmlElement& element);
    void LoadRequest();
    [[nodiscard]] std::unique_ptr<RequestBehaviour> BehaviourFor(const Request* request) const;

    Table<RequestItemCategory> m_ItemCategories;
    Table<ActivityRequest> m_Activities;
    Table<RequestReward> m_Rewards;
    Table<Request> m_Requests;
};
