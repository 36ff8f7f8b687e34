# Sprinkles stamped on a cake: they show only where _IcingTex has icing, within the shape of _MaskTex.
shader Orvik Studios/Canvas/Sprinkles
texture _MainTex clear
texture _IcingTex clear
texture _MaskTex
color _Color
---
vec4 Shade() {
    float onIcing = smoothstep(0.25, 0.6, texture(_IcingTex, Tiled(_IcingTex_Tiling)).a);
    float shown = onIcing * texture(_MaskTex, Tiled(_MaskTex_Tiling)).a;
    return Tinted(MainTexel(), _Color) * shown;
}
