/*
 * Keeps a per-application list of coloured segments, which each camera's draw goes through and
 * which is thinned at the input phase. Circles are broken into segments on the way in, so expiry
 * and hiding work on single lines alone. Switching the lines off stops adding and drawing, but
 * leaves those already kept to expire.
 */
#include "engine/render/debug/debug_lines.h"

#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/frame.h"

#include <algorithm>

namespace {

constexpr float WIDTH_IN_PIXELS = 2.0f;
constexpr int CIRCLE_SIDES = 24;

struct DebugSegment {
    Vector2 from;
    Vector2 to;
    Color color;
    float lastSecond;
    std::vector<Ref<Camera>> hiddenFrom;

    [[nodiscard]] bool IsHiddenFrom(const Camera& camera) const {
        return std::ranges::any_of(hiddenFrom, [&camera](const Ref<Camera>& hidden) { return hidden == &camera; });
    }
};

struct DebugLineList : Referable {
    DebugLineList() { FramePhase(eFramePhase::INPUT).Add(this, &DebugLineList::DropExpired); }

    void DropExpired() {
        // The comparison is strict, so a line added for 0 seconds at time 5.0 outlives that
        // moment, is drawn in its frame, and goes at the first input phase with a later time.
        std::erase_if(segments, [](const DebugSegment& segment) { return segment.lastSecond < Time::UnscaledNow(); });
    }

    bool isShown = false;
    std::vector<DebugSegment> segments;
};

} // namespace

void DebugLines::SetShown(bool isShown) {
    PerApp<DebugLineList>::Get().isShown = isShown;
}

bool DebugLines::IsShown() {
    return PerApp<DebugLineList>::Get().isShown;
}

void DebugLines::Add(Vector2 from, Vector2 to, const Color& color, float seconds,
                     std::span<const Ref<Camera>> hiddenFrom) {
    if (IsShown()) {
        // The cameras are copied, so the caller's span need not outlive the call.
        PerApp<DebugLineList>::Get().segments.push_back(
            {from, to, color, Time::UnscaledNow() + seconds, {hiddenFrom.begin(), hiddenFrom.end()}});
    }
}

void DebugLines::AddCircle(Vector2 center, float radius, const Color& color, float seconds,
                           std::span<const Ref<Camera>> hiddenFrom) {
    const auto corner = [&](int index) {
        // Corners are 15 degrees apart; the last side ends at corner 24, a full turn, which closes
        // the circle.
        return center + Math::Rotated({radius, 0.0f}, 360.0f * static_cast<float>(index) / CIRCLE_SIDES);
    };
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        Add(corner(i), corner(i + 1), color, seconds, hiddenFrom);
    }
}

void DebugLines::Draw(Painter& painter, const Camera& camera, LayerMask cameraLayers, float unitsPerPixel) {
    if (!IsShown() || !cameraLayers.Has(0)) {
        return;
    }
    painter.Use(*Material::Default());
    for (const DebugSegment& segment : PerApp<DebugLineList>::Get().segments) {
        if (segment.IsHiddenFrom(camera)) {
            continue;
        }
        // The width is turned into world units to look the same at any zoom: at 0.01 units per
        // pixel it is 0.02.
        painter.DrawLine(segment.from, segment.to, WIDTH_IN_PIXELS * unitsPerPixel, segment.color);
    }
}
