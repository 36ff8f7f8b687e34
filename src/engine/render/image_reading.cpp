/*
 * Turns the bytes of PNG and JPEG files into bottom-up pictures, whole or in bands. A plain PNG
 * flows through in rows: the pipe inflates them, the loop of `ReadPlainPngReduced` sums squares of
 * premultiplied pixels, and the means go into the bands directly or by way of a shrinker. Other
 * files are decoded whole, then premultiplied, halved and shrunk by the same rules. The pipe's two
 * threads share a ring of batches, whose flags are guarded by one mutex. The objects of a reading
 * refer to each other, so the order in which they are declared, and thus destroyed, matters.
 */
#include "engine/render/image.h"
#include "engine/render/image_internal.h"

#include <fmt/format.h>
#include <png.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

// Reading pictures from their files: PNG row by row, made smaller as it is read, and JPEG whole.

using namespace ImageInternal;

namespace {

/// A PNG file whose header has been read.
class PngReader {
public:
    // Reads the header alone. libpng keeps the pointer to the bytes, so `file` must stay in memory
    // until `Read` is done.
    explicit PngReader(std::string_view file) {
        m_Png.version = PNG_IMAGE_VERSION;
        Check(png_image_begin_read_from_memory(&m_Png, file.data(), file.size()));
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&m_Png); }

    Image::Size Size() const {
        // Since `Read` takes its size from here, a header that claims too large a picture is
        // refused before memory is allocated for it.
        CheckSize(m_Png.width, m_Png.height);
        return {static_cast<int>(m_Png.width), static_cast<int>(m_Png.height)};
    }

    Image Read() {
        Image image(Size().width, Size().height);
        m_Png.format = PNG_FORMAT_RGBA;
        // The top row of the file goes to the end of the memory, where the picture keeps its top.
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
    // libpng does not allow an error handler to return. The jump lands at the latest `setjmp` on
    // this `png`, so each function here that reads through it sets its own first.
    png_longjmp(png, 1);
}

// Given so that libpng does not print its warnings to the standard error stream, as it does by
// default.
void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// The view behind the IO pointer is what is left of the file, and moves on with each read.
void ReadPngBytes(png_structp png, png_bytep into, size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > rest.size()) {
        // Does not return, so the copy below never runs past the end of the file.
        png_error(png, "the file ends too soon");
    }
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
}

/// True for the plain 8-bit RGBA pictures that can be read row by row as they are.
bool ReadPlainHeader(PngRows& rows, std::string_view& rest, png_uint_32& width, png_uint_32& height) {
    // Damage to the header gives the same false as a format that is not plain. The caller then
    // decodes the file whole, and that reports the damage.
    if (setjmp(png_jmpbuf(rows.png)) != 0) {
        return false;
    }
    // The address of `rest` is kept for the rows read later too, so the view must outlive the
    // reading of all of them.
    png_set_read_fn(rows.png, &rest, &ReadPngBytes);
    png_read_info(rows.png, rows.info);
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(rows.png, rows.info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    // With these three, a row is exactly four bytes a pixel and the rows come once each in order,
    // which the row buffers and the sums rely on.
    return depth == 8 && colorType == PNG_COLOR_TYPE_RGB_ALPHA && interlace == PNG_INTERLACE_NONE;
}

bool ReadPngRow(PngRows& rows, png_bytep row) {
    // Set anew for each row, because a jump may only go to a function that is still running, and
    // on the thread that set it: the rows may be read on another thread than the header.
    if (setjmp(png_jmpbuf(rows.png)) != 0) {
        return false;
    }
    png_read_row(rows.png, row, nullptr);
    return true;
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
        // A picture of 512 x 512 has 2048 bytes a row and 1,048,576 in all, which just reaches the
        // limit. A smaller one gets a single batch of a single row, used again for each.
        const bool isLarge = rowBytes * height >= BYTES_READ_AHEAD_FROM;
        m_Batches.resize(isLarge ? BATCHES : 1);
        for (Batch& batch : m_Batches) {
            batch.bytes.resize(rowBytes * (isLarge ? BATCH_ROWS : 1));
        }
        if (isLarge) {
            // Started last, when the batches have their final size, since the thread writes into
            // them at once.
            m_Reader = std::thread([this] { ReadAll(); });
        }
    }
    PngRowPipe(const PngRowPipe&) = delete;
    PngRowPipe& operator=(const PngRowPipe&) = delete;
    // Ends the thread even when the caller leaves early. The reader looks at the flag between
    // batches, so this may wait for the batch under way, but not for the rest of the picture.
    ~PngRowPipe() {
        if (!m_Reader.joinable()) {
            return;
        }
        {
            // Set under the lock, so that the change cannot fall between the reader's test and its
            // going to sleep, which would leave `join` waiting for ever.
            const std::scoped_lock lock(m_Mutex);
            m_IsStopped = true;
        }
        m_Changed.notify_all();
        m_Reader.join();
    }

    /// The next row from the top, valid until the next call; null where the file is damaged, as its rows say.
    const png_byte* Next() {
        // A thread that has run to its end is still joinable until joined, so this tells the two
        // ways of reading apart for the pipe's whole life.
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
        // Needs no lock: the reader leaves a full batch alone until `isFull` is cleared below.
        if (m_IsHolding && m_Row < m_Batches[m_Index].rows) {
            return RowOfHeld();
        }
        std::unique_lock lock(m_Mutex);
        // All rows of the held batch have been used, so it goes back to the reader, and the
        // pointer given last is no longer valid.
        if (m_IsHolding) {
            m_Batches[m_Index].isFull = false;
            m_Index = (m_Index + 1) % m_Batches.size();
            m_IsHolding = false;
            m_Changed.notify_all();
        }
        m_Changed.wait(lock, [this] { return m_Batches[m_Index].isFull || m_IsDone; });
        // `isFull` is looked at before the end counts: when the reader stops at a damaged row, the
        // good rows before it are still handed out, and null comes after them.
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
        // Rows that the batch really holds, fewer than `BATCH_ROWS` at the end of the picture or
        // before a damaged row.
        png_uint_32 rows = 0;
        bool isFull = false;
    };

    // Also moves on to the next row, so each call gives a new one.
    const png_byte* RowOfHeld() { return &m_Batches[m_Index].bytes[static_cast<size_t>(m_Row++) * m_RowBytes]; }

    // Runs on the reader's thread and fills the batches in a ring, in the same order in which
    // `Next` empties them. A height of 70 gives batches of 32, 32 and 6 rows.
    void ReadAll() {
        size_t index = 0;
        for (png_uint_32 y = 0; y < m_Height;) {
            Batch& batch = m_Batches[index];
            {
                std::unique_lock lock(m_Mutex);
                // Where all batches are full, the reader waits here for the caller, which bounds
                // the memory that reading ahead takes.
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
            // Done outside the lock, since the batch is the reader's own until it is marked full;
            // the caller can go on with another meanwhile.
            if (m_Premultiplies) {
                PremultiplyRows(std::span(batch.bytes).first(static_cast<size_t>(read) * m_RowBytes));
            }
            {
                // The rows, their count and the end are published together. A message that
                // `OnPngError` left was written before this lock, so a caller that finds the end
                // under the same lock can read it.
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
    // Whether the batch at `m_Index` is the caller's now. Used by the caller's thread alone, as
    // are `m_Index` and `m_Row`.
    bool m_IsHolding = false;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsDone = false;
    bool m_IsStopped = false;
    std::thread m_Reader;
};

/// A reduced picture of fewer bytes than this is shrunk on the caller's thread alone.
constexpr size_t BYTES_SHRUNK_ON_TWO_THREADS_FROM = size_t{1} << 20U;

/// Sums the premultiplied pixels of each square of rows as they are read, and shrinks what that gives to `shrink` of
/// its size, into bands of `bandRows`: null when the file is no plain PNG. With a sink, the bands go to it, and none
/// are given back.
std::optional<std::vector<Image>> ReadPlainPngReduced(std::string_view file, int halvings, double shrink, int bandRows,
                                                      ImageBandSink* sink) {
    PngRows rows;
    rows.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &rows, &OnPngError, &OnPngWarning);
    rows.info = rows.png != nullptr ? png_create_info_struct(rows.png) : nullptr;
    // Declared ahead of the pipe, and so run after the pipe has joined its thread: libpng's
    // structures must not go while a row is being read. It also covers the early returns and the
    // exceptions below.
    const std::unique_ptr<PngRows, void (*)(PngRows*)> destroy(
        &rows, [](PngRows* read) { png_destroy_read_struct(&read->png, &read->info, nullptr); });
    std::string_view rest = file;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (rows.info == nullptr || !ReadPlainHeader(rows, rest, width, height)) {
        return std::nullopt;
    }
    CheckSize(width, height);
    // Gives up halvings until both sides divide: 100 x 60 with 3 asked for fails at 8 but passes
    // at 4, so 2 are made and the reduced picture is 25 x 15.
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
        into.emplace(ShrunkSide(reduced.width, shrink), ShrunkSide(reduced.height, shrink), bandRows, sink);
        // The size that counts is the reduced one, since that is what is shrunk. A result one
        // column wide cannot be divided between two threads.
        if (static_cast<size_t>(reduced.width) * reduced.height * CHANNELS >= BYTES_SHRUNK_ON_TWO_THREADS_FROM &&
            into->Width() >= 2) {
            splitShrinker.emplace(reduced, *into);
        } else {
            // The rows come from the top of the picture, hence the `true`.
            shrinker.emplace(reduced, *into, true);
            reducedRow.resize(static_cast<size_t>(reduced.width));
        }
    } else {
        into.emplace(reduced.width, reduced.height, bandRows, sink);
    }
    // Before the first row is written, since writing it claims a band from the sink. The size is
    // the final one, after halving and shrinking.
    if (sink != nullptr) {
        sink->Begin({into->Width(), into->Height()});
    }
    // Four running sums for each pixel of one reduced row, used again for the next row of squares.
    std::vector<uint32_t> sums(static_cast<size_t>(reduced.width) * CHANNELS);
    const uint32_t area = side * side;
    const bool isShrunk = shrinker || splitShrinker;
    // With no halvings, each sum holds a single pixel, so the pipe can premultiply the rows ahead
    // of time and spare this thread the work.
    const bool isPremultipliedAhead = isShrunk && halvings == 0;
    // Declared last of those that share `rows`, so that its thread is joined first on any way out.
    PngRowPipe pipe(rows, static_cast<size_t>(width) * CHANNELS, height, isPremultipliedAhead);
    for (png_uint_32 y = 0; y < height; ++y) {
        if (sink != nullptr && sink->IsStopped()) {
            // An empty list and not null: null would make the caller start again and decode the
            // whole file.
            return std::vector<Image>();
        }
        const png_byte* row = pipe.Next();
        if (row == nullptr) {
            throw std::runtime_error(fmt::format("Damaged PNG picture: {}", rows.message));
        }
        for (png_uint_32 x = 0; x < width; ++x) {
            const png_byte* pixel = &row[static_cast<size_t>(x) * CHANNELS];
            uint32_t* sum = &sums[static_cast<size_t>(x >> halvings) * CHANNELS];
            // Rows that the pipe has premultiplied must not be premultiplied twice; an opaque
            // alpha lets their channels through unchanged. The true alpha is still summed below.
            const uint32_t alpha = isPremultipliedAhead ? OPAQUE : pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplied before it is summed, so that a transparent pixel adds none of its
                // colour to the mean.
                sum[channel] += PremultipliedChannel(pixel[channel], alpha);
            }
            sum[3] += pixel[3];
        }
        // A reduced row is ready after `side` rows of the file: with a side of 4, after rows 3, 7,
        // 11 and so on.
        if ((y + 1) % side != 0) {
            continue;
        }
        // The file runs from the top, the picture from the bottom.
        const std::span<Color32> out = splitShrinker ? splitShrinker->NextRow()
                                       : shrinker    ? std::span<Color32>(reducedRow)
                                                     : into->Row(reduced.height - 1 - static_cast<int>(y / side));
        for (size_t x = 0; x < out.size(); ++x) {
            const uint32_t* sum = &sums[x * CHANNELS];
            // Rounds to the nearest. With no halvings the area is 1, half of it is 0, and the
            // value comes through as it was.
            const auto mean = [&](int channel) { return static_cast<uint8_t>((sum[channel] + area / 2) / area); };
            out[x] = {mean(0), mean(1), mean(2), mean(3)};
        }
        std::ranges::fill(sums, 0U);
        // Rows written straight into a band are reported here; a band counts as filled once all
        // its pixels have been.
        if (!isShrunk) {
            into->Wrote(reduced.height - 1 - static_cast<int>(y / side), out.size());
        }
        if (shrinker) {
            shrinker->Add(out);
        } else if (splitShrinker) {
            splitShrinker->Add();
        }
    }
    if (splitShrinker) {
        // Up to a batch of rows is still held, and the right half may be under way on its thread,
        // so the bands are not complete until this returns.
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
    // The marker is tested first because stb_image reads other formats as well, which are to be
    // refused here.
    if (!file.starts_with("\xff\xd8") ||
        stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.width, &size.height, nullptr) == 0) {
        throw std::runtime_error("Not a PNG or JPEG picture");
    }
    CheckSize(size.width, size.height);
    return size;
}

Image DecodeJpeg(std::string_view file) {
    // Measured first, so that a picture too large is refused before stb_image allocates its
    // pixels.
    auto [width, height] = MeasureJpeg(file);
    // Asks for four channels whatever the file has; stb_image fills the missing alpha with 255.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
        stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, CHANNELS),
        &stbi_image_free);
    if (!topDown) {
        throw std::runtime_error("Damaged JPEG picture");
    }
    Image image(width, height);
    const size_t rowLength = width;
    for (int row = 0; row < height; ++row) {
        // stb_image gives the top row first, so row 0 goes to `height - 1`.
        std::memcpy(&image.Pixels()[(height - 1 - row) * rowLength], topDown.get() + row * rowLength * CHANNELS,
                    rowLength * CHANNELS);
    }
    return image;
}

void CheckShrink(double shrink) {
    // A half or less is for a halving to do: 0.3 of the size is one halving and then 0.6.
    if (shrink <= 0.5 || shrink > 1.0) {
        throw std::logic_error(fmt::format("A picture is not shrunk to {} of its size as it is read", shrink));
    }
}

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        // Through `uint8_t`, because a `char` may be signed and a byte from 0x80 up would set all
        // the higher bits. The bytes 0, 0, 1, 2 give 258.
        value = value << 8U | static_cast<uint8_t>(byte);
    }
    return value;
}

} // namespace

// What does not start as a PNG goes to the JPEG reader, which throws when it is not that either.
Image Image::Decode(std::string_view file) {
    return IsPng(file) ? PngReader(file).Read() : DecodeJpeg(file);
}

Image Image::DecodePremultiplied(std::string_view file, int halvings, double shrink) {
    // `CheckSize` allows no picture higher than `MAX_SIDE`, so with bands of that many rows the
    // first one is the whole picture.
    return std::move(DecodePremultipliedBands(file, MAX_SIDE, halvings, shrink).front());
}

std::vector<Image> Image::DecodePremultipliedBands(std::string_view file, int bandRows, int halvings, double shrink) {
    CheckShrink(shrink);
    if (IsPng(file)) {
        // Null means that the file is not plain or its header is damaged, and the whole decoding
        // below takes over. Damage found later, among the rows, throws instead.
        if (std::optional<std::vector<Image>> reduced = ReadPlainPngReduced(file, halvings, shrink, bandRows, nullptr)) {
            return std::move(*reduced);
        }
    }
    std::vector<Image> whole;
    whole.push_back(DecodeWholePremultiplied(file, halvings, shrink));
    return whole;
}

void Image::DecodePremultipliedBands(std::string_view file, int bandRows, ImageBandSink& sink, int halvings,
                                     double shrink) {
    CheckShrink(shrink);
    // An empty list counts as true here, so a reading that the sink stopped ends too. Null comes
    // back before `Begin` is called, so the sink gets it once on either path.
    if (IsPng(file) && ReadPlainPngReduced(file, halvings, shrink, bandRows, &sink)) {
        return;
    }
    const Image whole = DecodeWholePremultiplied(file, halvings, shrink);
    sink.Begin({whole.Width(), whole.Height()});
    RowBands bands(whole.Width(), whole.Height(), bandRows, &sink);
    // From the top down, so that the bands reach the sink in the same order as from a plain PNG.
    for (int y = whole.Height() - 1; y >= 0 && !sink.IsStopped(); --y) {
        const std::span<Color32> row = bands.Row(y);
        std::ranges::copy(whole.Pixels().subspan(static_cast<size_t>(y) * whole.Width(), row.size()), row.begin());
        bands.Wrote(y, row.size());
    }
}

Image Image::DecodeWholePremultiplied(std::string_view file, int halvings, double shrink) {
    Image image = Decode(file);
    // Ahead of the halving and shrinking, whose means are right for premultiplied colours. The
    // loop stops at the first odd side, as the row-by-row reading does.
    image.Premultiply();
    for (; halvings > 0 && image.Width() % 2 == 0 && image.Height() % 2 == 0; --halvings) {
        image = image.Halved();
    }
    if (shrink < 1.0) {
        image = image.Shrunk(ShrunkSide(image.Width(), shrink), ShrunkSide(image.Height(), shrink));
    }
    return image;
}

Image::Size Image::Measure(std::string_view file) {
    return IsPng(file) ? PngReader(file).Size() : MeasureJpeg(file);
}

// Walks the chunks from the signature on: a length of four bytes, a type of four, the data and a
// checksum, which is passed over unchecked. The first chunk starts at 8; with 13 bytes of data,
// the next is at 8 + 8 + 13 + 4 = 33.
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
        // Compared by subtraction, which the loop's condition keeps from going below zero, so a
        // huge length cannot overflow. A chunk cut short ends the search.
        if (type == "IDAT" || length > file.size() - chunk - LENGTH_AND_TYPE) {
            break;
        }
        const std::string_view data = file.substr(chunk + LENGTH_AND_TYPE, length);
        // The keyword must be followed by its zero byte, so a longer keyword that merely starts
        // the same does not match. The size is tested first, to keep that byte within the data.
        if (type == "tEXt" && data.size() > keyword.size() && data.starts_with(keyword) &&
            data[keyword.size()] == '\0') {
            return std::string(data.substr(keyword.size() + 1));
        }
        chunk += LENGTH_AND_TYPE + length + CHECKSUM;
    }
    return {};
}
