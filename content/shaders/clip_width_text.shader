# The text of a horizontal scroll view, cut at a left (bottom) and a right (top) world edge.
shader Orvik Studios/Clipped Width 3D Text Shader
texture _MainTex
color _Color
float _PositionBottom -100000
float _PositionTop 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.x, _PositionBottom, _PositionTop);
}
