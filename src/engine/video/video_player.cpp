/*
 * Opens a film, runs its clock and hands its pictures and sound on. Opening happens on the calling
 * thread or on one started for it, and both ways end in `Install`, which fills the player's state
 * on the thread that updates it. From then on `OnUpdate` moves the clock and `Advance` compares it
 * with the time of the one picture held ready, showing it when due and fetching the next from the
 * reader. Reports are queued with their frame number and raised at the start of a later update.
 * `Close` is the common way back to the empty state, and raises the generation that tells a
 * running delivery to stop.
 */
#include "engine/video/video_player.h"

#include "engine/audio/mixer_track.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_times.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_frame_reader.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace {

/// A picture counts as due this little before its time, so that rounding never holds it back a frame.
constexpr double DUE_SLACK = 1e-6;

// `AudioTracks` returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<VideoAudioTrack> NO_TRACKS;

/// Every player alive, for what their pictures hold.
struct LivePlayers {
    std::unordered_set<const VideoPlayer*> players;
};

} // namespace

// Counts the picture held and, while a reader exists, one more for the picture it makes ahead.
// That one is taken at the larger of the held and the shown size: with an empty `m_Picture` and
// 640 x 360 shown, it still counts 230,400 pixels.
size_t VideoPlayer::PictureBytes() {
    size_t bytes = 0;
    for (const VideoPlayer* player : PerApp<LivePlayers>::Get().players) {
        const size_t picture = player->m_Picture.Pixels().size_bytes();
        const size_t shown = static_cast<size_t>(player->m_ShownSize.x) * player->m_ShownSize.y * sizeof(Color32);
        // The reader makes the next picture ahead.
        bytes += picture + (player->m_Pictures ? std::max(picture, shown) : 0);
    }
    return bytes;
}

VideoPlayer::VideoPlayer() {
    PerApp<LivePlayers>::Get().players.insert(this);
}

VideoPlayer::~VideoPlayer() {
    // `Find` may give null, and then there is no set left to leave.
    if (LivePlayers* live = PerApp<LivePlayers>::Find()) {
        live->players.erase(this);
    }
}

void VideoPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Url", m_Url);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_PlaybackSpeed", m_PlaybackSpeed);
    fields.Add("m_SendsFrameReadyEvents", m_SendsFrameReadyEvents);
    fields.Add("m_SkipsOnDrop", m_SkipsOnDrop);
    fields.Add("m_ControlledAudioTrackCount", m_ControlledAudioTrackCount);
    fields.AddMethod("Play", this, &VideoPlayer::Play);
    fields.AddMethod("Stop", this, &VideoPlayer::Stop);
}

void VideoPlayer::SetSource(eVideoPlayerSource source) {
    if (source != m_Source) {
        Close();
        m_Source = source;
    }
}

// A new address closes the film only when the address is the source in use; while a clip plays it
// is just stored for later. `SetClip` mirrors this.
void VideoPlayer::SetUrl(std::string url) {
    if (url != m_Url) {
        if (m_Source == eVideoPlayerSource::Url) {
            Close();
        }
        m_Url = std::move(url);
    }
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip != m_Clip) {
        if (m_Source == eVideoPlayerSource::Clip) {
            Close();
        }
        m_Clip = std::move(clip);
    }
}

// At speed 0 the clock stands still while the player still counts as playing. Direct outputs take
// the new speed at once, and running sound is started anew.
void VideoPlayer::SetPlaybackSpeed(float speed) {
    m_PlaybackSpeed = std::clamp(speed, 0.0f, 10.0f);
    for (auto& [track, output] : m_Outputs) {
        if (output.direct) {
            output.direct->Configure({output.volume, m_PlaybackSpeed, false});
        }
    }
    if (m_IsPlaying) {
        StartSound();
    }
}

int64_t VideoPlayer::FrameCount() const {
    return m_Decoder ? m_Decoder->FrameCount() : 0;
}

double VideoPlayer::FrameRate() const {
    return m_Decoder ? m_Decoder->FrameRate() : 0.0;
}

double VideoPlayer::Length() const {
    return m_Decoder ? m_Decoder->Duration() : 0.0;
}

int VideoPlayer::Width() const {
    return m_Decoder ? m_Decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return m_Decoder ? m_Decoder->Height() : 0;
}

const std::vector<VideoAudioTrack>& VideoPlayer::AudioTracks() const {
    return m_Decoder ? m_Decoder->AudioTracks() : NO_TRACKS;
}

namespace {

/// Headless, a film opened in the background is taken up this many frames after it was asked for: about what opening
/// a film and making its first picture take on a busy machine, the frame waiting for the rest.
constexpr int64_t FRAMES_UNTIL_OPENED = 6;

} // namespace

// Works on its arguments alone, so it can run beside the frames. A standard exception becomes
// `error` with a null decoder, which is the sign of failure that `Install` tests. A film that
// opens but yields no picture is no failure: `hasPicture` is false and the decoder stays.
VideoPlayer::Opened VideoPlayer::Open(eVideoPlayerSource source, std::string url, std::shared_ptr<VideoClip> clip,
                                      Vector2Int drawnArea, eVideoAspectRatio fit, int tracks) {
    Opened opened;
    try {
        if (source == eVideoPlayerSource::Clip) {
            if (!clip) {
                throw std::runtime_error("no clip is set");
            }
            opened.decoder = clip->OpenDecoder();
        } else if (url.empty()) {
            throw std::runtime_error("no file is set");
        } else {
            opened.decoder = std::make_unique<VideoDecoder>(url);
        }
        VideoDecoder& decoder = *opened.decoder;
        // At the size it is drawn from its first picture on: one at the film's own size would be held beside it.
        const VideoPictureShape shape =
            PictureShapeFor({decoder.Width(), decoder.Height()}, drawnArea, fit, decoder.MarginStep());
        decoder.SetPictureShape(shape.size, shape.margin);
        // The file may have fewer tracks than the player controls: with 4 asked for and 2 in the
        // file, 2 are streamed.
        tracks = std::min<int>(tracks, static_cast<int>(decoder.AudioTracks().size()));
        for (int track = 0; track < tracks; ++track) {
            opened.sounds.push_back(decoder.StreamAudio(track));
        }
        opened.hasPicture = decoder.NextFrame(opened.picture, opened.pictureTime, opened.pictureMargin);
    } catch (const std::exception& error) {
        opened.decoder = nullptr;
        opened.sounds.clear();
        opened.error = error.what();
    }
    return opened;
}

// Captures copies, so later changes to the player do not reach an opening under way.
std::function<VideoPlayer::Opened()> VideoPlayer::Opening() const {
    return [source = m_Source, url = m_Url, clip = m_Clip, area = m_DrawnArea, fit = m_AspectRatio,
            tracks = m_ControlledAudioTrackCount] { return Open(source, url, clip, area, fit, tracks); };
}

void VideoPlayer::Prepare() {
    if (m_Decoder) {
        Post(&VideoPlayer::PrepareCompleted);
        return;
    }
    if (m_Opening.valid()) {
        m_PlaysWhenOpened = false;
        // `get` blocks until the background thread is done and leaves the future invalid, which
        // ends `IsPreparing`.
        Install(m_Opening.get());
        return;
    }
    Close();
    Install(Opening()());
}

void VideoPlayer::PrepareInBackground() {
    if (m_Decoder || m_Opening.valid()) {
        return;
    }
    Close();
    m_OpeningDue = DueFrame::In(FRAMES_UNTIL_OPENED);
    // `std::launch::async` is needed: a deferred task would never report `ready` to the zero wait
    // in `TakeOpened`.
    m_Opening = std::async(std::launch::async, Opening());
}

void VideoPlayer::Install(Opened opened) {
    if (!opened.decoder) {
        Log::Warning("The film cannot be played: {}", opened.error);
        Post(std::move(opened.error));
        return;
    }
    // The decoder must be in place before the reader is made, since the reader is built on a
    // reference to it.
    m_Decoder = std::move(opened.decoder);
    m_Sounds = std::move(opened.sounds);
    m_Picture = std::move(opened.picture);
    m_PictureTime = opened.pictureTime;
    m_PictureMargin = opened.pictureMargin;
    m_HasPicture = opened.hasPicture;
    // The area may have changed while the film was opened.
    ApplyPictureSize();
    // The next picture is made while this one is shown.
    m_Pictures = std::make_unique<VideoFrameReader>(*m_Decoder);
    Post(&VideoPlayer::PrepareCompleted);
}

// Without a fixed due frame this only looks whether the thread is done, and tries again at the
// next update. With one it waits as long as it takes, so the film starts in the same frame on
// every run: asked for in frame 100, it is taken up in frame 106.
bool VideoPlayer::TakeOpened() {
    if (!m_Opening.valid() || !m_OpeningDue.HasCome()) {
        return false;
    }
    if (!m_OpeningDue.IsFixed() && m_Opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    {
        const FrameTimes::Counted counted(eFrameSpent::DUE_WORK_WAITED);
        m_Opening.wait();
    }
    Install(m_Opening.get());
    // The wish to play is used up even if the opening failed. Without the test of `m_Decoder`,
    // `Play` would then try to open the same film a second time.
    if (std::exchange(m_PlaysWhenOpened, false) && m_Decoder) {
        Play();
    }
    return true;
}

std::string VideoPlayer::FilmName() const {
    return m_Source == eVideoPlayerSource::Clip && m_Clip ? m_Clip->Name() : m_Url;
}

void VideoPlayer::Play() {
    if (!m_Decoder && m_Opening.valid()) {
        m_PlaysWhenOpened = true;
        return;
    }
    if (!m_Decoder) {
        Prepare();
        if (!m_Decoder) {
            return;
        }
    }
    if (m_IsPlaying) {
        return;
    }
    if (m_IsAtEnd) {
        Rewind();
    }
    m_IsPlaying = true;
    m_IsPaused = false;
    // A film that already shows a picture, such as one continued after a pause, has nothing to
    // wait for. Where it does wait, `OnUpdate` starts the sound instead.
    m_IsWaitingForFirstFrame = m_WaitsForFirstFrame && !m_IsPictureShown;
    Post(&VideoPlayer::Started);
    if (!m_IsWaitingForFirstFrame) {
        // The picture due now shows in this frame: until the next, whatever draws the film would show none.
        if (!m_IsPictureShown && m_HasPicture) {
            ShowDuePicture();
        }
        StartSound();
    }
}

void VideoPlayer::Pause() {
    // Pausing during a background opening takes back an earlier `Play`.
    m_PlaysWhenOpened = false;
    if (!m_IsPlaying) {
        return;
    }
    m_IsPlaying = false;
    m_IsPaused = true;
    PauseSound(true);
}

void VideoPlayer::Stop() {
    Close();
}

// Safe to call with nothing open, and called before each fresh opening. It can block: letting go
// of a future from `std::async` waits for its thread to end. The reader must go before the decoder
// it reads from. The source, address, clip and outputs are kept, so `Play` can open the film
// again.
void VideoPlayer::Close() {
    ++m_Generation;
    m_Posted.clear();
    // A film still being opened is let finish, and dropped.
    m_Opening = {};
    m_PlaysWhenOpened = false;
    StopSound();
    m_Pictures = nullptr;
    m_Decoder = nullptr;
    if (m_OwnTexture) {
        // Kept only for the film's next picture.
        static_cast<void>(m_OwnTexture->TakeSentPixels());
    }
    m_Sounds.clear();
    m_HasPicture = false;
    m_PictureMargin = Vector2Int(0);
    m_ShownMargin = Vector2Int(0);
    m_IsPictureShown = false;
    m_IsWaitingForFirstFrame = false;
    m_Time = 0.0;
    m_Frame = -1;
    m_IsPlaying = false;
    m_IsPaused = false;
    m_IsAtEnd = false;
}

// Needs an open film. It fetches the first picture without showing it; that is left to the next
// `Advance`, so the old picture stays until then.
void VideoPlayer::Rewind() {
    m_Time = 0.0;
    m_Pictures->Seek(0.0);
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime, m_PictureMargin);
    m_IsAtEnd = false;
}

void VideoPlayer::SetTime(double seconds) {
    if (!m_Decoder) {
        return;
    }
    const double length = Length();
    // Past the end of a 10 second film, 12 becomes 10. With the length unknown (0), 12 stays 12
    // and -3 becomes 0; the inner `max` keeps the upper bound from falling below the lower, which
    // `std::clamp` requires.
    m_Time = std::clamp(seconds, 0.0, length > 0.0 ? length : std::max(seconds, 0.0));
    m_Pictures->Seek(m_Time);
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime, m_PictureMargin);
    // Otherwise a `Play` after seeking back from the end would rewind and lose the place.
    m_IsAtEnd = false;
    if (m_HasPicture) {
        // Shown at once, so that a paused film shows where it was moved to.
        m_Time = std::max(m_Time, m_PictureTime);
        ShowPicture();
    }
    if (m_IsPlaying) {
        StartSound();
    }
    Post(&VideoPlayer::SeekCompleted);
}

void VideoPlayer::Post(Report report) {
    m_Posted.push_back({Time::FrameCount(), std::move(report)});
}

void VideoPlayer::Raise(const Report& report) {
    if (const auto* event = std::get_if<Event<> VideoPlayer::*>(&report)) {
        (this->**event).RaiseGuarded();
    } else if (const auto* error = std::get_if<std::string>(&report)) {
        ErrorReceived.RaiseGuarded(*error);
    } else {
        FrameReady.RaiseGuarded(std::get<int64_t>(report));
    }
}

// Posts are appended in frame order, so everything before the first one of this frame is due: in
// frame 12, posts of 10 and 11 are raised and one of 12 waits.
void VideoPlayer::DeliverPosted() {
    const int64_t now = Time::FrameCount();
    const uint64_t generation = m_Generation;
    const auto due = std::ranges::find_if(m_Posted, [now](const Posted& posted) { return posted.frame >= now; });
    // Moved out before any is raised, because a handler may post again or close the film, and
    // either changes `m_Posted`.
    std::vector<Posted> raising(std::make_move_iterator(m_Posted.begin()), std::make_move_iterator(due));
    m_Posted.erase(m_Posted.begin(), due);
    for (const Posted& posted : raising) {
        // A handler that stops the film or opens another drops the rest.
        if (m_Generation != generation) {
            return;
        }
        Raise(posted.report);
    }
}

void VideoPlayer::OnUpdate() {
    // Comes first, so that a handler's `Play` or `Stop` already counts in this update.
    DeliverPosted();
    if (TakeOpened()) {
        // Its first picture is shown in this frame, and the clock moves from the next.
        return;
    }
    if (!m_IsPlaying || !m_Decoder) {
        return;
    }
    if (m_IsWaitingForFirstFrame) {
        // The first picture is shown before the clock moves, and the sound starts with it.
        m_IsWaitingForFirstFrame = false;
        if (m_HasPicture) {
            Advance();
        }
        StartSound();
        return;
    }
    m_Time += static_cast<double>(Time::UnscaledDelta()) * m_PlaybackSpeed;
    if (Advance()) {
        // Reported at the end of a film that does not loop as well.
        Post(&VideoPlayer::LoopPointReached);
        if (m_IsLooping) {
            // The clock restarts at 0, and any time by which it overran the end is dropped.
            Rewind();
            if (m_IsPlaying) {
                StartSound();
            }
        } else {
            m_IsPlaying = false;
            m_IsAtEnd = true;
            m_Time = Length();
        }
    }
}

// The caller makes sure that a picture is held.
void VideoPlayer::ShowDuePicture() {
    if (m_PictureTime > m_Time + DUE_SLACK) {
        return;
    }
    ShowPicture();
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime, m_PictureMargin);
}

bool VideoPlayer::Advance() {
    const double frameSeconds = 1.0 / m_Decoder->FrameRate();
    if (m_HasPicture && m_PictureTime <= m_Time + DUE_SLACK) {
        if (m_SkipsOnDrop) {
            // Made in the memory of the picture sent last, rather than in fresh memory.
            Image next = m_OwnTexture ? m_OwnTexture->TakeSentPixels() : Image();
            double nextTime = 0.0;
            Vector2Int nextMargin(0);
            // Looks one picture ahead until the next is not yet due. At 25 pictures a second with
            // the clock at 0.13 and 0.04 held, 0.04 and 0.08 are dropped, 0.12 is shown and 0.16
            // is kept for later. Each swap gives the dropped picture's memory to the next one
            // read.
            while (true) {
                const bool hasNext = m_Pictures->NextFrame(next, nextTime, nextMargin);
                if (hasNext && nextTime <= m_Time + DUE_SLACK) {
                    Post(&VideoPlayer::FrameDropped);
                    std::swap(m_Picture, next);
                    m_PictureTime = nextTime;
                    m_PictureMargin = nextMargin;
                    continue;
                }
                ShowPicture();
                m_HasPicture = hasNext;
                std::swap(m_Picture, next);
                m_PictureTime = nextTime;
                m_PictureMargin = nextMargin;
                break;
            }
        } else {
            ShowPicture();
            // Kept aside because `NextFrame` overwrites `m_PictureTime`. At 25 pictures a second,
            // showing the picture of 0.04 with the clock at 0.50 sets the clock back to 0.08, when
            // the following one is due.
            const double shownTime = m_PictureTime;
            m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime, m_PictureMargin);
            // Each picture is shown for a frame at least: the clock waits for the pictures.
            m_Time = std::min(m_Time, shownTime + frameSeconds);
        }
    }
    if (m_HasPicture) {
        return false;
    }
    // The last picture keeps its full time even if the stated length is shorter: at 25 a second,
    // picture 249 lasts until 250 x 0.04 = 10.0, so a length of 9.9 still ends at 10.0, while one
    // of 10.5 ends at 10.5.
    const double shownEnd = (static_cast<double>(m_Frame) + 1.0) * frameSeconds;
    const double end = Length() > 0.0 ? std::max(Length(), shownEnd) : shownEnd;
    return m_Time + DUE_SLACK >= end;
}

// The film stays open at its place, so a later `Play` continues it.
void VideoPlayer::OnDisable() {
    Pause();
}

void VideoPlayer::OnDestroy() {
    Close();
    RemoveCameraPlane();
    // `Close` leaves the outputs' mixer tracks in place for the next film, so they are let go
    // here.
    for (auto& [track, output] : m_Outputs) {
        output.direct = nullptr;
    }
}
