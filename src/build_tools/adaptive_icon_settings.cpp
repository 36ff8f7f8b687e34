#include "build_tools/adaptive_icon_settings.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace Orvik::Builds::Android {

void AdaptiveIcon::Describe(Fields& fields) {
    fields.Add("m_Name", m_Name);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Foreground", m_Foreground, Required);
    fields.Add("m_Size", m_Size);
}

std::vector<AdaptiveIcon> AdaptiveIconSettings::CreateDefaults() {
    constexpr float BASE_PIXELS = 108.0f;
    constexpr std::pair<const char*, float> DENSITIES[] = {{"xxxhdpi", 4.0f}, {"xxhdpi", 3.0f}, {"xhdpi", 2.0f},
                                                           {"hdpi", 1.5f},    {"mdpi", 1.0f},   {"ldpi", 0.75f}};
    std::vector<AdaptiveIcon> icons;
    for (const auto& [name, factor] : DENSITIES) {
        const int side = static_cast<int>(BASE_PIXELS * factor);
        icons.push_back({.m_Name = name, .m_Size = {side, side}});
    }
    return icons;
}

void AdaptiveIconSettings::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_IsEnabled", m_IsEnabled);
    fields.Add("m_Icons", m_Icons);
}

} // namespace Orvik::Builds::Android
