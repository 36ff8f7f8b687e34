#pragma once

#include "engine/math/color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ImageBandSink;

/// Pixels in main memory: 8-bit RGBA in straight alpha, row by row from the bottom left.
class Image {
public:
    static constexpr int MAX_SIDE = 8192;

    struct Size {
        int width = 0;
        int height = 0;
    };

    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads the bytes of a PNG or JPEG file. Throws when they are neither, or are damaged.
    static Image Decode(std::string_view file);
    /// As `Decode`, but reads only the header.
    static Size Measure(std::string_view file);
    /// As `Decode`, then premultiplied and made 2^halvings times smaller, each pixel the mean of its square: as the
    /// smaller levels of a mipmap are made. A plain PNG file is read row by row, so that the whole picture is never
    /// held. It makes as many of the halvings as leave both sides whole, then shrinks the picture to `shrink` of its
    /// size, more than half and at most one, in the same way.
    static Image DecodePremultiplied(std::string_view file, int halvings = 0, double shrink = 1.0);
    /// As `DecodePremultiplied`, in bands of `bandRows` rows (made even) from the bottom, each a block of its own that
    /// can be let go as soon as it has been used. A last row alone goes into the band below it, so that each band
    /// made smaller alone, as `NextMipLevel` does, is a band of the whole picture made smaller. A file that is no plain
    /// PNG comes as one band.
    static std::vector<Image> DecodePremultipliedBands(std::string_view file, int bandRows, int halvings = 0,
                                                       double shrink = 1.0);
    /// As above, each band given to `sink` as soon as all its rows are in, in memory that the sink gives for it: the
    /// bands come from the top, and a sink that waits for the last one to be used before it gives memory for the next
    /// holds one band of the picture at a time. A file that is no plain PNG is read whole first.
    static void DecodePremultipliedBands(std::string_view file, int bandRows, ImageBandSink& sink, int halvings = 0,
                                         double shrink = 1.0);
    /// The text that a PNG file keeps under `keyword` ahead of its pixels; empty when it keeps none.
    static std::string TextOf(std::string_view file, std::string_view keyword);
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }

    /// A position outside reads the nearest edge.
    Color32 Pixel(int x, int y) const;
    /// A position outside is ignored.
    void SetPixel(int x, int y, Color32 color);
    /// Blends the four pixels around a position given in 0..1.
    Color Sample(float u, float v, bool repeat = false) const;

    /// What lies outside this image comes out transparent.
    Image Cropped(int x, int y, int width, int height) const;
    void Paste(const Image& source, int x, int y);
    /// Half as wide and high, each pixel the mean of four: as the smaller levels of a mipmap are made, so best done on
    /// premultiplied colours. The sides must be even.
    Image Halved() const;
    /// The next level of its mipmap, of any size: half as wide and high, rounded down, and a pixel at least. An odd
    /// last row or column goes into the pixels beside it, so that every pixel still counts.
    Image NextMipLevel() const;
    /// Shrunk to a size between this one and its half, each pixel the mean of the area of this one that it covers:
    /// best done on premultiplied colours, as halving is.
    Image Shrunk(int width, int height) const;
    void MakeOpaque();
    void Premultiply();
    void Unpremultiply();

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }

    /// As `DecodePremultiplied`, from the whole picture decoded at once.
    static Image DecodeWholePremultiplied(std::string_view file, int halvings, double shrink);

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

/// Takes the bands of a picture being read, on the thread that reads it, and on the one beside it that shrinks half of
/// each row.
class ImageBandSink {
public:
    virtual ~ImageBandSink() = default;

    /// The picture's size as it is read, before any of its bands.
    virtual void Begin(Image::Size size) = 0;
    /// Memory for a band, which may wait for room.
    virtual Image Claim(int width, int rows) = 0;
    /// A band whose rows are all in, its first row counted from the bottom.
    virtual void Filled(int firstRow, Image band) = 0;
    /// No longer wanted: the reading ends as soon as it looks.
    [[nodiscard]] virtual bool IsStopped() const = 0;
};
