#pragma once

#include <string_view>

#include <cstdint>
#include <string>

namespace Orvik::OrvikNetwork::Hub::Utilities {

/// The orientation and aspect class of the screen, which choose the hub's templates, and the aspect label that the
/// network's telemetry reports.
class OrvikNetworkHardwareSettings {
public:
    /// The names are also the folders of the templates.
    enum class ePlayerAspect : int32_t { None = 0, _4x3 = 1, _2x1 = 2, _16x9 = 3, _3x4 = 4, _1x2 = 5, _9x16 = 6 };

    /// The aspect as the template folders name it: "_4x3", "_16x9"... and "None".
    static std::string_view AspectName(ePlayerAspect aspect);

    static constexpr const char* OTHERS = "Others";
    static constexpr float RATIO_19_9 = 2.11f;
    static constexpr float RATIO_2_1 = 2.0f;
    static constexpr float RATIO_16_9 = 1.77f;
    static constexpr float RATIO_160_93 = 1.72f;
    static constexpr float RATIO_16_10 = 1.6f;
    static constexpr float RATIO_4_3 = 1.33f;
    static constexpr float RATIO_75_133 = 0.56f;

    static bool IsPortrait();
    /// Measured anew at each call.
    static ePlayerAspect PlayerAspect();
    static void SetPlayerAspect();
    /// `_3x4` in portrait, `_4x3` otherwise.
    static ePlayerAspect DefaultAspect();
    /// "16:9" and the like, for the long side over the short one; "Others" for shapes not in the table.
    static std::string GetAspectRatio();
};

} // namespace Orvik::OrvikNetwork::Hub::Utilities
