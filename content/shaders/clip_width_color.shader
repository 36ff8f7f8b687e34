# One upright slice of a picture, between two world x positions.
shader Orvik Studios/Generic Clip Width Color
texture _MainTex
color _Color
float _PositionMin -100000
float _PositionMax 100000
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * Between(v_World.x, _PositionMin, _PositionMax);
}
