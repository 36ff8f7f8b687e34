/*
 * Chooses which layout the hub shows for an ad. The candidate lists live in one per-app
 * LayoutLists that the static accessors hand out by reference, while each configuration object
 * holds its own map from layout to sections. GetRandomLayout joins the two: it takes the list for
 * the ad kind, lets a targeted location replace it, draws one entry and looks up its sections. The
 * FromHashTable functions build layouts and targeted locations from loosely typed tables.
 */
#include "network/hub/configurations/orvik_network_hub_layout_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "engine/base/per_app.h"
#include "engine/platform/random.h"

#include <array>

namespace Orvik::OrvikNetwork::Hub::Configurations {

namespace {

using eLayout = OrvikNetworkHubLayoutConfiguration::eLayout;
using AdType = OrvikNetworkHubLayoutConfiguration::AdType;

struct LayoutLabel {
    std::string_view name;
    eLayout layout;
};

constexpr std::array<LayoutLabel, 3> LAYOUT_NAMES = {{
    {"VideoPopup", eLayout::VideoPopup},
    {"ImagePopup", eLayout::ImagePopup},
    {"LargeIcons", eLayout::LargeIcons},
}};

// These defaults hold until a caller changes the lists through the accessors, so each ad kind
// starts with exactly one candidate.
struct LayoutLists {
    std::vector<eLayout> hubButton = {eLayout::LargeIcons};
    std::vector<eLayout> staticTrigger = {eLayout::ImagePopup};
    std::vector<eLayout> videoTrigger = {eLayout::VideoPopup};
    std::vector<OrvikNetworkHubLayoutConfiguration::TargetedLocation> targeted;
};

// The result is the live object, so a change made through one accessor is seen by every later
// choice in the same app.
LayoutLists& Lists() {
    return PerApp<LayoutLists>::Get();
}

} // namespace

using Layout = OrvikNetworkHubLayoutConfiguration::Layout;
using TargetedLocation = OrvikNetworkHubLayoutConfiguration::TargetedLocation;

OrvikNetworkHubLayoutConfiguration::OrvikNetworkHubLayoutConfiguration() {
    for (const LayoutLabel& entry : LAYOUT_NAMES) {
        Layout layout;
        layout.m_Name = entry.layout;
        // The video popup's section name differs from its layout name: VideoPopup gets
        // "VideoPopupTrigger", while LargeIcons simply gets "LargeIcons".
        layout.m_Sections = {entry.layout == eLayout::VideoPopup ? std::string("VideoPopupTrigger")
                                                                 : std::string(entry.name)};
        m_Layouts.insert_or_assign(entry.layout, std::move(layout));
    }
}

std::string_view OrvikNetworkHubLayoutConfiguration::LayoutName(eLayout layout) {
    for (const auto& entry : LAYOUT_NAMES) {
        if (entry.layout == layout) {
            return entry.name;
        }
    }
    return {};
}

// The match is exact, including letter case. On failure `layout` is left as it was, so callers
// rely on the value they put there beforehand.
bool OrvikNetworkHubLayoutConfiguration::ParseLayout(std::string_view name, eLayout& layout) {
    for (const auto& entry : LAYOUT_NAMES) {
        if (entry.name == name) {
            layout = entry.layout;
            return true;
        }
    }
    return false;
}

std::vector<eLayout>& OrvikNetworkHubLayoutConfiguration::HubButtonLayouts() {
    return Lists().hubButton;
}

std::vector<eLayout>& OrvikNetworkHubLayoutConfiguration::LocationTriggerStaticLayouts() {
    return Lists().staticTrigger;
}

std::vector<eLayout>& OrvikNetworkHubLayoutConfiguration::LocationTriggerVideoLayouts() {
    return Lists().videoTrigger;
}

std::vector<TargetedLocation>& OrvikNetworkHubLayoutConfiguration::TargetedLocations() {
    return Lists().targeted;
}

const std::vector<eLayout>& OrvikNetworkHubLayoutConfiguration::CandidatesFor(AdType adType) {
    switch (adType) {
    case AdType::Interstitial:
        return Lists().staticTrigger;
    case AdType::HubButton:
        return Lists().hubButton;
    // Video ads, and any kind without a case of its own, use the video list.
    default:
        return Lists().videoTrigger;
    }
}

// A targeted location replaces the candidates of the ad kind rather than narrowing them. `layouts`
// is a copy, so the shared lists stay unchanged.
std::vector<eLayout> OrvikNetworkHubLayoutConfiguration::FilterByLocationTargetedLayout(const AdEntry& entry,
                                                                                        std::vector<eLayout> layouts) {
    const TargetedLocation* match = nullptr;
    for (const TargetedLocation& targeted : Lists().targeted) {
        if (targeted.m_Location == entry.Location) {
            // The loop runs on after a hit, so when two entries name the same location the later
            // one wins.
            match = &targeted;
        }
    }
    return match ? match->m_SupportedLayouts : layouts;
}

Layout OrvikNetworkHubLayoutConfiguration::GetRandomLayout(const AdEntry& entry, AdType adType) const {
    const std::vector<eLayout> candidates = FilterByLocationTargetedLayout(entry, CandidatesFor(adType));
    // A targeted location with no supported layouts leads here, and there would be nothing to draw
    // from; the video popup stands in.
    if (candidates.empty()) {
        return GetLayoutFromType(eLayout::VideoPopup);
    }
    return GetLayoutFromType(candidates[Random::Index(candidates.size())]);
}

Layout OrvikNetworkHubLayoutConfiguration::GetLayoutFromType(eLayout name) const {
    const auto found = m_Layouts.find(name);
    // A layout missing from the map still comes back under its own name, but with no sections.
    return found == m_Layouts.end() ? Layout{name, {}} : found->second;
}

// Only the list of the ad kind is consulted; targeted locations play no part, so GetRandomLayout
// can return a layout that this calls invalid for the same ad kind.
bool OrvikNetworkHubLayoutConfiguration::IsValidLayout(eLayout name, AdType adType) {
    return std::ranges::find(CandidatesFor(adType), name) != CandidatesFor(adType).end();
}

Layout Layout::FromHashTable(const LooseTable& table) {
    Layout layout;
    const std::string name = HashtableExtensions::GetValue<std::string>(table, "Name", "");
    // An unknown name ends the parse before the sections are read, which leaves a VideoPopup
    // layout with none.
    if (!ParseLayout(name, layout.m_Name)) {
        return layout;
    }
    if (const ListPtr sections = HashtableExtensions::GetValue<ListPtr>(table, "Sections", nullptr)) {
        for (const Boxed& section : *sections) {
            layout.m_Sections.push_back(section.ToString());
        }
    }
    return layout;
}

TargetedLocation TargetedLocation::FromHashTable(const LooseTable& table) {
    TargetedLocation targeted;
    const Boxed location = table.Get("Location");
    // A location that is missing or not text leaves the name empty.
    if (const std::string* text = location.TryAs<std::string>()) {
        targeted.m_Location = *text;
    }
    if (const ListPtr layouts = HashtableExtensions::GetValue<ListPtr>(table, "SupportedLayouts", nullptr)) {
        for (const Boxed& item : *layouts) {
            eLayout layout = eLayout::VideoPopup;
            // Unknown names are skipped, so ["ImagePopup", "Other"] yields one layout, and a list
            // of unknown names yields none.
            if (ParseLayout(item.ToString(), layout)) {
                targeted.m_SupportedLayouts.push_back(layout);
            }
        }
    }
    return targeted;
}

} // namespace Orvik::OrvikNetwork::Hub::Configurations
