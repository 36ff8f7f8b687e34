# A painted canvas that shows only on the shape of _MaskTex, shaded by the mask's own colour, so that a mask drawn
# with a darker rim gives the paint an edge of its own hue wherever it lies.
shader Orvik Studios/Canvas/Masked Shaded
texture _MainTex clear
texture _MaskTex
color _Color
---
vec4 Shade() {
    // The mask is premultiplied like every picture: its shade is its colour over its coverage.
    vec4 mask = texture(_MaskTex, Tiled(_MaskTex_Tiling));
    vec3 shade = mask.a > 0.0 ? mask.rgb / mask.a : vec3(1.0);
    vec4 paint = Tinted(MainTexel(), _Color);
    return vec4(paint.rgb * shade, paint.a) * mask.a;
}
