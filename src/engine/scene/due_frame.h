#pragma once

#include <cstdint>
#include <optional>

/// When work done on another thread is taken up by the frames. In the game, as soon as it is done. Headless, where no
/// outcome may depend on the machine's speed or how busy it is, at a frame fixed by the game's clock when the work
/// begins: not before, even when it is done, and at that frame whatever it takes, the frame waiting for it.
class DueFrame {
public:
    /// Taken as soon as it is done.
    DueFrame() = default;
    /// Headless, that many frames after this one; in the game, or with no game running, as soon as it is done.
    static DueFrame In(int64_t frames);

    /// Whether the frames may take the work now, waiting for it if it is not done.
    [[nodiscard]] bool HasCome() const;
    /// Whether it is taken at a frame fixed in advance, and so waited for.
    [[nodiscard]] bool IsFixed() const { return m_Frame.has_value(); }

private:
    std::optional<int64_t> m_Frame;
};
