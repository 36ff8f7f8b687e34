# Shows what lies between a left (bottom) and a right (top) world edge: horizontal trays and gauges.
shader Orvik Studios/Clip Width Alpha
texture _MainTex
color _Color
float _PositionBottom -100000
float _PositionTop 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.x, _PositionBottom, _PositionTop);
}
