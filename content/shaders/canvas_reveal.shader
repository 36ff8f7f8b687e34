# The pattern _IcingTex appears where the canvas has been painted, within the shape of _MaskTex.
shader Orvik Studios/Canvas/Reveal
texture _MainTex clear
texture _IcingTex
texture _MaskTex
color _Color
---
vec4 Shade() {
    float shown = MainTexel().a * texture(_MaskTex, Tiled(_MaskTex_Tiling)).a;
    return Tinted(texture(_IcingTex, Tiled(_IcingTex_Tiling)), _Color) * shown;
}
