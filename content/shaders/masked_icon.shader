# A picture cut to the shape of _SrcTex.
shader Orvik Studios/Masked Icon
texture _MainTex
texture _SrcTex
color _Color
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color) * texture(_SrcTex, Tiled(_SrcTex_Tiling)).a;
}
