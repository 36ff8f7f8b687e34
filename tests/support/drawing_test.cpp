/*
 * Helpers for tests that look at pixels: they write text chunks into PNG files, match colours with
 * a tolerance, and set up a screen whose camera maps one world unit to one pixel.
 */
#include "support/drawing_test.h"

#include "engine/render/texture.h"
#include "engine/scene/field_values.h"

std::string WithText(std::string png, std::string_view keyword, std::string_view text) {
    // The 8 bytes of the PNG signature and the 25 of the IHDR chunk.
    constexpr size_t HEADER_END = 33;
    std::string chunk = fmt::format("tEXt{}", keyword);
    chunk.push_back('\0');
    chunk.append(text);
    uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : chunk) {
        // The cast keeps bytes above 127 from being sign-extended into the CRC.
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    const auto bigEndian = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24U), static_cast<char>(value >> 16U),
                           static_cast<char>(value >> 8U), static_cast<char>(value)};
    };
    // The length leaves out the 4 bytes of the chunk type, while the CRC covers them.
    png.insert(HEADER_END, bigEndian(chunk.size() - 4) + chunk + bigEndian(~crc));
    return png;
}

std::string WithDensity(const Image& image, std::string_view density) {
    return WithText(image.EncodePng(), Texture::PIXELS_PER_UNIT_KEYWORD, density);
}

testing::Matcher<Color32> Looks(std::string_view color) {
    const auto near = [](int channel) {
        constexpr int ROUNDING = 3;
        // Compared as int, so bounds may pass the byte's range: 255 accepts 252 to 258.
        return testing::ResultOf([](uint8_t value) { return int{value}; },
                                 testing::AllOf(testing::Ge(channel - ROUNDING), testing::Le(channel + ROUNDING)));
    };
    const auto wanted = Parsed<Color32>(color);
    return testing::AllOf(
        testing::Field("r", &Color32::r, near(wanted.r)), testing::Field("g", &Color32::g, near(wanted.g)),
        testing::Field("b", &Color32::b, near(wanted.b)), testing::Field("a", &Color32::a, near(wanted.a)));
}

DrawingTest::DrawingTest() {
    Screen::SetSize(SIDE, SIDE);
    // The size is half of SIDE; change them together.
    m_Camera = Spawn<Camera>(R"(<object name="Camera" position="0,0,-500"><Camera size="50"/></object>)");
}
