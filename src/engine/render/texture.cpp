#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/work_budget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>

namespace {

constexpr float SECONDS_UNUSED_BEFORE_TRIM = 20.0f;
/// Counted from the picture as its file holds it: smaller levels would mix the sprites of an atlas.
constexpr int SMALLEST_MIP_LEVEL = 2;
/// A level is fine enough for a target that shows a little more of it than it has, as rounding gives.
constexpr float DETAIL_TOLERANCE = 1.02f;

/// About what a frame may spend sending pictures to the graphics memory ahead of their first draw: a large sheet is
/// sent a few rows at a time over several frames, and a row at least each frame. A time rather than a size, since
/// what a row costs depends on how busy the machine is.
constexpr std::chrono::microseconds SENDING_TIME_A_FRAME{4000};
/// Rows go in pieces of about this size, the time left looked at between them.
constexpr size_t BYTES_SENT_AT_ONCE = size_t{1} << 20U;
/// What sending a piece of rows counts as headless.
constexpr std::chrono::microseconds ROWS_SENDING_TIME{1000};
/// A picture at most this large that is drawn before it has been decoded in the background is waited for; a larger one
/// is drawn as nothing until it has been sent, a few frames later, as waiting for it would stall the frame.
constexpr int64_t LARGEST_PICTURE_WAITED_FOR = int64_t{512} * 512;
/// Enough of a picture file for its size and its texts, which come before its pixels.
constexpr size_t HEADER_BYTES = size_t{64} << 10U;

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

/// What a picture that has not been drawn yet will most likely be drawn at: as the main camera shows the world, or
/// a camera of the reference size before there is one.
float ExpectedPixelsPerUnit(std::string_view file) {
    const auto& drawn = PerApp<DrawnDetail>::Get().pixelsPerUnitByFile;
    if (const auto found = drawn.find(file); found != drawn.end()) {
        return found->second;
    }
    const Camera* camera = Camera::Main();
    const float halfHeight = camera != nullptr ? camera->OrthographicSize() : Camera::REFERENCE_SIZE;
    return halfHeight > 0.0f ? static_cast<float>(Screen::Height()) / (2.0f * halfHeight) : 0.0f;
}

float DensityIn(std::string_view file) {
    const std::string text = Image::TextOf(file, Texture::PIXELS_PER_UNIT_KEYWORD);
    float density = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), density);
    return std::isfinite(density) && density > 0.0f ? density : 0.0f;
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

struct BlankTextures {
    Texture white{Image(1, 1, Color32::From(Color::WHITE))};
    Texture clear{Image(1, 1)};
    Texture ramp{GreyRamp()};
};

} // namespace

Texture::~Texture() {
    Painter::ForgetWarmedWith(*this);
}

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    const auto [size, pixelsPerUnit] = ReadHeader(file);
    auto texture = std::make_shared<Texture>();
    texture->m_Size = {size.width, size.height};
    texture->m_File = file;
    texture->m_IsMipmapped = true;
    texture->m_LastUsed = Time::UnscaledNow();
    texture->m_PixelsPerUnit = pixelsPerUnit;
    texture->m_LevelsToSkip = texture->LevelsToSkip(ExpectedPixelsPerUnit(file.path));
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
                texture->m_GlTexture.Create(GlObject::eKind::Texture);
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
        m_LevelsToSkip = LevelsToSkip(detail.pixelsPerUnit);
        StartDecoding();
    }
    const int levels = LevelsToSkip(detail.pixelsPerUnit);
    if (!m_FinestLevelsDrawn || levels < *m_FinestLevelsDrawn) {
        m_FinestLevelsDrawn = levels;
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
        m_LevelsToSkip = levels;
        m_IsStale = true;
    } else if (levels < m_LevelsSkipped && !m_Decoding.valid() && !m_Sending) {
        // Drawn finer than it was sent, it is read again with more of its detail in the background, and shows as it
        // is until then: reading a large sheet would stall the frame. It is never sent again with less.
        m_LevelsToSkip = levels;
        DecodeInBackground();
    }
    if (!m_GlTexture) {
        m_GlTexture.Create(GlObject::eKind::Texture);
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

void Texture::NoteDrawnAt(float drawnPixelsPerUnit) const {
    float& finest = PerApp<DrawnDetail>::Get().pixelsPerUnitByFile[m_File->path];
    finest = std::max(finest, drawnPixelsPerUnit);
}

void Texture::DecodeInBackground() {
    m_Decoding = BudgetedDecoding<MipChain>(
        PerApp<DecodedPictures>::Get().budget, DecodedBytes(),
        [file = *m_File, levelsToSkip = m_LevelsToSkip, smallestLevel = m_IsMipmapped ? SMALLEST_MIP_LEVEL : 0,
         fullWidth = m_Size.x] { return DecodeMipChain(file, levelsToSkip, smallestLevel, fullWidth); });
    PerApp<PicturesToSend>::Get().list.push_back(std::static_pointer_cast<Texture>(shared_from_this()));
}

size_t Texture::DecodedBytes() const {
    const int64_t pixels = (int64_t{m_Size.x} >> m_LevelsToSkip) * (m_Size.y >> m_LevelsToSkip);
    // The smaller levels of a mipmap add a third.
    const int64_t withLevels = m_IsMipmapped ? pixels + pixels / 3 : pixels;
    return static_cast<size_t>(std::max<int64_t>(withLevels, 1)) * sizeof(Color32);
}

void Texture::OnTrim() {
    if (m_File && Time::UnscaledNow() - m_LastUsed >= SECONDS_UNUSED_BEFORE_TRIM) {
        m_GlTexture.Reset();
        m_Pixels.reset();
        m_Decoding = {};
        m_Sending.reset();
        m_HasBeenSent = false;
        NoteChanged();
    }
}

void Texture::OnSceneLeft() {
    const std::optional<int> finest = std::exchange(m_FinestLevelsDrawn, std::nullopt);
    // A sheet sent with all its detail for a close-up keeps it as long as it stays loaded, which for one that the
    // next scenes show too, as the map shows the cakes of the kitchen, would be for good. Sent beside the one shown,
    // the coarser picture replaces it unseen; a scene that draws it finer again has it read finer again.
    if (!finest || *finest <= m_LevelsSkipped || !m_File || !m_GlTexture || m_Decoding.valid() || m_Sending) {
        return;
    }
    PerApp<DrawnDetail>::Get().pixelsPerUnitByFile.insert_or_assign(m_File->path, m_FinestDetailDrawn);
    m_LevelsToSkip = *finest;
    DecodeInBackground();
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(m_Size.x, 1), std::max(m_Size.y, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_LevelsSkipped = 0;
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
    MipChain chain = TakePremultiplied();
    if (chain.picture.IsEmpty()) {
        chain = {Image(std::max(m_Size.x, 1), std::max(m_Size.y, 1)), {}};
    }
    const int levelsSkipped = LevelsSkippedIn(chain.picture);
    const int wantedLevels = m_IsMipmapped ? std::max(SMALLEST_MIP_LEVEL - levelsSkipped, 0) : 0;
    chain.smaller.resize(std::min(chain.smaller.size(), static_cast<size_t>(wantedLevels)));
    CompleteMipChain(chain, wantedLevels);
    const auto mipLevels = static_cast<int>(chain.smaller.size());
    m_Sending = std::make_unique<Sending>(std::move(chain), levelsSkipped);
    const Image& picture = m_Sending->chain.picture;
    if (isBesideShown || !m_Sending->chain.smaller.empty()) {
        // Storage for every level at once, on a texture of its own: levels given one by one are kept apart by the
        // driver, and copied together when first drawn, which would hold the picture twice.
        GlObject& storage = isBesideShown ? m_Sending->replacement : m_GlTexture;
        storage.Create(GlObject::eKind::Texture);
        glBindTexture(GL_TEXTURE_2D, storage.Name());
        glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, GL_RGBA8, picture.Width(), picture.Height());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
}

const GlObject& Texture::SendingTarget() const {
    return m_Sending && m_Sending->replacement ? m_Sending->replacement : m_GlTexture;
}

size_t Texture::SendRows(size_t bytes) {
    Sending& sending = *m_Sending;
    size_t sent = 0;
    while (!sending.IsDone() && sent < bytes) {
        Image& image = sending.level == 0 ? sending.chain.picture : sending.chain.smaller[sending.level - 1];
        const size_t rowBytes = static_cast<size_t>(image.Width()) * sizeof(Color32);
        const int rows = static_cast<int>(
            std::clamp<size_t>((bytes - sent) / rowBytes, 1, static_cast<size_t>(image.Height() - sending.row)));
        glTexSubImage2D(GL_TEXTURE_2D, sending.level, 0, sending.row, image.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.Pixels().subspan(static_cast<size_t>(sending.row) * image.Width()).data());
        sent += rowBytes * rows;
        sending.row += rows;
        if (sending.row == image.Height()) {
            // The driver holds its own copy now.
            image = Image();
            ++sending.level;
            sending.row = 0;
        }
    }
    return sent;
}

void Texture::FinishSending() {
    m_LevelsSkipped = m_Sending->levelsSkipped;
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

Image Texture::DecodePremultiplied(const AssetFile& file, int levelsToSkip) {
    return Image::DecodePremultiplied(file.Read(), levelsToSkip);
}

// Halving on the thread that decodes spares the frame that sends it the work of making the mipmap, which the
// graphics driver does no better: each pixel is the mean of its square either way.
Texture::MipChain Texture::DecodeMipChain(const AssetFile& file, int levelsToSkip, int smallestLevel, int fullWidth) {
    MipChain chain{Image::DecodePremultiplied(file.Read(), levelsToSkip), {}};
    int levelsSkipped = 0;
    while (chain.picture.Width() > 0 && (chain.picture.Width() << levelsSkipped) < fullWidth) {
        ++levelsSkipped;
    }
    CompleteMipChain(chain, smallestLevel - levelsSkipped);
    return chain;
}

// Every level is made here, whatever the picture's size: the driver's own mipmap generation draws with shaders that
// a software rasteriser compiles at their first use, which held a frame for a tenth of a second.
void Texture::CompleteMipChain(MipChain& chain, int levels) {
    while (static_cast<int>(chain.smaller.size()) < levels) {
        const Image& finer = chain.smaller.empty() ? chain.picture : chain.smaller.back();
        // A level of one pixel is the last.
        if (finer.IsEmpty() || (finer.Width() == 1 && finer.Height() == 1)) {
            return;
        }
        chain.smaller.push_back(finer.NextMipLevel());
    }
}

// Filtering premultiplied pixels leaves no dark fringe, and lets painted canvases be shown like any other picture.
Texture::MipChain Texture::TakePremultiplied() {
    MipChain chain;
    Image& image = chain.picture;
    if (m_File) {
        Guarded(m_File->path, [&] {
            if (m_Decoding.valid()) {
                chain = m_Decoding.get();
            }
            // Decoded coarser than it is now drawn, it is read again.
            if (image.IsEmpty() || LevelsSkippedIn(image) > m_LevelsToSkip) {
                chain = {DecodePremultiplied(*m_File, m_LevelsToSkip), {}};
            }
            while (LevelsSkippedIn(image) < m_LevelsToSkip && image.Width() % 2 == 0 && image.Height() % 2 == 0) {
                image = chain.smaller.empty() ? image.Halved() : std::move(chain.smaller.front());
                if (!chain.smaller.empty()) {
                    chain.smaller.erase(chain.smaller.begin());
                }
            }
        });
    } else if (m_Pixels) {
        image = *m_Pixels;
        image.Premultiply();
    }
    return chain;
}

int Texture::LevelsSkippedIn(const Image& image) const {
    int levels = 0;
    while (image.Width() > 0 && (image.Width() << levels) < m_Size.x) {
        ++levels;
    }
    return levels;
}

/// As many halvings as leave the picture at least as fine as the target shows it, and no more than its mipmaps have.
int Texture::LevelsToSkip(float drawnPixelsPerUnit) const {
    if (!m_File || !m_IsMipmapped || m_PixelsPerUnit <= 0.0f || drawnPixelsPerUnit <= 0.0f) {
        return 0;
    }
    int levels = 0;
    for (float density = m_PixelsPerUnit / 2.0f;
         levels < SMALLEST_MIP_LEVEL && density * DETAIL_TOLERANCE >= drawnPixelsPerUnit; density /= 2.0f) {
        ++levels;
    }
    return levels;
}

// Choosing a level costs a software rasteriser a third of a textured pixel, and most pictures are drawn at about the
// detail that they were sent at: their first level is all that such a draw call could show.
bool Texture::NeedsSmallerLevels(const TextureDetail& detail) const {
    if (!m_IsMipmapped) {
        return false;
    }
    const Vector2 sent = Vector2(m_Size) / static_cast<float>(1 << m_LevelsSkipped);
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
