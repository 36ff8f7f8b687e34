#pragma once

#include "engine/scene/component.h"
#include "goals/challenges/request_challenge.h"
#include "goals/challenges/request_item_category.h"
#include "goals/requests/request.h"

/// Draws the requests of one activity from its categories.
class ActivityRequest : public Object {
public:
    using CategoryPtr = std::shared_ptr<RequestItemCategory>;
    using Categories = std::vector<CategoryPtr>;

    void Initialize(const XmlElement& activityElement);
    void AddCategory(const CategoryPtr& category);
    void AddChallenge(int level, int itemCount, std::string reward);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::string& ActivityType() const { return m_ActivityType; }

    /// When the categories run out, that is logged and the request holds what was drawn until then.
    virtual RequestPtr GenerateRequest(const RequestPtr& previousRequest, const std::string& requestName);

    /// -1 without a challenge.
    [[nodiscard]] int NextChallengeLevel() const;
    /// Takes a position in file order, from 0, and not a level.
    void CompleteChallenge(int challengeLevel);
    void Reset();

protected:
    // Null when there is nothing to draw.
    virtual RequestItemPtr GetNewRequestItem();
    virtual CategoryPtr GetRandomCategory();

    /// Whether the request that is about to be drawn may use it.
    [[nodiscard]] virtual bool IsUsable(const RequestItemCategory&) const { return true; }
    [[nodiscard]] const Categories& UsableCategories() const { return m_UsableCategories; }
    void RemoveUsableCategory(const CategoryPtr& category) { std::erase(m_UsableCategories, category); }
    RequestItemPtr DrawItem(RequestItemCategory& category, const std::string& categoryType);

private:
    void LoadActivityItem(const std::string& categoryName);
    void LoadChallenge(const XmlElement& element);
    void PrepareCategories();
    [[nodiscard]] const RequestChallenge* NextChallenge() const;

    std::string m_Name;
    std::string m_ActivityType;
    OrderedMap<std::string, CategoryPtr> m_Categories;
    Categories m_UsableCategories;
    std::vector<RequestChallenge> m_Challenges;
};
