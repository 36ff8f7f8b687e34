/*
 * Declares the choice of hub layouts. The candidate lists behind the static accessors are shared
 * across the app, while the sections of each layout belong to the configuration object, which is
 * why GetRandomLayout needs an instance and IsValidLayout does not.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ads/configurations/ad_config.h"
#include "core/values/loose_table.h"

namespace Orvik::OrvikNetwork::Hub::Configurations {

/// Which screen layouts the hub may use for which kind of ad, and which layout views make up each.
class OrvikNetworkHubLayoutConfiguration {
public:
    using AdEntry = Orvik::Advertisements::Configurations::AdConfig::AdEntry;
    using AdType = Orvik::Advertisements::Configurations::AdConfig::AdType;

    enum class eLayout : int32_t { VideoPopup = 0, ImagePopup = 1, LargeIcons = 2 };

    class Layout {
    public:
        static Layout FromHashTable(const LooseTable& table);

        [[nodiscard]] eLayout Name() const { return m_Name; }
        [[nodiscard]] const std::vector<std::string>& Sections() const { return m_Sections; }

        // Also the value a parsed layout keeps when its name is not recognised.
        eLayout m_Name = eLayout::VideoPopup;
        std::vector<std::string> m_Sections;
    };

    // An exception for one ad location: its layouts take the place of those for the ad kind.
    struct TargetedLocation {
        static TargetedLocation FromHashTable(const LooseTable& table);

        std::string m_Location;
        std::vector<eLayout> m_SupportedLayouts;
    };

    OrvikNetworkHubLayoutConfiguration();

    // Empty for a value that has no name in the table.
    static std::string_view LayoutName(eLayout layout);
    /// False for a name of no layout.
    static bool ParseLayout(std::string_view name, eLayout& layout);

    Layout GetRandomLayout(const AdEntry& entry, AdType adType) const;
    static std::vector<eLayout> FilterByLocationTargetedLayout(const AdEntry& entry, std::vector<eLayout> layouts);
    [[nodiscard]] Layout GetLayoutFromType(eLayout name) const;
    static bool IsValidLayout(eLayout name, AdType adType);

    // These four return the shared lists themselves, so writing through the reference changes
    // later choices everywhere in the app.
    static std::vector<eLayout>& HubButtonLayouts();
    static std::vector<eLayout>& LocationTriggerStaticLayouts();
    static std::vector<eLayout>& LocationTriggerVideoLayouts();
    static std::vector<TargetedLocation>& TargetedLocations();

private:
    static const std::vector<eLayout>& CandidatesFor(AdType adType);

    // Filled by the constructor with one entry for each known layout.
    std::map<eLayout, Layout> m_Layouts;
};

} // namespace Orvik::OrvikNetwork::Hub::Configurations
