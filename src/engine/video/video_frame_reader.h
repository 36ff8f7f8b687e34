#pragma once

#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

class VideoDecoder;

/// Reads a film's pictures one ahead, on a thread of its own, so that the frame that shows a picture only takes the
/// one already made. The pictures come in the same order, and with the same times, as from the decoder itself.
class VideoFrameReader {
public:
    /// Starts on the decoder's next picture at once. The decoder outlives the reader, and is read by nothing else
    /// meanwhile; what it tells of the file, and its sound, may still be asked for.
    explicit VideoFrameReader(VideoDecoder& decoder);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader&) = delete;
    VideoFrameReader& operator=(const VideoFrameReader&) = delete;

    /// As `VideoDecoder::NextFrame`; it waits only while the picture ahead is still being made.
    bool NextFrame(Image& picture, double& seconds);
    /// The same, with the margin the picture was made with.
    bool NextFrame(Image& picture, double& seconds, Vector2Int& margin);
    /// As `VideoDecoder::Seek`.
    void Seek(double seconds);

private:
    void ReadAhead();
    void WaitForPicture(std::unique_lock<std::mutex>& lock);
    void StartNext();

    VideoDecoder& m_Decoder;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    Image m_Ahead;
    double m_AheadSeconds = 0.0;
    Vector2Int m_AheadMargin{0};
    bool m_HasAhead = false;
    bool m_IsWanted = false;
    bool m_IsReady = false;
    bool m_IsQuitting = false;
    std::exception_ptr m_Error;
    /// Last, so that it starts once all above is set.
    std::thread m_Thread;
};
