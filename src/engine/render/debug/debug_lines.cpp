#include "engine/render/debug/debug_lines.h"

#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/frame.h"

namespace {

constexpr float WIDTH_IN_PIXELS = 2.0f;
constexpr int CIRCLE_SIDES = 24;

struct DebugSegment {
    Vector2 from;
    Vector2 to;
    Color color;
    float lastSecond;
};

struct DebugLineList : Referable {
    DebugLineList() { FramePhase(eFramePhase::Input).Add(this, &DebugLineList::DropExpired); }

    void DropExpired() {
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

void DebugLines::Add(Vector2 from, Vector2 to, const Color& color, float seconds) {
    if (IsShown()) {
        PerApp<DebugLineList>::Get().segments.push_back({from, to, color, Time::UnscaledNow() + seconds});
    }
}

void DebugLines::AddCircle(Vector2 center, float radius, const Color& color, float seconds) {
    const auto corner = [&](int index) {
        return center + Math::Rotated({radius, 0.0f}, 360.0f * static_cast<float>(index) / CIRCLE_SIDES);
    };
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        Add(corner(i), corner(i + 1), color, seconds);
    }
}

void DebugLines::Draw(Painter& painter, LayerMask cameraLayers, float unitsPerPixel) {
    if (!IsShown() || !cameraLayers.Has(0)) {
        return;
    }
    painter.Use(*Material::Default());
    for (const DebugSegment& segment : PerApp<DebugLineList>::Get().segments) {
        painter.DrawLine(segment.from, segment.to, WIDTH_IN_PIXELS * unitsPerPixel, segment.color);
    }
}
