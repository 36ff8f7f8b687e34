#include "engine/render/texture.h"

#include "engine/base/per_app.h"
#include "engine/render/band_stream.h"
#include "engine/render/frame_weight.h"
#include "engine/render/screen.h"
#include "engine/render/texture_internal.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/work_budget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

// Which pictures go to the graphics memory at each frame, and when: the queue of those decoding in the background, the
// room they may hold, and the share of a frame that sending them may take.

using namespace TextureInternal;

namespace {

/// Drawn within that long, a picture still shows.
constexpr float SECONDS_SHOWN_AFTER_DRAWN = 0.25f;

/// About what a frame may spend sending pictures to the graphics memory ahead of their first draw: a large sheet is
/// sent a few rows at a time over several frames, and a row at least each frame after the one that makes its storage.
/// A time rather than a size, since
/// what a row costs depends on how busy the machine is.
constexpr std::chrono::microseconds SENDING_TIME_A_FRAME{4000};

/// Rows go in pieces of about this size, the time left looked at between them.
constexpr size_t BYTES_SENT_AT_ONCE = size_t{1} << 20U;

/// A large picture is decoded into bands of rows that hold about this much between them, each sent and the next
/// decoded into its memory: about what a frame sends.
constexpr size_t BYTES_OF_SENT_BANDS = size_t{4} << 20U;

/// The bands that the room is cut into. The decoding fills the next while a frame sends one, and fills them again while
/// the frames draw, so that a frame finds what it sends decoded already: with one band, the decoding waited for the
/// frame to send it and the frame then for the next band's decoding, each in turn.
constexpr int SENT_BANDS_HELD = 4;
/// Read again beside the picture shown, a sheet holds both pictures until it is whole: decoded only a band ahead of the
/// frames that send it, it does not hold four bands of its rows on top of them.
constexpr int BANDS_HELD_BESIDE_SHOWN = 2;

/// What sending a piece of rows counts as headless.
constexpr std::chrono::microseconds ROWS_SENDING_TIME{1000};

/// What making a picture's storage in the graphics memory takes a megabyte, about: a software driver clears it as it
/// is made, which costs a large sheet's frame more than sending several pieces of its rows. The frame that makes it
/// counts it against its share, and one that has none left sends the rows at the frames after, unless something
/// presses for the pictures.
constexpr std::chrono::microseconds STORAGE_MAKING_TIME_A_MB{800};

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

/// The last frame at which something waited for every picture asked for to be ready, as a scene does before it opens.
struct AllAwaited {
    int64_t frame = -2;
};

struct SentBandSize {
    size_t bytes = BYTES_OF_SENT_BANDS;
};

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
        return isReplaced || texture->m_DetailCount.LastSteps() < texture->m_StepsSkipped;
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

void Texture::NoteAllAwaited() {
    PerApp<AllAwaited>::Get().frame = Time::FrameCount();
}

void Texture::SendDecoded() {
    const TimeCounted counted(PerApp<SendingTimes>::Get().sending);
    const FrameWeight weight = FrameWeight::OfLastDraw();
    std::vector<PicturesToSend::Waiting>& list = PerApp<PicturesToSend>::Get().list;
    const int64_t frame = Time::FrameCount();
    // What the screen draws as nothing, or is getting ready to draw, goes at the full share, as does the detail
    // awaited and one that has been sent over many frames already. So does what a scene waits for before it opens:
    // the screen before stays until then, and the child who tapped for the next waits with it, while a frame of that
    // screen is the longer by no more than a full share.
    const bool isDetailAwaited = PerApp<DetailAwaited>::Get().frame >= frame - 1;
    const bool isAllAwaited = PerApp<AllAwaited>::Get().frame >= frame - 1;
    const auto isNeededNow = [frame, isAllAwaited](const Texture& texture) {
        return texture.m_FrameWantedOnItsWay >= frame - 1 || (isAllAwaited && !texture.IsReady());
    };
    const bool isAnyPressing =
        isDetailAwaited || std::ranges::any_of(list, [&isNeededNow](const PicturesToSend::Waiting& waiting) {
            const std::shared_ptr<Texture> texture = waiting.texture.lock();
            return waiting.framesSending >= FrameWeight::MOST_FRAMES_SHARED_DOWN || (texture && isNeededNow(*texture));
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
        const bool isBesideShown =
            texture->m_HasBeenSent && static_cast<bool>(texture->m_GlTexture) && !isDetailAwaited;
        if (!weight.MaySend(isNeededNow(*texture), waiting.framesHeld, isBesideShown)) {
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
            // What presses keeps its pace: a scene that waits for it opens no later.
            if (!isAnyPressing) {
                time.Spend(STORAGE_MAKING_TIME_A_MB * static_cast<int64_t>(texture->m_Sending->storageBytesMade) /
                           static_cast<int64_t>(size_t{1} << 20U));
                if (!time.HasTimeLeft()) {
                    return false;
                }
            }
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

bool Texture::IsAnyBeingReadOrSent() {
    return std::ranges::any_of(PerApp<PicturesToSend>::Get().list, [](const PicturesToSend::Waiting& waiting) {
        const std::shared_ptr<Texture> texture = waiting.texture.lock();
        return texture && (texture->m_Decoding.valid() || texture->m_Sending);
    });
}

// A large picture is decoded a few bands ahead of the frames that send them, each band's memory used again once it has
// been sent. It keeps the room of its whole picture among the decoded ones all the same: each decoding under way holds
// its file and bands waiting to be sent, so that a scene's sheets all begun at once would hold more than the few
// decoded whole that the room lets in. Headless, the frames so take it at the frame at which they would take it decoded
// whole.
void Texture::DecodeInBackground() {
    const int smallestStep = KeepsSmallerLevels() ? SMALLEST_STEP : 0;
    const std::shared_ptr<DecodeBudget>& budget = PerApp<DecodedPictures>::Get().budget;
    m_Bands.reset();
    if (!IsLarge()) {
        m_Decoding =
            BudgetedDecoding<MipChain>(budget, DecodedBytes(), FileBytes(),
                                       [file = *m_File, steps = m_StepsToSkip, smallestStep, fullWidth = m_Size.x] {
                                           return DecodeMipChain(file, steps, smallestStep, fullWidth);
                                       });
    } else {
        const bool isBesideShown = m_GlTexture && m_HasBeenSent;
        auto bands = std::make_shared<BandStream>(isBesideShown ? BANDS_HELD_BESIDE_SHOWN : SENT_BANDS_HELD);
        // Its first smaller level goes band by band among the bands of the picture; only one with further levels keeps
        // it, and them, whole.
        const Vector2Int size = SizeAtStep(m_Size, m_StepsToSkip);
        const int levels = LevelsBelow({size.x, size.y}, std::max(smallestStep - m_StepsToSkip, 0) / STEPS_A_LEVEL);
        const size_t levelBytes =
            levels > 1 ? DecodedBytes() - static_cast<size_t>(size.x) * size.y * sizeof(Color32) : 0;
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
