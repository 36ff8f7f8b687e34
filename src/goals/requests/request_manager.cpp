/*
 * Draws requests from the activities listed in a challenges XML file and keeps them by name in
 * memory. Initialize fills the category, reward and activity tables from the XML, then the request
 * table from the save; GenerateRequest adds or replaces one request, and SaveRequests writes the
 * whole table back. Questions about a request's items go through BehaviourFor, which looks up the
 * activity that the request names and picks a behaviour by that activity's type. Lookups that find
 * nothing answer with null, an empty list, an empty string, false or -1.
 */
#include "goals/requests/request_manager.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "core/json/orvik_json.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/random.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/challenges/activity_request.h"
#include "goals/requests/request_behaviour.h"
#include "goals/requests/request_reward.h"
#include "persistence/save/save_manager.h"

using XmlElementExtensions::GetElementsByTagName;

namespace {

// Null for an unknown key. The result shares ownership, so an entry in use outlives its removal
// from the table, as when ClearAllRequests runs.
template <class T>
std::shared_ptr<T> Find(const RequestManager::Table<T>& table, const std::string& key) {
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : nullptr;
}

// The first definition of a name wins: try_emplace leaves the table as it was when the name is
// taken, and the later entry is dropped with a log line.
template <class T>
void AddOnce(RequestManager::Table<T>& table, const std::string& name, const std::shared_ptr<T>& entry) {
    if (!table.try_emplace(name, entry).second) {
        Log::Error("The challenges file defines {} twice.", name);
    }
}

// With a partial key, every entry whose name contains the key is reset: "Cake" reaches both
// "CakeShop" and "BigCake". An empty partial key is found in every name and so resets the whole
// table. Only a full key that is not defined is logged; a partial key without a match passes
// silently.
template <class T>
void ResetEntries(const RequestManager::Table<T>& table, std::string_view kind, const std::string& key,
                  bool isPartialKey) {
    if (!isPartialKey && !table.contains(key)) {
        Log::Error("Could not reset the {} containing the id {} as it has not been defined", kind, key);
        return;
    }
    for (const auto& [name, entry] : table) {
        if (isPartialKey ? name.find(key) != std::string::npos : name == key) {
            entry->Reset();
        }
    }
}

} // namespace

RequestManager& RequestManager::Instance() {
    return PerApp<RequestManager>::Get();
}

bool RequestManager::IsInstanceNull() {
    return PerApp<RequestManager>::Find() == nullptr;
}

RequestPtr RequestManager::CurrentRequest() {
    if (IsInstanceNull() || MinigameManager::IsInstanceNull()) {
        return nullptr;
    }
    // An empty or unknown id ends as null in GetRequest, so callers need only the one null check.
    return Instance().GetRequest(MinigameManager::Instance().CurrentRequestID());
}

// The tables are emptied first, so a file that is missing or cannot be parsed leaves the manager
// empty, with the saved requests unread as well. SaveManager is needed here, both for the requests
// and for the unlocked flag that each reward loads when it is built.
void RequestManager::Initialize() {
    *this = RequestManager();
    const auto file = Assets::Load<TextAsset>(CHALLENGES_PATH);
    if (!file) {
        Log::Error("**** RequestManager, Initialize: The path of the requests XML doesn't exist.");
        return;
    }
    // The element pointers used below refer into this tree, so it has to stay alive until the last
    // loop is done.
    const std::optional<XmlElement> root = StepXml::ParseRoot(file->Text(), CHALLENGES_PATH);
    if (!root) {
        return;
    }
    for (const XmlElement* element : GetElementsByTagName(*root, "ItemCategory")) {
        LoadCategory(*element);
    }
    for (const XmlElement* element : GetElementsByTagName(*root, "RewardCategory")) {
        LoadRewards(*element);
    }
    for (const XmlElement* element : GetElementsByTagName(*root, "Activity")) {
        LoadActivity(*element);
    }
    LoadRequest();
}

// The table key joins both parts: "cat" and "Baking" give "cat_Baking". A character can therefore
// hold one request for each activity, and generating again for the same pair replaces the earlier
// one. GetRequest expects this joined name, not the bare requestKey.
RequestPtr RequestManager::GenerateRequest(const std::string& requestKey, const std::string& activity) {
    const std::string requestName = requestKey + "_" + activity;
    const auto generator = Find(m_Activities, activity);
    if (!generator) {
        Log::Warning("could not generate the request of name {} since the activity is not defined in the xml",
                     requestName);
        return nullptr;
    }
    // Stays in scope until the function returns, so that the generator's draws come from this
    // stream. An unknown activity has already returned by then and does not touch it.
    const Random::UsingStream chance(CHANCE_STREAM);
    // The generator is handed the request that it is about to replace, or null the first time.
    RequestPtr request = generator->GenerateRequest(GetRequest(requestName), requestName);
    m_Requests.insert_or_assign(requestName, request);
    return request;
}

RequestPtr RequestManager::GetRequest(const std::string& requestName) const {
    return requestName.empty() ? nullptr : Find(m_Requests, requestName);
}

// Each request writes itself into one shared table, which is stored under a single key. A save
// thus replaces the whole earlier set, and a request no longer in memory is gone from the save
// too.
void RequestManager::SaveRequests() const {
    const TablePtr table = MakeTable();
    for (const auto& [name, request] : m_Requests) {
        request->RetrieveData(*table);
    }
    SaveManager::Instance().Save(REQUESTS_SAVE_KEY, OrvikJson::jsonEncode(table).value());
}

// Saves at once, unlike GenerateRequest, so the requests are cleared from the save as well.
void RequestManager::ClearAllRequests() {
    m_Requests.clear();
    SaveRequests();
}

void RequestManager::LogRequests() const {
    Log::Info("-------------- Requests ---------------");
    for (const auto& [name, request] : m_Requests) {
        Log::Info("Request name : {}", name);
        Log::Info("Request activity : {}", request->ActivityName());
        Log::Info("----- Request Items -----");
        for (int index = 0; const RequestItemPtr& item : request->RequestItems()) {
            Log::Info("Request index : {}", index++);
            Log::Info("Request type : {}", item->RequestType());
            Log::Info("Request value : {}", item->RequestValue());
            Log::Info("Request icon path : {}", item->ItemPath());
        }
    }
}

RequestItemList RequestManager::RetrieveAccomplishableItems(const std::string& requestName,
                                                            const Boxed& comparableObject) const {
    const RequestPtr request = GetRequest(requestName);
    // BehaviourFor answers null for a null request, so testing the behaviour alone is enough
    // before the request is dereferenced. The two retrievals below and UpdateAccomplishmentState
    // rely on the same rule.
    const auto behaviour = BehaviourFor(request.get());
    return behaviour ? behaviour->RetrieveAccomplishableRequestItems(*request, comparableObject) : RequestItemList();
}

RequestItemList RequestManager::RetrieveAccomplishableItems(const std::string& requestName) const {
    const RequestPtr request = GetRequest(requestName);
    const auto behaviour = BehaviourFor(request.get());
    return behaviour ? behaviour->RetrieveAccomplishableRequestItems(*request) : RequestItemList();
}

RequestItemList RequestManager::RetrieveAllItems(const std::string& requestName, const Boxed& comparableObject) const {
    const RequestPtr request = GetRequest(requestName);
    const auto behaviour = BehaviourFor(request.get());
    return behaviour ? behaviour->RetrieveAllRequestItems(*request, comparableObject) : RequestItemList();
}

void RequestManager::UpdateAccomplishmentStatusOfRequest(const std::string& requestKey) const {
    if (const RequestPtr request = GetRequest(requestKey)) {
        UpdateAccomplishmentState(*request);
    }
}

// Works on the request it is given, which need not be in the table. False also when no behaviour
// fits, so false does not prove that an item is still open.
bool RequestManager::UpdateAccomplishmentState(Request& request) const {
    const auto behaviour = BehaviourFor(&request);
    return behaviour && behaviour->UpdateAccomplishStatus(request);
}

void RequestManager::SetRequestItemsUnaccomplished(const RequestPtr& request) const {
    if (request) {
        request->ResetRequests();
    }
}

void RequestManager::SetRequestAsCompleted(const std::string& requestKey) const {
    if (const RequestPtr request = GetRequest(requestKey)) {
        request->SetIsCompleted(true);
    }
}

std::string RequestManager::GetItemCategoryType(const std::string& categoryName) const {
    const auto category = Find(m_ItemCategories, categoryName);
    return category ? category->Category() : "";
}

std::string RequestManager::GetItemCategoryItemPath(const std::string& categoryName) const {
    const auto category = Find(m_ItemCategories, categoryName);
    return category ? category->ItemPath() : "";
}

int RequestManager::GetNextChallengeLevel(const std::string& activity) const {
    const auto generator = Find(m_Activities, activity);
    return generator ? generator->NextChallengeLevel() : -1;
}

std::shared_ptr<RequestReward> RequestManager::GetRewardInfo(const std::string& rewardName) const {
    return Find(m_Rewards, rewardName);
}

bool RequestManager::IsRewardUnlocked(const std::string& rewardName) const {
    const auto reward = GetRewardInfo(rewardName);
    return reward && reward->IsUnlocked();
}

void RequestManager::UnlockAllRewards() {
    for (const auto& [name, reward] : m_Rewards) {
        reward->TemporaryUnlock();
    }
}

// The key is tried against all four tables, each on its own, so one partial key can reset a
// category, an activity, a reward and a request together. Nothing is saved here.
void RequestManager::Reset(const std::string& key, bool isPartialKey) {
    ResetEntries(m_ItemCategories, "item category", key, isPartialKey);
    ResetEntries(m_Activities, "activity", key, isPartialKey);
    ResetEntries(m_Rewards, "reward", key, isPartialKey);
    ResetEntries(m_Requests, "requests", key, isPartialKey);
}

void RequestManager::LoadCategory(const XmlElement& element) {
    const auto category = std::make_shared<RequestItemCategory>();
    // The category learns its name from the element, so Load has to run before Name is used as the
    // key.
    category->Load(element);
    AddOnce(m_ItemCategories, category->Name(), category);
}

void RequestManager::LoadRewards(const XmlElement& categoryElement) {
    // Both attributes are passed on to every reward in the category, so a category lacking them is
    // skipped with all its rewards.
    if (!XmlElementExtensions::HasAttributes(categoryElement, {"name", "iconPath"})) {
        return;
    }
    for (const XmlElement* element : GetElementsByTagName(categoryElement, "Reward")) {
        if (const std::string* name = element->FindAttribute("name")) {
            AddOnce(m_Rewards, *name,
                    std::make_shared<RequestReward>(*name, categoryElement.AttributeOr("name"),
                                                    categoryElement.AttributeOr("iconPath")));
        }
    }
}

void RequestManager::LoadActivity(const XmlElement& element) {
    const std::string* name = element.FindAttribute("name");
    if (name == nullptr) {
        Log::Error("{}: an Activity without a name is left out", CHALLENGES_PATH);
        return;
    }
    // An element may name its own class; without the attribute, a plain ActivityRequest is
    // created.
    const std::string className = element.AttributeOr("activityClass", "ActivityRequest");
    const std::shared_ptr<ActivityRequest> activity = TypeRegistry::Current().Create<ActivityRequest>(className);
    if (!activity) {
        Log::Error("The activity {} names the unknown class {}.", *name, className);
        return;
    }
    // The activity is filled before it enters the table, so lookups do not meet a half-read one. A
    // duplicate is read in full too, and dropped only by AddOnce.
    activity->Initialize(element);
    AddOnce(m_Activities, *name, activity);
}

void RequestManager::LoadRequest() {
    const std::string text = SaveManager::Instance().Load(REQUESTS_SAVE_KEY, "");
    if (text.empty()) {
        return;
    }
    // What cannot be read is dropped: the map draws a missing request anew.
    const TablePtr saved = OrvikJson::jsonDecode(text).Table();
    if (!saved) {
        Log::Error("The saved requests cannot be read.");
        return;
    }
    for (const auto& [name, entry] : *saved) {
        // Each entry is read under a guard of its own, so that a bad one does not cost the entries
        // after it.
        Guarded("Reading the saved request " + name,
                [&] { m_Requests.insert_or_assign(name, std::make_shared<Request>(*entry.As<TablePtr>())); });
    }
}

// Chooses by the activity's type, not its name, so several activities can share one behaviour. The
// object is made anew for each call and owned by the caller; it carries nothing over to the next
// call. A request whose activity is no longer in the file gets null quietly, while a listed
// activity of an unhandled type is logged. A new type needs a branch here, or its requests yield
// no items and are never reported as accomplished.
std::unique_ptr<RequestBehaviour> RequestManager::BehaviourFor(const Request* request) const {
    const auto activity = request != nullptr ? Find(m_Activities, request->ActivityName()) : nullptr;
    if (!activity) {
        return nullptr;
    }
    if (activity->ActivityType() == "Baking") {
        return std::make_unique<BakingRequestBehaviour>();
    }
    if (activity->ActivityType() == "StepActivities") {
        return std::make_unique<StepActivitiesRequestBehaviour>();
    }
    Log::Error("Could not load the request behaviour related to the activity named : {}", activity->Name());
    return nullptr;
}
