#pragma once

#include "engine/render/image.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

/// What the image's source files share: the checks on its sizes, and the shrinking of pictures a row at a time, which
/// both reading a file and `Image::Shrunk` use.
namespace ImageInternal {

constexpr int CHANNELS = 4;
constexpr int OPAQUE = 255;
static_assert(sizeof(Color32) == CHANNELS);

/// Throws where a picture would be larger than `Image::MAX_SIDE`, or of a negative size.
void CheckSize(int64_t width, int64_t height);
void CheckShrinking(Image::Size from, Image::Size to);
int ShrunkSide(int side, double shrink);

inline uint32_t PremultipliedChannel(uint32_t channel, uint32_t alpha) {
    return alpha == OPAQUE ? channel : (channel * alpha + OPAQUE / 2) / OPAQUE;
}

/// For each pixel of a side shrunk to `smaller`, the source pixels that it covers and how much of each.
struct Coverage {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Coverage> CoverageOf(int larger, int smaller);

/// The rows of a picture being read, held in bands from the bottom, as `Image::DecodePremultipliedBands` gives them.
/// Given a sink, each band is claimed from it when its first row is written, and handed to it once all its pixels are
/// written, from whichever of the two threads that shrink a row wrote them last.
class RowBands {
public:
    RowBands(int width, int height, int bandRows, ImageBandSink* sink = nullptr);

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    std::span<Color32> Row(int y);
    /// That many pixels of row `y` have been written.
    void Wrote(int y, size_t pixels);
    std::vector<Image> Take() { return std::move(m_Bands); }

private:
    static int EvenRows(int rows) { return std::max(rows + rows % 2, 2); }
    [[nodiscard]] size_t BandOf(int y) const {
        return static_cast<size_t>(std::min(y / m_BandRows, static_cast<int>(m_BandHeights.size()) - 1));
    }
    void Claim(size_t band);

    int m_Width = 0;
    int m_Height = 0;
    int m_BandRows = 2;
    std::vector<int> m_BandHeights;
    std::vector<Image> m_Bands;
    ImageBandSink* m_Sink = nullptr;
    std::mutex m_Mutex;
    std::condition_variable m_Claimed;
    /// With a sink: each band's pixels written, and whether it has been claimed, or is being.
    std::vector<size_t> m_Written;
    std::vector<uint8_t> m_IsClaimed;
};

/// Shrinks a picture that comes a row at a time, each pixel of the result the mean of the area of the source that it
/// covers: only the rows under way are held, not the whole picture at the larger size.
class RowShrinker {
public:
    /// Into a picture of the smaller size; rows that come from the top go into it from the bottom.
    RowShrinker(Image::Size from, RowBands& into, bool isTopDown)
        : RowShrinker(from, into, isTopDown, 0, into.Width()) {}
    /// Into the columns from `first` up to `end` of the smaller picture alone, each of them made as the whole
    /// picture's shrinking makes it.
    RowShrinker(Image::Size from, RowBands& into, bool isTopDown, int first, int end);

    void Add(std::span<const Color32> row);

private:
    static int LastRowOf(const Coverage& coverage) {
        return coverage.first + static_cast<int>(coverage.weights.size()) - 1;
    }
    static std::vector<Coverage> ColumnsOf(int larger, int smaller, int first, int end);

    void Emit();

    RowBands& m_Into;
    std::vector<Coverage> m_Columns;
    std::vector<Coverage> m_Rows;
    bool m_IsTopDown = false;
    size_t m_First = 0;
    std::vector<glm::vec4> m_Across;
    std::deque<std::vector<glm::vec4>> m_Pending;
    int m_SourceRow = 0;
    int m_NextRow = 0;
};

/// Shrinks the rows of a large picture as `RowShrinker` does, the columns to the left on the caller's thread and those
/// to the right on a thread of its own, a batch of rows at a time: the pixels are the same, and the caller, which also
/// reads the rows, spends half as long shrinking them. A few batches wait between the two, so that neither stops
/// whenever the other is briefly kept from running.
class SplitRowShrinker {
public:
    SplitRowShrinker(Image::Size from, RowBands& into);
    SplitRowShrinker(const SplitRowShrinker&) = delete;
    SplitRowShrinker& operator=(const SplitRowShrinker&) = delete;
    ~SplitRowShrinker();

    /// A row to fill and give to `Add`, valid until then.
    std::span<Color32> NextRow() {
        Batch& batch = m_Batches[m_Filling];
        return std::span(batch.pixels).subspan(batch.rows * m_Width, m_Width);
    }
    void Add() {
        if (++m_Batches[m_Filling].rows == BATCH_ROWS) {
            Hand();
        }
    }
    /// Shrinks the rows still held, and waits until the right half is done with all of them.
    void Finish();

private:
    static constexpr size_t BATCH_ROWS = 16;
    static constexpr size_t BATCHES = 4;

    struct Batch {
        std::vector<Color32> pixels;
        size_t rows = 0;
    };

    /// Gives the filled batch's right half to the thread and shrinks its left, then waits for the next batch to be
    /// free.
    void Hand();
    void ShrinkRight();

    RowShrinker m_Left;
    RowShrinker m_Right;
    size_t m_Width = 0;
    /// Filled in turn by the caller, and shrunk on the right in the same order by the thread.
    std::array<Batch, BATCHES> m_Batches;
    size_t m_Filling = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    /// Batches handed to the thread and not yet shrunk on the right.
    size_t m_Queued = 0;
    bool m_IsStopped = false;
    std::thread m_Worker;
};

} // namespace ImageInternal
