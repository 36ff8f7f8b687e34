# The body of a liquid, cut off at its level: nothing shows above _PositionTop or outside _PositionMin.._PositionMax,
# nor outside the shape of _MaskTex, when it has one.
shader Orvik Studios/Liquid Clip Height
texture _MainTex
texture _MaskTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
float _PositionTop 100000
---
vec4 Shade() {
    float shown = texture(_MaskTex, Tiled(_MaskTex_Tiling)).a;
    return Tinted(MainTexel(), _Color) * shown * Between(v_World.y, _PositionMin, min(_PositionMax, _PositionTop));
}
