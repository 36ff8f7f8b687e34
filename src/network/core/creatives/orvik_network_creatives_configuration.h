#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/values/ordered_map.h"
#include "persistence/configuration/filterable_configuration.h"

/// One creative file of a weighted list: a path below the network's asset base.
struct CreativeInfo {
    std::string URI;
    float Weight = 100.0f;
};

/// A list of creatives from which one is drawn by weight.
class ConfigURIs {
public:
    static constexpr int DEFAULT_WEIGHT = 100;

    static ConfigURIs FromArrayList(const LooseList& entries);
    static CreativeInfo FromHashtable(const LooseTable& entry);

    /// Draws again; with no weight at all the earlier choice stays.
    void CalculateWeightedCreative();
    /// -1 when nothing can be drawn.
    [[nodiscard]] int GetRandomWeightedIndex() const;

    std::vector<CreativeInfo> Entries;
    std::optional<std::string> WeightSelectedURI;
};

/// The catalogue of the maker's apps that the house ads show, shared by the whole app and replaced by each load.
class OrvikNetworkCreativesConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_KEY = "OrvikNetworkCreatives";

    /// A quality tier of video files and the countries where it applies.
    struct Tier {
        std::string Resolution;
        std::vector<std::string> Countries;

        static Tier FromHashTable(const LooseTable& table);
        /// Puts the tier's resolution into the file names of the list, for the player's country.
        static void ApplyQualityTier(ConfigURIs& list);
    };

    struct AppMetadata {
        std::string Name;
        std::string Brand;
        std::optional<ConfigURIs> VideoURIInfo;
        std::optional<ConfigURIs> IconURIInfo;
        std::optional<ConfigURIs> ImageURIInfo;
        std::optional<ConfigURIs> BannerURIInfo;
        std::optional<ConfigURIs> LogoURIInfo;
        std::optional<ConfigURIs> ScreenshotURIInfo;
        bool CheckUserInterest = false;
        std::string StoreKey;
        std::string EndCardText;
        bool HideOrvikBranding = false;
        std::string AppNameLine1;
        std::string AppNameLine2;
        std::string Url;

        // The chosen address of each list; none before a choice.
        [[nodiscard]] std::optional<std::string> VideoURI() const;
        [[nodiscard]] std::optional<std::string> IconURI() const;
        [[nodiscard]] std::optional<std::string> ImageURI() const;
        [[nodiscard]] std::optional<std::string> BannerURI() const;
        [[nodiscard]] std::optional<std::string> LogoURI() const;
        [[nodiscard]] std::optional<std::string> ScreenshotURI() const;

        /// Draws anew in the list and gives the chosen address.
        static std::optional<std::string> SetWeightSelectedURI(std::optional<ConfigURIs>& list);
    };

    using Catalogue = OrderedMap<std::string, std::shared_ptr<AppMetadata>>;

    std::string Key() const override { return std::string(CONFIG_KEY); }
    void LoadFromJsonFile(const JSONFile& file) override;

    /// Null for an unknown app.
    static std::shared_ptr<AppMetadata> GetAppMetadata(const std::string& appName);
    /// Every app of the catalogue, in its order.
    static const Catalogue& AppNames();
    static const std::string& HubUIAssetPath();
};

namespace URIExtensions {

/// The network's base address with the asset's path in it; empty without a network service or a base address.
std::string BuildAssetURI(const std::string& assetName);
/// Appends the address of every entry of the list, in order.
void BuildAssetURI(const std::optional<ConfigURIs>& list, std::vector<std::string>& addresses);

} // namespace URIExtensions
