#include "engine/render/texture.h"

#include "engine/assets/read_ahead_source.h"
#include "engine/base/log.h"
#include "engine/platform/system_heap.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/work_budget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <unordered_set>
#include <vector>

namespace {

constexpr float SECONDS_UNUSED_BEFORE_TRIM = 20.0f;
/// Drawn within that long, a picture still shows.
constexpr float SECONDS_SHOWN_AFTER_DRAWN = 0.25f;
/// Counted from the picture as its file holds it: smaller levels would mix the sprites of an atlas.
constexpr int SMALLEST_MIP_LEVEL = 2;
/// Pictures are sent at a detail in steps of half a level. A screen 1080 pixels high shows a sheet made at two pixels a
/// unit at 1.4 of them: sent whole, it would take twice the memory of its picture shrunk by the square root of two.
constexpr int STEPS_A_LEVEL = 2;
constexpr int SMALLEST_STEP = SMALLEST_MIP_LEVEL * STEPS_A_LEVEL;
constexpr double HALF_LEVEL_SCALE = 0.70710678118654752;
/// A level is fine enough for a target that shows a little more of it than it has, as rounding gives.
constexpr float DETAIL_TOLERANCE = 1.02f;

/// About what a frame may spend sending pictures to the graphics memory ahead of their first draw: a large sheet is
/// sent a few rows at a time over several frames, and a row at least each frame. A time rather than a size, since
/// what a row costs depends on how busy the machine is.
constexpr std::chrono::microseconds SENDING_TIME_A_FRAME{4000};
/// Rows go in pieces of about this size, the time left looked at between them.
constexpr size_t BYTES_SENT_AT_ONCE = size_t{1} << 20U;
/// A decoded picture is held in bands of rows of about this size, as large as the heap gives pages of their own for,
/// so that each goes back to the system as soon as it has been sent.
constexpr size_t BYTES_A_BAND = SystemHeap::OWN_PAGES_FROM_BYTES;
/// What sending a piece of rows counts as headless.
constexpr std::chrono::microseconds ROWS_SENDING_TIME{1000};
/// A picture at most this large that is drawn before it has been decoded in the background is waited for; a larger one
/// is drawn as nothing until it has been sent, a few frames later, as waiting for it would stall the frame.
constexpr int64_t LARGEST_PICTURE_WAITED_FOR = int64_t{512} * 512;
/// Enough of a picture file for its size and its texts, which come before its pixels: what the resources' loading
/// thread keeps of it.
constexpr size_t HEADER_BYTES = ReadAheadSource::KEPT_START_BYTES;

/// What pictures decoded in the background and not yet sent may hold of main memory: room for a large sheet and
/// several smaller pictures beside it, so that a scene opens nearly as soon as with no bound.
constexpr size_t DECODED_BYTES_WAITING = size_t{48} << 20U;

struct DecodedPictures {
    std::shared_ptr<DecodeBudget> budget = std::make_shared<DecodeBudget>(DECODED_BYTES_WAITING);
};

/// Pictures being decoded in the background, in the order they were asked for.
struct PicturesToSend {
    std::vector<std::weak_ptr<Texture>> list;
};

/// The last version given to a texture: a texture made anew at a freed one's address never shows as that one.
struct TextureVersions {
    uint64_t last = 0;
};

/// The finest that each picture file of a known density has been drawn at: read again, it expects that detail. A
/// sheet drawn by a close camera in one scene so does not make every other sheet read at that detail.
struct DrawnDetail {
    std::map<std::string, float, std::less<>> pixelsPerUnitByFile;
};

/// The half height of the camera that the scene being read opens with, while one is being read.
struct ExpectedView {
    std::optional<float> orthographicSize;
};

/// What a picture that has not been drawn yet will most likely be drawn at: as the camera of the scene being read
/// will show the world, or the main camera shows it now, or a camera of the reference size before there is one.
float ExpectedPixelsPerUnit(std::string_view file) {
    const auto& drawn = PerApp<DrawnDetail>::Get().pixelsPerUnitByFile;
    if (const auto found = drawn.find(file); found != drawn.end()) {
        return found->second;
    }
    const Camera* camera = Camera::Main();
    const std::optional<float> expected = PerApp<ExpectedView>::Get().orthographicSize;
    const float halfHeight = expected ? *expected
                             : camera != nullptr ? camera->OrthographicSize() / camera->DetailScale()
                                                 : Camera::REFERENCE_SIZE;
    return halfHeight > 0.0f ? static_cast<float>(Screen::Height()) / (2.0f * halfHeight) : 0.0f;
}

float DensityIn(std::string_view file) {
    const std::string text = Image::TextOf(file, Texture::PIXELS_PER_UNIT_KEYWORD);
    float density = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), density);
    return std::isfinite(density) && density > 0.0f ? density : 0.0f;
}

/// A picture `steps` half levels coarser than one of `full` size: halved for each whole level, then shrunk by the
/// square root of two for a half.
Vector2Int SizeAtStep(Vector2Int full, int steps) {
    const int level = steps / STEPS_A_LEVEL;
    Vector2Int size{std::max(full.x >> level, 1), std::max(full.y >> level, 1)};
    if (steps % STEPS_A_LEVEL != 0) {
        size = {std::max(static_cast<int>(std::lround(size.x * HALF_LEVEL_SCALE)), 1),
                std::max(static_cast<int>(std::lround(size.y * HALF_LEVEL_SCALE)), 1)};
    }
    return size;
}

/// Rows of a band of a picture that wide.
int BandRowsFor(int width) {
    const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * sizeof(Color32);
    return static_cast<int>(std::min<size_t>((BYTES_A_BAND + rowBytes - 1) / rowBytes, Image::MAX_SIDE));
}

/// How many half levels a picture `width` wide lies below its file's `fullWidth`.
int StepsBetween(int width, int fullWidth) {
    if (width <= 0 || width >= fullWidth) {
        return 0;
    }
    return static_cast<int>(std::lround(STEPS_A_LEVEL * std::log2(static_cast<double>(fullWidth) / width)));
}

struct PictureHeader {
    Image::Size size;
    float pixelsPerUnit = 0.0f;
};

/// Learnt from the start of the file: a scene that names many large sheets reads none of their pixels in its frame.
PictureHeader ReadHeader(const AssetFile& file) {
    std::string bytes = file.ReadStart(HEADER_BYTES);
    Image::Size size;
    try {
        size = Image::Measure(bytes);
    } catch (const std::runtime_error&) {
        if (bytes.size() < HEADER_BYTES) {
            throw;
        }
        // A header longer than the start read, or a damaged file, whose fault the whole of it names.
        bytes = file.Read();
        size = Image::Measure(bytes);
    }
    return {size, DensityIn(bytes)};
}

Image GreyRamp() {
    constexpr int LEVELS = 256;
    Image ramp(LEVELS, 1);
    for (int x = 0; x < LEVELS; ++x) {
        const auto grey = static_cast<uint8_t>(x);
        ramp.SetPixel(x, 0, {grey, grey, grey, 255});
    }
    return ramp;
}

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

/// The nearest of the 2^bits levels, read back as 8 bits.
uint8_t Quantised(uint8_t channel, int bits) {
    const int most = (1 << bits) - 1;
    const int level = (channel * most + 127) / 255;
    return static_cast<uint8_t>((level * 255 + most / 2) / most);
}

/// Every texture alive, for what they hold of memory.
struct LiveTextures {
    std::mutex guard;
    std::unordered_set<const Texture*> textures;
};

size_t BytesOf(const Image& image) {
    return image.Pixels().size_bytes();
}

struct BlankTextures {
    Texture white{Image(1, 1, Color32::From(Color::WHITE))};
    Texture clear{Image(1, 1)};
    Texture ramp{GreyRamp()};
};

} // namespace

Texture::Texture() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    live.textures.insert(this);
}

Texture::Texture(Image pixels) : Texture() {
    SetPixels(std::move(pixels));
}

Texture::~Texture() {
    Painter::ForgetWarmedWith(*this);
    if (LiveTextures* live = PerApp<LiveTextures>::Find()) {
        const std::scoped_lock lock(live->guard);
        live->textures.erase(this);
    }
}

void Texture::ExpectView(float orthographicSize) {
    std::optional<float>& expected = PerApp<ExpectedView>::Get().orthographicSize;
    if (!expected) {
        expected = orthographicSize;
    }
}

void Texture::ForgetExpectedView() {
    if (ExpectedView* expected = PerApp<ExpectedView>::Find()) {
        expected->orthographicSize.reset();
    }
}

std::vector<TextureHolding> Texture::Holdings() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    std::vector<TextureHolding> holdings;
    holdings.reserve(live.textures.size());
    for (const Texture* texture : live.textures) {
        TextureHolding& holding = holdings.emplace_back();
        holding.file = texture->m_File ? texture->m_File->path : texture->ResourcePath();
        holding.size = texture->m_Size;
        holding.graphicsBytes = texture->GraphicsBytes();
        holding.mainBytes = texture->m_Pixels ? BytesOf(*texture->m_Pixels) : 0;
        if (texture->m_Decoding.valid()) {
            holding.mainBytes += texture->IsDecoded() ? texture->DecodedBytes() : 0;
        }
        if (texture->m_Sending) {
            for (const SentRows& waiting : texture->m_Sending->waiting) {
                holding.mainBytes += BytesOf(waiting.rows);
            }
        }
    }
    return holdings;
}

bool Texture::IsAnyShownAwaitingDetail() {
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

size_t Texture::GraphicsBytes() const {
    size_t bytes = 0;
    const auto storage = [this](int steps, bool withSmallerLevels) {
        const Vector2Int size = SizeAtStep(m_Size, steps);
        const size_t pixels = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
        // The smaller levels of a mipmap add at most a third.
        return (withSmallerLevels ? pixels + pixels / 3 : pixels) * sizeof(Color32);
    };
    const bool hasSmallerLevels = m_IsMipmapped && m_StepsSkipped + STEPS_A_LEVEL <= SMALLEST_STEP;
    if (m_GlTexture && m_HasBeenSent) {
        bytes += storage(m_StepsSkipped, hasSmallerLevels);
    }
    if (m_Sending && m_Sending->replacement) {
        bytes += storage(m_Sending->stepsSkipped, m_Sending->hasSmallerLevels);
    }
    return bytes;
}

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    const auto [size, pixelsPerUnit] = ReadHeader(file);
    auto texture = std::make_shared<Texture>();
    texture->m_Size = {size.width, size.height};
    texture->m_File = file;
    texture->m_IsMipmapped = true;
    texture->m_LastUsed = Time::UnscaledNow();
    texture->m_PixelsPerUnit = pixelsPerUnit;
    texture->m_StepsToSkip = texture->StepsToSkip(ExpectedPixelsPerUnit(file.path));
    texture->StartDecoding();
    return texture;
}

void Texture::StartDecoding() {
    // Headless, a picture that is never drawn is never decoded.
    if (!Application::Current().Options().isHeadless || Screen::IsDrawing()) {
        DecodeInBackground();
    }
}

Texture& Texture::Blank(eBlankTexture blank) {
    BlankTextures& textures = PerApp<BlankTextures>::Get();
    if (blank == eBlankTexture::Ramp) {
        return textures.ramp;
    }
    return blank == eBlankTexture::Clear ? textures.clear : textures.white;
}

const Image& Texture::Pixels() {
    if (!m_Pixels) {
        m_Pixels.emplace();
        if (m_File) {
            Guarded(m_File->path, [this] { m_Pixels = Image::Decode(m_File->Read()); });
        }
    }
    m_LastUsed = Time::UnscaledNow();
    return *m_Pixels;
}

Image& Texture::EditPixels() {
    Pixels();
    m_File.reset();
    m_Decoding = {};
    m_Sending.reset();
    m_IsStale = true;
    NoteChanged();
    return *m_Pixels;
}

void Texture::SetPixels(Image pixels) {
    KeepAsFormat(pixels);
    m_Size = {pixels.Width(), pixels.Height()};
    m_Pixels = std::move(pixels);
    m_File.reset();
    m_Decoding = {};
    m_Sending.reset();
    m_IsStale = true;
    NoteChanged();
}

bool Texture::LoadImage(std::string_view file) {
    try {
        SetPixels(Image::Decode(file));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Texture::KeepAsFormat(Image& pixels) {
    // A film's picture at 1920x1080 comes every few frames: looking at each of its pixels for nothing would cost the
    // frame two milliseconds.
    if (m_Format == ePixelFormat::RGBA32) {
        return;
    }
    if (m_Format == ePixelFormat::RGB565 &&
        std::ranges::any_of(pixels.Pixels(), [](const Color32& pixel) { return pixel.a < 255; })) {
        // 16 bits would lose what shows through it.
        m_Format = ePixelFormat::RGBA32;
    }
    for (Color32& pixel : pixels.Pixels()) {
        if (m_Format == ePixelFormat::ALPHA8) {
            pixel = {255, 255, 255, pixel.a};
        } else if (m_Format == ePixelFormat::RGB565) {
            constexpr int RED_BITS = 5;
            constexpr int GREEN_BITS = 6;
            constexpr int BLUE_BITS = 5;
            pixel = {Quantised(pixel.r, RED_BITS), Quantised(pixel.g, GREEN_BITS), Quantised(pixel.b, BLUE_BITS), 255};
        }
    }
}

void Texture::SetMipmapped(bool isMipmapped) {
    m_IsMipmapped = isMipmapped;
    m_IsStale = true;
    NoteChanged();
}

void Texture::SendDecoded() {
    WorkBudget time(SENDING_TIME_A_FRAME, ROWS_SENDING_TIME);
    bool hasSent = false;
    std::vector<std::weak_ptr<Texture>>& list = PerApp<PicturesToSend>::Get().list;
    std::erase_if(list, [&](const std::weak_ptr<Texture>& waiting) {
        const std::shared_ptr<Texture> texture = waiting.lock();
        if (!texture || (!texture->m_Decoding.valid() && !texture->m_Sending)) {
            return true;
        }
        if ((hasSent && !time.HasTimeLeft()) || (!texture->m_Sending && !texture->IsDecoded())) {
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
        do {
            texture->SendRows(BYTES_SENT_AT_ONCE);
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

bool Texture::IsLarge() const {
    return int64_t{m_Size.x} * m_Size.y > LARGEST_PICTURE_WAITED_FOR;
}

bool Texture::IsDecoded() const {
    return m_Decoding.IsDone();
}

void Texture::Bind(int unit, bool forceRepeat, const TextureDetail& detail) {
    // Trimmed while unseen and drawn again, a large picture is read in the background as at its first load: read
    // here, it would hold the frame for as long as decoding takes.
    if (m_File && !m_GlTexture && !m_Decoding.valid() && !m_Sending && IsLarge()) {
        m_StepsToSkip = StepsToSkip(detail.pixelsPerUnit);
        StartDecoding();
    }
    const int steps = StepsToSkip(detail.pixelsPerUnit);
    m_LastStepsDrawn = steps;
    if (!m_FinestStepsDrawn || steps < *m_FinestStepsDrawn) {
        m_FinestStepsDrawn = steps;
        m_FinestDetailDrawn = detail.pixelsPerUnit;
    }
    if (IsOnItsWay()) {
        Blank(eBlankTexture::Clear).Bind(unit, forceRepeat);
        m_LastUsed = Time::UnscaledNow();
        return;
    }
    if (m_PixelsPerUnit > 0.0f && m_File) {
        NoteDrawnAt(detail.pixelsPerUnit);
    }
    if (!m_GlTexture) {
        m_StepsToSkip = steps;
        m_IsStale = true;
    } else if (steps < m_StepsSkipped && !m_Decoding.valid() && !m_Sending && !IsAnyShownBeingReplaced()) {
        // Drawn finer than it was sent, it is read again with more of its detail in the background, and shows as it
        // is until then: reading a large sheet would stall the frame. It is never sent again with less. Sheets are
        // refined one after another: each holds its picture three times meanwhile, decoded, shown and sent beside.
        m_StepsToSkip = steps;
        DecodeInBackground();
    }
    if (!m_GlTexture) {
        m_GlTexture.Create(GlObject::eKind::TEXTURE);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.Name());
    // A finer picture sent beside this one is not waited for: this one shows until it is whole.
    if (std::exchange(m_IsStale, false) || (m_Sending && !m_Sending->replacement)) {
        Upload();
    }
    ApplySampling(m_Repeats || forceRepeat, NeedsSmallerLevels(detail));
    m_LastUsed = Time::UnscaledNow();
}

bool Texture::IsAnyShownBeingReplaced() {
    return std::ranges::any_of(PerApp<PicturesToSend>::Get().list, [](const std::weak_ptr<Texture>& waiting) {
        const std::shared_ptr<Texture> texture = waiting.lock();
        return texture && texture->m_HasBeenSent && (texture->m_Decoding.valid() || texture->m_Sending);
    });
}

void Texture::NoteDrawnAt(float drawnPixelsPerUnit) const {
    float& finest = PerApp<DrawnDetail>::Get().pixelsPerUnitByFile[m_File->path];
    finest = std::max(finest, drawnPixelsPerUnit);
}

void Texture::DecodeInBackground() {
    m_Decoding = BudgetedDecoding<MipChain>(
        PerApp<DecodedPictures>::Get().budget, DecodedBytes(),
        [file = *m_File, steps = m_StepsToSkip, smallestStep = m_IsMipmapped ? SMALLEST_STEP : 0,
         fullWidth = m_Size.x] { return DecodeMipChain(file, steps, smallestStep, fullWidth); });
    PerApp<PicturesToSend>::Get().list.push_back(std::static_pointer_cast<Texture>(shared_from_this()));
}

size_t Texture::DecodedBytes() const {
    const Vector2Int size = SizeAtStep(m_Size, m_StepsToSkip);
    const int64_t pixels = int64_t{size.x} * size.y;
    // The smaller levels of a mipmap add a third.
    const int64_t withLevels = m_IsMipmapped ? pixels + pixels / 3 : pixels;
    return static_cast<size_t>(std::max<int64_t>(withLevels, 1)) * sizeof(Color32);
}

void Texture::OnTrim() {
    if (m_File && Time::UnscaledNow() - m_LastUsed >= SECONDS_UNUSED_BEFORE_TRIM) {
        m_GlTexture.Reset();
        m_SingleLevelStorage.reset();
        m_Pixels.reset();
        m_Decoding = {};
        m_Sending.reset();
        m_HasBeenSent = false;
        NoteChanged();
    }
}

void Texture::OnSceneLeft() {
    const std::optional<int> finest = std::exchange(m_FinestStepsDrawn, std::nullopt);
    // A sheet sent with all its detail for a close-up keeps it as long as it stays loaded, which for one that the
    // next scenes show too, as the map shows the cakes of the kitchen, would be for good. Sent beside the one shown,
    // the coarser picture replaces it unseen; a scene that draws it finer again has it read finer again.
    if (!finest || *finest <= m_StepsSkipped || !m_File || !m_GlTexture || m_Decoding.valid() || m_Sending) {
        return;
    }
    PerApp<DrawnDetail>::Get().pixelsPerUnitByFile.insert_or_assign(m_File->path, m_FinestDetailDrawn);
    m_StepsToSkip = *finest;
    DecodeInBackground();
}

void Texture::OnDisable() {
    // Unloaded with the scenes that drew it, it is read again at the detail they last drew it at, as one that stays
    // loaded is once they close, and not at the finest that any scene ever drew it at.
    if (m_FinestStepsDrawn && m_File && m_PixelsPerUnit > 0.0f) {
        PerApp<DrawnDetail>::Get().pixelsPerUnitByFile.insert_or_assign(m_File->path, m_FinestDetailDrawn);
    }
}

void Texture::Want() {
    m_LastUsed = Time::UnscaledNow();
    if (m_File && !m_GlTexture && !m_Decoding.valid()) {
        StartDecoding();
    }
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
    SendRows(SIZE_MAX);
    FinishSending();
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.Name());
}

void Texture::MakeEmptyStorage() {
    m_SingleLevelStorage.reset();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(m_Size.x, 1), std::max(m_Size.y, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_StepsSkipped = 0;
    ClearStorage();
    m_HasBeenSent = true;
    NoteChanged();
}

void Texture::ClearStorage() {
    const Image blank(std::max(m_Size.x, 1), std::max(m_Size.y, 1));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, blank.Width(), blank.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    blank.Pixels().data());
}

void Texture::BeginSending(bool isBesideShown) {
    DecodeBudgetShare budgetShare;
    MipChain chain = TakePremultiplied(budgetShare);
    if (chain.IsEmpty()) {
        chain.bands.clear();
        chain.bands.emplace_back(std::max(m_Size.x, 1), std::max(m_Size.y, 1));
        chain.smaller.clear();
    }
    const int stepsSkipped = StepsSkippedIn(chain);
    const int wantedLevels = m_IsMipmapped ? std::max(SMALLEST_STEP - stepsSkipped, 0) / STEPS_A_LEVEL : 0;
    chain.smaller.resize(std::min(chain.smaller.size(), static_cast<size_t>(wantedLevels)));
    CompleteMipChain(chain, wantedLevels);
    const auto mipLevels = static_cast<int>(chain.smaller.size());
    const Vector2Int size = chain.Size();
    m_Sending = std::make_unique<Sending>(std::move(chain), stepsSkipped, m_Format);
    m_Sending->budgetShare = std::move(budgetShare);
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

size_t Texture::SendRows(size_t bytes) {
    Sending& sending = *m_Sending;
    const GlFormat format = GlFormatOf(sending.format);
    size_t sent = 0;
    while (!sending.IsDone() && sent < bytes) {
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
        sending.row += rows;
        if (sending.row >= image.Height()) {
            // The driver holds its own copy now.
            sending.budgetShare.GiveBack(BytesOf(band.rows));
            sending.waiting.pop_front();
            sending.row = 0;
        }
    }
    return sent;
}

void Texture::FinishSending() {
    m_StepsSkipped = m_Sending->stepsSkipped;
    if (m_Sending->replacement) {
        m_GlTexture = std::move(m_Sending->replacement);
    }
    m_Sending.reset();
    m_HasBeenSent = true;
    NoteChanged();
}

void Texture::NoteChanged() {
    m_Version = ++PerApp<TextureVersions>::Get().last;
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
        image.Premultiply();
    }
    return chain;
}

int Texture::StepsSkippedIn(const MipChain& chain) const {
    return StepsBetween(chain.Size().x, m_Size.x);
}

int Texture::LevelsSkipped() const {
    return m_StepsSkipped / STEPS_A_LEVEL;
}

Vector2Int Texture::SentSize() const {
    return SizeAtStep(m_Size, m_StepsSkipped);
}

/// As many half levels as leave the picture at least as fine as the target shows it, and no more than its mipmaps have.
int Texture::StepsToSkip(float drawnPixelsPerUnit) const {
    if (!m_File || !m_IsMipmapped || m_PixelsPerUnit <= 0.0f || drawnPixelsPerUnit <= 0.0f) {
        return 0;
    }
    int steps = 0;
    for (double density = m_PixelsPerUnit * HALF_LEVEL_SCALE;
         steps < SMALLEST_STEP && density * DETAIL_TOLERANCE >= drawnPixelsPerUnit; density *= HALF_LEVEL_SCALE) {
        ++steps;
    }
    return steps;
}

// Choosing a level costs a software rasteriser a third of a textured pixel, and most pictures are drawn at about the
// detail that they were sent at: their first level is all that such a draw call could show.
bool Texture::NeedsSmallerLevels(const TextureDetail& detail) const {
    if (!m_IsMipmapped) {
        return false;
    }
    const Vector2 sent = Vector2(SizeAtStep(m_Size, m_StepsSkipped));
    const float texelsPerPixel =
        std::max(glm::length(detail.uvPerPixel[0] * sent), glm::length(detail.uvPerPixel[1] * sent));
    return !(texelsPerPixel <= detail.firstLevelTexelsPerPixel);
}

void Texture::ApplySampling(bool repeats, bool usesSmallerLevels) const {
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = m_IsSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_IsSmooth && usesSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : filter);
}
