# A painted canvas that shows only on the shape of _MaskTex, and only below _PositionTop.
shader Orvik Studios/Canvas/Masked
texture _MainTex clear
texture _MaskTex
color _Color
float _PositionTop 100000
---
vec4 Shade() {
    float shown = texture(_MaskTex, Tiled(_MaskTex_Tiling)).a * step(v_World.y, _PositionTop);
    return Tinted(MainTexel(), _Color) * shown;
}
