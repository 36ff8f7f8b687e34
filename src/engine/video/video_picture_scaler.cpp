/*
 * Turns a decoded film frame into an RGBA `Image` of a chosen size, with a margin cut off each
 * side. The wanted size and margin are held packed in a single word, so one thread can set them
 * while another scales. `Scale` takes that word once, has the converter rebuilt if the shape
 * differs from the last, and moves the plane pointers past the margin. It then converts straight
 * into the picture, or through a padded row buffer when the picture's rows do not meet the
 * alignment. Either way the bottom row comes first.
 */
#include "engine/video/video_picture_scaler.h"

#include "engine/render/image.h"

#include "engine/video/film_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

constexpr int PLANES = 4;

/// Each of a shape's four numbers in a quarter of the word: sides and margins are below `Image::MAX_SIDE`.
constexpr unsigned SHAPE_BITS = 16;
constexpr uint64_t SHAPE_MASK = (uint64_t{1} << SHAPE_BITS) - 1;

// The width lands in the top quarter and the vertical margin in the lowest. As one word, a size
// can never be read together with the margin of another shape.
uint64_t PackedShape(Vector2Int size, Vector2Int margin) {
    uint64_t packed = 0;
    for (const int value : {size.x, size.y, margin.x, margin.y}) {
        packed = (packed << SHAPE_BITS) | (static_cast<uint64_t>(value) & SHAPE_MASK);
    }
    return packed;
}

// Part 0 is shifted down by 48 bits and part 3 by none, the reverse of the packing order.
int UnpackedPart(uint64_t packed, int part) {
    constexpr int PARTS = 4;
    return static_cast<int>((packed >> (SHAPE_BITS * static_cast<unsigned>(PARTS - 1 - part))) & SHAPE_MASK);
}

// At most (side - 1) / 2 is cut from either side, so a pixel is left, and the result is rounded
// down to the step: 101 wanted of 1920 at step 2 gives 100. A negative wish gives 0.
int MarginAt(int wanted, int side, int step) {
    if (step <= 0) {
        return 0;
    }
    const int most = std::max(side - 1, 0) / 2;
    return std::clamp(wanted, 0, most) / step * step;
}

/// Where a film's colour planes can begin: at any pixel of a plane of whole pixels, and at the blocks that share one
/// colour sample where colour is stored coarser. None, for a film packed by the bit or through a palette.
Vector2Int MarginStepOf(const AVPixFmtDescriptor* pixels) {
    // The cropping moves plane pointers by whole bytes, which has no meaning for these; a
    // palette's second plane is its colour table.
    constexpr uint64_t UNCROPPABLE = AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL;
    if (pixels == nullptr || (pixels->flags & UNCROPPABLE) != 0) {
        return Vector2Int(0);
    }
    // Colour halved both ways gives steps of 2 and 2; whole pixels give 1 and 1.
    return {1 << pixels->log2_chroma_w, 1 << pixels->log2_chroma_h};
}

/// The two colour planes of a film stored with coarser colour have a sample for each block of pixels.
bool IsColourPlane(int plane) {
    return plane == 1 || plane == 2;
}

} // namespace

VideoPictureScaler::VideoPictureScaler(std::shared_ptr<const FilmLibrary> library, Vector2Int film, int pixelFormat,
                                       std::string name)
    : m_Av(std::move(library)), m_Name(std::move(name)), m_Film(film), m_PixelFormat(pixelFormat) {
    // The margin step must be known before `SetShape`, which rounds by it. Preparing here makes a
    // format that cannot be converted fail at construction.
    m_Pixels = m_Av->av_pix_fmt_desc_get(static_cast<AVPixelFormat>(m_PixelFormat));
    m_MarginStep = MarginStepOf(m_Pixels);
    SetShape(m_Film, Vector2Int(0));
    Prepare(m_Film, Vector2Int(0));
}

VideoPictureScaler::~VideoPictureScaler() {
    m_Av->sws_freeContext(m_Converter);
}

Vector2Int VideoPictureScaler::Size() const {
    const uint64_t shape = m_WantedShape.load();
    return {UnpackedPart(shape, 0), UnpackedPart(shape, 1)};
}

Vector2Int VideoPictureScaler::Margin() const {
    const uint64_t shape = m_WantedShape.load();
    return {UnpackedPart(shape, 2), UnpackedPart(shape, 3)};
}

void VideoPictureScaler::SetShape(Vector2Int size, Vector2Int margin) {
    // The margin is settled first, as it bounds the size: a film 1920 wide with 240 cut from
    // either side gives pictures at most 1440 wide.
    const Vector2Int kept(MarginAt(margin.x, m_Film.x, m_MarginStep.x), MarginAt(margin.y, m_Film.y, m_MarginStep.y));
    const Vector2Int most(m_Film.x - 2 * kept.x, m_Film.y - 2 * kept.y);
    m_WantedShape = PackedShape(glm::clamp(size, Vector2Int(1), most), kept);
}

Vector2Int VideoPictureScaler::Scale(const AVFrame& frame, Image& picture) {
    // Loaded once, so a shape set during the call waits for the next picture, and the margin
    // returned is the one used here.
    const uint64_t shape = m_WantedShape.load();
    const Vector2Int size(UnpackedPart(shape, 0), UnpackedPart(shape, 1));
    const Vector2Int margin(UnpackedPart(shape, 2), UnpackedPart(shape, 3));
    Prepare(size, margin);
    if (picture.Width() != size.x || picture.Height() != size.y) {
        picture = Image(size.x, size.y);
    }
    const uint8_t* planes[PLANES] = {};
    CropPlanes(frame, margin, planes);
    // An `Image` has no gaps between rows, so it can be written directly only when its row length
    // is already a multiple of the alignment.
    if (static_cast<size_t>(ScaledStride(size.x)) == static_cast<size_t>(size.x) * sizeof(Color32)) {
        ScaleInPlace(frame, size, planes, picture);
    } else {
        ScaleThroughRows(frame, size, planes, picture);
    }
    return margin;
}

void VideoPictureScaler::Prepare(Vector2Int size, Vector2Int margin) {
    // The film's size and format never change here, so size and margin alone decide whether the
    // converter still fits. After a failed rebuild it is null, and the next call tries again.
    if (m_Converter != nullptr && size == m_ScaledSize && margin == m_ScaledMargin) {
        return;
    }
    m_Av->sws_freeContext(m_Converter);
    const Vector2Int source(m_Film.x - 2 * margin.x, m_Film.y - 2 * margin.y);
    // Area averaging where the picture shrinks: each pixel shown is the mean of those it covers, as a mipmap's are.
    const int filter = size == source ? SWS_BILINEAR : SWS_AREA;
    m_Converter = m_Av->sws_getContext(source.x, source.y, static_cast<AVPixelFormat>(m_PixelFormat), size.x, size.y,
                                       AV_PIX_FMT_RGBA, filter, nullptr, nullptr, nullptr);
    if (m_Converter == nullptr) {
        throw std::runtime_error(fmt::format("{} has a picture format that cannot be shown", m_Name));
    }
    m_ScaledSize = size;
    m_ScaledMargin = margin;
}

void VideoPictureScaler::CropPlanes(const AVFrame& frame, Vector2Int margin, const uint8_t* planes[4]) const {
    for (int plane = 0; plane < PLANES; ++plane) {
        planes[plane] = frame.data[plane];
        if (frame.data[plane] == nullptr || margin == Vector2Int(0)) {
            continue;
        }
        const bool isColour = IsColourPlane(plane);
        // The margin is a multiple of the step, so the shift loses nothing: 100 pixels are 50
        // samples of halved colour.
        const int across = margin.x >> (isColour ? m_Pixels->log2_chroma_w : 0);
        const int down = margin.y >> (isColour ? m_Pixels->log2_chroma_h : 0);
        int bytesPerPixel = 0;
        for (int component = 0; component < m_Pixels->nb_components; ++component) {
            if (m_Pixels->comp[component].plane == plane) {
                // The distance between neighbouring samples, which covers interleaved planes: two
                // colour bytes side by side give 2.
                bytesPerPixel = m_Pixels->comp[component].step;
                break;
            }
        }
        planes[plane] +=
            static_cast<ptrdiff_t>(down) * frame.linesize[plane] + static_cast<ptrdiff_t>(across) * bytesPerPixel;
    }
}

void VideoPictureScaler::ScaleInPlace(const AVFrame& frame, Vector2Int size, const uint8_t* planes[4], Image& picture) {
    // Read from the film's bottom row up, the rows come in an Image's order.
    const int sourceRows = frame.height - 2 * m_ScaledMargin.y;
    int strides[PLANES] = {};
    for (int plane = 0; plane < PLANES && planes[plane] != nullptr; ++plane) {
        const int shift = IsColourPlane(plane) ? m_Pixels->log2_chroma_h : 0;
        // Rounds up, since an odd last row still has its colour row: 1079 rows at shift 1 give
        // 540, where a plain shift would give 539 and miss the last.
        const int rows = -((-sourceRows) >> shift);
        planes[plane] += static_cast<ptrdiff_t>(rows - 1) * frame.linesize[plane];
        strides[plane] = -frame.linesize[plane];
    }
    uint8_t* scaled[1] = {reinterpret_cast<uint8_t*>(picture.Pixels().data())};
    const int scaledStrides[1] = {ScaledStride(size.x)};
    // Swapping with an empty vector gives the memory back, which `clear` would not.
    std::vector<uint8_t>().swap(m_ScaledRows);
    m_Av->sws_scale(m_Converter, planes, strides, 0, sourceRows, scaled, scaledStrides);
}

void VideoPictureScaler::ScaleThroughRows(const AVFrame& frame, Vector2Int size, const uint8_t* planes[4],
                                          Image& picture) {
    const int sourceRows = frame.height - 2 * m_ScaledMargin.y;
    const int stride = ScaledStride(size.x);
    uint8_t* scaledRows = ScaledRows(size);
    uint8_t* scaled[1] = {scaledRows};
    const int scaledStrides[1] = {stride};
    m_Av->sws_scale(m_Converter, planes, frame.linesize, 0, sourceRows, scaled, scaledStrides);
    // The file's rows run from the top, an Image's from the bottom.
    const size_t rowBytes = static_cast<size_t>(size.x) * sizeof(Color32);
    std::span<Color32> pixels = picture.Pixels();
    for (int row = 0; row < size.y; ++row) {
        // Row 0 of 360 goes to row 359. Only the pixels are copied, not the padding after them.
        std::memcpy(&pixels[static_cast<size_t>(size.y - 1 - row) * size.x],
                    scaledRows + static_cast<size_t>(row) * stride, rowBytes);
    }
}

int VideoPictureScaler::ScaledStride(int width) {
    // Rounds the row's bytes up to the next multiple of the alignment.
    return static_cast<int>((static_cast<size_t>(width) * sizeof(Color32) + ROW_ALIGNMENT - 1) / ROW_ALIGNMENT *
                            ROW_ALIGNMENT);
}

uint8_t* VideoPictureScaler::ScaledRows(Vector2Int size) {
    const size_t bytes = static_cast<size_t>(ScaledStride(size.x)) * (static_cast<size_t>(size.y) + 1);
    // The extra `ROW_ALIGNMENT` bytes leave room for `std::align` to move the start forward. The
    // buffer only grows here, and growing may move it, so the pointer is worked out anew on each
    // call.
    if (m_ScaledRows.size() < bytes + ROW_ALIGNMENT) {
        m_ScaledRows.assign(bytes + ROW_ALIGNMENT, 0);
    }
    void* start = m_ScaledRows.data();
    size_t space = m_ScaledRows.size();
    return static_cast<uint8_t*>(std::align(ROW_ALIGNMENT, bytes, start, space));
}
