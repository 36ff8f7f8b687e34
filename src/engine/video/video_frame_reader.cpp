#include "engine/video/video_frame_reader.h"

#include "engine/video/video_decoder.h"

VideoFrameReader::VideoFrameReader(VideoDecoder& decoder) : m_Decoder(decoder), m_IsWanted(true) {
    m_Thread = std::thread(&VideoFrameReader::ReadAhead, this);
}

VideoFrameReader::~VideoFrameReader() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsQuitting = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

bool VideoFrameReader::NextFrame(Image& picture, double& seconds) {
    Vector2Int margin;
    return NextFrame(picture, seconds, margin);
}

bool VideoFrameReader::NextFrame(Image& picture, double& seconds, Vector2Int& margin) {
    std::unique_lock lock(m_Mutex);
    WaitForPicture(lock);
    if (m_Error) {
        // The picture was not made; asking again tries again.
        m_IsReady = false;
        StartNext();
        std::rethrow_exception(std::exchange(m_Error, nullptr));
    }
    if (!m_HasAhead) {
        // At the end, or the rest is damaged: so it stays until a seek.
        return false;
    }
    std::swap(picture, m_Ahead);
    seconds = m_AheadSeconds;
    margin = m_AheadMargin;
    m_IsReady = false;
    StartNext();
    return true;
}

void VideoFrameReader::Seek(double seconds) {
    std::unique_lock lock(m_Mutex);
    WaitForPicture(lock);
    // The thread is idle: the decoder is this one's to move.
    m_Decoder.Seek(seconds);
    m_Error = nullptr;
    m_IsReady = false;
    StartNext();
}

void VideoFrameReader::WaitForPicture(std::unique_lock<std::mutex>& lock) {
    m_Changed.wait(lock, [this] { return m_IsReady; });
}

void VideoFrameReader::StartNext() {
    m_IsWanted = true;
    m_Changed.notify_all();
}

void VideoFrameReader::ReadAhead() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_IsQuitting || m_IsWanted; });
        if (m_IsQuitting) {
            return;
        }
        m_IsWanted = false;
        // The picture ahead is this thread's alone until it is ready.
        lock.unlock();
        bool hasPicture = false;
        std::exception_ptr error;
        try {
            hasPicture = m_Decoder.NextFrame(m_Ahead, m_AheadSeconds, m_AheadMargin);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_HasAhead = hasPicture;
        m_Error = error;
        m_IsReady = true;
        m_Changed.notify_all();
    }
}
