/*
 * Passes bands of a picture between a decoding thread and the frames, under one mutex and one
 * condition variable. The decoder calls `Begin`, then `Claim` and `Filled` for each band, and
 * `End` at the last; the frames take bands with `Next` and return them with `GiveBack`, which
 * makes room for the next `Claim`. As waiters wait for different things, changes that may end a
 * wait wake all of them.
 */
#include "engine/render/band_stream.h"

#include <algorithm>

void BandStream::Begin(Image::Size size) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Size = size;
    }
    m_Changed.notify_all();
}

// Stopped, a band is still given, without waiting, so that the threads that write into it reach their next look.
Image BandStream::Claim(int width, int rows) {
    std::unique_lock lock(m_Mutex);
    // Room comes from `GiveBack`, not from `Next`: a band taken but still in use counts as out.
    m_Changed.wait(lock, [this] { return m_IsStopped || m_BandsOut < m_BandsHeld; });
    ++m_BandsOut;
    // Counted as soon as it is claimed, so `Filled` adds nothing more.
    m_BytesHeld += BytesOf(width, rows);
    m_MostBytesHeld = std::max(m_MostBytesHeld, m_BytesHeld);
    const auto spare = std::ranges::find_if(
        m_Spares, [&](const Image& image) { return image.Width() == width && image.Height() == rows; });
    if (spare != m_Spares.end()) {
        Image memory = std::move(*spare);
        m_Spares.erase(spare);
        return memory;
    }
    // Room for a band of another size: what no band of this picture fits is let go first.
    if (!m_Spares.empty()) {
        m_Spares.erase(m_Spares.begin());
    }
    // The new band is allocated without the lock, so that the frames need not wait for it.
    lock.unlock();
    return {width, rows};
}

void BandStream::Filled(int firstRow, Image band) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Filled.push_back({firstRow, std::move(band)});
    }
    m_Changed.notify_all();
}

void BandStream::FilledSmaller(int level, int firstRow, Image rows) {
    {
        const std::scoped_lock lock(m_Mutex);
        // These rows did not come through `Claim`, so their bytes are counted here. They leave
        // `m_BandsOut` alone, as `GiveBackSmaller` does.
        m_BytesHeld += BytesOf(rows.Width(), rows.Height());
        m_MostBytesHeld = std::max(m_MostBytesHeld, m_BytesHeld);
        m_Filled.push_back({firstRow, std::move(rows), level});
    }
    m_Changed.notify_all();
}

void BandStream::GiveBackSmaller(Image rows) {
    const std::scoped_lock lock(m_Mutex);
    // Held at zero, as an unsigned count would wrap around. Nobody is woken, since no wait looks
    // at the bytes.
    m_BytesHeld -= std::min(m_BytesHeld, BytesOf(rows.Width(), rows.Height()));
    rows = Image();
}

bool BandStream::IsStopped() const {
    const std::scoped_lock lock(m_Mutex);
    return m_IsStopped;
}

void BandStream::End() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnded = true;
    }
    m_Changed.notify_all();
}

std::optional<Image::Size> BandStream::Size(bool waits) const {
    std::unique_lock lock(m_Mutex);
    if (waits) {
        // A failed decoding must call `End` too, or this wait would not return; `Stop` alone does
        // not end it.
        m_Changed.wait(lock, [this] { return m_Size || m_IsEnded; });
    }
    return m_Size;
}

std::optional<BandStream::Band> BandStream::Next(bool waits) {
    std::unique_lock lock(m_Mutex);
    if (waits) {
        m_Changed.wait(lock, [this] { return !m_Filled.empty() || m_IsEnded; });
    }
    // Bands filled before `End` are still handed out, in the order they were filled; empty after a
    // wait means that none will follow.
    if (m_Filled.empty()) {
        return std::nullopt;
    }
    Band band = std::move(m_Filled.front());
    m_Filled.pop_front();
    return band;
}

void BandStream::GiveBack(Image rows) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_BandsOut = std::max(m_BandsOut - 1, 0);
        m_BytesHeld -= std::min(m_BytesHeld, BytesOf(rows.Width(), rows.Height()));
        m_Spares.push_back(std::move(rows));
        // With room for 1 and 2 out after a stop, giving one back leaves 1 out and 1 spare:
        // together too many, so the spare is let go.
        while (!m_Spares.empty() && m_BandsOut + static_cast<int>(m_Spares.size()) > m_BandsHeld) {
            m_Spares.erase(m_Spares.begin());
        }
    }
    m_Changed.notify_all();
}

bool BandStream::HasNext() const {
    const std::scoped_lock lock(m_Mutex);
    // Also true at the end with nothing left, where `Next` returns empty at once; `IsEnded` tells
    // the two apart.
    return !m_Filled.empty() || m_IsEnded;
}

bool BandStream::IsEnded() const {
    const std::scoped_lock lock(m_Mutex);
    return m_IsEnded && m_Filled.empty();
}

void BandStream::Stop() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopped = true;
    }
    m_Changed.notify_all();
}

size_t BandStream::BytesHeld() const {
    const std::scoped_lock lock(m_Mutex);
    return m_BytesHeld;
}

size_t BandStream::MostBytesHeld() const {
    const std::scoped_lock lock(m_Mutex);
    return m_MostBytesHeld;
}
