# The text of a vertical scroll view, cut at two world heights.
shader Orvik Studios/Clipped Height 3D Text Shader
texture _MainTex
color _Color
float _PositionBottom -100000
float _PositionTop 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.y, _PositionBottom, _PositionTop);
}
