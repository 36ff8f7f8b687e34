#pragma once

/// What a frame has drawn, as the pictures waiting to go to the graphics memory weigh it. A large picture sent on a
/// frame that already drew heavily, as one that zooms the view or makes a kept layer's picture anew, makes that frame
/// the longest of its moment; sent on the light frame after, it costs no frame its aim.
struct FrameWeight {
    /// A frame that covers the screen this often with its triangles draws heavily, whatever else it does.
    static constexpr double HEAVY_SCREENS_FILLED = 3.0;
    /// A kept layer that draws this much of the screen anew into its picture is being made again, not scrolled.
    static constexpr double REMADE_SCREENS = 0.5;
    /// However heavy the frames, a picture ready to be sent waits no longer than this many of them.
    static constexpr int MOST_FRAMES_HELD = 4;

    /// Of the frame whose cameras drew last.
    [[nodiscard]] static FrameWeight OfLastDraw();

    [[nodiscard]] bool IsHeavy() const;
    /// Whether a picture ready to be sent goes now: on a light frame, where the screen draws it as nothing until it
    /// has been sent, or once it has waited its bound.
    [[nodiscard]] bool MaySend(bool isNeededNow, int framesHeld) const;

    double screensFilled = 0.0;
    double screensRemadeInLayers = 0.0;
    /// A kept layer drew its members directly, as while the view zooms.
    bool drewLayersDirectly = false;
};
