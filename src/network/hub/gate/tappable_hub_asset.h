#pragma once

#include <cstdint>

/// The kind of creative a child taps; its names are what telemetry reports as "cross_promo_type".
struct TappableHubAsset {
    enum class eType : int32_t { None = 0, Img = 1, Ico = 2, Vid = 3, Scr = 4, Ban = 5, Log = 6 };
};
