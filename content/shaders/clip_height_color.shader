# One horizontal slice of a picture, between two world heights.
shader Orvik Studios/Generic Clip Height Color
texture _MainTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.y, _PositionMin, _PositionMax);
}
