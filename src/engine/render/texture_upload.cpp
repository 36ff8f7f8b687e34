#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/band_stream.h"
#include "engine/render/texture_internal.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// A picture decoded, whole or band by band, handed to the driver: its storage, and its rows a piece at a time.

using namespace TextureInternal;

namespace {

struct SentBytes {
    uint64_t total = 0;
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

uint64_t Texture::BytesSent() {
    return PerApp<SentBytes>::Get().total;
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
    const int mipLevels = LevelsBelow(*size, std::max(m_BandsSmallestStep - stepsSkipped, 0) / STEPS_A_LEVEL);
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
    if (!isStorageReused) {
        NoteGraphicsBytesHeld();
        const size_t levelBytes = static_cast<size_t>(size.x) * size.y * format.bytesPerPixel;
        // The smaller levels add a third.
        m_Sending->storageBytesMade = mipLevels > 0 ? levelBytes + levelBytes / 3 : levelBytes;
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
            } else if (sending.bands) {
                sending.bands->GiveBackSmaller(std::move(sending.waiting.front().rows));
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
        sending.waiting.push_back({band->level, band->firstRow, std::move(band->rows)});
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
    // A level left empty has been sent band by band.
    for (size_t level = 0; level < chain.smaller.size(); ++level) {
        if (!chain.smaller[level].IsEmpty()) {
            sending.waiting.push_back({static_cast<int>(level) + 1, 0, std::move(chain.smaller[level])});
        }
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
