#pragma once

#include <string>
#include <string_view>

namespace HairAssets {

/// An unknown id comes back as it is.
std::string ItemIdToHairId(std::string_view itemId);

} // namespace HairAssets
