#pragma once

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/math/vectors.h"
#include "engine/render/decode_budget.h"
#include "engine/render/drawn_detail.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/shader_source.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class Camera;

/// How finely a draw call shows its textures: they are sent at the detail that it needs, and sampled from their
/// smaller levels only when it shrinks them so far that a shader would reach those.
struct TextureDetail {
    /// The target's pixels for one world unit; zero when it draws in pixels.
    float pixelsPerUnit = 0.0f;
    /// The most that the texture's coordinates, in its own widths and heights, move from one pixel to the next across
    /// the target (the first column), and up it (the second).
    glm::mat2 uvPerPixel{std::numeric_limits<float>::infinity()};
    /// Texels a pixel up to which the shader samples the first level alone.
    float firstLevelTexelsPerPixel = 0.0f;
    /// The camera's `detailScale`: below one, something all but opaque covers what it draws, which so needs the
    /// smaller levels of no picture that it shrinks.
    float detailScale = 1.0f;
    /// How far the texture's coordinates move from one pixel to the next across the target and up it, in the triangle
    /// that shows it largest; zero where that is not known. Sprites drawn small by their own scale, as the map's
    /// bunches of balloons, need no more of a sheet than that triangle shows.
    glm::mat2 finestUvPerPixel{0.0f};
    /// The target's pixels for one world unit, before any `detailScale`: those steps measured against it tell how
    /// large the objects drawn are on screen.
    float viewPixelsPerUnit = 0.0f;
    /// The camera that draws, where one does: a view coming closer towards a known end, as the map's as it opens on
    /// the heroine, will draw the picture finer.
    const Camera* camera = nullptr;
};

/// How a texture keeps its pixels in the graphics memory.
enum class ePixelFormat {
    RGBA32,
    /// Only the coverage: it shows white, with the picture's alpha, as a mask is read.
    ALPHA8,
    /// Opaque, 16 bits a pixel.
    RGB565,
};

/// What one texture holds of memory now.
struct TextureHolding {
    /// Its file, or empty for one made at run time.
    std::string file;
    /// As it is held, or for one on its way, as it is being read or sent: a sheet at the detail that it was sent at.
    Vector2Int size{0};
    /// In the graphics driver's storage, every level and any finer picture being sent beside it.
    size_t graphicsBytes = 0;
    /// Decoded in main memory: its own copy of the pixels, and what is being decoded, decoded or on its way to the
    /// driver.
    size_t mainBytes = 0;
};

/// A picture that shaders can show. It reaches the graphics memory only when it is first drawn. One whose file says
/// how many pixels it has for a world unit is sent there at the detail that it is drawn at, and no finer: sheets made
/// for large screens take a quarter of the memory on small ones.
class BandStream;
namespace TextureInternal {
struct LiveTextures;
} // namespace TextureInternal

class Texture : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".png", ".jpg", ".jpeg"};
    /// The keyword of a PNG text that gives the picture's pixels for one world unit.
    static constexpr std::string_view PIXELS_PER_UNIT_KEYWORD = "PixelsPerUnit";
    /// The keyword of a PNG text that marks a picture drawn shrunk for long, which is read with its smaller levels at
    /// once rather than a second time for them.
    static constexpr std::string_view SMALLER_LEVELS_KEYWORD = "SmallerLevels";
    /// The keyword of a PNG text that marks a sheet of fine outlines drawn at about its full size on large screens:
    /// it is read at whole levels alone, finer rather than shrunk by half a level, which would soften them.
    static constexpr std::string_view WHOLE_LEVELS_KEYWORD = "WholeLevels";
    /// Reads only the header; the pixels are decoded in the background, or on first use when headless.
    static std::shared_ptr<Texture> Decode(const AssetFile& file);
    static Texture& Blank(eBlankTexture blank);
    /// Sends pictures decoded in the background to the graphics memory, a few a frame, whether drawn yet or not: a
    /// scene waits for its pictures, so that its first frame has none to send. A heavy frame is mostly one of a run,
    /// as the view zooms: after one, those that the screen has not drawn as nothing wait a few frames.
    static void SendDecoded();
    /// All that has been sent to the graphics memory so far, in bytes, for telling what a frame sent.
    [[nodiscard]] static uint64_t BytesSent();
    /// All the time that the frames have spent sending pictures so far, and of it, the time that they waited for the
    /// threads that decode them: for telling what a frame spent on each.
    [[nodiscard]] static std::chrono::nanoseconds TimeSending();
    [[nodiscard]] static std::chrono::nanoseconds TimeWaitedForDecoding();
    /// A large picture is decoded and sent in bands of rows that hold about that many bytes of main memory between
    /// them; a few megabytes at first. For pictures small enough to be tried in a moment.
    static void SetBandBytes(size_t bytes);

    /// Pictures named from now on, and drawn nowhere yet, expect to be shown by a camera of that half height, such as
    /// that of a scene being read, rather than by the main camera of now. The first call holds until it is forgotten.
    static void ExpectView(float orthographicSize);
    static void ForgetExpectedView();

    /// While one lives, the pictures named are not decoded until a scene being read names them again or they are
    /// drawn, and then at the detail expected at that moment: for what is read ahead of the screens that show it, such
    /// as the cast while the films play, which would otherwise hold its sheets through the films at the films' detail.
    class PutOffDecoding {
    public:
        PutOffDecoding();
        PutOffDecoding(const PutOffDecoding&) = delete;
        PutOffDecoding& operator=(const PutOffDecoding&) = delete;
        ~PutOffDecoding();
    };

    /// Every scene of the screen shown has closed behind a loading screen: a large sheet that it had not shown for a
    /// while is needed by none of the next scenes, which name again what they show as they are read, and is let go
    /// now rather than once long unused.
    static void LetGoOfSheetsLeftUnseen();
    /// What every texture of the app holds now, in no particular order.
    static std::vector<TextureHolding> Holdings();
    /// A picture drawn a moment ago asks for more detail than it was sent at, or is being read or sent again: what it
    /// shows will change within a few frames.
    [[nodiscard]] static bool IsAnyShownAwaitingDetail();
    /// Something waits for every picture asked for, as a scene does before it opens, while the screen before stays:
    /// those not yet sent go at this frame and the next, at the full share, however heavily the frames draw.
    static void NoteAllAwaited();
    /// A picture is being read in the background or sent to the graphics memory, somewhere in the app.
    [[nodiscard]] static bool IsAnyBeingReadOrSent();
    /// The scenes left open when others closed are shown from now on: what each sheet is drawn at is counted afresh,
    /// for `SettleAfterScenesLeft`.
    static void CountDetailAfresh();
    /// The scenes left open when others closed have drawn for a while since: a sheet held finer than they have drawn
    /// it since the count began, at the detail that a closed one or a close view of theirs asked for, is read again at
    /// the detail drawn, the first such alone while another is on its way.
    static void SettleAfterScenesLeft();
    /// A close view within the screen shown, as the map's payoff framing a ride, is going away: every sheet drawn
    /// finer meanwhile is read again at the detail drawn at rest, as `SettleDetailAfter` tells.
    static void SettleEveryDetailAfter(float seconds);

    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;
    explicit Texture(Image pixels);

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Vector2 Size() const { return m_Size; }

    /// Valid until the next change, or the end of the frame. A render texture is read back at each call.
    virtual const Image& Pixels();
    /// What is changed through it shows at the next draw. The size must stay.
    Image& EditPixels();
    void SetPixels(Image pixels);
    /// Off, a picture given at run time is let go from main memory once it has been sent, and the next one of the same
    /// size is sent into the same storage: for a film's, which the next replaces within a few frames. `Pixels` is
    /// empty then until the next picture is given. On at first.
    void SetKeepsPixels(bool keepsPixels) { m_KeepsPixels = keepsPixels; }
    /// As `SetPixels`, for a picture that has no transparent pixel, such as a film's: it is sent as it is given,
    /// without a look at each of its pixels.
    void SetOpaquePixels(Image pixels);
    /// While pixels are not kept, the last picture sent, whose memory the next one of its size can be made in: a
    /// film's pictures so need no fresh memory each, which the system would clear first. Empty when there is none.
    [[nodiscard]] Image TakeSentPixels();
    /// Takes the picture in the bytes of a PNG or JPEG file. False, with nothing changed, when they hold none.
    bool LoadImage(std::string_view file);

    ePixelFormat Format() const { return m_Format; }
    /// For the pictures given from now on, which are kept as it holds them. A 16-bit one given a picture with
    /// transparent pixels keeps it whole, in 32 bits.
    void SetFormat(ePixelFormat format) { m_Format = format; }

    /// A material whose tiling reaches outside the texture repeats it in any case.
    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }
    /// Off shows each pixel as a square.
    void SetSmooth(bool isSmooth) { m_IsSmooth = isSmooth; }
    /// Keeps it from shimmering when drawn much smaller than it is. On for pictures from the resources.
    void SetMipmapped(bool isMipmapped);
    /// A scene being read names it. Given back while long unused, it is read again in the background now, so that the
    /// scene waits for it behind the loading screen rather than reading it in its first frame.
    void Want();
    /// Shown from a picture drawn with it earlier, as a kept layer shows its members: it counts as drawn now, and is
    /// not trimmed while that picture shows. One trimmed while the picture was out of sight is read again.
    void NoteShownInPicture();
    /// A close view that drew it finer than the screen staying open does, as the map's payoff frames a ride, is going
    /// away: from `seconds` on, what it is drawn at is counted afresh, and a moment later it is read again at the
    /// finest detail drawn since, which is noted as its scene's, rather than kept at the close view's until the scene
    /// closes.
    void SettleDetailAfter(float seconds);

    /// False until a picture decoded in the background has been sent to the graphics memory. One that is shown already
    /// is ready while a finer one is on its way.
    bool IsReady() const override;
    bool IsUploaded() const { return static_cast<bool>(m_GlTexture); }
    /// A large picture on its way to the graphics memory for the first time, which frames draw as nothing meanwhile.
    [[nodiscard]] bool IsOnItsWay() const;
    /// Something on screen is to be drawn with it, which waits as long as it is on its way: it goes to the graphics
    /// memory at the next frame, however heavy the frames.
    void NoteWantedOnItsWay();
    /// Named while decoding was put off, and neither named by a scene being read nor drawn since.
    [[nodiscard]] bool IsPutOff() const { return m_IsPutOff; }
    /// Decoded in the background, and not yet begun to be sent by the frames.
    [[nodiscard]] bool IsWaitingToBeSent() const { return m_Decoding.valid() && IsDecoded() && !m_Sending; }
    /// On its way to the graphics memory, a part a frame.
    [[nodiscard]] bool IsBeingSent() const { return m_Sending != nullptr; }
    /// What drawing it shows changes only with this number, which no other texture of the app ever has.
    [[nodiscard]] uint64_t Version() const { return m_Version; }
    /// Zero when its file does not say.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// How many times it was halved on its way to the graphics memory; one shrunk by half a level more counts as the
    /// level above.
    int LevelsSkipped() const;
    /// Its size in the graphics memory, or as it will be sent.
    [[nodiscard]] Vector2Int SentSize() const;
    /// Its storage in the graphics memory holds the smaller levels of its mipmap too, as that of a picture that has
    /// been drawn much smaller than it was sent.
    [[nodiscard]] bool HasSmallerLevels() const { return m_HasSmallerLevels; }
    void Bind(int unit, bool forceRepeat, const TextureDetail& detail = {});

protected:
    void OnTrim() override;
    /// Drawn by the closed scenes only at less detail than it was sent at, it is read again at theirs.
    void OnSceneLeft() override;
    /// Once the scene that named it last has closed, takes the latest that named it before and is still open for it.
    void FollowOpenScene();
    /// Notes what the pictures hold in the graphics memory now, where it is the most that they have held at once.
    static void NoteGraphicsBytesHeld();
    /// What the pictures hold in the graphics memory now; the caller holds the guard of the live textures.
    [[nodiscard]] static size_t GraphicsBytesHeld(const TextureInternal::LiveTextures& live);
    void OnDisable() override;
    /// Gives it a version of its own: what it shows has changed.
    void NoteChanged();
    /// Makes the new storage of a texture that has no picture, bound now, transparent.
    virtual void ClearStorage();
    /// Gives the texture bound now storage of its size for a picture that is drawn into it rather than sent.
    virtual void AllocateEmptyStorage();
    /// What its storage in the driver takes, as it was last made.
    [[nodiscard]] size_t GraphicsBytes() const;

    Vector2Int m_Size{0};
    GlObject m_GlTexture;
    std::optional<Image> m_Pixels;

private:
    /// A picture as it is sent, in bands of rows from the bottom, and the smaller levels of its mipmap.
    struct MipChain {
        [[nodiscard]] bool IsEmpty() const { return bands.empty() || bands.front().IsEmpty(); }
        [[nodiscard]] Vector2Int Size() const;
        /// Into one band.
        void Join();

        std::vector<Image> bands;
        std::vector<Image> smaller;
    };

    /// Rows of one level, from `firstRow` up.
    struct SentRows {
        int level = 0;
        int firstRow = 0;
        Image rows;
    };

    /// A picture on its way to the graphics memory, whose storage there is made and filled a few rows at a time. Each
    /// band of rows is let go as soon as it has been sent: the driver holds its own copy then.
    struct Sending {
        Sending(MipChain sent, int skipped, ePixelFormat sentAs);
        [[nodiscard]] bool IsDone() const { return waiting.empty() && !bands; }

        std::deque<SentRows> waiting;
        /// Rows still being decoded, taken as they come and given back once sent; its smaller levels follow once all
        /// are in.
        std::shared_ptr<BandStream> bands;
        bool hasSmallerLevels = false;
        int stepsSkipped = 0;
        ePixelFormat format = ePixelFormat::RGBA32;
        /// Of the band first in `waiting`.
        int row = 0;
        /// Its room among the pictures decoded and not yet sent, given back band by band.
        DecodeBudgetShare budgetShare;
        /// Filled beside a picture that is shown already, at less detail, which it replaces once it is whole.
        GlObject replacement;
        /// A picture given at run time and not kept, whose memory is kept once sent for the next one.
        bool keepsSentPicture = false;
        /// Of the graphics memory made for it at its beginning; none where the storage before is filled again.
        size_t storageBytesMade = 0;
    };

    /// Coarser by `steps` half levels than the file.
    static MipChain DecodePremultiplied(const AssetFile& file, int steps, int fullWidth);
    /// Levels down to `smallestStep`, counted from the picture at `fullWidth`, while both sides halve.
    static MipChain DecodeMipChain(const AssetFile& file, int steps, int smallestStep, int fullWidth);
    /// As `DecodeMipChain`, its first level given to `bands` a band of about `bandBytes` at a time, and its smaller
    /// levels kept.
    static MipChain DecodeMipChainInBands(const AssetFile& file, int steps, int smallestStep, int fullWidth,
                                          size_t bandBytes, BandStream& bands);
    /// Makes the smaller levels that it lacks, down to `levels` of them.
    static void CompleteMipChain(MipChain& chain, int levels);

    /// In the background where pictures are drawn, so that the scene that wants it waits behind the loading screen.
    void StartDecoding();
    /// Headless and not drawing frames: a picture is read when it is first drawn, in that frame.
    [[nodiscard]] static bool IsDecodedInTheFrame();
    void DecodeInBackground();
    /// What its decoded picture holds of main memory, mipmap and all, at the detail it is to be read at.
    [[nodiscard]] size_t DecodedBytes() const;
    /// What its file's pixels come to at their full size, all of which a decoding inflates.
    [[nodiscard]] size_t FileBytes() const;
    /// A picture that shows is read or sent again, at another detail, somewhere in the app.
    [[nodiscard]] static bool IsAnyShownBeingReplaced();
    /// Remembered for the file, so that the picture is read at that detail when it is loaded again.
    void NoteDrawnAt(float drawnPixelsPerUnit) const;
    /// The detail `detail` needs of it: the camera's, or less where its triangles show it smaller than the camera
    /// would, as for sprites drawn small by their own scale.
    [[nodiscard]] float DrawnPixelsPerUnit(const TextureDetail& detail) const;
    /// What a draw at `drawnPixelsPerUnit` by the camera that drew it last will come to at the end of that camera's
    /// zoom, where it is on its way closer.
    [[nodiscard]] float AimedPixelsPerUnit(float drawnPixelsPerUnit) const;

    bool IsDecoded() const;
    /// Too large to be waited for: frames draw without it until it has been sent.
    [[nodiscard]] bool IsLarge() const;
    /// All at once, into the texture bound; a sending under way is finished.
    void Upload();
    /// Storage for a texture without a picture, transparent, with nothing sent.
    void MakeEmptyStorage();
    /// Beside the picture shown, or in its place.
    void BeginSending(bool isBesideShown);
    /// As `BeginSending`, for one whose rows come band by band as they are decoded.
    void BeginSendingBands(bool isBesideShown);
    /// Storage in the driver for the picture about to be sent, of that size with that many smaller levels.
    void MakeSendingStorage(bool isBesideShown, Vector2Int size, int mipLevels);
    /// Takes the next band decoded, or the smaller levels once every band is in. False when none has come yet.
    bool TakeNextBand(bool waits);
    /// Where the picture being sent goes.
    [[nodiscard]] const GlObject& SendingTarget() const;
    /// About that many bytes, a row at least. Gives how many were sent: none when the next band of rows has not been
    /// decoded yet, unless `waits`.
    size_t SendRows(size_t bytes, bool waits);
    void FinishSending();
    MipChain TakePremultiplied(DecodeBudgetShare& budgetShare);
    int StepsSkippedIn(const MipChain& chain) const;
    int StepsToSkip(float drawnPixelsPerUnit) const;
    /// As a draw call reads the picture sent `steps` half levels coarser than its file.
    bool NeedsSmallerLevels(const TextureDetail& detail, int steps) const;
    /// Made and sent with the smaller levels of its mipmap: only a picture that a shader has read from them has them.
    [[nodiscard]] bool KeepsSmallerLevels() const { return m_IsMipmapped && m_WantsSmallerLevels; }
    /// Drawn so small that its shader reads the smaller levels, which it was sent without: it is made again with them,
    /// and shows as it is until then.
    void AskForSmallerLevels();
    /// Drawn shrunk only by a camera that shows it coarser than it was sent: it is read again at that detail, in the
    /// background, and shows as it is until then.
    void ReadAgainCoarser(int steps);
    /// Notes the detail of a draw now; gives the finest that the draws of this frame so far and of the one before
    /// needed.
    int NoteStepsDrawn(int steps);
    /// Counts the frame as one in which it is drawn too small for its first level; true once that has lasted.
    bool NoteDrawnShrunk();
    void MakeSmallerLevels();
    void ApplySampling(bool repeats, bool usesSmallerLevels) const;
    /// The moments at which a sheet held finer than it is drawn now is read again at the detail drawn.
    enum class eSettling {
        /// The scenes that drew it have closed: it is read again at the finest that they drew it at since the count
        /// began, which is noted for its scene, and the count begins afresh.
        SCENES_CLOSED,
        /// A close view within the screen has gone, and the view has rested since: as for closed scenes.
        CLOSE_VIEW_GONE,
        /// The screen left open when others closed has drawn for a while, and nothing is on its way: one sheet at a
        /// time, and only while the pictures, with the coarser one beside, hold no more than they have ever held at
        /// once; `graphicsBytesHeld` is what they hold now.
        SCREEN_SETTLED,
    };
    /// Drawn since the count of its detail began only at less detail than it was sent at, it is read again at that, in
    /// the background, where `settling` allows it now. True when it is.
    bool ReadAgainAtDetailCounted(eSettling settling, size_t graphicsBytesHeld = 0);
    /// Begins counting its detail afresh, or reads it again at the detail counted, once a settling's time has come.
    void FollowSettling();
    /// Its storage, and any picture decoded or on its way: it is read again when next named or drawn.
    void LetGo();

    /// The picture as this texture's format holds it.
    void KeepAsFormat(Image& pixels);

    /// Storage made for one picture alone, which another of its size and format may be sent into.
    struct SingleLevelStorage {
        unsigned name = 0;
        Vector2Int size{0};
        ePixelFormat format = ePixelFormat::RGBA32;
    };

    /// Set while the picture is that of a file, and so can be dropped and had again.
    std::optional<AssetFile> m_File;
    /// The scene being read when it was last named, empty for none: the one whose detail it is drawn at is noted for.
    std::string m_NamedBy;
    /// The scenes that named it before, the latest last: once the one that named it last closes, the latest of them
    /// still open is the one that draws it.
    std::vector<std::string> m_NamedBefore;
    BudgetedDecoding<MipChain> m_Decoding;
    /// The rows of the decoding under way, when it gives them band by band, and its smallest level then.
    std::shared_ptr<BandStream> m_Bands;
    int m_BandsSmallestStep = 0;
    size_t m_BandsLevelBytes = 0;
    std::unique_ptr<Sending> m_Sending;
    float m_PixelsPerUnit = 0.0f;
    /// Its detail as sent, in half levels below its file's, and what the next upload leaves out.
    int m_StepsSkipped = 0;
    int m_StepsToSkip = 0;
    /// What it has been drawn at since the scenes last changed, or a close view went.
    DetailCount m_DetailCount;
    /// The camera of its last draw, where one drew it.
    Ref<const Camera> m_DrawnBy;
    /// When the count of its detail begins afresh after a close view, while one is awaited.
    std::optional<float> m_SettlesFrom;
    bool m_IsCountingSettled = false;
    bool m_IsStale = false;
    /// Named while decoding was put off, and neither named again nor drawn since.
    bool m_IsPutOff = false;
    /// A whole picture of its file has reached the graphics memory.
    bool m_HasBeenSent = false;
    bool m_Repeats = false;
    bool m_IsSmooth = true;
    bool m_IsMipmapped = false;
    /// A draw call has read it from the smaller levels of its mipmap, which it is sent with from then on.
    bool m_WantsSmallerLevels = false;
    bool m_HasSmallerLevels = false;
    /// Its file asks to be read at whole levels alone.
    bool m_TakesWholeLevels = false;
    /// The frames in a row, up to the last one, in which a seen draw call would have read its smaller levels.
    int m_FramesDrawnShrunk = 0;
    int64_t m_LastFrameDrawnShrunk = -1;
    /// The finest that its draws needed in the last frame that drew it, and in the one before it, if that drew it too:
    /// a sheet drawn tiny by one sprite and whole by another, in draw calls apart, needs the finer detail.
    int m_FinestStepsThisFrame = 0;
    int m_FinestStepsFrameBefore = 0;
    int64_t m_FrameDrawn = -1;
    bool m_KeepsPixels = true;
    /// Those given are known to be opaque, and so premultiplied already.
    bool m_ArePixelsOpaque = false;
    Image m_SentPixels;
    std::optional<SingleLevelStorage> m_SingleLevelStorage;
    ePixelFormat m_Format = ePixelFormat::RGBA32;
    float m_LastUsed = 0.0f;
    /// The last frame that drew it as nothing, or readied a draw of it, while it was on its way.
    int64_t m_FrameWantedOnItsWay = -1;
    uint64_t m_Version = 0;
};
