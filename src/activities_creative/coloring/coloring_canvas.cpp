/*
 * Turns the chosen pastille into brush settings for a touchable canvas, and notes each touch in
 * the world of the interface camera. A pastille sets colour, texture, type and scale in turn, and
 * the type may then rework the colour. The overlay variant also hands the canvas's main texture to
 * a second renderer as its mask, at start and whenever it is asked to.
 */
#include "activities_creative/coloring/coloring_canvas.h"

#include "core/colors/color_extensions.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "trays/colors/color_scroll_data_item.h"

namespace {

constexpr float GLITTER_OUTLINE_DARKENING = 0.3f;

} // namespace

void ColoringCanvas::Describe(Fields& fields) {
    TouchableCanvas::Describe(fields);
    fields.Add("m_BrushType", m_BrushType);
}

void ColoringCanvas::SetBrushType(eBrushType brushType) {
    m_BrushType = brushType;
    UpdateBrushType();
}

void ColoringCanvas::OnPastilleChanged(const ColoringStepScrollDataItem& pastille) {
    // The colour must be set before the type, because SetBrushType runs UpdateBrushType, which
    // reads BrushColor() for glitter and replaces it for the eraser.
    SetBrushColor(pastille.GetColor());
    SetBrushTexture(pastille.BrushTexture());
    SetBrushType(pastille.BrushType());
    // A brush scale is relative to the canvas's size on screen, whatever the size of its texture.
    const int texturePixels = CanvasTexture() ? CanvasTexture()->Width() : m_CanvasSize;
    const float worldWidth = GetRenderer() != nullptr ? GetRenderer()->WorldBounds().size.x : 0.0f;
    // Converts world units to texture pixels. A texture 1024 pixels wide on a canvas 512 units
    // wide gives 2, so a pastille scale of 0.5 becomes 1.0. Without a renderer or a width the
    // factor is 1, which also avoids dividing by zero.
    const float pixelsPerUnit = worldWidth > 0.0f ? static_cast<float>(texturePixels) / worldWidth : 1.0f;
    SetBrushScale(pastille.BrushScale() * pixelsPerUnit);
}

void ColoringCanvas::UpdateBrushType() {
    switch (m_BrushType) {
    case eBrushType::LINE:
        UpdateBrushColor();
        break;
    case eBrushType::GLITTER:
        SetBrushColor(Color::WHITE, BrushColor(), ColorExtensions::Darken(BrushColor(), GLITTER_OUTLINE_DARKENING));
        break;
    case eBrushType::STAMP:
        break;
    case eBrushType::ERASER:
        // Erasing paints the canvas's paper white; the blend mode stays.
        SetBrushColor(Color::WHITE);
        break;
    }
}

bool ColoringCanvas::OnTouchBegan(const TouchEvent& evt) {
    // Recorded before the base call, so whatever that call sets off already reads the new
    // position.
    RecordTouchPosition(evt);
    return TouchableCanvas::OnTouchBegan(evt);
}

void ColoringCanvas::OnTouchMoved(const TouchEvent& evt) {
    RecordTouchPosition(evt);
    TouchableCanvas::OnTouchMoved(evt);
}

void ColoringCanvas::RecordTouchPosition(const TouchEvent& evt) {
    // Without an interface camera the previous position stays.
    if (const Camera* camera = CameraManager::Instance().GUICamera()) {
        m_TouchPosition = camera->ScreenToWorld(evt.position);
    }
}

void ColoringOverlayCanvas::Describe(Fields& fields) {
    ColoringCanvas::Describe(fields);
    fields.Add("m_OverlayRenderer", m_OverlayRenderer, Required);
}

void ColoringOverlayCanvas::OnStart() {
    ColoringCanvas::OnStart();
    UpdateOverlayMask();
}

void ColoringOverlayCanvas::UpdateOverlayMask() {
    if (!m_OverlayRenderer->SharedMaterial() || GetRenderer() == nullptr || !GetRenderer()->SharedMaterial()) {
        return;
    }
    // The mask is the texture held at this moment. After the main texture is replaced, this must
    // run again or the overlay keeps the old one.
    m_OverlayRenderer->OwnMaterial()->SetTexture(MASK_TEXTURE_PROPERTY_NAME,
                                                 GetRenderer()->SharedMaterial()->MainTexture());
}
