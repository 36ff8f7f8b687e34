#pragma once

#include "engine/render/image.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

/// The rows of a large picture on their way from the thread that decodes them to the frames that send them, a band at
/// a time. The frames give each band back once it has been sent, and the next is decoded into its memory: the
/// picture's rows are never all in main memory, as they would be beside the driver's copy if decoded whole first.
class BandStream : public ImageBandSink {
public:
    struct Band {
        /// Counted from the bottom.
        int firstRow = 0;
        Image rows;
        /// Of the picture's mipmap: a band of a smaller level is made from a band of the picture on the way.
        int level = 0;
    };

    /// At most `bandsHeld` bands are decoded and not yet given back at a time.
    explicit BandStream(int bandsHeld = 1) : m_BandsHeld(bandsHeld) {}

    void Begin(Image::Size size) override;
    Image Claim(int width, int rows) override;
    void Filled(int firstRow, Image band) override;
    /// Rows of a smaller level, made from a band filled: held until they have been used, beside the bands of the
    /// picture rather than in their place.
    void FilledSmaller(int level, int firstRow, Image rows);
    [[nodiscard]] bool IsStopped() const override;
    /// On the decoding thread, when it has given every band or failed.
    void End();

    /// The picture's size once its decoding has begun, and empty if it failed first. `waits` waits for that.
    [[nodiscard]] std::optional<Image::Size> Size(bool waits) const;
    /// The next band filled; empty when none is yet, unless `waits`, and once every band has been taken.
    std::optional<Band> Next(bool waits);
    /// A band taken, which has been used.
    void GiveBack(Image rows);
    /// A band of a smaller level taken, which has been used: its memory goes.
    void GiveBackSmaller(Image rows);
    /// A band can be taken now, or there are none left.
    [[nodiscard]] bool HasNext() const;
    /// Every band has been taken, or the decoding failed.
    [[nodiscard]] bool IsEnded() const;
    /// Wakes the decoding, which ends without waiting for room again.
    void Stop();

    /// Rows decoded or being decoded, and not yet given back: now, and the most at any time.
    [[nodiscard]] size_t BytesHeld() const;
    [[nodiscard]] size_t MostBytesHeld() const;

private:
    static size_t BytesOf(int width, int rows) { return static_cast<size_t>(width) * rows * sizeof(Color32); }

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    int m_BandsHeld = 1;
    int m_BandsOut = 0;
    size_t m_BytesHeld = 0;
    size_t m_MostBytesHeld = 0;
    std::optional<Image::Size> m_Size;
    std::deque<Band> m_Filled;
    /// Bands given back, whose memory the next of their size are decoded into: with those out, never more than the
    /// bands held.
    std::vector<Image> m_Spares;
    bool m_IsEnded = false;
    bool m_IsStopped = false;
};
