# Grey interface pictures in the three colours of the current style.
shader Orvik Studios/Grayscale
texture _MainTex
color _Color
color _GrayscaleBaseColor 0.5,0.5,0.5,1
color _GrayscaleHighlightColor 1,1,1,1
color _GrayscaleOutlineColor 0,0,0,1
keyword USE_GRAYSCALE_COLORING
keyword USE_VERTEX_COLORS
keyword USE_CANVAS_UI
---
vec4 Shade() {
    vec4 texel = MainTexel();
#ifdef USE_GRAYSCALE_COLORING
    texel = ThreeTone(texel, _GrayscaleOutlineColor, min(_GrayscaleBaseColor, 1.0), _GrayscaleHighlightColor);
#endif
#ifdef USE_VERTEX_COLORS
    texel *= v_Color;
#endif
    return texel * Premultiplied(_Color);
}
