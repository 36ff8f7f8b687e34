# The photo _SrcTex disappears where the canvas has been painted: bites out of a dessert.
shader Orvik Studios/Canvas/Eaten
texture _MainTex clear
texture _SrcTex clear
color _Color
---
vec4 Shade() {
    return Tinted(texture(_SrcTex, Tiled(_SrcTex_Tiling)), _Color) * (1.0 - MainTexel().a);
}
