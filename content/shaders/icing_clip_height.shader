# A three-colour picture shown between two world heights: the fill of a meter that changes colour.
shader Orvik Studios/Icing Clip Height
texture _MainTex
color _Color
color _BaseColor 0.5,0.5,0.5,1
color _HighlightColor 1,1,1,1
color _OutlineColor 0,0,0,1
float _PositionMin -100000
float _PositionMax 100000
---
vec4 Shade() {
    vec4 toned = ThreeTone(MainTexel(), _OutlineColor, _BaseColor, _HighlightColor);
    return Tinted(toned, _Color) * Between(v_World.y, _PositionMin, _PositionMax);
}
