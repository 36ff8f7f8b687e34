/*
 * Sorts the screen by shape in two separate ways, both from the width and height that Screen
 * reports at the time of the call. One way compares the ratio of the sides with two thresholds and
 * keeps the resulting class in per-app state. The other cuts the ratio of the long side to the
 * short one to two decimals and looks up a text label for it. The stored class is rewritten on
 * each request, so it holds the last measurement and is not a cache.
 */
#include "network/hub/utilities/orvik_network_hardware_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/per_app.h"
#include "engine/render/screen.h"

namespace Orvik::OrvikNetwork::Hub::Utilities {
namespace {

using ePlayerAspect = OrvikNetworkHardwareSettings::ePlayerAspect;

// Both thresholds are inclusive lower bounds on long side over short side. A 16:9 screen gives
// 1.778 and clears 1.77, while a 16:10 screen gives 1.6 and falls to the 4:3 class.
constexpr float LONG_RATIO = 2.0f;
constexpr float WIDE_RATIO = 1.77f;

struct HardwareState {
    ePlayerAspect aspect = ePlayerAspect::None;
};

/// Two decimals kept, the rest cut off: 1.7777 is 1.77.
double TruncateTwoDecimals(double ratio) {
    return std::trunc(ratio * 100.0) / 100.0;
}

/// Ratios are matched in whole hundredths: 1.77 as a float is not the truncated 1.77 of a screen.
int Hundredths(double ratio) {
    return static_cast<int>(std::lround(ratio * 100.0));
}

const std::array<std::pair<float, const char*>, 7>& AspectRatioList() {
    static constexpr std::array<std::pair<float, const char*>, 7> LIST = {{
        {OrvikNetworkHardwareSettings::RATIO_19_9, "19:9"},
        {OrvikNetworkHardwareSettings::RATIO_2_1, "2:1"},
        {OrvikNetworkHardwareSettings::RATIO_16_9, "16:9"},
        {OrvikNetworkHardwareSettings::RATIO_160_93, "160:93"},
        {OrvikNetworkHardwareSettings::RATIO_16_10, "16:10"},
        {OrvikNetworkHardwareSettings::RATIO_4_3, "4:3"},
        {OrvikNetworkHardwareSettings::RATIO_75_133, "75:133"},
    }};
    return LIST;
}

} // namespace

bool OrvikNetworkHardwareSettings::IsPortrait() {
    // Equal sides do not count as portrait, so a square screen is treated as landscape here and in
    // the measurement below.
    return Screen::Width() < Screen::Height();
}

ePlayerAspect OrvikNetworkHardwareSettings::PlayerAspect() {
    SetPlayerAspect();
    return PerApp<HardwareState>::Get().aspect;
}

void OrvikNetworkHardwareSettings::SetPlayerAspect() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    ePlayerAspect& aspect = PerApp<HardwareState>::Get().aspect;
    // Without a usable size the division below would be meaningless, so the class comes from
    // orientation alone; 0 by 0 gives _4x3.
    if (width <= 0.0f || height <= 0.0f) {
        aspect = DefaultAspect();
        return;
    }
    // Each branch divides the longer side by the shorter, so the same thresholds serve both. For
    // example, 1080 by 1920 gives 1.78 and _9x16, and 1080 by 2400 gives 2.22 and _1x2.
    if (width < height) {
        const float ratio = height / width;
        aspect = ratio >= LONG_RATIO   ? ePlayerAspect::_1x2
                 : ratio >= WIDE_RATIO ? ePlayerAspect::_9x16
                                       : ePlayerAspect::_3x4;
        return;
    }
    const float ratio = width / height;
    aspect = ratio >= LONG_RATIO   ? ePlayerAspect::_2x1
             : ratio >= WIDE_RATIO ? ePlayerAspect::_16x9
                                   : ePlayerAspect::_4x3;
}

ePlayerAspect OrvikNetworkHardwareSettings::DefaultAspect() {
    return IsPortrait() ? ePlayerAspect::_3x4 : ePlayerAspect::_4x3;
}

std::string OrvikNetworkHardwareSettings::GetAspectRatio() {
    const double longSide = std::max(Screen::Width(), Screen::Height());
    const double shortSide = std::min(Screen::Width(), Screen::Height());
    if (shortSide <= 0.0) {
        return OTHERS;
    }
    // 1920 by 1080 gives 1.7777, cut to 1.77 and matched as 177, which is "16:9". 2400 by 1080
    // gives 222, which no entry has, so the result is "Others".
    const int ratio = Hundredths(TruncateTwoDecimals(longSide / shortSide));
    for (const auto& [key, label] : AspectRatioList()) {
        if (Hundredths(key) == ratio) {
            return label;
        }
    }
    return OTHERS;
}

std::string_view OrvikNetworkHardwareSettings::AspectName(ePlayerAspect aspect) {
    switch (aspect) {
    case ePlayerAspect::_4x3:
        return "_4x3";
    case ePlayerAspect::_2x1:
        return "_2x1";
    case ePlayerAspect::_16x9:
        return "_16x9";
    case ePlayerAspect::_3x4:
        return "_3x4";
    case ePlayerAspect::_1x2:
        return "_1x2";
    case ePlayerAspect::_9x16:
        return "_9x16";
    case ePlayerAspect::None:
        break;
    }
    return "None";
}

} // namespace Orvik::OrvikNetwork::Hub::Utilities
