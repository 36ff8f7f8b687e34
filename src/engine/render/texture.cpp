#include "engine/render/texture.h"

#include "engine/assets/read_ahead_source.h"
#include "engine/base/log.h"
#include "engine/render/band_stream.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_detail.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/texture_internal.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_times.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_stack.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <vector>

// The half-level sizes and the list of live textures, shared with the other half of the texture's code.
using namespace TextureInternal;

namespace {

constexpr float SECONDS_UNUSED_BEFORE_TRIM = 20.0f;
/// Unseen that long as its screen closes, a large sheet was not shown as the screen ended: the loading screen hides
/// the last moments only.
constexpr float SECONDS_UNSEEN_BEFORE_SCREEN_LEFT = 2.0f;
/// A level is fine enough for a target that shows a little more of it than it has, as rounding gives.
constexpr float DETAIL_TOLERANCE = 1.02f;
/// Drawn too small for its first level for that many frames in a row, a picture is given its smaller levels: longer
/// than a view stands back and comes in again, as the map's does for a wish or on the way back from a booth, in which
/// the sheet shown would be read and sent again beside itself, for levels that are hardly seen before they are no
/// longer drawn.
constexpr int FRAMES_DRAWN_SHRUNK_FOR_LEVELS = 90;
/// How much larger than its sprites are drawn a sheet is read: sprites that begin to grow have it read finer before
/// they are drawn larger than it holds.
constexpr float ROOM_TO_GROW = 1.15f;

/// Enough of a picture file for its size and its texts, which come before its pixels: what the resources' loading
/// thread keeps of it.
constexpr size_t HEADER_BYTES = ReadAheadSource::KEPT_START_BYTES;
/// The last version given to a texture: a texture made anew at a freed one's address never shows as that one.
struct TextureVersions {
    uint64_t last = 0;
};
/// The picture files that a draw call has read from the smaller levels of their mipmaps: read again, they come with
/// them. Most pictures are drawn at about the detail they are sent at, and never need them.
struct DrawnShrunk {
    std::set<std::string, std::less<>> files;
};
/// The half height of the camera that the scene being read opens with, while one is being read.
struct ExpectedView {
    std::optional<float> orthographicSize;
};

/// How many `Texture::PutOffDecoding` live now.
struct PutOffDecodings {
    int count = 0;
};

bool IsDecodingPutOff() {
    const PutOffDecodings* putOff = PerApp<PutOffDecodings>::Find();
    return putOff != nullptr && putOff->count > 0;
}

/// What a picture will most likely be drawn at: as the scene being read last drew it, or, where that scene has not
/// drawn it yet, as its camera will show the world, or the main camera shows it now, or a camera of the reference size
/// before there is one.
float ExpectedPixelsPerUnit(std::string_view file) {
    if (const std::optional<float> drawn = DrawnDetail::Find(SceneStack::BeingRead(), file)) {
        return *drawn;
    }
    const Camera* camera = Camera::Main();
    const std::optional<float> expected = PerApp<ExpectedView>::Get().orthographicSize;
    const float halfHeight = expected            ? *expected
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

struct PictureHeader {
    Image::Size size;
    float pixelsPerUnit = 0.0f;
    bool wantsSmallerLevels = false;
    bool takesWholeLevels = false;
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
    return {size, DensityIn(bytes), Image::TextOf(bytes, Texture::SMALLER_LEVELS_KEYWORD) == "1",
            Image::TextOf(bytes, Texture::WHOLE_LEVELS_KEYWORD) == "1"};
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

/// The nearest of the 2^bits levels, read back as 8 bits.
uint8_t Quantised(uint8_t channel, int bits) {
    const int most = (1 << bits) - 1;
    const int level = (channel * most + 127) / 255;
    return static_cast<uint8_t>((level * 255 + most / 2) / most);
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

Texture::PutOffDecoding::PutOffDecoding() {
    ++PerApp<PutOffDecodings>::Get().count;
}

Texture::PutOffDecoding::~PutOffDecoding() {
    --PerApp<PutOffDecodings>::Get().count;
}

std::vector<TextureHolding> Texture::Holdings() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    std::vector<TextureHolding> holdings;
    holdings.reserve(live.textures.size());
    for (const Texture* texture : live.textures) {
        TextureHolding& holding = holdings.emplace_back();
        holding.file = texture->m_File ? texture->m_File->path : texture->ResourcePath();
        // One on its way is counted at the detail that it is being read or sent at.
        holding.size = texture->m_Sending            ? SizeAtStep(texture->m_Size, texture->m_Sending->stepsSkipped)
                       : texture->m_Decoding.valid() ? SizeAtStep(texture->m_Size, texture->m_StepsToSkip)
                                                     : texture->SentSize();
        holding.graphicsBytes = texture->GraphicsBytes();
        holding.mainBytes = (texture->m_Pixels ? BytesOf(*texture->m_Pixels) : 0) + BytesOf(texture->m_SentPixels);
        // One being decoded fills the room that it was let in with as it goes: counted as nothing until it is done,
        // it would pass for the heap of the scenes.
        // One decoded band by band holds its band of rows, and its smaller levels as they are made.
        const bool isInBands = texture->m_Bands && texture->m_Decoding.valid();
        const size_t room = texture->m_Decoding.BytesHeld();
        holding.mainBytes += isInBands && room > 0 ? texture->m_Bands->BytesHeld() + texture->m_BandsLevelBytes : room;
        if (texture->m_Sending) {
            // The bands of rows being sent, of the picture or of its first smaller level, are counted among those of
            // its decoding.
            for (const SentRows& waiting : texture->m_Sending->waiting) {
                holding.mainBytes += isInBands ? 0 : BytesOf(waiting.rows);
            }
        }
    }
    return holdings;
}

size_t Texture::GraphicsBytes() const {
    size_t bytes = 0;
    const auto storage = [this](int steps, bool withSmallerLevels) {
        const Vector2Int size = SizeAtStep(m_Size, steps);
        const size_t pixels = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
        // The smaller levels of a mipmap add at most a third.
        return (withSmallerLevels ? pixels + pixels / 3 : pixels) * sizeof(Color32);
    };
    // Sent in its own place, as a picture is the first time, it has the whole of its storage from its first rows on.
    const bool isSentInPlace = m_Sending && !m_Sending->replacement;
    if (isSentInPlace) {
        bytes += storage(m_Sending->stepsSkipped, m_Sending->hasSmallerLevels);
    } else if (m_GlTexture && m_HasBeenSent) {
        bytes += storage(m_StepsSkipped, m_HasSmallerLevels);
    }
    if (m_Sending && m_Sending->replacement) {
        bytes += storage(m_Sending->stepsSkipped, m_Sending->hasSmallerLevels);
    }
    return bytes;
}

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    const auto [size, pixelsPerUnit, wantsSmallerLevels, takesWholeLevels] = ReadHeader(file);
    auto texture = std::make_shared<Texture>();
    texture->m_Size = {size.width, size.height};
    texture->m_File = file;
    texture->m_IsMipmapped = true;
    texture->m_LastUsed = Time::UnscaledNow();
    texture->m_PixelsPerUnit = pixelsPerUnit;
    texture->m_TakesWholeLevels = takesWholeLevels;
    texture->m_NamedBy = SceneStack::BeingRead();
    texture->m_WantsSmallerLevels = wantsSmallerLevels || PerApp<DrawnShrunk>::Get().files.contains(file.path);
    texture->m_StepsToSkip = texture->StepsToSkip(ExpectedPixelsPerUnit(file.path));
    if (IsDecodingPutOff()) {
        texture->m_IsPutOff = true;
        return texture;
    }
    texture->StartDecoding();
    return texture;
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
            const FrameTimes::Counted counted(eFrameSpent::PICTURE_DECODING);
            Guarded(m_File->path, [this] { m_Pixels = Image::Decode(m_File->Read()); });
        }
    }
    m_LastUsed = Time::UnscaledNow();
    return *m_Pixels;
}

Image& Texture::EditPixels() {
    Pixels();
    m_ArePixelsOpaque = false;
    m_File.reset();
    m_Decoding = {};
    m_Bands.reset();
    m_Sending.reset();
    m_IsStale = true;
    NoteChanged();
    return *m_Pixels;
}

void Texture::SetPixels(Image pixels) {
    m_ArePixelsOpaque = false;
    KeepAsFormat(pixels);
    m_Size = {pixels.Width(), pixels.Height()};
    m_Pixels = std::move(pixels);
    m_File.reset();
    m_Decoding = {};
    m_Bands.reset();
    m_Sending.reset();
    m_IsStale = true;
    NoteChanged();
}

void Texture::SetOpaquePixels(Image pixels) {
    SetPixels(std::move(pixels));
    m_ArePixelsOpaque = true;
}

Image Texture::TakeSentPixels() {
    return std::exchange(m_SentPixels, Image());
}

bool Texture::LoadImage(std::string_view file) {
    try {
        const FrameTimes::Counted counted(eFrameSpent::PICTURE_DECODING);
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

void Texture::Bind(int unit, bool forceRepeat, const TextureDetail& detail) {
    m_IsPutOff = false;
    // Trimmed while unseen and drawn again, a large picture is read in the background as at its first load: read
    // here, it would hold the frame for as long as decoding takes.
    if (m_File && !m_GlTexture && !m_Decoding.valid() && !m_Sending && IsLarge()) {
        m_StepsToSkip = StepsToSkip(detail.pixelsPerUnit);
        StartDecoding();
    }
    FollowSettling();
    if (m_DrawnBy.Get() != detail.camera) {
        m_DrawnBy = detail.camera;
    }
    const float drawnPixelsPerUnit = DrawnPixelsPerUnit(detail);
    const int steps = StepsToSkip(drawnPixelsPerUnit);
    m_DetailCount.Note(steps, drawnPixelsPerUnit);
    const int drawnSteps = NoteStepsDrawn(steps);
    // A view coming closer towards a known end, as the map's as it opens on the heroine, will draw it finer.
    const int aimedSteps = StepsToSkip(AimedPixelsPerUnit(drawnPixelsPerUnit));
    if (IsOnItsWay()) {
        Blank(eBlankTexture::Clear).Bind(unit, forceRepeat);
        NoteWantedOnItsWay();
        m_LastUsed = Time::UnscaledNow();
        return;
    }
    if (m_PixelsPerUnit > 0.0f && m_File) {
        NoteDrawnAt(drawnPixelsPerUnit);
    }
    if (!m_GlTexture) {
        // Sent first at the camera's detail: a sprite popping in passes through small sizes, and would be read finer
        // again as it grows. Drawn small for long, it is read coarser as its screen settles.
        m_StepsToSkip = StepsToSkip(detail.pixelsPerUnit);
        m_IsStale = true;
    }
    const bool isSeen = detail.detailScale >= 1.0f;
    // Shrunk only on the way as its view comes closer, it needs neither its smaller levels nor a coarser copy.
    const bool isComingCloser = aimedSteps < steps;
    if (!m_WantsSmallerLevels && isSeen && !isComingCloser &&
        NeedsSmallerLevels(detail, m_GlTexture ? m_StepsSkipped : m_StepsToSkip) && NoteDrawnShrunk()) {
        // Shrunk only as far as a camera that stands back draws it coarser than it was sent, as the map zoomed out
        // draws the sheets that its close views read finer, it is read again at that camera's detail, at which it
        // needs no smaller levels: with them, it would be held a third larger, and beside itself meanwhile.
        // Drawn whole by another sprite meanwhile, it stays as fine as that one needs it.
        if (m_GlTexture && drawnSteps > m_StepsSkipped && !NeedsSmallerLevels(detail, drawnSteps)) {
            ReadAgainCoarser(drawnSteps);
        } else {
            AskForSmallerLevels();
        }
    }
    if (!m_GlTexture) {
        m_GlTexture.Create(GlObject::eKind::TEXTURE);
    } else if (steps < m_StepsSkipped && !m_Decoding.valid() && !m_Sending && !IsAnyShownBeingReplaced()) {
        // Drawn finer than it was sent, it is read again with more of its detail in the background, and shows as it
        // is until then: reading a large sheet would stall the frame. It is never sent again with less. Sheets are
        // refined one after another: each holds its picture three times meanwhile, decoded, shown and sent beside.
        m_StepsToSkip = steps;
        DecodeInBackground();
    } else if (KeepsSmallerLevels() && !m_HasSmallerLevels && m_HasBeenSent && !m_Decoding.valid() && !m_Sending) {
        MakeSmallerLevels();
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.Name());
    // A finer picture sent beside this one is not waited for: this one shows until it is whole.
    if (std::exchange(m_IsStale, false) || (m_Sending && !m_Sending->replacement)) {
        Upload();
    }
    ApplySampling(m_Repeats || forceRepeat, m_HasSmallerLevels && NeedsSmallerLevels(detail, m_StepsSkipped));
    m_LastUsed = Time::UnscaledNow();
}

// A picture that pops in from nothing, or shrinks away, passes through small sizes for a few frames, in which its first
// level shows no shimmer that the eye could follow; read again with its levels at once, a sheet shown whole would
// be held three times meanwhile. One that stays small, as the cast on the map, is given them. Read in the frame,
// headless, a picture costs no more to have them at once.
bool Texture::NoteDrawnShrunk() {
    const int64_t frame = Time::FrameCount();
    if (frame != m_LastFrameDrawnShrunk) {
        m_FramesDrawnShrunk = frame == m_LastFrameDrawnShrunk + 1 ? m_FramesDrawnShrunk + 1 : 1;
        m_LastFrameDrawnShrunk = frame;
    }
    return m_FramesDrawnShrunk >= FRAMES_DRAWN_SHRUNK_FOR_LEVELS || IsDecodedInTheFrame();
}

int Texture::NoteStepsDrawn(int steps) {
    const int64_t frame = Time::FrameCount();
    if (frame != m_FrameDrawn) {
        m_FinestStepsFrameBefore = frame == m_FrameDrawn + 1 ? m_FinestStepsThisFrame : steps;
        m_FinestStepsThisFrame = steps;
        m_FrameDrawn = frame;
    }
    m_FinestStepsThisFrame = std::min(m_FinestStepsThisFrame, steps);
    return std::min(m_FinestStepsThisFrame, m_FinestStepsFrameBefore);
}

void Texture::ReadAgainCoarser(int steps) {
    // Large sheets take their turn, as those drawn finer do; it is drawn shrunk meanwhile, and asks again.
    if (!m_File || m_Decoding.valid() || m_Sending || (IsLarge() && IsAnyShownBeingReplaced())) {
        return;
    }
    m_StepsToSkip = steps;
    DecodeInBackground();
}

void Texture::AskForSmallerLevels() {
    m_WantsSmallerLevels = true;
    if (m_File) {
        PerApp<DrawnShrunk>::Get().files.insert(m_File->path);
    }
}

void Texture::MakeSmallerLevels() {
    if (m_StepsSkipped + STEPS_A_LEVEL > SMALLEST_STEP || (m_Size.x <= 1 && m_Size.y <= 1)) {
        // As coarse as it is sent, smaller levels would mix the sprites of an atlas.
        return;
    }
    if (!m_File) {
        // Its pixels are still here: they are sent again with their levels, as they would have been at first.
        if (m_Pixels) {
            m_IsStale = true;
        }
        return;
    }
    m_StepsToSkip = m_StepsSkipped;
    if (IsDecodedInTheFrame()) {
        m_IsStale = true;
        return;
    }
    // Read again in the background at the detail it is shown at, and sent beside the picture shown, which shows until
    // then: making the levels in the frame would hold it as long as halving the picture takes. Large sheets take their
    // turn, as those drawn finer do.
    if (IsLarge() && IsAnyShownBeingReplaced()) {
        return;
    }
    DecodeInBackground();
}

float Texture::DrawnPixelsPerUnit(const TextureDetail& detail) const {
    const glm::mat2& finest = detail.finestUvPerPixel;
    if (m_PixelsPerUnit <= 0.0f || detail.pixelsPerUnit <= 0.0f || detail.viewPixelsPerUnit <= 0.0f) {
        return detail.pixelsPerUnit;
    }
    // Its texels for one of the target's pixels where it shows largest, along the way that it is least shrunk.
    const Vector2 size(m_Size);
    const float texelsPerPixel = std::min(glm::length(finest[0] * size), glm::length(finest[1] * size));
    if (!(texelsPerPixel > 0.0f) || !std::isfinite(texelsPerPixel)) {
        return detail.pixelsPerUnit;
    }
    // The objects' own scale on top of the camera's, with room to grow by a little before being drawn larger than it
    // is held: one that grows, as a bunch tapped, has it read finer as it begins to, and never finer than the camera
    // asks, as its file's density is all that the camera's detail assumes.
    const float scale = m_PixelsPerUnit / texelsPerPixel / detail.viewPixelsPerUnit;
    return detail.pixelsPerUnit * std::min(scale * ROOM_TO_GROW, 1.0f);
}

float Texture::AimedPixelsPerUnit(float drawnPixelsPerUnit) const {
    const Camera* camera = m_DrawnBy.Get();
    return camera != nullptr ? drawnPixelsPerUnit * camera->DetailAimScale() : drawnPixelsPerUnit;
}

void Texture::NoteDrawnAt(float drawnPixelsPerUnit) const {
    DrawnDetail::NoteAtLeast(m_NamedBy, m_File->path, drawnPixelsPerUnit);
}

void Texture::OnTrim() {
    if (m_File && Time::UnscaledNow() - m_LastUsed >= SECONDS_UNUSED_BEFORE_TRIM) {
        LetGo();
    }
}

void Texture::LetGo() {
    m_GlTexture.Reset();
    m_SingleLevelStorage.reset();
    m_Pixels.reset();
    m_Decoding = {};
    m_Bands.reset();
    m_Sending.reset();
    m_HasBeenSent = false;
    m_HasSmallerLevels = false;
    NoteChanged();
}

// A sheet that a kept template still holds, as the appliances' buttons hold the kitchen's, would otherwise stay in the
// graphics memory until long unused, and the map's sheets be read in beside it. A small picture stays: drawn again, it
// would be read in that frame.
void Texture::LetGoOfSheetsLeftUnseen() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    const float now = Time::UnscaledNow();
    for (Texture* texture : live.textures) {
        if (texture->m_File && texture->m_GlTexture && texture->IsLarge() && !texture->m_Decoding.valid() &&
            !texture->m_Sending && now - texture->m_LastUsed >= SECONDS_UNSEEN_BEFORE_SCREEN_LEFT) {
            texture->LetGo();
        }
    }
}

void Texture::NoteShownInPicture() {
    m_LastUsed = Time::UnscaledNow();
    // Let go while that picture was out of sight, a large one is read again in the background at the detail it was
    // drawn at, and the picture shows as it was meanwhile; a small one is read when it is drawn. One whose reading is
    // put off has never been drawn, and waits to be.
    if (m_File && !m_IsPutOff && !m_GlTexture && !m_Decoding.valid() && !m_Sending && IsLarge()) {
        m_StepsToSkip = m_DetailCount.LastSteps();
        StartDecoding();
    }
}

void Texture::Want() {
    m_LastUsed = Time::UnscaledNow();
    // What it is drawn at from now on is that scene's detail for it.
    if (const std::string_view scene = SceneStack::BeingRead(); !scene.empty() && scene != m_NamedBy) {
        std::erase(m_NamedBefore, scene);
        if (!m_NamedBy.empty()) {
            m_NamedBefore.push_back(std::move(m_NamedBy));
        }
        m_NamedBy = scene;
    }
    if (!m_File || m_GlTexture || m_Decoding.valid()) {
        return;
    }
    if (m_IsPutOff) {
        if (IsDecodingPutOff()) {
            return;
        }
        // Named by the scene being read, it is read as that scene's camera will show it.
        m_IsPutOff = false;
        m_StepsToSkip = StepsToSkip(ExpectedPixelsPerUnit(m_File->path));
    }
    StartDecoding();
}

void Texture::MakeEmptyStorage() {
    m_SingleLevelStorage.reset();
    AllocateEmptyStorage();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_StepsSkipped = 0;
    m_HasSmallerLevels = false;
    ClearStorage();
    m_HasBeenSent = true;
    NoteChanged();
    NoteGraphicsBytesHeld();
}

void Texture::AllocateEmptyStorage() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(m_Size.x, 1), std::max(m_Size.y, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
}

void Texture::ClearStorage() {
    const Image blank(std::max(m_Size.x, 1), std::max(m_Size.y, 1));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, blank.Width(), blank.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    blank.Pixels().data());
}

void Texture::NoteChanged() {
    m_Version = ++PerApp<TextureVersions>::Get().last;
}

int Texture::LevelsSkipped() const {
    return m_StepsSkipped / STEPS_A_LEVEL;
}

Vector2Int Texture::SentSize() const {
    return SizeAtStep(m_Size, m_StepsSkipped);
}

/// As many half levels as leave the picture at least as fine as the target shows it, and no more than its mipmaps have:
/// for a sheet read at whole levels alone, as many whole ones.
int Texture::StepsToSkip(float drawnPixelsPerUnit) const {
    if (!m_File || !m_IsMipmapped || m_PixelsPerUnit <= 0.0f || drawnPixelsPerUnit <= 0.0f) {
        return 0;
    }
    int steps = 0;
    for (double density = m_PixelsPerUnit * HALF_LEVEL_SCALE;
         steps < SMALLEST_STEP && density * DETAIL_TOLERANCE >= drawnPixelsPerUnit; density *= HALF_LEVEL_SCALE) {
        ++steps;
    }
    return m_TakesWholeLevels ? steps - steps % STEPS_A_LEVEL : steps;
}

// Choosing a level costs a software rasteriser a third of a textured pixel, and most pictures are drawn at about the
// detail that they were sent at: their first level is all that such a draw call could show.
bool Texture::NeedsSmallerLevels(const TextureDetail& detail, int steps) const {
    if (!m_IsMipmapped) {
        return false;
    }
    const Vector2 sent = Vector2(SizeAtStep(m_Size, steps));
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
