#pragma once

#include "steps_finishing/drawing/touchable_canvas.h"

class Shader;

namespace OrvikStudios::Drawing {

/// A canvas over a map in which each zone has its own green. With the zones brush, a stroke stays inside the zone that
/// it began in.
class ZoneCanvas : public TouchableCanvas {
public:
    static constexpr std::string_view ZONE_BRUSH_SHADER_NAME = "Orvik Studios/Drawing Brushes/Zones";
    static constexpr std::string_view ZONE_BRUSH_PROPERTY_WIDTH = "_TexWidth";
    static constexpr std::string_view ZONE_BRUSH_PROPERTY_HEIGHT = "_TexHeight";
    static constexpr std::string_view ZONE_BRUSH_PROPERTY_CURRENT = "_CurrentZone";
    static constexpr std::string_view PROPERTY_SOURCE_TEXTURE = "_SrcTex";

    static float GreenValueAt(Texture& zones, Vector2Int position);

    void Describe(Fields& fields) override;
    void ApplyCanvasProperties(Canvas& originalCanvas) override;

    void SetDrawingZones(std::shared_ptr<Texture> zones);
    [[nodiscard]] float CurrentZoneGreenValue() const { return m_CurrentZoneGreenValue; }
    /// Only remembers it: the zones brush keeps to the zone that the stroke began in.
    void SetCurrentZoneGreenValue(float value) { m_CurrentZoneGreenValue = value; }

    using TouchableCanvas::OnTouchBegan;

protected:
    void OnTouchBegan(Vector2 position) override;

private:
    friend class ZoneCanvasProgressionHelper;

    /// The zones brush paints inside this zone from now on.
    void PaintInZone(float greenValue);
    /// Null unless the brush is the zones brush.
    [[nodiscard]] Material* ZoneBrush() const;
    void GiveZonesToBrush();

    std::shared_ptr<Texture> m_Zones;
    Ref<Renderer> m_ZonesRenderer;
    std::shared_ptr<Shader> m_OutlineShader;
    float m_CurrentZoneGreenValue = 0.0f;
};

} // namespace OrvikStudios::Drawing
