# A band between two world heights that is soft at both ends: smoke, and the layers in a blender.
shader Orvik Studios/Generic Clip Height Fade Smoke
texture _MainTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
float _FadeDistance 20
---
vec4 Shade() {
    float inside = min(v_World.y - _PositionMin, _PositionMax - v_World.y);
    return Tinted(MainTexel(), _Color) * Rise(inside, _FadeDistance);
}
