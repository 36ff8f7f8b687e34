/*
 * Turns the catalogue JSON into per-app metadata kept in one PerApp state, which the static
 * getters read. LoadFromJsonFile stores the tiers before it reads the apps, because ReadApp
 * rewrites video paths by the tier of the player's country. Loading parses the weighted lists but
 * draws nothing: getters such as VideoURI stay empty until SetWeightSelectedURI has drawn in their
 * list. The BuildAssetURI functions then put such relative paths into the base format of the
 * network configuration.
 */
#include "network/core/creatives/orvik_network_creatives_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/random.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"
#include "persistence/data_server/data_server_client.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr std::string_view DEFAULT_HUB_UI_ASSET_PATH = "";

using AppMetadata = OrvikNetworkCreativesConfiguration::AppMetadata;
using Tier = OrvikNetworkCreativesConfiguration::Tier;

// One instance serves the static functions below, so the catalogue does not belong to the
// configuration object that loaded it.
struct CatalogueState {
    OrvikNetworkCreativesConfiguration::Catalogue apps;
    OrderedMap<std::string, Tier> tiers;
    std::string hubUIAssetPath = std::string(DEFAULT_HUB_UI_ASSET_PATH);
};

CatalogueState& State() {
    return PerApp<CatalogueState>::Get();
}

// A missing list gives nullopt, while a present but empty one gives a ConfigURIs without entries,
// so callers can tell the two apart.
std::optional<ConfigURIs> ReadList(const LooseTable& app, std::string_view key) {
    const ListPtr list = HashtableExtensions::GetValue<ListPtr>(app, key, nullptr);
    if (!list) {
        return std::nullopt;
    }
    return ConfigURIs::FromArrayList(*list);
}

// Empty for two reasons: the app has no such list, or nothing has been drawn in it yet.
std::optional<std::string> Chosen(const std::optional<ConfigURIs>& list) {
    return list ? list->WeightSelectedURI : std::nullopt;
}

std::shared_ptr<AppMetadata> ReadApp(const std::string& name, const LooseTable& app) {
    auto metadata = std::make_shared<AppMetadata>();
    metadata->Name = name;
    metadata->Brand = HashtableExtensions::GetValue<std::string>(app, "Brand", "");
    metadata->VideoURIInfo = ReadList(app, "VideoURI");
    metadata->IconURIInfo = ReadList(app, "IconURI");
    metadata->ImageURIInfo = ReadList(app, "ImageURI");
    metadata->BannerURIInfo = ReadList(app, "BannerURI");
    metadata->LogoURIInfo = ReadList(app, "LogoURI");
    metadata->ScreenshotURIInfo = ReadList(app, "ScreenshotURI");
    metadata->CheckUserInterest = HashtableExtensions::GetValue<bool>(app, "CheckUserInterest", false);
    metadata->StoreKey = HashtableExtensions::GetValue<std::string>(app, "StoreKey", "");
    metadata->EndCardText = HashtableExtensions::GetValue<std::string>(app, "EndCardText", "");
    metadata->HideOrvikBranding = HashtableExtensions::GetValue<bool>(app, "HideOrvikBranding", false);
    metadata->AppNameLine1 = HashtableExtensions::GetValue<std::string>(app, "AppNameLine1", "");
    metadata->AppNameLine2 = HashtableExtensions::GetValue<std::string>(app, "AppNameLine2", "");
    metadata->Url = HashtableExtensions::GetValue<std::string>(app, "Url", "");
    // This has to happen before a draw, since the chosen path is copied out of the entries and a
    // later rewrite would not reach it.
    if (metadata->VideoURIInfo) {
        Tier::ApplyQualityTier(*metadata->VideoURIInfo);
    }
    return metadata;
}

// Cuts at '_' and '.' but not at '/', so "video/clip_low.mp4" gives "video/clip", "low" and "mp4".
// It starts with one empty part, so back() is valid from the first character and an empty path
// still gives one part.
std::vector<std::string> SplitParts(const std::string& path) {
    std::vector<std::string> parts(1);
    for (const char c : path) {
        if (c == '_' || c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

ConfigURIs ConfigURIs::FromArrayList(const LooseList& entries) {
    ConfigURIs list;
    for (const Boxed& entry : entries) {
        // Elements that are not tables are dropped, so indexes in Entries can differ from those in
        // the JSON array.
        if (const TablePtr table = entry.Table()) {
            list.Entries.push_back(FromHashtable(*table));
        }
    }
    return list;
}

CreativeInfo ConfigURIs::FromHashtable(const LooseTable& entry) {
    return {HashtableExtensions::GetValue<std::string>(entry, "URI", ""),
            static_cast<float>(HashtableExtensions::GetValue<int>(entry, "Weight", DEFAULT_WEIGHT))};
}

// Walks the running share of the total weight until it reaches the drawn number. Weights 100 and
// 300 have the sum 400 and the running totals 0.25 and 1.0, so a draw of 0.2 gives index 0 and a
// draw of 0.6 gives index 1.
int ConfigURIs::GetRandomWeightedIndex() const {
    float sum = 0.0f;
    for (const CreativeInfo& entry : Entries) {
        sum += entry.Weight;
    }
    // Covers an empty list and one whose weights are all zero, before the sum is used as a
    // divisor.
    if (sum <= 0.0f) {
        return -1;
    }
    const float drawn = Random::Value();
    float total = 0.0f;
    for (size_t index = 0; index < Entries.size(); ++index) {
        total += Entries[index].Weight / sum;
        // Without the weight check, a draw of exactly 0 would pick a leading entry of weight 0,
        // since 0 <= 0 holds.
        if (drawn <= total && Entries[index].Weight > 0.0f) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void ConfigURIs::CalculateWeightedCreative() {
    const int index = GetRandomWeightedIndex();
    if (index >= 0) {
        WeightSelectedURI = Entries[static_cast<size_t>(index)].URI;
    }
}

Tier Tier::FromHashTable(const LooseTable& table) {
    Tier tier;
    tier.Resolution = HashtableExtensions::GetValue<std::string>(table, "Resolution", "");
    if (const ListPtr countries = HashtableExtensions::GetValue<ListPtr>(table, "Countries", nullptr)) {
        for (const Boxed& country : *countries) {
            tier.Countries.push_back(country.ToString());
        }
    }
    return tier;
}

// The first tier in catalogue order that names the country wins. With the resolution "720", the
// path "clip_low.mp4" splits into "clip", "low" and "mp4", and the second part from the end,
// "low", gives way to make "clip_720.mp4".
void Tier::ApplyQualityTier(ConfigURIs& list) {
    const std::string country = DataServerClient::ClientCountryCode();
    const Tier* match = nullptr;
    for (const auto& [name, tier] : State().tiers) {
        if (std::ranges::find(tier.Countries, country) != tier.Countries.end()) {
            match = &tier;
            break;
        }
    }
    // A matching tier without a resolution ends the work too; later tiers that name the same
    // country are not tried.
    if (!match || match->Resolution.empty()) {
        return;
    }
    for (CreativeInfo& entry : list.Entries) {
        const std::vector<std::string> parts = SplitParts(entry.URI);
        // A path without '_' or '.' is a single part, and the unsigned size() - 2 would wrap
        // around, so such a path stays as it is.
        if (parts.size() >= 2) {
            entry.URI = Strings::Replace(entry.URI, parts[parts.size() - 2], match->Resolution);
        }
    }
}

std::optional<std::string> AppMetadata::VideoURI() const {
    return Chosen(VideoURIInfo);
}
std::optional<std::string> AppMetadata::IconURI() const {
    return Chosen(IconURIInfo);
}
std::optional<std::string> AppMetadata::ImageURI() const {
    return Chosen(ImageURIInfo);
}
std::optional<std::string> AppMetadata::BannerURI() const {
    return Chosen(BannerURIInfo);
}
std::optional<std::string> AppMetadata::LogoURI() const {
    return Chosen(LogoURIInfo);
}
std::optional<std::string> AppMetadata::ScreenshotURI() const {
    return Chosen(ScreenshotURIInfo);
}

// The draw is stored in the caller's list, so the getter for that list returns the same path until
// the next draw. If nothing can be drawn, the earlier choice is returned, or nullopt if there was
// none.
std::optional<std::string> AppMetadata::SetWeightSelectedURI(std::optional<ConfigURIs>& list) {
    if (!list) {
        return std::nullopt;
    }
    list->CalculateWeightedCreative();
    return list->WeightSelectedURI;
}

void OrvikNetworkCreativesConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // An empty file leaves the previously loaded catalogue in place.
    if (values->empty()) {
        return;
    }
    CatalogueState& state = State();
    state.hubUIAssetPath =
        HashtableExtensions::GetValue<std::string>(values, "HubUIAssetPath", std::string(DEFAULT_HUB_UI_ASSET_PATH));
    const Boxed* creativesValue = TableView(values).Find("Creatives");
    const TablePtr creatives = creativesValue ? creativesValue->Table() : nullptr;
    // An absent key and a null both mean no creatives; another value that is not an object throws.
    // The check stands before the clearing of the apps, so a wrong type here leaves the earlier
    // ones in the map.
    if (creativesValue && !creativesValue->IsNull() && !creatives) {
        throw std::invalid_argument("\"Creatives\" must be an object");
    }
    // This releases the map's shared pointers only: metadata that a caller still holds stays alive
    // with its old values.
    state.apps.clear();
    if (const Boxed* tiersValue = TableView(values).Find("Tiers")) {
        const TablePtr tiers = tiersValue->Table();
        if (!tiers) {
            throw std::invalid_argument("\"Tiers\" must be an object");
        }
        for (const auto& [name, tier] : *tiers) {
            if (const TablePtr table = tier.Table()) {
                state.tiers.insert_or_assign(name, Tier::FromHashTable(*table));
            }
        }
    }
    // The apps are already cleared here, so a file without creatives leaves an empty catalogue.
    if (!creatives) {
        return;
    }
    for (const auto& [name, app] : *creatives) {
        if (const TablePtr table = app.Table()) {
            state.apps.insert_or_assign(name, ReadApp(name, *table));
        }
    }
}

std::shared_ptr<AppMetadata> OrvikNetworkCreativesConfiguration::GetAppMetadata(const std::string& appName) {
    // Find can report that no state exists yet, which is answered like an unknown app.
    const CatalogueState* state = PerApp<CatalogueState>::Find();
    if (!state) {
        return nullptr;
    }
    const auto found = state->apps.find(appName);
    return found == state->apps.end() ? nullptr : found->second;
}

// The reference leads into the shared state, which the next load clears and refills, so iterators
// must not be kept across a load.
const OrvikNetworkCreativesConfiguration::Catalogue& OrvikNetworkCreativesConfiguration::AppNames() {
    return State().apps;
}

const std::string& OrvikNetworkCreativesConfiguration::HubUIAssetPath() {
    return State().hubUIAssetPath;
}

std::string URIExtensions::BuildAssetURI(const std::string& assetName) {
    const OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    if (!configuration || configuration->BaseURI().empty()) {
        return {};
    }
    // The base address is a format read at run time, so a malformed one shows up as an exception
    // here and is turned into an empty address.
    try {
        return fmt::format(fmt::runtime(configuration->BaseURI()), assetName);
    } catch (const fmt::format_error&) {
        return {};
    }
}

void URIExtensions::BuildAssetURI(const std::optional<ConfigURIs>& list, std::vector<std::string>& addresses) {
    if (!list || !OrvikNetworkService::Configuration()) {
        return;
    }
    // Takes the whole list, not just the drawn entry. Entries whose address comes out empty are
    // skipped, so fewer addresses than entries may be added.
    for (const CreativeInfo& entry : list->Entries) {
        const std::string address = BuildAssetURI(entry.URI);
        if (!address.empty()) {
            addresses.push_back(address);
        }
    }
}
