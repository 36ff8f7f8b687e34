#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

/// A rectangle of pixels, counted from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    PixelBox Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// Pixels with straight alpha, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[Index(x, y)]; }

    /// The smallest box round all that is visible; of no size if nothing is.
    PixelBox VisibleBox() const;
    /// Where `box` reaches beyond the image, the edge pixels are repeated.
    Image Region(const PixelBox& box) const;
    void Paste(const Image& image, int left, int top);
    void Blend(const Image& image, int left, int top);
    /// Gives clear pixels the colour of visible ones up to `reach` away, so that filtering makes no dark fringe.
    void BleedColour(int reach);

    std::string EncodePng() const;
    /// As EncodePng, with a text chunk ahead of the pixels, which a reader may take without decoding them.
    std::string EncodePng(std::string_view keyword, std::string_view text) const;
    /// As EncodePng, with several text chunks ahead of the pixels, in that order.
    std::string EncodePng(const std::vector<std::pair<std::string, std::string>>& texts) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};
