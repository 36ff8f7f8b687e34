#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/platform/system_heap.h"
#include "engine/render/band_stream.h"
#include "engine/render/frame_weight.h"
#include "engine/render/screen.h"
#include "engine/render/texture_internal.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/work_budget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <span>
#include <vector>

// The half-level sizes and the list of live textures, shared with the other half of the texture's code.
using namespace TextureInternal;

namespace {

/// Drawn within that long, a picture still shows.
constexpr float SECONDS_SHOWN_AFTER_DRAWN = 0.25f;
/// About what a frame may spend sending pictures to the graphics memory ahead of their first draw: a large sheet is
/// sent a few rows at a time over several frames, and a row at least each frame. A time rather than a size, since
/// what a row costs depends on how busy the machine is.
constexpr std::chrono::microseconds SENDING_TIME_A_FRAME{4000};
/// Rows go in pieces of about this size, the time left looked at between them.
constexpr size_t BYTES_SENT_AT_ONCE = size_t{1} << 20U;
/// A picture decoded whole is held in bands of rows of about this size, as large as the heap gives pages of their own
/// for, so that each goes back to the system as soon as it has been sent.
constexpr size_t BYTES_A_BAND = SystemHeap::OWN_PAGES_FROM_BYTES;
/// A large picture is decoded into bands of rows that hold about this much between them, each sent and the next
/// decoded into its memory: about what a frame sends.
constexpr size_t BYTES_OF_SENT_BANDS = size_t{4} << 20U;
/// The bands that the room is cut into. The decoding fills the next while a frame sends one, and fills them again while
/// the frames draw, so that a frame finds what it sends decoded already: with one band, the decoding waited for the
/// frame to send it and the frame then for the next band's decoding, each in turn.
constexpr int SENT_BANDS_HELD = 4;
/// What sending a piece of rows counts as headless.
constexpr std::chrono::microseconds ROWS_SENDING_TIME{1000};
/// A picture at most this large that is drawn before it has been decoded in the background is waited for; a larger one
/// is drawn as nothing until it has been sent, a few frames later, as waiting for it would stall the frame.
constexpr int64_t LARGEST_PICTURE_WAITED_FOR = int64_t{512} * 512;

/// What pictures decoded in the background and not yet sent may hold of main memory: room for a large sheet and
/// several smaller pictures beside it, so that a scene opens nearly as soon as with no bound.
constexpr size_t DECODED_BYTES_WAITING = size_t{48} << 20U;

struct DecodedPictures {
    std::shared_ptr<DecodeBudget> budget = std::make_shared<DecodeBudget>(DECODED_BYTES_WAITING);
};

/// Pictures being decoded in the background, in the order they were asked for, each with the frames for which it has
/// been held back while ready to be sent.
struct PicturesToSend {
    struct Waiting {
        std::weak_ptr<Texture> texture;
        int framesHeld = 0;
        /// Frames that began with it part sent.
        int framesSending = 0;
    };
    std::vector<Waiting> list;
};

/// The last frame at which something waited for the pictures shown to have their detail, as a veil does before it
/// lifts: their finer copies then go as soon as those of a picture not yet shown.
struct DetailAwaited {
    int64_t frame = -2;
};

struct SentBytes {
    uint64_t total = 0;
};

struct SendingTimes {
    std::chrono::nanoseconds sending{0};
    std::chrono::nanoseconds waited{0};
};

/// Adds the time from its making to its end to what it counts.
class TimeCounted {
public:
    explicit TimeCounted(std::chrono::nanoseconds& counted) : m_Counted(counted) {}
    TimeCounted(const TimeCounted&) = delete;
    TimeCounted& operator=(const TimeCounted&) = delete;
    ~TimeCounted() { m_Counted += std::chrono::steady_clock::now() - m_Start; }

private:
    std::chrono::nanoseconds& m_Counted;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

std::chrono::nanoseconds& TimeWaited() {
    return PerApp<SendingTimes>::Get().waited;
}

/// How many half levels a picture `width` wide lies below its file's `fullWidth`.
int StepsBetween(int width, int fullWidth) {
    if (width <= 0 || width >= fullWidth) {
        return 0;
    }
    return static_cast<int>(std::lround(STEPS_A_LEVEL * std::log2(static_cast<double>(fullWidth) / width)));
}

struct SentBandSize {
    size_t bytes = BYTES_OF_SENT_BANDS;
};

/// Rows of a band of that many bytes of a picture that wide.
int BandRowsFor(int width, size_t bandBytes = BYTES_A_BAND) {
    const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * sizeof(Color32);
    return static_cast<int>(std::min<size_t>((bandBytes + rowBytes - 1) / rowBytes, Image::MAX_SIDE));
}

/// The smaller levels, up to `wanted`, of a picture of that size: its sides halve, to a pixel at least, until both are
/// one.
int LevelsBelow(Image::Size size, int wanted) {
    int levels = 0;
    for (; levels < wanted && (size.width > 1 || size.height > 1); ++levels) {
        size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    }
    return levels;
}

/// Hands the bands of a picture on to the frames, and makes its first smaller level from each band on the way, as the
/// whole picture halved would give it: the level is a quarter of the picture, and kept until every band is in.
class LevelMakingSink : public ImageBandSink {
public:
    LevelMakingSink(BandStream& bands, int smallestStep, int fullWidth)
        : m_Bands(bands), m_SmallestStep(smallestStep), m_FullWidth(fullWidth) {}

    void Begin(Image::Size size) override {
        const int steps = StepsBetween(size.width, m_FullWidth);
        m_Levels = LevelsBelow(size, std::max(m_SmallestStep - steps, 0) / STEPS_A_LEVEL);
        if (m_Levels > 0) {
            m_Next = Image(std::max(size.width / 2, 1), std::max(size.height / 2, 1));
        }
        m_Bands.Begin(size);
    }
    Image Claim(int width, int rows) override { return m_Bands.Claim(width, rows); }
    // The two threads that fill bands fill different ones, whose halves lie apart in the next level.
    void Filled(int firstRow, Image band) override {
        if (m_Levels > 0) {
            m_Next.Paste(band.NextMipLevel(), 0, firstRow / 2);
        }
        m_Bands.Filled(firstRow, std::move(band));
    }
    [[nodiscard]] bool IsStopped() const override { return m_Bands.IsStopped(); }

    /// The smaller levels, once every band is in.
    std::vector<Image> TakeSmallerLevels() {
        std::vector<Image> smaller;
        if (m_Levels == 0) {
            return smaller;
        }
        smaller.push_back(std::move(m_Next));
        while (static_cast<int>(smaller.size()) < m_Levels) {
            smaller.push_back(smaller.back().NextMipLevel());
        }
        return smaller;
    }

private:
    BandStream& m_Bands;
    int m_SmallestStep = 0;
    int m_FullWidth = 0;
    int m_Levels = 0;
    Image m_Next;
};

struct GlFormat {
    GLint internalFormat = GL_RGBA8;
    GLenum format = GL_RGBA;
    size_t bytesPerPixel = sizeof(Color32);
    /// What each channel shows: an alpha-only picture, premultiplied, is white as far as it covers.
    std::array<GLint, 4> swizzle{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
};

GlFormat GlFormatOf(ePixelFormat format) {
    switch (format) {
    case ePixelFormat::ALPHA8:
        return {GL_R8, GL_RED, 1, {GL_RED, GL_RED, GL_RED, GL_RED}};
    case ePixelFormat::RGB565:
        return {GL_RGB565, GL_RGB, 3, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}};
    case ePixelFormat::RGBA32:
        break;
    }
    return {};
}

/// Rows of premultiplied pixels as the format takes them: its first channels only.
std::vector<uint8_t> PackedRows(std::span<const Color32> pixels, const GlFormat& format) {
    std::vector<uint8_t> packed;
    packed.reserve(pixels.size() * format.bytesPerPixel);
    for (const Color32& pixel : pixels) {
        const std::array<uint8_t, 4> channels{pixel.r, pixel.g, pixel.b, pixel.a};
        packed.insert(packed.end(), channels.begin(), channels.begin() + static_cast<ptrdiff_t>(format.bytesPerPixel));
    }
    return packed;
}

} // namespace

bool Texture::IsAnyShownAwaitingDetail() {
    PerApp<DetailAwaited>::Get().frame = Time::FrameCount();
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    const float now = Time::UnscaledNow();
    return std::ranges::any_of(live.textures, [now](const Texture* texture) {
        if (!texture->m_GlTexture || now - texture->m_LastUsed > SECONDS_SHOWN_AFTER_DRAWN) {
            return false;
        }
        const bool isReplaced = texture->m_HasBeenSent && (texture->m_Decoding.valid() || texture->m_Sending);
        return isReplaced || texture->m_LastStepsDrawn < texture->m_StepsSkipped;
    });
}

void Texture::StartDecoding() {
    // Headless, a picture that is never drawn is never decoded.
    if (!IsDecodedInTheFrame()) {
        DecodeInBackground();
    }
}

bool Texture::IsDecodedInTheFrame() {
    return Application::Current().Options().isHeadless && !Screen::IsDrawing();
}

void Texture::SendDecoded() {
    const TimeCounted counted(PerApp<SendingTimes>::Get().sending);
    const FrameWeight weight = FrameWeight::OfLastDraw();
    std::vector<PicturesToSend::Waiting>& list = PerApp<PicturesToSend>::Get().list;
    const int64_t frame = Time::FrameCount();
    // What the screen draws as nothing, or is getting ready to draw, goes at the full share, as does the detail
    // awaited and one that has been sent over many frames already.
    const bool isDetailAwaited = PerApp<DetailAwaited>::Get().frame >= frame - 1;
    const bool isAnyPressing = isDetailAwaited || std::ranges::any_of(list, [frame](const PicturesToSend::Waiting& waiting) {
        const std::shared_ptr<Texture> texture = waiting.texture.lock();
        return waiting.framesSending >= FrameWeight::MOST_FRAMES_SHARED_DOWN ||
               (texture && texture->m_FrameWantedOnItsWay >= frame - 1);
    });
    const double share = isAnyPressing ? 1.0 : weight.SendingShare();
    WorkBudget time(std::chrono::duration_cast<std::chrono::microseconds>(SENDING_TIME_A_FRAME * share),
                    ROWS_SENDING_TIME);
    bool hasSent = false;
    std::erase_if(list, [&](PicturesToSend::Waiting& waiting) {
        const std::shared_ptr<Texture> texture = waiting.texture.lock();
        if (!texture || (!texture->m_Decoding.valid() && !texture->m_Sending)) {
            return true;
        }
        if (texture->m_Sending) {
            ++waiting.framesSending;
        }
        if (hasSent && !time.HasTimeLeft()) {
            return false;
        }
        if (!texture->m_Sending) {
            // Headless, one decoded whole is waited for here once its frame has come.
            const TimeCounted counted(TimeWaited());
            if (!texture->IsDecoded()) {
                return false;
            }
        }
        // After a frame that drew heavily, the next is likely to as well: it sends only what the screens drew as
        // nothing, or what has waited long enough, which then goes on until it is whole; the rest goes on the light
        // frames after. A finer copy of one shown may wait much longer, as the copy shown stands in for it.
        const bool isBesideShown = texture->m_HasBeenSent && static_cast<bool>(texture->m_GlTexture) && !isDetailAwaited;
        if (!weight.MaySend(texture->m_FrameWantedOnItsWay >= frame - 1, waiting.framesHeld, isBesideShown)) {
            ++waiting.framesHeld;
            return false;
        }
        hasSent = true;
        // One that is shown already, at less detail, keeps showing while the finer one is sent beside it: it must
        // never be drawn half sent, and a large sheet sent whole would hold its frame for a tenth of a second.
        glActiveTexture(GL_TEXTURE0);
        if (!texture->m_Sending) {
            const bool isShown = static_cast<bool>(texture->m_GlTexture);
            if (!isShown) {
                texture->m_GlTexture.Create(GlObject::eKind::TEXTURE);
                glBindTexture(GL_TEXTURE_2D, texture->m_GlTexture.Name());
            }
            texture->BeginSending(isShown);
        }
        glBindTexture(GL_TEXTURE_2D, texture->SendingTarget().Name());
        // Headless, the frames wait for each band of rows still being decoded, as for a picture decoded whole; in the
        // game, those to come are sent by the frames after it.
        const bool waitsForBands = DueFrame::In(0).IsFixed();
        do {
            if (texture->SendRows(BYTES_SENT_AT_ONCE, waitsForBands) == 0 && !texture->m_Sending->IsDone()) {
                break;
            }
            time.Spend();
        } while (!texture->m_Sending->IsDone() && time.HasTimeLeft());
        if (!texture->m_Sending->IsDone()) {
            return false;
        }
        texture->FinishSending();
        texture->m_IsStale = false;
        return true;
    });
}

uint64_t Texture::BytesSent() {
    return PerApp<SentBytes>::Get().total;
}

std::chrono::nanoseconds Texture::TimeSending() {
    return PerApp<SendingTimes>::Get().sending;
}

std::chrono::nanoseconds Texture::TimeWaitedForDecoding() {
    return PerApp<SendingTimes>::Get().waited;
}

void Texture::SetBandBytes(size_t bytes) {
    PerApp<SentBandSize>::Get().bytes = std::max<size_t>(bytes, 1);
}

bool Texture::IsReady() const {
    // A picture shown already keeps nothing waiting while a finer one is read and sent beside it.
    const bool isShownWhileRefined =
        m_GlTexture && (m_Sending ? static_cast<bool>(m_Sending->replacement) : m_Decoding.valid());
    return isShownWhileRefined || (!m_Decoding.valid() && !m_Sending);
}

// Its detail stays as it was asked for when its decoding began: one drawn finer is read again once it is shown.
bool Texture::IsOnItsWay() const {
    return IsLarge() && !m_HasBeenSent && (m_Decoding.valid() || m_Sending);
}

void Texture::NoteWantedOnItsWay() {
    m_FrameWantedOnItsWay = Time::FrameCount();
}

bool Texture::IsLarge() const {
    return int64_t{m_Size.x} * m_Size.y > LARGEST_PICTURE_WAITED_FOR;
}

// One whose rows come band by band begins to be sent with its first band; headless, at the frame at which one decoded
// whole would be taken.
bool Texture::IsDecoded() const {
    if (m_Bands && m_Decoding.valid()) {
        return m_Decoding.IsDue() && (DueFrame::In(0).IsFixed() || m_Bands->HasNext());
    }
    return m_Decoding.IsDone();
}

bool Texture::IsAnyShownBeingReplaced() {
    return std::ranges::any_of(PerApp<PicturesToSend>::Get().list, [](const PicturesToSend::Waiting& waiting) {
        const std::shared_ptr<Texture> texture = waiting.texture.lock();
        return texture && texture->m_HasBeenSent && (texture->m_Decoding.valid() || texture->m_Sending);
    });
}

// A large picture is decoded a few bands ahead of the frames that send them, each band's memory used again once it has
// been sent. It keeps the room of its whole picture among the decoded ones all the same: each decoding under way holds
// its file and bands waiting to be sent, so that a scene's sheets all begun at once would hold more than the few decoded whole that the
// room lets in. Headless, the frames so take it at the frame at which they would take it decoded whole.
void Texture::DecodeInBackground() {
    const int smallestStep = KeepsSmallerLevels() ? SMALLEST_STEP : 0;
    const std::shared_ptr<DecodeBudget>& budget = PerApp<DecodedPictures>::Get().budget;
    m_Bands.reset();
    if (!IsLarge()) {
        m_Decoding = BudgetedDecoding<MipChain>(
            budget, DecodedBytes(), FileBytes(),
            [file = *m_File, steps = m_StepsToSkip, smallestStep, fullWidth = m_Size.x] {
                return DecodeMipChain(file, steps, smallestStep, fullWidth);
            });
    } else {
        auto bands = std::make_shared<BandStream>(SENT_BANDS_HELD);
        const Vector2Int size = SizeAtStep(m_Size, m_StepsToSkip);
        const size_t levelBytes = DecodedBytes() - static_cast<size_t>(size.x) * size.y * sizeof(Color32);
        m_Decoding = BudgetedDecoding<MipChain>(
            budget, DecodedBytes(), FileBytes(),
            [file = *m_File, steps = m_StepsToSkip, smallestStep, fullWidth = m_Size.x, bands,
             bandBytes = std::max<size_t>(PerApp<SentBandSize>::Get().bytes / SENT_BANDS_HELD, 1)] {
                return DecodeMipChainInBands(file, steps, smallestStep, fullWidth, bandBytes, *bands);
            });
        m_Decoding.SetStop([bands] { bands->Stop(); });
        m_Bands = std::move(bands);
        m_BandsSmallestStep = smallestStep;
        m_BandsLevelBytes = levelBytes;
    }
    PerApp<PicturesToSend>::Get().list.push_back({std::static_pointer_cast<Texture>(shared_from_this())});
}

size_t Texture::DecodedBytes() const {
    const Vector2Int size = SizeAtStep(m_Size, m_StepsToSkip);
    const int64_t pixels = int64_t{size.x} * size.y;
    // The smaller levels of a mipmap add a third.
    const int64_t withLevels = KeepsSmallerLevels() ? pixels + pixels / 3 : pixels;
    return static_cast<size_t>(std::max<int64_t>(withLevels, 1)) * sizeof(Color32);
}

size_t Texture::FileBytes() const {
    return static_cast<size_t>(std::max<int64_t>(int64_t{m_Size.x} * m_Size.y, 1)) * sizeof(Color32);
}

void Texture::Upload() {
    if (!m_Sending && !m_File && !m_Pixels) {
        MakeEmptyStorage();
        return;
    }
    if (!m_Sending) {
        BeginSending(false);
    }
    glBindTexture(GL_TEXTURE_2D, SendingTarget().Name());
    SendRows(SIZE_MAX, true);
    FinishSending();
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.Name());
}

void Texture::BeginSending(bool isBesideShown) {
    if (m_Bands && m_Decoding.valid()) {
        BeginSendingBands(isBesideShown);
        return;
    }
    DecodeBudgetShare budgetShare;
    const bool isPictureLetGo = !m_File && m_Pixels && !m_KeepsPixels;
    MipChain chain = TakePremultiplied(budgetShare);
    const bool keepsSentPicture = isPictureLetGo && !chain.IsEmpty();
    if (chain.IsEmpty()) {
        chain.bands.clear();
        chain.bands.emplace_back(std::max(m_Size.x, 1), std::max(m_Size.y, 1));
        chain.smaller.clear();
    }
    const int stepsSkipped = StepsSkippedIn(chain);
    // A large sheet decoded without its levels, and asked for them since, is read again with them once it shows.
    const bool areLevelsMadeHere = !m_File || !IsLarge() || !chain.smaller.empty() || IsDecodedInTheFrame();
    const int wantedLevels =
        KeepsSmallerLevels() && areLevelsMadeHere ? std::max(SMALLEST_STEP - stepsSkipped, 0) / STEPS_A_LEVEL : 0;
    chain.smaller.resize(std::min(chain.smaller.size(), static_cast<size_t>(wantedLevels)));
    CompleteMipChain(chain, wantedLevels);
    const auto mipLevels = static_cast<int>(chain.smaller.size());
    const Vector2Int size = chain.Size();
    m_Sending = std::make_unique<Sending>(std::move(chain), stepsSkipped, m_Format);
    m_Sending->budgetShare = std::move(budgetShare);
    m_Sending->keepsSentPicture = keepsSentPicture;
    MakeSendingStorage(isBesideShown, size, mipLevels);
}

// Its size and levels are known from its header once its decoding has begun. One whose decoding failed before that is
// taken as one decoded whole, whose failure is told and which shows nothing.
void Texture::BeginSendingBands(bool isBesideShown) {
    std::optional<Image::Size> size;
    {
        const TimeCounted counted(TimeWaited());
        size = m_Bands->Size(true);
    }
    if (!size) {
        m_Bands.reset();
        BeginSending(isBesideShown);
        return;
    }
    const Vector2Int sentSize{size->width, size->height};
    const int stepsSkipped = StepsBetween(sentSize.x, m_Size.x);
    const int mipLevels =
        LevelsBelow(*size, std::max(m_BandsSmallestStep - stepsSkipped, 0) / STEPS_A_LEVEL);
    m_Sending = std::make_unique<Sending>(MipChain{}, stepsSkipped, m_Format);
    m_Sending->bands = m_Bands;
    m_Sending->hasSmallerLevels = mipLevels > 0;
    MakeSendingStorage(isBesideShown, sentSize, mipLevels);
}

void Texture::MakeSendingStorage(bool isBesideShown, Vector2Int size, int mipLevels) {
    const GlFormat format = GlFormatOf(m_Sending->format);
    const SingleLevelStorage single{m_GlTexture.Name(), size, m_Sending->format};
    const bool isStorageReused = !isBesideShown && !m_Sending->hasSmallerLevels && m_GlTexture &&
                                 m_SingleLevelStorage && m_SingleLevelStorage->name == single.name &&
                                 m_SingleLevelStorage->size == single.size &&
                                 m_SingleLevelStorage->format == single.format;
    m_SingleLevelStorage.reset();
    if (isStorageReused) {
        // Storage made anew at every picture of a film would be held twice by the driver while the frame before
        // still draws from the old one.
        m_SingleLevelStorage = single;
    } else if (isBesideShown || m_Sending->hasSmallerLevels) {
        // Storage for every level at once, on a texture of its own: levels given one by one are kept apart by the
        // driver, and copied together when first drawn, which would hold the picture twice.
        GlObject& storage = isBesideShown ? m_Sending->replacement : m_GlTexture;
        storage.Create(GlObject::eKind::TEXTURE);
        glBindTexture(GL_TEXTURE_2D, storage.Name());
        glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, format.internalFormat, size.x, size.y);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, size.x, size.y, 0, format.format, GL_UNSIGNED_BYTE,
                     nullptr);
        m_SingleLevelStorage = single;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
    constexpr std::array<GLenum, 4> SWIZZLES{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                             GL_TEXTURE_SWIZZLE_A};
    for (size_t channel = 0; channel < SWIZZLES.size(); ++channel) {
        glTexParameteri(GL_TEXTURE_2D, SWIZZLES[channel], format.swizzle[channel]);
    }
}

const GlObject& Texture::SendingTarget() const {
    return m_Sending && m_Sending->replacement ? m_Sending->replacement : m_GlTexture;
}

Texture::Sending::Sending(MipChain sent, int skipped, ePixelFormat sentAs)
    : hasSmallerLevels(!sent.smaller.empty()), stepsSkipped(skipped), format(sentAs) {
    int firstRow = 0;
    for (Image& band : sent.bands) {
        const int rows = band.Height();
        waiting.push_back({0, firstRow, std::move(band)});
        firstRow += rows;
    }
    for (size_t level = 0; level < sent.smaller.size(); ++level) {
        waiting.push_back({static_cast<int>(level) + 1, 0, std::move(sent.smaller[level])});
    }
}

size_t Texture::SendRows(size_t bytes, bool waits) {
    Sending& sending = *m_Sending;
    const GlFormat format = GlFormatOf(sending.format);
    size_t sent = 0;
    while (!sending.IsDone() && sent < bytes) {
        if (sending.waiting.empty() && !TakeNextBand(waits)) {
            break;
        }
        if (sending.waiting.empty()) {
            continue;
        }
        const SentRows& band = sending.waiting.front();
        const Image& image = band.rows;
        const size_t rowBytes = static_cast<size_t>(std::max(image.Width(), 1)) * format.bytesPerPixel;
        const int rows = static_cast<int>(
            std::clamp<size_t>((bytes - sent) / rowBytes, 1, static_cast<size_t>(image.Height() - sending.row)));
        const auto pixels = image.Pixels().subspan(static_cast<size_t>(sending.row) * image.Width(),
                                                   static_cast<size_t>(rows) * image.Width());
        const int row = band.firstRow + sending.row;
        if (format.bytesPerPixel == sizeof(Color32)) {
            glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, row, image.Width(), rows, format.format, GL_UNSIGNED_BYTE,
                            pixels.data());
        } else {
            // Rows of one or three bytes a pixel need not start on four.
            const std::vector<uint8_t> packed = PackedRows(pixels, format);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, row, image.Width(), rows, format.format, GL_UNSIGNED_BYTE,
                            packed.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        }
        sent += rowBytes * rows;
        PerApp<SentBytes>::Get().total += rowBytes * rows;
        sending.row += rows;
        if (sending.row >= image.Height()) {
            // The driver holds its own copy now.
            if (sending.bands && band.level == 0) {
                sending.bands->GiveBack(std::move(sending.waiting.front().rows));
            } else {
                sending.budgetShare.GiveBack(BytesOf(band.rows));
            }
            if (sending.keepsSentPicture && band.level == 0 && band.firstRow == 0) {
                m_SentPixels = std::move(sending.waiting.front().rows);
            }
            sending.waiting.pop_front();
            sending.row = 0;
        }
    }
    return sent;
}

// Once every band is in, the decoding's result holds the smaller levels, which are sent after them, and its room among
// the decoded pictures, given back as they are.
bool Texture::TakeNextBand(bool waits) {
    Sending& sending = *m_Sending;
    std::optional<BandStream::Band> band;
    {
        const TimeCounted counted(TimeWaited());
        band = sending.bands->Next(waits);
    }
    if (band) {
        sending.waiting.push_back({0, band->firstRow, std::move(band->rows)});
        return true;
    }
    if (!sending.bands->IsEnded()) {
        return false;
    }
    MipChain chain;
    if (!Guarded(m_File->path, [&] {
            const TimeCounted counted(TimeWaited());
            chain = m_Decoding.Take(sending.budgetShare);
        })) {
        // Failed part of the way, it shows nothing rather than the rows that it reached.
        const std::optional<Image::Size> size = sending.bands->Size(false);
        chain.bands.emplace_back(size->width, size->height);
        const int levels = LevelsBelow(*size, std::max(m_BandsSmallestStep - sending.stepsSkipped, 0) / STEPS_A_LEVEL);
        for (int level = 0; level < levels; ++level) {
            const Image& finer = chain.smaller.empty() ? chain.bands.front() : chain.smaller.back();
            chain.smaller.emplace_back(std::max(finer.Width() / 2, 1), std::max(finer.Height() / 2, 1));
        }
        sending.waiting.push_back({0, 0, std::move(chain.bands.front())});
    }
    for (size_t level = 0; level < chain.smaller.size(); ++level) {
        sending.waiting.push_back({static_cast<int>(level) + 1, 0, std::move(chain.smaller[level])});
    }
    sending.bands.reset();
    m_Bands.reset();
    return true;
}

void Texture::FinishSending() {
    m_StepsSkipped = m_Sending->stepsSkipped;
    m_HasSmallerLevels = m_Sending->hasSmallerLevels;
    if (m_Sending->replacement) {
        m_GlTexture = std::move(m_Sending->replacement);
    }
    m_Sending.reset();
    m_HasBeenSent = true;
    NoteChanged();
}

Vector2Int Texture::MipChain::Size() const {
    if (bands.empty()) {
        return Vector2Int{0};
    }
    int height = 0;
    for (const Image& band : bands) {
        height += band.Height();
    }
    return {bands.front().Width(), height};
}

void Texture::MipChain::Join() {
    if (bands.size() < 2) {
        return;
    }
    const Vector2Int size = Size();
    Image whole(size.x, size.y);
    int firstRow = 0;
    for (Image& band : bands) {
        whole.Paste(band, 0, firstRow);
        firstRow += band.Height();
        band = Image();
    }
    bands.clear();
    bands.push_back(std::move(whole));
}

// A sheet whose sides do not halve is read finer than asked, never coarser.
Texture::MipChain Texture::DecodePremultiplied(const AssetFile& file, int steps, int fullWidth) {
    const int bandRows = BandRowsFor(SizeAtStep({fullWidth, 1}, steps).x);
    return {Image::DecodePremultipliedBands(file.Read(), bandRows, steps / STEPS_A_LEVEL,
                                            steps % STEPS_A_LEVEL != 0 ? HALF_LEVEL_SCALE : 1.0),
            {}};
}

Texture::MipChain Texture::DecodeMipChainInBands(const AssetFile& file, int steps, int smallestStep, int fullWidth,
                                                 size_t bandBytes, BandStream& bands) {
    // The frames wait for the bands until it ends, whether it fails or not.
    struct Ending {
        BandStream& bands;
        ~Ending() { bands.End(); }
    } ending{bands};
    LevelMakingSink sink(bands, smallestStep, fullWidth);
    const int bandRows = BandRowsFor(SizeAtStep({fullWidth, 1}, steps).x, bandBytes);
    Image::DecodePremultipliedBands(file.Read(), bandRows, sink, steps / STEPS_A_LEVEL,
                                    steps % STEPS_A_LEVEL != 0 ? HALF_LEVEL_SCALE : 1.0);
    return {{}, sink.TakeSmallerLevels()};
}

// Halving on the thread that decodes spares the frame that sends it the work of making the mipmap, which the
// graphics driver does no better: each pixel is the mean of its square either way.
Texture::MipChain Texture::DecodeMipChain(const AssetFile& file, int steps, int smallestStep, int fullWidth) {
    MipChain chain = DecodePremultiplied(file, steps, fullWidth);
    const int stepsSkipped = StepsBetween(chain.Size().x, fullWidth);
    CompleteMipChain(chain, std::max(smallestStep - stepsSkipped, 0) / STEPS_A_LEVEL);
    return chain;
}

// Every level is made here, whatever the picture's size: the driver's own mipmap generation draws with shaders that
// a software rasteriser compiles at their first use, which held a frame for a tenth of a second. The first smaller
// level is made band by band, each of which halves as the whole picture would.
void Texture::CompleteMipChain(MipChain& chain, int levels) {
    if (levels <= 0 || chain.IsEmpty()) {
        return;
    }
    if (chain.smaller.empty()) {
        const Vector2Int size = chain.Size();
        if (size.x == 1 && size.y == 1) {
            return;
        }
        if (chain.bands.size() == 1) {
            chain.smaller.push_back(chain.bands.front().NextMipLevel());
        } else {
            Image next(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
            int firstRow = 0;
            for (const Image& band : chain.bands) {
                next.Paste(band.NextMipLevel(), 0, firstRow / 2);
                firstRow += band.Height();
            }
            chain.smaller.push_back(std::move(next));
        }
    }
    while (static_cast<int>(chain.smaller.size()) < levels) {
        const Image& finer = chain.smaller.back();
        // A level of one pixel is the last.
        if (finer.IsEmpty() || (finer.Width() == 1 && finer.Height() == 1)) {
            return;
        }
        chain.smaller.push_back(finer.NextMipLevel());
    }
}

// Filtering premultiplied pixels leaves no dark fringe, and lets painted canvases be shown like any other picture.
// A decoded picture keeps its room among those waiting to be sent until it has been sent, so that those decoded after
// it, and it, never hold more than that room between them.
Texture::MipChain Texture::TakePremultiplied(DecodeBudgetShare& budgetShare) {
    MipChain chain;
    if (m_File) {
        Guarded(m_File->path, [&] {
            if (m_Decoding.valid()) {
                chain = m_Decoding.Take(budgetShare);
            }
            // Decoded coarser than it is now drawn, it is read again.
            if (chain.IsEmpty() || StepsSkippedIn(chain) > m_StepsToSkip) {
                chain = DecodePremultiplied(*m_File, m_StepsToSkip, m_Size.x);
            }
            while (StepsSkippedIn(chain) + STEPS_A_LEVEL <= m_StepsToSkip && chain.Size().x % 2 == 0 &&
                   chain.Size().y % 2 == 0) {
                Image halved;
                if (chain.smaller.empty()) {
                    chain.Join();
                    halved = chain.bands.front().Halved();
                } else {
                    halved = std::move(chain.smaller.front());
                    chain.smaller.erase(chain.smaller.begin());
                }
                chain.bands.clear();
                chain.bands.push_back(std::move(halved));
            }
        });
    } else if (m_Pixels) {
        Image& image = chain.bands.emplace_back();
        if (m_KeepsPixels) {
            image = *m_Pixels;
        } else {
            image = std::move(*m_Pixels);
            m_Pixels.reset();
        }
        // A colour with full alpha is its own premultiplied form.
        if (!m_ArePixelsOpaque) {
            image.Premultiply();
        }
    }
    return chain;
}

int Texture::StepsSkippedIn(const MipChain& chain) const {
    return StepsBetween(chain.Size().x, m_Size.x);
}
