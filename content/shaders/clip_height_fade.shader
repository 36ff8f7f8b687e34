# A tool dipped into a mixture: it fades away towards the surface and is hidden below it.
shader Orvik Studios/Generic Clip Height Fade
texture _MainTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
float _FadeDistance 0
---
vec4 Shade() {
    float shown = Rise(v_World.y - _PositionMin, _FadeDistance) * step(v_World.y, _PositionMax);
    return Tinted(MainTexel(), _Color) * shown;
}
