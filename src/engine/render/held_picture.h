#pragma once

/// Keeps the picture that the player sees as it is, while the frames go on drawing behind it: for a screen that is
/// read and readied while the one before stays in sight. A held picture never outlasts `MOST_SECONDS`, so that a
/// screen that never comes leaves no frozen window behind.
class HeldPicture {
public:
    static constexpr double MOST_SECONDS = 8.0;

    static void Hold();
    static void Release();
    /// Whether the frame drawn now is kept from the player.
    static bool IsHeld();
};
