# Recolours a grey picture: black becomes the outline colour, middle grey the base and white the highlight.
shader Orvik Studios/Icing
texture _MainTex
color _Color
color _BaseColor 0.5,0.5,0.5,1
color _HighlightColor 1,1,1,1
color _OutlineColor 0,0,0,1
---
vec4 Shade() {
    return Tinted(ThreeTone(MainTexel(), _OutlineColor, _BaseColor, _HighlightColor), _Color);
}
