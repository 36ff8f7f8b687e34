/*
 * Builds the requests of one activity. Initialize fills the categories and challenges from XML;
 * GenerateRequest then takes the next challenge, refills the categories and draws items one by one
 * through the virtual GetNewRequestItem. LoadActivityItem takes the categories as shared pointers
 * from RequestManager, so their remaining items are shared state, and PrepareCategories has to run
 * before each round of draws.
 */
#include "goals/challenges/activity_request.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "goals/requests/request_manager.h"

using XmlElementExtensions::GetElementsByTagName;

namespace {

constexpr int DRAWN_POSITION_INDEX = 1;

} // namespace

void ActivityRequest::Initialize(const XmlElement& activityElement) {
    // The name has to be read before the challenges, since AddChallenge passes it on to the key
    // under which each one saves its progress.
    m_Name = activityElement.AttributeOr("name");
    m_ActivityType = activityElement.AttributeOr("activityType");
    for (const XmlElement* element : GetElementsByTagName(activityElement, "ItemCategory")) {
        if (const std::string* name = element->FindAttribute("name")) {
            LoadActivityItem(*name);
        }
    }
    for (const XmlElement* element : GetElementsByTagName(activityElement, "Challenge")) {
        LoadChallenge(*element);
    }
}

void ActivityRequest::AddCategory(const CategoryPtr& category) {
    m_Categories.try_emplace(category->Name(), category);
}

void ActivityRequest::AddChallenge(int level, int itemCount, std::string reward) {
    m_Challenges.emplace_back(m_Name, level, itemCount, std::move(reward));
}

RequestPtr ActivityRequest::GenerateRequest(const RequestPtr&, const std::string& requestName) {
    const RequestChallenge* challenge = NextChallenge();
    if (challenge == nullptr) {
        Log::Error("The request {} is empty, as its activity has no challenge.", requestName);
        return std::make_shared<Request>(requestName, m_Name, "");
    }
    PrepareCategories();
    auto request = std::make_shared<Request>(requestName, m_Name, challenge->Reward());
    // With an ItemCount of 3 and categories that run dry after two draws, drawn is 2 at the break
    // and the log says 2 of 3.
    for (int drawn = 0; drawn < challenge->ItemCount(); ++drawn) {
        const RequestItemPtr item = GetNewRequestItem();
        if (!item) {
            Log::Error("The request {} ran out of items after {} of {}.", requestName, drawn, challenge->ItemCount());
            break;
        }
        request->AddRequestItem(item);
    }
    return request;
}

int ActivityRequest::NextChallengeLevel() const {
    const RequestChallenge* challenge = NextChallenge();
    return challenge != nullptr ? challenge->Level() : -1;
}

void ActivityRequest::CompleteChallenge(int challengeLevel) {
    // Positions outside the list are ignored: with three challenges, 0 to 2 count, while -1 and 3
    // do nothing.
    if (challengeLevel >= 0 && challengeLevel < std::ssize(m_Challenges)) {
        m_Challenges[challengeLevel].SetIsComplete(true);
    }
}

void ActivityRequest::Reset() {
    for (RequestChallenge& challenge : m_Challenges) {
        // This also writes the save, so the progress stays cleared after a restart.
        challenge.SetIsComplete(false);
    }
}

RequestItemPtr ActivityRequest::GetNewRequestItem() {
    const CategoryPtr category = GetRandomCategory();
    if (!category) {
        return nullptr;
    }
    // A forced category has to leave the usable list once chosen, or GetRandomCategory would go on
    // preferring it for every further item. The local shared pointer still serves the draw below.
    if (category->IsUnique() || category->IsForced()) {
        RemoveUsableCategory(category);
    }
    return DrawItem(*category, category->Category());
}

ActivityRequest::CategoryPtr ActivityRequest::GetRandomCategory() {
    Categories forced;
    Categories others;
    for (const CategoryPtr& category : m_UsableCategories) {
        if (category->IsForced()) {
            forced.push_back(category);
        } else if (!category->RemainingItems().empty()) {
            others.push_back(category);
        }
    }
    // Ordinary categories get their turn only when no forced one is left. With one forced and two
    // ordinary categories, the first draw takes the forced one and later draws choose between the
    // other two.
    const Categories& candidates = forced.empty() ? others : forced;
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

RequestItemPtr ActivityRequest::DrawItem(RequestItemCategory& category, const std::string& categoryType) {
    const std::optional<RequestItemData> item = category.GetRandomItem();
    if (!item) {
        return nullptr;
    }
    // A request's items are saved by name, so no other category may give this name again.
    for (const CategoryPtr& other : m_UsableCategories) {
        std::erase(other->RemainingItems(), item->Name);
    }
    return std::make_shared<RequestItem>(category.Name(), item->Name, category.ItemPath(), category.UsesTemplates(),
                                         DRAWN_POSITION_INDEX, categoryType);
}

void ActivityRequest::LoadActivityItem(const std::string& categoryName) {
    const auto& defined = RequestManager::Instance().ItemCategories();
    if (!defined.contains(categoryName)) {
        Log::Error("**** ActivityRequest, LoadActivityItem: ItemCategory {} not defined.", categoryName);
    } else if (m_Categories.contains(categoryName)) {
        Log::Error("The activity {} lists the category {} twice.", m_Name, categoryName);
    } else {
        AddCategory(defined.at(categoryName));
    }
}

void ActivityRequest::LoadChallenge(const XmlElement& element) {
    // An element without attributes adds no challenge at all, rather than one with the starting
    // values below.
    if (element.attributes.empty()) {
        return;
    }
    int level = 1;
    int itemCount = 1;
    StepXml::Read(element, "level", level);
    StepXml::Read(element, "items", itemCount);
    AddChallenge(level, itemCount, element.AttributeOr("reward"));
}

void ActivityRequest::PrepareCategories() {
    m_UsableCategories.clear();
    for (const auto& [name, category] : m_Categories) {
        // Restores the full item list, undoing what earlier requests drew; without it the
        // categories would shrink from request to request.
        category->InitializeForRequest();
        if (IsUsable(*category)) {
            m_UsableCategories.push_back(category);
        }
    }
}

// The pointer leads into m_Challenges, so it holds only until another challenge is added.
const RequestChallenge* ActivityRequest::NextChallenge() const {
    if (m_Challenges.empty()) {
        return nullptr;
    }
    const auto open = std::ranges::find_if_not(m_Challenges, &RequestChallenge::IsComplete);
    // Once every challenge is complete the last one repeats. With the first two of three complete,
    // the third is returned, and it is still returned after it is completed too.
    return open != m_Challenges.end() ? &*open : &m_Challenges.back();
}
