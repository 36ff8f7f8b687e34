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
    /// A finer copy of a picture that shows already, or its smaller levels, sent beside it, waits this long at most:
    /// the copy shown stands in meanwhile, so that it may wait out a zoom for the light frames after.
    static constexpr int MOST_FRAMES_HELD_BESIDE_SHOWN = 30;
    /// After a frame that covers the screen this often, or draws heavily, a frame sends a smaller share of what it
    /// would send after a light one.
    static constexpr double SHARED_DOWN_SCREENS_FILLED = 2.0;
    static constexpr double HEAVY_SHARE = 0.25;
    /// A picture sending this many frames already goes on at the full share, whatever the frames draw, so that none
    /// takes more than a few frames longer to arrive.
    static constexpr int MOST_FRAMES_SHARED_DOWN = 8;

    /// Of the frame whose cameras drew last.
    [[nodiscard]] static FrameWeight OfLastDraw();

    [[nodiscard]] bool IsHeavy() const;
    /// Whether a picture ready to be sent goes now: on a light frame, where the screen draws it as nothing until it
    /// has been sent, or once it has waited its bound.
    [[nodiscard]] bool MaySend(bool isNeededNow, int framesHeld, bool isBesideShown = false) const;
    /// Of what a frame may send after a light one, what this frame sends: a frame that draws much is likely followed
    /// by another, which the sending would make longer still.
    [[nodiscard]] double SendingShare() const;

    double screensFilled = 0.0;
    double screensRemadeInLayers = 0.0;
    /// A kept layer drew its members directly, as while the view zooms.
    bool drewLayersDirectly = false;
};
