#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/platform/system_heap.h"
#include "engine/render/band_stream.h"
#include "engine/render/texture_internal.h"
#include "engine/scene/frame_times.h"

#include <algorithm>
#include <vector>

// A picture's file read into premultiplied rows at the detail that it is drawn at, with its smaller levels: whole, or
// a band at a time for the frames to send as it goes.

using namespace TextureInternal;

namespace {

/// A picture decoded whole is held in bands of rows of about this size, as large as the heap gives pages of their own
/// for, so that each goes back to the system as soon as it has been sent.
constexpr size_t BYTES_A_BAND = SystemHeap::OWN_PAGES_FROM_BYTES;

/// Rows of a band of that many bytes of a picture that wide.
int BandRowsFor(int width, size_t bandBytes = BYTES_A_BAND) {
    const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * sizeof(Color32);
    return static_cast<int>(std::min<size_t>((bandBytes + rowBytes - 1) / rowBytes, Image::MAX_SIDE));
}

/// Hands the bands of a picture on to the frames, and makes its first smaller level from each band on the way, as the
/// whole picture halved would give it: the level is a quarter of the picture. Where it is the only smaller level, as
/// for a sheet sent coarser than its file, each band of it is handed on after its band of the picture, rather than all
/// of it held until every band is in; a picture with further levels, made from it, keeps it whole until then.
class LevelMakingSink : public ImageBandSink {
public:
    LevelMakingSink(BandStream& bands, int smallestStep, int fullWidth)
        : m_Bands(bands), m_SmallestStep(smallestStep), m_FullWidth(fullWidth) {}

    void Begin(Image::Size size) override {
        const int steps = StepsBetween(size.width, m_FullWidth);
        m_Levels = LevelsBelow(size, std::max(m_SmallestStep - steps, 0) / STEPS_A_LEVEL);
        if (m_Levels > 1) {
            m_Next = Image(std::max(size.width / 2, 1), std::max(size.height / 2, 1));
        }
        m_Bands.Begin(size);
    }
    Image Claim(int width, int rows) override { return m_Bands.Claim(width, rows); }
    // The two threads that fill bands fill different ones, whose halves lie apart in the next level.
    void Filled(int firstRow, Image band) override {
        if (m_Levels > 1) {
            m_Next.Paste(band.NextMipLevel(), 0, firstRow / 2);
        }
        Image smaller = m_Levels == 1 ? band.NextMipLevel() : Image();
        m_Bands.Filled(firstRow, std::move(band));
        if (m_Levels == 1) {
            m_Bands.FilledSmaller(1, firstRow / 2, std::move(smaller));
        }
    }
    [[nodiscard]] bool IsStopped() const override { return m_Bands.IsStopped(); }

    /// The smaller levels, once every band is in; a first that has gone band by band is empty.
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

} // namespace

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
                const FrameTimes::Counted counted(eFrameSpent::PICTURE_DECODING);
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
