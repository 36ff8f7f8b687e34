/*
 * Works out how cameras fill a screen whose shape may lie outside the supported range.
 * CalculateAspect limits the ratio and derives a centred viewport and perhaps an orthographic
 * size; ApplyAspect then copies these to a camera. Call them in that order.
 */
#include "flow/presentation/cameras/camera_size_calculator.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

#include <algorithm>

void CameraAspect::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_ChangeOrthographicSize", m_ChangeOrthographicSize);
    fields.Add("m_ScreenSizeTallest", m_ScreenSizeTallest);
    fields.Add("m_ScreenSizeWidest", m_ScreenSizeWidest);
    fields.Add("m_FitTo", m_FitTo);
    fields.Add("m_FixedCameraWidth", m_FixedCameraWidth);
}

std::pair<float, float> CameraAspect::Get() const {
    // Sorts the two ratios, so it does not matter which size is which.
    return std::minmax({m_ScreenSizeTallest.x / m_ScreenSizeTallest.y, m_ScreenSizeWidest.x / m_ScreenSizeWidest.y});
}

void CameraSizeCalculator::CalculateAspect() {
    // A missing asset is looked for again on the next call.
    if (!m_AspectLimits) {
        m_AspectLimits = Assets::Load<CameraAspect>(CAMERA_ASPECT_PATH);
    }
    // Keeps a size from an earlier screen shape from lingering.
    m_OrthographicSize.reset();
    if (!m_AspectLimits) {
        Log::Warning("\"{}\" is missing; cameras keep their sizes", CAMERA_ASPECT_PATH);
        return;
    }

    const float screen = Screen::Aspect();
    const auto [narrowest, widest] = m_AspectLimits->Get();
    m_AspectRatio = std::clamp(screen, narrowest, widest);
    const bool fitsWidth = m_AspectLimits->FitTo() == CameraAspect::eDimension::WIDTH;
    const bool spansScreenWidth = fitsWidth ? screen <= widest : screen < narrowest;
    if (!spansScreenWidth) {
        // Bars at the sides: a screen of 2.0 limited to 1.6 gives width 0.8, starting at 0.1.
        const float width = m_AspectRatio / screen;
        m_ViewPort = {(1.0f - width) / 2, 0, width, 1};
        return;
    }
    // Bars above and below: 0.5 raised to 0.625 gives height 0.8. Within the range it is 1.
    const float height = screen / m_AspectRatio;
    m_ViewPort = {0, (1.0f - height) / 2, 1, height};
    if (m_AspectLimits->ChangeOrthographicSize()) {
        // Orthographic size is half the height: width 10 at ratio 0.625 is 16 high, so 8.
        m_OrthographicSize = m_AspectLimits->FixedCameraWidth() / m_AspectRatio / 2;
    }
}

void CameraSizeCalculator::ApplyAspect(Camera& camera) const {
    if (!m_AspectLimits) {
        return;
    }
    if (m_OrthographicSize) {
        camera.SetOrthographicSize(*m_OrthographicSize);
    }
    camera.SetAspect(m_AspectRatio);
    camera.SetViewport(m_ViewPort);
}
