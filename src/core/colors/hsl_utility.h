#pragma once

#include "core/colors/hsl_color.h"

#include <span>

/// Mixes colours by hue, so that red and blue make a purple and not a grey.
namespace HSLUtility {

/// The hue goes the short way round.
HSLColor Average(const HSLColor& color1, const HSLColor& color2, float t);
Color AverageColor(const Color& color1, const Color& color2, float t);

/// The hue is the circular mean. Throws for an empty list.
HSLColor Average(std::span<const HSLColor> colors);
/// Opaque white for an empty list.
Color AverageColor(std::span<const Color> colors);

} // namespace HSLUtility
