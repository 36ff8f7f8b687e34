/*
 * Measures, cuts, combines and encodes images held as one row-by-row array of RGBA pixels. Drawing
 * into an image changes it in place, while Region and the encoders leave it as it is. The encoders
 * build on one another: the plain one makes the PNG, and the one for several texts splices its
 * chunks into that result.
 */
#include "art/image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

// Right and bottom are exclusive, so a lone visible pixel at (3, 5) gives {3, 5, 1, 1}. Right
// therefore stays 0 only when nothing is visible.
PixelBox Image::VisibleBox() const {
    int left = m_Width;
    int top = m_Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).alpha > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? PixelBox() : PixelBox{left, top, right - left, bottom - top};
}

Image Image::Region(const PixelBox& box) const {
    Image region(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            region.At(x, y) = At(std::clamp(box.x + x, 0, m_Width - 1), std::clamp(box.y + y, 0, m_Height - 1));
        }
    }
    return region;
}

// Overwrites what lies beneath, alpha included. The image must fit wholly at this place, as
// nothing is clipped here or in Blend.
void Image::Paste(const Image& image, int left, int top) {
    for (int y = 0; y < image.m_Height; ++y) {
        std::copy_n(&image.At(0, y), image.m_Width, &At(left, top + y));
    }
}

void Image::Blend(const Image& image, int left, int top) {
    for (int y = 0; y < image.m_Height; ++y) {
        for (int x = 0; x < image.m_Width; ++x) {
            const Pixel over = image.At(x, y);
            const auto mix = [&](int below, int above) {
                // Ints let the difference go below zero. For 100 beneath 200 at alpha 128 this
                // gives 100 + 100 * 128 / 255 = 150. The alpha beneath plays no part in the
                // colours, which suits an opaque ground.
                return static_cast<uint8_t>(below + (above - below) * over.alpha / UINT8_MAX);
            };
            Pixel& under = At(left + x, top + y);
            under = {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue),
                     mix(under.alpha, UINT8_MAX)};
        }
    }
}

void Image::BleedColour(int reach) {
    std::vector<uint8_t> coloured(m_Pixels.size());
    std::ranges::transform(m_Pixels, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    for (int step = 0; step < reach; ++step) {
        // Each step reads the marks as they stood before it, so colour moves one pixel a step.
        // With the live marks it would run along a whole row in one pass.
        const std::vector<uint8_t> before = coloured;
        const auto spread = [&](size_t from, size_t to) {
            if (before[from] && !coloured[to]) {
                m_Pixels[to] = m_Pixels[from];
                m_Pixels[to].alpha = 0;
                coloured[to] = true;
            }
        };
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                // At an edge the clamped neighbour is the pixel itself, which changes nothing. Of
                // several coloured neighbours the first in this order wins.
                spread(Index(std::max(x - 1, 0), y), Index(x, y));
                spread(Index(std::min(x + 1, m_Width - 1), y), Index(x, y));
                spread(Index(x, std::max(y - 1, 0)), Index(x, y));
                spread(Index(x, std::min(y + 1, m_Height - 1)), Index(x, y));
            }
        }
    }
}

std::string Image::EncodePng(std::string_view keyword, std::string_view text) const {
    return EncodePng({{std::string(keyword), std::string(text)}});
}

std::string Image::EncodePng(const std::vector<std::pair<std::string, std::string>>& texts) const {
    // The signature, then the header chunk: its length, type, 13 bytes of data and checksum. The
    // header must stay the first chunk, so the texts go in right after it.
    constexpr size_t HEADER_END = 8 + 4 + 4 + 13 + 4;
    const auto bigEndian = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24U), static_cast<char>(value >> 16U),
                           static_cast<char>(value >> 8U), static_cast<char>(value)};
    };
    std::string chunks;
    for (const auto& [keyword, text] : texts) {
        std::string chunk = "tEXt";
        chunk.append(keyword).push_back('\0');
        chunk.append(text);
        const auto checksum = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
        // The length counts the data alone, but the checksum covers the type as well.
        // "WholeLevels" with "1" makes a chunk of 17 bytes and a length of 13.
        chunks += bigEndian(chunk.size() - 4) + chunk + bigEndian(checksum);
    }
    std::string png = EncodePng();
    png.insert(HEADER_END, chunks);
    return png;
}

std::string Image::EncodePng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = m_Width;
    header.height = m_Height;
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; writing sets size to the bytes really used, and the rest is
    // cut off below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    // The pixels go to libpng as raw bytes, so the fields of Pixel must stay in the order red,
    // green, blue, alpha.
    if (png_image_write_to_memory(&header, bytes.data(), &size, 0, m_Pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(header.message);
    }
    bytes.resize(size);
    return bytes;
}
