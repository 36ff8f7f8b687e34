#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>

namespace ColorExtensions {

/// The grey of the colour's brightness.
Color ToLuminosity(const Color& color);

// `amount` is the share of the way to white, to black, to full colour and to grey. Alpha is kept.
Color Lighten(const Color& color, float amount);
Color32 Lighten(const Color32& color, float amount);
Color Darken(const Color& color, float amount);
Color32 Darken(const Color32& color, float amount);
Color Saturate(const Color& color, float amount);
Color Desaturate(const Color& color, float amount);

/// "RGBA(1.000, 0.500, 0.000, 1.000)"
std::string ToString(const Color& color);
/// Reads that form; opaque white, with a warning, for anything else.
Color Parse(std::string_view colorString);

/// Six hexadecimal digits; clear black, with an error, for anything else.
Color FromHex(std::string_view hex, float alpha = 1.0f);
/// Six digits, without alpha.
std::string ToHex(const Color& color);

} // namespace ColorExtensions
