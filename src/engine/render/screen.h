#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <memory>
#include <string>
#include <vector>

class RenderTexture;

/// What the renderers of one object drew, in pixels.
struct ObjectFill {
    std::string path;
    double filledPixels = 0.0;
    double blendedPixels = 0.0;
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Pixels covered by triangles, counted once for each triangle over them, within the viewport and clip.
    double filledPixels = 0.0;
    /// Those of them blended with what lay there: a software rasteriser reads each back, and draws all behind it.
    double blendedPixels = 0.0;
    /// Draw calls in a state that nothing had drawn or warmed up before, whose program the driver readies there and
    /// then: a software rasteriser compiles it, which can hold a frame for tens of milliseconds.
    int coldDrawCalls = 0;
    /// Pixels that kept layers drew anew into their pictures, and whether any drew its members directly instead.
    double pixelsRedrawnInLayers = 0.0;
    bool layersDrawnDirectly = false;
    /// Each renderer's share, in the order drawn, while the screen counts them apart.
    std::vector<ObjectFill> byObject;
};

/// The picture the player sees, in pixels from its bottom left corner. It keeps its content between frames.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static float Aspect();
    static void SetSize(int width, int height);
    static Event<>& Resized();
    /// Of the bars beside a picture that does not fill the screen; opaque.
    static void SetBarColor(const Color& color);

    /// While off, as it is by default when headless, frames still run camera hooks and fill render targets.
    static void SetDrawing(bool drawing);
    static bool IsDrawing();
    /// Starts the counts of a frame's draw phase, before what is readied in it ahead of the cameras.
    static void StartStatistics();
    /// The draw phase of a frame: every enabled camera in its order, then the debug interface.
    static void DrawFrame();
    /// Raised as a frame's cameras are about to draw, once what was made has been readied and pictures sent, so that
    /// what gives way to a screen that is drawn for the first time now can leave at once rather than be drawn under it.
    static Event<>& AboutToDraw();
    /// Draws the screen as the scene stands now, and reads it back.
    static Image Capture();

    static std::shared_ptr<RenderTexture> Surface();
    /// Counted from the start of the latest draw phase or capture.
    static DrawStatistics& Statistics();
    /// While on, each renderer's triangles are drawn in calls of their own, and counted apart in `byObject`.
    static void SetCountingByObject(bool counting);
    static bool IsCountingByObject();
};
