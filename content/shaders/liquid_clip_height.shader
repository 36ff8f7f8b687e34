# The body of a liquid, cut off at its level: nothing shows above _PositionTop or outside _PositionMin.._PositionMax.
shader Orvik Studios/Liquid Clip Height
texture _MainTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
float _PositionTop 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.y, _PositionMin, min(_PositionMax, _PositionTop));
}
