# Bakes a picture drawn in golden sponge in another batter's colour. Each pixel is scaled from the art's own golden to
# the batter's colour, so that the crumb, the crust and the pores keep their light and shade: a blue batter bakes blue,
# where blue laid over gold would come out green. A channel pushed past full spills into the others, so that the
# highlights of a deep colour whiten instead of flattening.
shader Orvik Studios/Baked
texture _MainTex
color _Color
color _ArtColor 0.965,0.76,0.416,1
color _BatterColor 0.965,0.76,0.416,1
opaque
---
vec4 Shade() {
    vec4 texel = MainTexel();
    vec3 baked = texel.rgb * _BatterColor.rgb / max(_ArtColor.rgb, vec3(0.01));
    float spill = max(max(baked.r, baked.g), baked.b) - texel.a;
    baked = min(baked + vec3(max(spill, 0.0) * 0.5), vec3(texel.a));
    return Tinted(vec4(baked, texel.a), _Color);
}
