/*
 * Makes, copies, shrinks and recolours pictures in main memory, and writes them as PNG. Row 0 is
 * the bottom row, so a PNG, whose first row is the top one, is written with its rows reversed.
 * Cropping is a paste into a new picture at a negative offset, and the next mipmap level goes
 * through halving where both sides are even. Shrinking feeds the rows in order to the row shrinker
 * that reading a file also uses. Averages are taken over channels as they stand, so premultiply
 * before shrinking, and unpremultiply where straight alpha is wanted again.
 */
#include "engine/render/image.h"
#include "engine/render/image_internal.h"

#include "engine/math/math.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

using namespace ImageInternal;

namespace {

// The remainder of a negative number is negative in C++, so `count` is added before a second
// remainder: -1 of 4 gives -1, then 3. `count` must be above zero.
int Wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

} // namespace

Image::Image(int width, int height, Color32 fill) : m_Width(width), m_Height(height) {
    // Checked before the pixels are allocated, so a refused size never reaches the allocation.
    CheckSize(width, height);
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::string Image::EncodePng() const {
    if (IsEmpty()) {
        throw std::runtime_error("An empty picture cannot be written as PNG");
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = m_Width;
    png.height = m_Height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the file, so the write has room enough; the call then puts the true
    // length into `size`, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    // A negative stride tells libpng that the first row of the file is the last one in memory.
    if (png_image_write_to_memory(&png, file.data(), &size, 0, m_Pixels.data(), -m_Width * CHANNELS, nullptr) == 0) {
        throw std::runtime_error(fmt::format("Cannot write a PNG picture: {}", png.message));
    }
    file.resize(size);
    return file;
}

void Image::SavePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test, so that a failure of bytes still in the buffer shows here and
    // not unseen in the destructor. A file that did not open fails here too.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
    }
}

Color32 Image::Pixel(int x, int y) const {
    if (IsEmpty()) {
        return {0, 0, 0, 0};
    }
    return m_Pixels[IndexOf(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1))];
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        m_Pixels[IndexOf(x, y)] = color;
    }
}

// Pixel centres lie at halves. In a picture 4 wide, u = 0.5 gives x = 1.5, an even blend of
// columns 1 and 2. At u = 0, x = -0.5 blends columns -1 and 0: column 0 twice when clamped,
// columns 3 and 0 when repeated.
Color Image::Sample(float u, float v, bool repeat) const {
    // Infinity or NaN must not get as far as the casts to int below, which are undefined for them.
    if (IsEmpty() || !std::isfinite(u) || !std::isfinite(v)) {
        return {0, 0, 0, 0};
    }
    const auto inRange = [repeat](float value) {
        return repeat ? value - std::floor(value) : std::clamp(value, 0.0f, 1.0f);
    };
    const auto at = [&](int x, int y) {
        return (repeat ? Pixel(Wrapped(x, m_Width), Wrapped(y, m_Height)) : Pixel(x, y)).ToColor();
    };
    const float x = inRange(u) * static_cast<float>(m_Width) - 0.5f;
    const float y = inRange(v) * static_cast<float>(m_Height) - 0.5f;
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const float across = x - std::floor(x);
    return Math::Lerp(Math::Lerp(at(left, bottom), at(left + 1, bottom), across),
                      Math::Lerp(at(left, bottom + 1), at(left + 1, bottom + 1), across), y - std::floor(y));
}

Image Image::Cropped(int x, int y, int width, int height) const {
    Image part(width, height);
    part.Paste(*this, -x, -y);
    return part;
}

void Image::Paste(const Image& source, int x, int y) {
    // Clips to both pictures. A source 5 wide pasted at x = -2 gives left 0 and right 3, so three
    // pixels are copied from its column 2 on. With no overlap the loop does not run, which also
    // keeps the indexes in range.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.m_Width, m_Width);
    const int top = std::min(y + source.m_Height, m_Height);
    for (int row = std::max(y, 0); row < top && left < right; ++row) {
        std::copy_n(&source.m_Pixels[source.IndexOf(left - x, row - y)], right - left, &m_Pixels[IndexOf(left, row)]);
    }
}

Image Image::Halved() const {
    if (m_Width % 2 != 0 || m_Height % 2 != 0) {
        throw std::logic_error(fmt::format("A picture of {} x {} pixels cannot be halved", m_Width, m_Height));
    }
    Image half(m_Width / 2, m_Height / 2);
    for (int y = 0; y < half.m_Height; ++y) {
        const Color32* below = &m_Pixels[IndexOf(0, y * 2)];
        const Color32* above = below + m_Width;
        Color32* out = &half.m_Pixels[half.IndexOf(0, y)];
        for (int x = 0; x < half.m_Width; ++x, below += 2, above += 2) {
            const auto mean = [&](uint8_t Color32::* channel) {
                // The channels are summed as int, so four of 255 fit, and the 2 rounds to the
                // nearest: 1, 1, 2 and 2 give (6 + 2) / 4 = 2.
                return static_cast<uint8_t>(
                    (below[0].*channel + below[1].*channel + above[0].*channel + above[1].*channel + 2) / 4);
            };
            out[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

Image Image::Shrunk(int width, int height) const {
    CheckShrinking({m_Width, m_Height}, {width, height});
    // A band as high as the picture makes one band of it all, which is taken out below. The rows
    // are added from the bottom, hence the `false`.
    RowBands shrunk(width, height, height);
    RowShrinker shrinker({m_Width, m_Height}, shrunk, false);
    for (int y = 0; y < m_Height; ++y) {
        shrinker.Add(std::span(m_Pixels).subspan(IndexOf(0, y), static_cast<size_t>(m_Width)));
    }
    return std::move(shrunk.Take().front());
}

Image Image::NextMipLevel() const {
    if (m_Width % 2 == 0 && m_Height % 2 == 0) {
        return Halved();
    }
    Image next(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    // The columns (or rows) of the source that each pixel of the next level covers: two, three for the last one of
    // an odd side, one for a side of one.
    const auto span = [](int index, int smaller, int larger) {
        // Five columns become two: pixel 0 covers columns 0 to 1, and pixel 1, the last, covers 2
        // to 4.
        const int first = index * 2;
        const int last = index == smaller - 1 ? larger - 1 : first + 1;
        return std::pair{first, last};
    };
    for (int y = 0; y < next.m_Height; ++y) {
        const auto [top, bottom] = span(y, next.m_Height, m_Height);
        for (int x = 0; x < next.m_Width; ++x) {
            const auto [left, right] = span(x, next.m_Width, m_Width);
            std::array<int, 4> sums{};
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const Color32& pixel = m_Pixels[IndexOf(column, row)];
                    sums[0] += pixel.r;
                    sums[1] += pixel.g;
                    sums[2] += pixel.b;
                    sums[3] += pixel.a;
                }
            }
            const int count = (bottom - top + 1) * (right - left + 1);
            const auto mean = [&](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
            next.m_Pixels[next.IndexOf(x, y)] = {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
        }
    }
    return next;
}

void Image::MakeOpaque() {
    for (Color32& pixel : m_Pixels) {
        pixel.a = OPAQUE;
    }
}

void Image::Premultiply() {
    for (Color32& pixel : m_Pixels) {
        if (pixel.a == OPAQUE) {
            continue;
        }
        // Half the divisor is added to round to the nearest: 200 at alpha 128 gives (25600 + 127)
        // / 255 = 100.
        pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + OPAQUE / 2) / OPAQUE);
        pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + OPAQUE / 2) / OPAQUE);
        pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + OPAQUE / 2) / OPAQUE);
    }
}

void Image::Unpremultiply() {
    const auto divided = [](int channel, int alpha) {
        // Not an exact way back: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where 200 went
        // in. The cap holds a channel larger than its alpha, which would otherwise wrap round in 8
        // bits.
        return static_cast<uint8_t>(std::min((channel * OPAQUE + alpha / 2) / alpha, OPAQUE));
    };
    for (Color32& pixel : m_Pixels) {
        // Alpha 0 would divide by zero and has no colour to win back, so such pixels stay as they
        // are.
        if (pixel.a != 0 && pixel.a != OPAQUE) {
            pixel = {divided(pixel.r, pixel.a), divided(pixel.g, pixel.a), divided(pixel.b, pixel.a), pixel.a};
        }
    }
}
