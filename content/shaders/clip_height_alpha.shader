# Shows what lies between two world heights: vertical trays, scroll views and gauges.
shader Orvik Studios/Clip Height Alpha
texture _MainTex
color _Color
float _PositionBottom -100000
float _PositionTop 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.y, _PositionBottom, _PositionTop);
}
