#pragma once

#include <cstdint>

namespace Orvik::CrossPromo {

/// The drawer's tray on screen.
class CrossPromoUI {
public:
    /// The screen edge that carries the tray.
    enum class eScreenPosition : int32_t { BOTTOM = 0, TOP = 1 };
};

} // namespace Orvik::CrossPromo
