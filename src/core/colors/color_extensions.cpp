/*
 * Adjusts colours and converts them to and from text. Lightness and saturation changes go through
 * HSLColor, moving one component towards an end of its range. The Color32 versions convert to
 * floating point, reuse the Color versions and truncate back to bytes. Text that cannot be read
 * yields a fixed colour and a log entry, not an exception.
 */
#include "core/colors/color_extensions.h"

#include "core/colors/hsl_color.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/math/math.h"

#include <charconv>

namespace ColorExtensions {
namespace {

constexpr float BYTE_MAX = 255.0f;
constexpr size_t HEX_LENGTH = 6;
constexpr size_t CHANNEL_COUNT = 4;

uint8_t TruncateToByte(float channel) {
    // Clamping comes first, so the result fits a byte. Fractions are dropped, not rounded: 0.5
    // gives 127.5 and so 127.
    return static_cast<uint8_t>(Math::TruncateToInt(Math::Clamp01(channel) * BYTE_MAX));
}

Color32 TruncateToBytes(const Color& c) {
    return {TruncateToByte(c.r), TruncateToByte(c.g), TruncateToByte(c.b), TruncateToByte(c.a)};
}

std::optional<Color> TryParse(std::string_view text) {
    // Removing a character from an empty view is undefined, so this test must come first.
    if (text.empty()) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    // From "RGBA(1.000, 0.500, 0.000, 1.000)" this leaves "1.000, 0.500, 0.000, 1.000", which
    // splits into the four channels.
    if (const size_t opening = text.find('('); opening != std::string_view::npos) {
        text.remove_prefix(opening + 1);
    }
    std::vector<float> channels;
    for (const std::string& part : Strings::Split(text, ',')) {
        const std::optional<float> channel = Invariant::TryParseFloat(part, Invariant::NumberStyle::FLOAT);
        if (!channel) {
            return std::nullopt;
        }
        channels.push_back(*channel);
    }
    if (channels.size() != CHANNEL_COUNT) {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

Color ToLuminosity(const Color& color) {
    // Green counts most and blue least: pure green gives 0.71, pure blue 0.07.
    const float grey = 0.21f * color.r + 0.71f * color.g + 0.07f * color.b;
    return {grey, grey, grey, color.a};
}

Color Lighten(const Color& color, float amount) {
    HSLColor hsl(color);
    // An amount of 0.5 takes a lightness of 0.4 to 0.7. The interpolation has no limits of its
    // own: an amount of 2 would hand 1.6 to SetL.
    hsl.SetL(Math::LerpUnclamped(hsl.l(), 1.0f, amount));
    return hsl;
}

Color32 Lighten(const Color32& color, float amount) {
    return TruncateToBytes(Lighten(color.ToColor(), amount));
}

Color Darken(const Color& color, float amount) {
    HSLColor hsl(color);
    // An amount of 0.25 takes a lightness of 0.8 to 0.6.
    hsl.SetL(Math::LerpUnclamped(hsl.l(), 0.0f, amount));
    return hsl;
}

Color32 Darken(const Color32& color, float amount) {
    return TruncateToBytes(Darken(color.ToColor(), amount));
}

Color Saturate(const Color& color, float amount) {
    HSLColor hsl(color);
    hsl.SetS(Math::LerpUnclamped(hsl.s(), 1.0f, amount));
    return hsl;
}

Color Desaturate(const Color& color, float amount) {
    HSLColor hsl(color);
    hsl.SetS(Math::LerpUnclamped(hsl.s(), 0.0f, amount));
    return hsl;
}

std::string ToString(const Color& color) {
    // Three decimals are kept, so a colour read back by Parse can differ by about 0.0005 in a
    // channel.
    return fmt::format("RGBA({0:.3f}, {1:.3f}, {2:.3f}, {3:.3f})", color.r, color.g, color.b, color.a);
}

Color Parse(std::string_view colorString) {
    const std::optional<Color> color = TryParse(colorString);
    if (!color) {
        Log::Warning("Invalid color from parsing: {} returning white instead.", colorString);
    }
    return color.value_or(Color::WHITE);
}

Color FromHex(std::string_view hex, float alpha) {
    const char* end = hex.data() + hex.size();
    uint32_t packed = 0;
    // The number must use up all six characters: in "12G456" the conversion stops at the G, short
    // of the end, and the text is refused.
    if (hex.size() != HEX_LENGTH || std::from_chars(hex.data(), end, packed, 16).ptr != end) {
        Log::Error("ColorExtensions FromHex: string passed in is not 6 characters long!");
        return Color::CLEAR;
    }
    // The cast keeps the lowest eight bits after the shift: "FF8000" gives 0xFF, 0x80 and 0x00.
    const auto byteAt = [packed](int shift) { return static_cast<uint8_t>(packed >> shift); };
    return Color32{byteAt(16), byteAt(8), byteAt(0)}.ToColor().WithAlpha(alpha);
}

std::string ToHex(const Color& color) {
    const Color32 bytes = TruncateToBytes(color);
    // Padding to two digits keeps the length at the six that FromHex demands: a byte of 10 becomes
    // "0A".
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

} // namespace ColorExtensions
