/*
 * Narrows the draws of party activities to what suits the character or the tutorial. The outfit
 * class takes the character's id from the request name, lets its subclasses filter categories by
 * it, and strikes the worn theme from the chosen category before drawing. The music stage class
 * changes only the filter.
 */
#include "goals/challenges/party_activity_requests.h"

#include "activities_party/wardrobe/dress_up_assets.h"
#include "activities_party/wardrobe/hair_assets.h"
#include "engine/platform/random.h"
#include "persistence/records/data_manager.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/character_entity_data.h"

namespace {

constexpr std::string_view TUTORIAL_CATEGORY = "Piano";

bool NameHas(const RequestItemCategory& category, std::string_view part) {
    return category.Name().find(part) != std::string::npos;
}

} // namespace

RequestPtr OutfitActivityRequest::GenerateRequest(const RequestPtr& previousRequest, const std::string& requestName) {
    // "Fox_2" gives "Fox"; without an underscore, find returns npos and the whole name is the id.
    // It has to be set before the base call, which asks IsUsable while preparing the categories.
    m_EntityID = requestName.substr(0, requestName.find('_'));
    return ActivityRequest::GenerateRequest(previousRequest, requestName);
}

RequestItemPtr OutfitActivityRequest::GetNewRequestItem() {
    const CategoryPtr category = GetRandomCategory();
    if (!category) {
        return nullptr;
    }
    if (category->IsUnique()) {
        RemoveUsableCategory(category);
    }
    LeaveOutWornItem(*category);
    return DrawItem(*category, TypeOf(*category));
}

ActivityRequest::CategoryPtr OutfitActivityRequest::GetRandomCategory() {
    // This is a copy, so categories dropped here stay in the base class's usable list.
    Categories candidates = UsableCategories();
    std::erase_if(candidates, [](const CategoryPtr& category) { return category->RemainingItems().empty(); });
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void OutfitActivityRequest::LeaveOutWornItem(RequestItemCategory& category) const {
    const std::string outfitKey = OutfitKey(category);
    const std::string worn = WornTheme(outfitKey);
    // Themes are compared, not item ids, so every item of the worn theme goes. Only the remaining
    // items shrink, and InitializeForRequest brings them back for the next request.
    std::erase_if(category.RemainingItems(), [&](const std::string& item) { return ThemeOf(outfitKey, item) == worn; });
}

std::string OutfitActivityRequest::WornTheme(const std::string& outfitKey) const {
    const DataManager& records = DataManager::Instance();
    if (records.DataExists<ObjectData>(*this)) {
        const std::shared_ptr<ObjectData> record = records.GetPersistentData(m_EntityID);
        // A record of another type fails the cast and falls through to the attribute lookup below,
        // as does a character with no entry, or an empty one, for this key.
        if (const auto* character = dynamic_cast<const CharacterEntityData*>(record.get())) {
            const auto worn = character->ComponentCategories().find(outfitKey);
            if (worn != character->ComponentCategories().end() && !worn->second.empty()) {
                return worn->second;
            }
        }
        // Each piece of the outfit is also an attribute of the record, under keys the outfit does not read back.
        const Boxed theme = record->GetHashtable()->Get(outfitKey);
        if (!theme.IsNull()) {
            return theme.ToString();
        }
    }
    // A character's own things are the theme named after it.
    return m_EntityID;
}

bool HairSalonActivityRequest::IsUsable(const RequestItemCategory& category) const {
    return NameHas(category, EntityID());
}

std::string HairSalonActivityRequest::OutfitKey(const RequestItemCategory& category) const {
    // All categories with "Hair" in their name share one outfit key, so they are checked against
    // the same worn theme.
    return NameHas(category, "Hair") ? "Hair" : category.Name();
}

std::string HairSalonActivityRequest::ThemeOf(const std::string&, const std::string& itemId) const {
    return HairAssets::ItemIdToHairId(itemId);
}

bool DressUpActivityRequest::IsUsable(const RequestItemCategory& category) const {
    // Categories of dresses belong to one character and need its id in their name; all others are
    // open to everyone.
    return !NameHas(category, "Dresses") || NameHas(category, EntityID());
}

std::string DressUpActivityRequest::OutfitKey(const RequestItemCategory& category) const {
    // "Dress" is also found in "Dresses", so the categories that IsUsable ties to a character are
    // looked up under this key.
    return NameHas(category, "Dress") ? "Dress" : category.Name();
}

std::string DressUpActivityRequest::ThemeOf(const std::string& outfitKey, const std::string& itemId) const {
    return DressUpAssets::ItemIdToCharacterDressId(outfitKey, itemId);
}

bool MusicStageActivityRequest::IsUsable(const RequestItemCategory& category) const {
    // Outside the tutorial every category passes.
    return !FTUXController::IsActive() || category.Name() == TUTORIAL_CATEGORY;
}
