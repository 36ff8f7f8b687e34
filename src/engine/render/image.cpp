#include "engine/render/image.h"

#include "engine/math/math.h"

#include <fmt/format.h>
#include <png.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int CHANNELS = 4;
constexpr int OPAQUE = 255;
static_assert(sizeof(Color32) == CHANNELS);

void CheckSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        throw std::runtime_error(fmt::format("A picture cannot be {} x {} pixels", width, height));
    }
}

/// A PNG file whose header has been read.
class PngReader {
public:
    explicit PngReader(std::string_view file) {
        m_Png.version = PNG_IMAGE_VERSION;
        Check(png_image_begin_read_from_memory(&m_Png, file.data(), file.size()));
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&m_Png); }

    Image::Size Size() const {
        CheckSize(m_Png.width, m_Png.height);
        return {static_cast<int>(m_Png.width), static_cast<int>(m_Png.height)};
    }

    Image Read() {
        Image image(Size().width, Size().height);
        m_Png.format = PNG_FORMAT_RGBA;
        const int bottomUpStride = -image.Width() * CHANNELS;
        Check(png_image_finish_read(&m_Png, nullptr, image.Pixels().data(), bottomUpStride, nullptr));
        return image;
    }

private:
    void Check(int succeeded) const {
        if (succeeded == 0) {
            throw std::runtime_error(fmt::format("Damaged PNG picture: {}", m_Png.message));
        }
    }

    png_image m_Png{};
};

/// Where libpng gives up it jumps back into the function that called it, past nothing that has a destructor.
struct PngRows {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const char* message = "";
};

void OnPngError(png_structp png, png_const_charp message) {
    static_cast<PngRows*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void ReadPngBytes(png_structp png, png_bytep into, size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > rest.size()) {
        png_error(png, "the file ends too soon");
    }
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
}

/// True for the plain 8-bit RGBA pictures that can be read row by row as they are.
bool ReadPlainHeader(PngRows& rows, std::string_view& rest, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(rows.png)) != 0) {
        return false;
    }
    png_set_read_fn(rows.png, &rest, &ReadPngBytes);
    png_read_info(rows.png, rows.info);
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(rows.png, rows.info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    return depth == 8 && colorType == PNG_COLOR_TYPE_RGB_ALPHA && interlace == PNG_INTERLACE_NONE;
}

bool ReadPngRow(PngRows& rows, png_bytep row) {
    if (setjmp(png_jmpbuf(rows.png)) != 0) {
        return false;
    }
    png_read_row(rows.png, row, nullptr);
    return true;
}

uint32_t PremultipliedChannel(uint32_t channel, uint32_t alpha) {
    return alpha == OPAQUE ? channel : (channel * alpha + OPAQUE / 2) / OPAQUE;
}

/// Premultiplies rows of RGBA bytes in place.
void PremultiplyRows(std::span<png_byte> bytes) {
    for (size_t pixel = 0; pixel + CHANNELS <= bytes.size(); pixel += CHANNELS) {
        const png_byte alpha = bytes[pixel + 3];
        for (size_t channel = 0; channel < 3; ++channel) {
            bytes[pixel + channel] = static_cast<png_byte>(PremultipliedChannel(bytes[pixel + channel], alpha));
        }
    }
}

/// The rows of a PNG file, inflated on a thread of their own a batch ahead of the caller, which meanwhile sums and
/// shrinks those before them: for a large sheet the two then take about as long as each other, and the frame that
/// waits for the sheet waits half as long. Where the caller shrinks, the more costly of the two, the rows come
/// premultiplied too. A small picture is read on the caller's thread alone.
class PngRowPipe {
public:
    PngRowPipe(PngRows& rows, size_t rowBytes, png_uint_32 height, bool premultiplies)
        : m_Rows(rows), m_Height(height), m_Premultiplies(premultiplies), m_RowBytes(rowBytes) {
        const bool isLarge = rowBytes * height >= BYTES_READ_AHEAD_FROM;
        m_Batches.resize(isLarge ? BATCHES : 1);
        for (Batch& batch : m_Batches) {
            batch.bytes.resize(rowBytes * (isLarge ? BATCH_ROWS : 1));
        }
        if (isLarge) {
            m_Reader = std::thread([this] { ReadAll(); });
        }
    }
    PngRowPipe(const PngRowPipe&) = delete;
    PngRowPipe& operator=(const PngRowPipe&) = delete;
    ~PngRowPipe() {
        if (!m_Reader.joinable()) {
            return;
        }
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopped = true;
        }
        m_Changed.notify_all();
        m_Reader.join();
    }

    /// The next row from the top, valid until the next call; null where the file is damaged, as its rows say.
    const png_byte* Next() {
        if (!m_Reader.joinable()) {
            std::vector<png_byte>& row = m_Batches.front().bytes;
            if (!ReadPngRow(m_Rows, row.data())) {
                return nullptr;
            }
            if (m_Premultiplies) {
                PremultiplyRows(row);
            }
            return row.data();
        }
        if (m_IsHolding && m_Row < m_Batches[m_Index].rows) {
            return RowOfHeld();
        }
        std::unique_lock lock(m_Mutex);
        if (m_IsHolding) {
            m_Batches[m_Index].isFull = false;
            m_Index = (m_Index + 1) % m_Batches.size();
            m_IsHolding = false;
            m_Changed.notify_all();
        }
        m_Changed.wait(lock, [this] { return m_Batches[m_Index].isFull || m_IsDone; });
        if (!m_Batches[m_Index].isFull || m_Batches[m_Index].rows == 0) {
            return nullptr;
        }
        m_IsHolding = true;
        m_Row = 0;
        return RowOfHeld();
    }

private:
    /// Rows a batch; the batches between the two threads.
    static constexpr png_uint_32 BATCH_ROWS = 32;
    static constexpr size_t BATCHES = 4;
    /// A picture of fewer bytes than this is read without a thread of its own, which would cost more than it saves.
    static constexpr size_t BYTES_READ_AHEAD_FROM = size_t{1} << 20U;

    struct Batch {
        std::vector<png_byte> bytes;
        png_uint_32 rows = 0;
        bool isFull = false;
    };

    const png_byte* RowOfHeld() {
        return &m_Batches[m_Index].bytes[static_cast<size_t>(m_Row++) * m_RowBytes];
    }

    void ReadAll() {
        size_t index = 0;
        for (png_uint_32 y = 0; y < m_Height;) {
            Batch& batch = m_Batches[index];
            {
                std::unique_lock lock(m_Mutex);
                m_Changed.wait(lock, [&] { return !batch.isFull || m_IsStopped; });
                if (m_IsStopped) {
                    return;
                }
            }
            const png_uint_32 wanted = std::min(BATCH_ROWS, m_Height - y);
            png_uint_32 read = 0;
            while (read < wanted && ReadPngRow(m_Rows, &batch.bytes[static_cast<size_t>(read) * m_RowBytes])) {
                ++read;
            }
            if (m_Premultiplies) {
                PremultiplyRows(std::span(batch.bytes).first(static_cast<size_t>(read) * m_RowBytes));
            }
            {
                const std::scoped_lock lock(m_Mutex);
                batch.rows = read;
                batch.isFull = read > 0;
                m_IsDone = read < wanted;
            }
            m_Changed.notify_all();
            if (read < wanted) {
                return;
            }
            y += read;
            index = (index + 1) % m_Batches.size();
        }
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsDone = true;
        }
        m_Changed.notify_all();
    }

    PngRows& m_Rows;
    png_uint_32 m_Height = 0;
    bool m_Premultiplies = false;
    size_t m_RowBytes = 0;
    std::vector<Batch> m_Batches;
    /// The batch that the caller reads from, or waits for, and its next row.
    size_t m_Index = 0;
    png_uint_32 m_Row = 0;
    bool m_IsHolding = false;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsDone = false;
    bool m_IsStopped = false;
    std::thread m_Reader;
};

int ShrunkSide(int side, double shrink) {
    return std::max(static_cast<int>(std::lround(side * shrink)), 1);
}

/// For each pixel of a side shrunk to `smaller`, the source pixels that it covers and how much of each.
struct Coverage {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Coverage> CoverageOf(int larger, int smaller) {
    std::vector<Coverage> coverage(static_cast<size_t>(smaller));
    const double ratio = static_cast<double>(larger) / smaller;
    for (int index = 0; index < smaller; ++index) {
        const double start = index * ratio;
        const double end = (index + 1) * ratio;
        Coverage& pixel = coverage[static_cast<size_t>(index)];
        pixel.first = static_cast<int>(start);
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

/// The rows of a picture being read, held in bands from the bottom, as `Image::DecodePremultipliedBands` gives them.
class RowBands {
public:
    RowBands(int width, int height, int bandRows) : m_Width(width), m_Height(height), m_BandRows(EvenRows(bandRows)) {
        const int full = height / m_BandRows;
        const int rest = height % m_BandRows;
        for (int band = 0; band < full; ++band) {
            // A last row alone would be halved on its own, not into the row below it as the whole picture halves it.
            const bool takesLastRow = band == full - 1 && rest == 1;
            m_Bands.emplace_back(width, m_BandRows + (takesLastRow ? 1 : 0));
        }
        if (full == 0 || rest > 1) {
            m_Bands.emplace_back(width, rest);
        }
    }

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    std::span<Color32> Row(int y) {
        const int band = std::min(y / m_BandRows, static_cast<int>(m_Bands.size()) - 1);
        const int row = y - band * m_BandRows;
        return m_Bands[static_cast<size_t>(band)].Pixels().subspan(static_cast<size_t>(row) * m_Width,
                                                                   static_cast<size_t>(m_Width));
    }
    std::vector<Image> Take() { return std::move(m_Bands); }

private:
    static int EvenRows(int rows) { return std::max(rows + rows % 2, 2); }

    int m_Width = 0;
    int m_Height = 0;
    int m_BandRows = 2;
    std::vector<Image> m_Bands;
};

/// Shrinks a picture that comes a row at a time, each pixel of the result the mean of the area of the source that it
/// covers: only the rows under way are held, not the whole picture at the larger size.
class RowShrinker {
public:
    /// Into a picture of the smaller size; rows that come from the top go into it from the bottom.
    RowShrinker(Image::Size from, RowBands& into, bool isTopDown) : RowShrinker(from, into, isTopDown, 0, into.Width()) {}
    /// Into the columns from `first` up to `end` of the smaller picture alone, each of them made as the whole
    /// picture's shrinking makes it.
    RowShrinker(Image::Size from, RowBands& into, bool isTopDown, int first, int end)
        : m_Into(into),
          m_Columns(ColumnsOf(from.width, into.Width(), first, end)),
          m_Rows(CoverageOf(from.height, into.Height())),
          m_IsTopDown(isTopDown),
          m_First(static_cast<size_t>(first)),
          m_Across(m_Columns.size()) {}

    void Add(std::span<const Color32> row) {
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

private:
    static int LastRowOf(const Coverage& coverage) {
        return coverage.first + static_cast<int>(coverage.weights.size()) - 1;
    }

    static std::vector<Coverage> ColumnsOf(int larger, int smaller, int first, int end) {
        std::vector<Coverage> columns = CoverageOf(larger, smaller);
        columns.erase(columns.begin() + end, columns.end());
        columns.erase(columns.begin(), columns.begin() + first);
        return columns;
    }

    void Emit() {
        const int target = m_IsTopDown ? m_Into.Height() - 1 - m_NextRow : m_NextRow;
        std::span<Color32> out = m_Into.Row(target).subspan(m_First, m_Across.size());
        for (size_t x = 0; x < out.size(); ++x) {
            const glm::vec4 rounded = glm::clamp(m_Pending.front()[x] + 0.5f, 0.0f, 255.0f);
            out[x] = {static_cast<uint8_t>(rounded.r), static_cast<uint8_t>(rounded.g), static_cast<uint8_t>(rounded.b),
                      static_cast<uint8_t>(rounded.a)};
        }
        m_Pending.pop_front();
        ++m_NextRow;
    }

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
    SplitRowShrinker(Image::Size from, RowBands& into)
        : m_Left(from, into, true, 0, into.Width() / 2),
          m_Right(from, into, true, into.Width() / 2, into.Width()),
          m_Width(static_cast<size_t>(from.width)) {
        for (Batch& batch : m_Batches) {
            batch.pixels.resize(m_Width * BATCH_ROWS);
        }
        m_Worker = std::thread([this] { ShrinkRight(); });
    }
    SplitRowShrinker(const SplitRowShrinker&) = delete;
    SplitRowShrinker& operator=(const SplitRowShrinker&) = delete;
    ~SplitRowShrinker() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopped = true;
        }
        m_Changed.notify_all();
        m_Worker.join();
    }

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
    void Finish() {
        if (m_Batches[m_Filling].rows > 0) {
            Hand();
        }
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Queued == 0; });
    }

private:
    static constexpr size_t BATCH_ROWS = 16;
    static constexpr size_t BATCHES = 4;

    struct Batch {
        std::vector<Color32> pixels;
        size_t rows = 0;
    };

    /// Gives the filled batch's right half to the thread and shrinks its left, then waits for the next batch to be free.
    void Hand() {
        Batch& batch = m_Batches[m_Filling];
        {
            const std::scoped_lock lock(m_Mutex);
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
        m_Batches[m_Filling].rows = 0;
    }

    void ShrinkRight() {
        for (size_t next = 0;; next = (next + 1) % BATCHES) {
            {
                std::unique_lock lock(m_Mutex);
                m_Changed.wait(lock, [this] { return m_Queued > 0 || m_IsStopped; });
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
                --m_Queued;
            }
            m_Changed.notify_all();
        }
    }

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

/// A reduced picture of fewer bytes than this is shrunk on the caller's thread alone.
constexpr size_t BYTES_SHRUNK_ON_TWO_THREADS_FROM = size_t{1} << 20U;

/// Sums the premultiplied pixels of each square of rows as they are read, and shrinks what that gives to `shrink` of
/// its size, into bands of `bandRows`: null when the file is no plain PNG.
std::optional<std::vector<Image>> ReadPlainPngReduced(std::string_view file, int halvings, double shrink,
                                                      int bandRows) {
    PngRows rows;
    rows.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &rows, &OnPngError, &OnPngWarning);
    rows.info = rows.png != nullptr ? png_create_info_struct(rows.png) : nullptr;
    const std::unique_ptr<PngRows, void (*)(PngRows*)> destroy(
        &rows, [](PngRows* read) { png_destroy_read_struct(&read->png, &read->info, nullptr); });
    std::string_view rest = file;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (rows.info == nullptr || !ReadPlainHeader(rows, rest, width, height)) {
        return std::nullopt;
    }
    CheckSize(width, height);
    while (halvings > 0 && (width % (1U << halvings) != 0 || height % (1U << halvings) != 0)) {
        --halvings;
    }
    const png_uint_32 side = 1U << halvings;
    const Image::Size reduced{static_cast<int>(width / side), static_cast<int>(height / side)};
    std::optional<RowBands> into;
    std::optional<RowShrinker> shrinker;
    std::optional<SplitRowShrinker> splitShrinker;
    // Shrunk, one row of the reduced picture at a time goes on to be shrunk.
    std::vector<Color32> reducedRow;
    if (shrink < 1.0) {
        into.emplace(ShrunkSide(reduced.width, shrink), ShrunkSide(reduced.height, shrink), bandRows);
        if (static_cast<size_t>(reduced.width) * reduced.height * CHANNELS >= BYTES_SHRUNK_ON_TWO_THREADS_FROM &&
            into->Width() >= 2) {
            splitShrinker.emplace(reduced, *into);
        } else {
            shrinker.emplace(reduced, *into, true);
            reducedRow.resize(static_cast<size_t>(reduced.width));
        }
    } else {
        into.emplace(reduced.width, reduced.height, bandRows);
    }
    std::vector<uint32_t> sums(static_cast<size_t>(reduced.width) * CHANNELS);
    const uint32_t area = side * side;
    const bool isShrunk = shrinker || splitShrinker;
    const bool isPremultipliedAhead = isShrunk && halvings == 0;
    PngRowPipe pipe(rows, static_cast<size_t>(width) * CHANNELS, height, isPremultipliedAhead);
    for (png_uint_32 y = 0; y < height; ++y) {
        const png_byte* row = pipe.Next();
        if (row == nullptr) {
            throw std::runtime_error(fmt::format("Damaged PNG picture: {}", rows.message));
        }
        for (png_uint_32 x = 0; x < width; ++x) {
            const png_byte* pixel = &row[static_cast<size_t>(x) * CHANNELS];
            uint32_t* sum = &sums[static_cast<size_t>(x >> halvings) * CHANNELS];
            const uint32_t alpha = isPremultipliedAhead ? OPAQUE : pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                sum[channel] += PremultipliedChannel(pixel[channel], alpha);
            }
            sum[3] += pixel[3];
        }
        if ((y + 1) % side != 0) {
            continue;
        }
        // The file runs from the top, the picture from the bottom.
        const std::span<Color32> out = splitShrinker ? splitShrinker->NextRow()
                                       : shrinker    ? std::span<Color32>(reducedRow)
                                                     : into->Row(reduced.height - 1 - static_cast<int>(y / side));
        for (size_t x = 0; x < out.size(); ++x) {
            const uint32_t* sum = &sums[x * CHANNELS];
            const auto mean = [&](int channel) { return static_cast<uint8_t>((sum[channel] + area / 2) / area); };
            out[x] = {mean(0), mean(1), mean(2), mean(3)};
        }
        std::ranges::fill(sums, 0U);
        if (shrinker) {
            shrinker->Add(out);
        } else if (splitShrinker) {
            splitShrinker->Add();
        }
    }
    if (splitShrinker) {
        splitShrinker->Finish();
    }
    return into->Take();
}

bool IsPng(std::string_view file) {
    return file.starts_with("\x89PNG");
}

const stbi_uc* BytesOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

Image::Size MeasureJpeg(std::string_view file) {
    Image::Size size;
    if (!file.starts_with("\xff\xd8") ||
        stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.width, &size.height, nullptr) == 0) {
        throw std::runtime_error("Not a PNG or JPEG picture");
    }
    CheckSize(size.width, size.height);
    return size;
}

Image DecodeJpeg(std::string_view file) {
    auto [width, height] = MeasureJpeg(file);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
        stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, CHANNELS),
        &stbi_image_free);
    if (!topDown) {
        throw std::runtime_error("Damaged JPEG picture");
    }
    Image image(width, height);
    const size_t rowLength = width;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&image.Pixels()[(height - 1 - row) * rowLength], topDown.get() + row * rowLength * CHANNELS,
                    rowLength * CHANNELS);
    }
    return image;
}

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value << 8U | static_cast<uint8_t>(byte);
    }
    return value;
}

int Wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

} // namespace

Image::Image(int width, int height, Color32 fill) : m_Width(width), m_Height(height) {
    CheckSize(width, height);
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view file) {
    return IsPng(file) ? PngReader(file).Read() : DecodeJpeg(file);
}

Image Image::DecodePremultiplied(std::string_view file, int halvings, double shrink) {
    return std::move(DecodePremultipliedBands(file, MAX_SIDE, halvings, shrink).front());
}

std::vector<Image> Image::DecodePremultipliedBands(std::string_view file, int bandRows, int halvings, double shrink) {
    if (shrink <= 0.5 || shrink > 1.0) {
        throw std::logic_error(fmt::format("A picture is not shrunk to {} of its size as it is read", shrink));
    }
    if (IsPng(file)) {
        if (std::optional<std::vector<Image>> reduced = ReadPlainPngReduced(file, halvings, shrink, bandRows)) {
            return std::move(*reduced);
        }
    }
    Image image = Decode(file);
    image.Premultiply();
    for (; halvings > 0 && image.Width() % 2 == 0 && image.Height() % 2 == 0; --halvings) {
        image = image.Halved();
    }
    if (shrink < 1.0) {
        image = image.Shrunk(ShrunkSide(image.Width(), shrink), ShrunkSide(image.Height(), shrink));
    }
    std::vector<Image> whole;
    whole.push_back(std::move(image));
    return whole;
}

Image::Size Image::Measure(std::string_view file) {
    return IsPng(file) ? PngReader(file).Size() : MeasureJpeg(file);
}

std::string Image::TextOf(std::string_view file, std::string_view keyword) {
    constexpr size_t SIGNATURE = 8;
    constexpr size_t LENGTH_AND_TYPE = 8;
    constexpr size_t CHECKSUM = 4;
    if (!IsPng(file)) {
        return {};
    }
    for (size_t chunk = SIGNATURE; chunk + LENGTH_AND_TYPE <= file.size();) {
        const uint32_t length = BigEndian32(file.substr(chunk));
        const std::string_view type = file.substr(chunk + 4, 4);
        if (type == "IDAT" || length > file.size() - chunk - LENGTH_AND_TYPE) {
            break;
        }
        const std::string_view data = file.substr(chunk + LENGTH_AND_TYPE, length);
        if (type == "tEXt" && data.size() > keyword.size() && data.starts_with(keyword) &&
            data[keyword.size()] == '\0') {
            return std::string(data.substr(keyword.size() + 1));
        }
        chunk += LENGTH_AND_TYPE + length + CHECKSUM;
    }
    return {};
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
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (png_image_write_to_memory(&png, file.data(), &size, 0, m_Pixels.data(), -m_Width * CHANNELS, nullptr) == 0) {
        throw std::runtime_error(fmt::format("Cannot write a PNG picture: {}", png.message));
    }
    file.resize(size);
    return file;
}

void Image::SavePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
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

Color Image::Sample(float u, float v, bool repeat) const {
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
        pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + OPAQUE / 2) / OPAQUE);
        pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + OPAQUE / 2) / OPAQUE);
        pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + OPAQUE / 2) / OPAQUE);
    }
}

void Image::Unpremultiply() {
    const auto divided = [](int channel, int alpha) {
        return static_cast<uint8_t>(std::min((channel * OPAQUE + alpha / 2) / alpha, OPAQUE));
    };
    for (Color32& pixel : m_Pixels) {
        if (pixel.a != 0 && pixel.a != OPAQUE) {
            pixel = {divided(pixel.r, pixel.a), divided(pixel.g, pixel.a), divided(pixel.b, pixel.a), pixel.a};
        }
    }
}
