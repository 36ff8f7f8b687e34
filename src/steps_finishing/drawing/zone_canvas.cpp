/*
 * Keeps painting within one zone of a map by telling the zones brush which green is current.
 * SetDrawingZones, or a copy from another zone canvas, supplies the map and passes it to the
 * brush; each stroke that begins on the surface then reads the green under it. With another brush
 * the current green is still remembered, because the evaluation compares checkpoints with it.
 */
#include "steps_finishing/drawing/zone_canvas.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "steps_finishing/drawing/canvas_camera.h"

namespace OrvikStudios::Drawing {

float ZoneCanvas::GreenValueAt(Texture& zones, Vector2Int position) {
    return zones.Pixels().Pixel(position.x, position.y).ToColor().g;
}

void ZoneCanvas::Describe(Fields& fields) {
    TouchableCanvas::Describe(fields);
    fields.Add("m_Zones", m_Zones);
    fields.Add("m_ZonesRenderer", m_ZonesRenderer);
    fields.Add("m_OutlineShader", m_OutlineShader);
}

void ZoneCanvas::ApplyCanvasProperties(Canvas& originalCanvas) {
    // The base goes first, so that the zones go to whatever brush the canvas has afterwards.
    TouchableCanvas::ApplyCanvasProperties(originalCanvas);
    if (const auto* original = dynamic_cast<const ZoneCanvas*>(&originalCanvas)) {
        // The map is shared with the original, not copied.
        m_Zones = original->m_Zones;
        m_ZonesRenderer = original->m_ZonesRenderer;
        m_OutlineShader = original->m_OutlineShader;
        GiveZonesToBrush();
    }
}

void ZoneCanvas::SetDrawingZones(std::shared_ptr<Texture> zones) {
    m_Zones = std::move(zones);
    if (m_ZonesRenderer) {
        auto outline = std::make_shared<Material>(m_OutlineShader);
        outline->SetMainTexture(m_Zones);
        m_ZonesRenderer->SetSharedMaterial(std::move(outline));
    }
    m_Renderer->OwnMaterial()->SetTexture(PROPERTY_SOURCE_TEXTURE, m_Zones);
    GiveZonesToBrush();
}

void ZoneCanvas::PaintInZone(float greenValue) {
    m_CurrentZoneGreenValue = greenValue;
    if (Material* brush = ZoneBrush()) {
        brush->SetFloat(ZONE_BRUSH_PROPERTY_CURRENT, greenValue);
    }
}

void ZoneCanvas::OnTouchBegan(Vector2 position) {
    if (m_Zones) {
        // The canvas position serves as a pixel of the map without scaling, so map and canvas need
        // matching sizes.
        PaintInZone(GreenValueAt(*m_Zones, position));
    }
}

Material* ZoneCanvas::ZoneBrush() const {
    Material* brush = m_CanvasCamera ? m_CanvasCamera->BrushMaterial().get() : nullptr;
    // The brush is recognised by its shader's name, looked up at each call so that a change of
    // brush is noticed.
    return brush != nullptr && brush->GetShader()->Name() == ZONE_BRUSH_SHADER_NAME ? brush : nullptr;
}

void ZoneCanvas::GiveZonesToBrush() {
    Material* brush = ZoneBrush();
    if (brush == nullptr || !m_Zones) {
        return;
    }
    brush->SetTexture(PROPERTY_SOURCE_TEXTURE, m_Zones);
    brush->SetFloat(ZONE_BRUSH_PROPERTY_WIDTH, m_Zones->Size().x);
    brush->SetFloat(ZONE_BRUSH_PROPERTY_HEIGHT, m_Zones->Size().y);
}

} // namespace OrvikStudios::Drawing
