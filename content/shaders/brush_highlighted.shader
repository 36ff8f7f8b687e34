# One stamp of a glitter brush: the greys of its picture choose among three colours.
shader Orvik Studios/Drawing Brushes/Highlighted Color
texture _MainTex
color _BaseColor 0.5,0.5,0.5,1
color _HighlightColor 1,1,1,1
color _OutlineColor 0,0,0,1
float _SrcBlend 1
float _DstBlend 10
blend _SrcBlend _DstBlend
---
vec4 Shade() {
    return ThreeTone(MainTexel(), _OutlineColor, _BaseColor, _HighlightColor) * v_Color;
}
