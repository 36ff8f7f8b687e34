/*
 * Shrinks a picture by area averaging, fed one source row at a time, so that the whole source
 * never has to be held here. SplitRowShrinker gathers rows into batches and has two RowShrinkers
 * work on the same batch: the caller's thread makes the left half of the target and a worker
 * thread the right half. Both write into one RowBands, which holds the target as bands of rows
 * and, given a sink, hands a band over once both halves of it are written. Finish has to be called
 * after the last row, before the result is used.
 */
#include "engine/render/image_internal.h"

#include "engine/math/math.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace ImageInternal {

// Takes 64-bit sides so that an oversized value can be refused before it is narrowed to int. Zero
// passes.
void CheckSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        throw std::runtime_error(fmt::format("A picture cannot be {} x {} pixels", width, height));
    }
}

// Rounds to the nearest pixel but never down to none: 5 at 0.5 gives 3, and 3 at 0.1 gives 1
// rather than 0.
int ShrunkSide(int side, double shrink) {
    return std::max(static_cast<int>(std::lround(side * shrink)), 1);
}

// Shrinking 5 to 2 has a ratio of 2.5: pixel 0 takes sources 0, 1 and 2 with weights 0.4, 0.4 and
// 0.2, pixel 1 takes 2, 3 and 4 with 0.2, 0.4 and 0.4. The weights of a pixel add up to one, so
// brightness is kept.
std::vector<Coverage> CoverageOf(int larger, int smaller) {
    std::vector<Coverage> coverage(static_cast<size_t>(smaller));
    const double ratio = static_cast<double>(larger) / smaller;
    for (int index = 0; index < smaller; ++index) {
        const double start = index * ratio;
        const double end = (index + 1) * ratio;
        Coverage& pixel = coverage[static_cast<size_t>(index)];
        pixel.first = static_cast<int>(start);
        // The check against `larger` matters where rounding puts the last `end` slightly past the
        // source.
        for (int source = pixel.first; source < larger && source < end; ++source) {
            const double covered = std::min<double>(source + 1, end) - std::max<double>(source, start);
            pixel.weights.push_back(static_cast<float>(covered / ratio));
        }
    }
    return coverage;
}

void CheckShrinking(Image::Size from, Image::Size to) {
    if (to.width < 1 || to.height < 1 || to.width > from.width || to.height > from.height) {
        throw std::logic_error(fmt::format("A picture of {} x {} pixels cannot be shrunk to {} x {}", from.width,
                                           from.height, to.width, to.height));
    }
}

RowBands::RowBands(int width, int height, int bandRows, ImageBandSink* sink)
    : m_Width(width), m_Height(height), m_BandRows(EvenRows(bandRows)), m_Sink(sink) {
    const int full = height / m_BandRows;
    const int rest = height % m_BandRows;
    for (int band = 0; band < full; ++band) {
        // A last row alone would be halved on its own, not into the row below it as the whole picture halves it.
        const bool takesLastRow = band == full - 1 && rest == 1;
        m_BandHeights.push_back(m_BandRows + (takesLastRow ? 1 : 0));
    }
    // A picture lower than one band still gets a band, of its own height. With bands of 4 rows, 10
    // rows give 4, 4 and 2, while 9 give 4 and 5.
    if (full == 0 || rest > 1) {
        m_BandHeights.push_back(rest);
    }
    m_Bands.resize(m_BandHeights.size());
    if (m_Sink != nullptr) {
        m_Written.resize(m_BandHeights.size());
        m_IsClaimed.resize(m_BandHeights.size());
        return;
    }
    for (size_t band = 0; band < m_BandHeights.size(); ++band) {
        m_Bands[band] = Image(width, m_BandHeights[band]);
    }
}

// With a sink, the span holds only until the band is filled, as Wrote then moves its memory away.
std::span<Color32> RowBands::Row(int y) {
    const size_t band = BandOf(y);
    if (m_Sink != nullptr) {
        Claim(band);
    }
    const int row = y - static_cast<int>(band) * m_BandRows;
    return m_Bands[band].Pixels().subspan(static_cast<size_t>(row) * m_Width, static_cast<size_t>(m_Width));
}

// The sink may wait for room, which the other thread may be about to give by filling a band: it is not waited for
// under the lock.
void RowBands::Claim(size_t band) {
    std::unique_lock lock(m_Mutex);
    // 0 is unclaimed, 1 is being claimed, 2 has its memory. Setting 1 before unlocking keeps the
    // other thread from claiming the same band again.
    if (m_IsClaimed[band] == 0) {
        m_IsClaimed[band] = 1;
        lock.unlock();
        Image memory = m_Sink->Claim(m_Width, m_BandHeights[band]);
        lock.lock();
        m_Bands[band] = std::move(memory);
        m_IsClaimed[band] = 2;
        m_Claimed.notify_all();
        return;
    }
    m_Claimed.wait(lock, [&] { return m_IsClaimed[band] == 2; });
}

// Counts pixels rather than rows, because two threads each write a part of the same row. Call it
// after the pixels are in place.
void RowBands::Wrote(int y, size_t pixels) {
    if (m_Sink == nullptr) {
        return;
    }
    const size_t band = BandOf(y);
    Image filled;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Written[band] += pixels;
        if (m_Written[band] < static_cast<size_t>(m_Width) * m_BandHeights[band]) {
            return;
        }
        // Moved out under the lock, but given to the sink outside it, so that a slow sink does not
        // hold up the other thread.
        filled = std::move(m_Bands[band]);
    }
    m_Sink->Filled(static_cast<int>(band) * m_BandRows, std::move(filled));
}

RowShrinker::RowShrinker(Image::Size from, RowBands& into, bool isTopDown, int first, int end)
    : m_Into(into),
      m_Columns(ColumnsOf(from.width, into.Width(), first, end)),
      m_Rows(CoverageOf(from.height, into.Height())),
      m_IsTopDown(isTopDown),
      m_First(static_cast<size_t>(first)),
      m_Across(m_Columns.size()) {}

// Expects whole source rows in order. A row is first shrunk across, then added by weight to the
// target rows it touches: from 5 rows to 2, source row 2 gives 0.2 to both.
void RowShrinker::Add(std::span<const Color32> row) {
    for (size_t x = 0; x < m_Across.size(); ++x) {
        const Coverage& column = m_Columns[x];
        glm::vec4 sum(0.0f);
        for (size_t index = 0; index < column.weights.size(); ++index) {
            const Color32& pixel = row[static_cast<size_t>(column.first) + index];
            sum += glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) * column.weights[index];
        }
        m_Across[x] = sum;
    }
    for (int target = m_NextRow; target < m_Into.Height() && m_Rows[target].first <= m_SourceRow; ++target) {
        const Coverage& covered = m_Rows[static_cast<size_t>(target)];
        const auto index = static_cast<size_t>(m_SourceRow - covered.first);
        if (index >= covered.weights.size()) {
            continue;
        }
        // The front of m_Pending belongs to m_NextRow, so a target's place in it is its distance
        // from there.
        const auto pending = static_cast<size_t>(target - m_NextRow);
        while (m_Pending.size() <= pending) {
            m_Pending.emplace_back(m_Across.size(), glm::vec4(0.0f));
        }
        for (size_t x = 0; x < m_Across.size(); ++x) {
            m_Pending[pending][x] += m_Across[x] * covered.weights[index];
        }
    }
    while (m_NextRow < m_Into.Height() && !m_Pending.empty() &&
           LastRowOf(m_Rows[static_cast<size_t>(m_NextRow)]) <= m_SourceRow) {
        Emit();
    }
    ++m_SourceRow;
}

std::vector<Coverage> RowShrinker::ColumnsOf(int larger, int smaller, int first, int end) {
    std::vector<Coverage> columns = CoverageOf(larger, smaller);
    // The tail goes first: erasing the front would shift the position `end` refers to.
    columns.erase(columns.begin() + end, columns.end());
    columns.erase(columns.begin(), columns.begin() + first);
    return columns;
}

void RowShrinker::Emit() {
    const int target = m_IsTopDown ? m_Into.Height() - 1 - m_NextRow : m_NextRow;
    std::span<Color32> out = m_Into.Row(target).subspan(m_First, m_Across.size());
    for (size_t x = 0; x < out.size(); ++x) {
        // Adding a half makes the cast, which truncates, round to nearest. The clamp keeps float
        // sums just over 255 from overflowing a byte.
        const glm::vec4 rounded = glm::clamp(m_Pending.front()[x] + 0.5f, 0.0f, 255.0f);
        out[x] = {static_cast<uint8_t>(rounded.r), static_cast<uint8_t>(rounded.g), static_cast<uint8_t>(rounded.b),
                  static_cast<uint8_t>(rounded.a)};
    }
    // `out` must not be touched after this, since the band may have gone to the sink.
    m_Into.Wrote(target, out.size());
    m_Pending.pop_front();
    ++m_NextRow;
}

SplitRowShrinker::SplitRowShrinker(Image::Size from, RowBands& into)
    : m_Left(from, into, true, 0, into.Width() / 2),
      m_Right(from, into, true, into.Width() / 2, into.Width()),
      m_Width(static_cast<size_t>(from.width)) {
    for (Batch& batch : m_Batches) {
        batch.pixels.resize(m_Width * BATCH_ROWS);
    }
    // Started last, as the worker uses the batches and m_Right at once.
    m_Worker = std::thread([this] { ShrinkRight(); });
}

SplitRowShrinker::~SplitRowShrinker() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopped = true;
    }
    m_Changed.notify_all();
    m_Worker.join();
}

// Hands over a partly filled batch, then waits for the worker; the left half is already done when
// Hand returns.
void SplitRowShrinker::Finish() {
    if (m_Batches[m_Filling].rows > 0) {
        Hand();
    }
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Queued == 0; });
}

void SplitRowShrinker::Hand() {
    Batch& batch = m_Batches[m_Filling];
    {
        const std::scoped_lock lock(m_Mutex);
        // Queued before the left half is shrunk, so that both halves are worked on at the same
        // time.
        ++m_Queued;
    }
    m_Changed.notify_all();
    for (size_t row = 0; row < batch.rows; ++row) {
        m_Left.Add(std::span<const Color32>(batch.pixels).subspan(row * m_Width, m_Width));
    }
    m_Filling = (m_Filling + 1) % BATCHES;
    std::unique_lock lock(m_Mutex);
    // The batches queued are the last ones handed: the next is among them only while all are queued.
    m_Changed.wait(lock, [this] { return m_Queued < BATCHES; });
    // The worker reads `rows` without the lock, so it is reset only once the batch is free.
    m_Batches[m_Filling].rows = 0;
}

void SplitRowShrinker::ShrinkRight() {
    for (size_t next = 0;; next = (next + 1) % BATCHES) {
        {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait(lock, [this] { return m_Queued > 0 || m_IsStopped; });
            // Batches still queued are finished before a stop is obeyed.
            if (m_Queued == 0) {
                return;
            }
        }
        const Batch& batch = m_Batches[next];
        for (size_t row = 0; row < batch.rows; ++row) {
            m_Right.Add(std::span<const Color32>(batch.pixels).subspan(row * m_Width, m_Width));
        }
        {
            const std::scoped_lock lock(m_Mutex);
            // Counted off only after the work: earlier, Hand could let the batch be refilled while
            // it is still being read.
            --m_Queued;
        }
        m_Changed.notify_all();
    }
}

} // namespace ImageInternal
