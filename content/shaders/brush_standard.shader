# One stamp of a plain brush. A source factor of 0 turns it into an eraser.
shader Orvik Studios/Drawing Brushes/Standard
texture _MainTex
color _Color
float _SrcBlend 1
float _DstBlend 10
blend _SrcBlend _DstBlend
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color);
}
