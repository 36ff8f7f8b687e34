#pragma once

#include "engine/math/vectors.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FilmLibrary;
class Image;
struct AVFrame;
struct AVPixFmtDescriptor;
struct SwsContext;

/// Makes a film's decoded frames into the pictures it is drawn with: scaled to the size they are shown at, with the
/// film's sides left out where they lie off the screen, and the right way up for an Image.
class VideoPictureScaler {
public:
    /// For frames of `film` pixels in the libraries' pixel format `pixelFormat`; `name` is for messages. Throws
    /// std::runtime_error when such frames cannot be shown.
    VideoPictureScaler(std::shared_ptr<const FilmLibrary> library, Vector2Int film, int pixelFormat, std::string name);
    ~VideoPictureScaler();
    VideoPictureScaler(const VideoPictureScaler&) = delete;
    VideoPictureScaler& operator=(const VideoPictureScaler&) = delete;

    /// The size of the pictures made: the film's own unless asked for less.
    [[nodiscard]] Vector2Int Size() const;
    /// The film's pixels left out on each side, left and right, top and bottom.
    [[nodiscard]] Vector2Int Margin() const;
    /// The steps that a margin is taken down to; zero where the film's frames cannot be cut at all.
    [[nodiscard]] Vector2Int MarginStep() const { return m_MarginStep; }
    /// The pictures made from now on have that size, each side at least 1 and at most what the margin leaves of the
    /// film, of the film's middle with `margin` of its pixels left out on either side. A margin is taken down to a
    /// step of `MarginStep`, and leaves a pixel at least. May be called while another thread makes pictures.
    void SetShape(Vector2Int size, Vector2Int margin);

    /// Makes `picture` of `frame` at the shape asked for last, and gives the margin it was made with.
    Vector2Int Scale(const AVFrame& frame, Image& picture);

private:
    /// The libraries' scaler works on whole blocks of pixels: it writes past the end of a row whose width is not a
    /// multiple of them, and leaves the last pixels of such a row out unless its rows are aligned. Such a picture is
    /// made in rows of its own, aligned and padded, and copied from them; one whose rows are whole blocks, in its own
    /// memory.
    static constexpr size_t ROW_ALIGNMENT = 64;

    /// Makes the converter anew when the pictures are wanted at another size or of another part of the film.
    void Prepare(Vector2Int size, Vector2Int margin);
    /// The film's pixels of `frame` with `margin` left out, for the converter.
    void CropPlanes(const AVFrame& frame, Vector2Int margin, const uint8_t* planes[4]) const;
    void ScaleInPlace(const AVFrame& frame, Vector2Int size, const uint8_t* planes[4], Image& picture);
    void ScaleThroughRows(const AVFrame& frame, Vector2Int size, const uint8_t* planes[4], Image& picture);
    static int ScaledStride(int width);
    /// Room for a picture of `size` with a spare row after it, at an aligned address.
    uint8_t* ScaledRows(Vector2Int size);

    std::shared_ptr<const FilmLibrary> m_Av;
    std::string m_Name;
    Vector2Int m_Film{0};
    int m_PixelFormat = 0;
    const AVPixFmtDescriptor* m_Pixels = nullptr;
    /// The steps, in the film's pixels, at which its colour planes can be begun: 2 for most films across and down.
    Vector2Int m_MarginStep{1};
    /// Both sides and both margins in one word, so that another thread may change them between two pictures.
    std::atomic<uint64_t> m_WantedShape{0};
    SwsContext* m_Converter = nullptr;
    Vector2Int m_ScaledSize{0};
    Vector2Int m_ScaledMargin{0};
    std::vector<uint8_t> m_ScaledRows;
};
