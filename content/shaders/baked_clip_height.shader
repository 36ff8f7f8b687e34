# A picture baked in a batter's colour, as "Orvik Studios/Baked" bakes it, shown between two world heights: a tray's
# pictures of the child's own sponge, which the tray clips to its window.
shader Orvik Studios/Baked Clip Height
texture _MainTex
color _Color
color _ArtColor 0.965,0.76,0.416,1
color _BatterColor 0.965,0.76,0.416,1
float _PositionBottom -100000
float _PositionTop 100000
---
vec4 Shade() {
    vec4 texel = MainTexel();
    vec3 baked = texel.rgb * _BatterColor.rgb / max(_ArtColor.rgb, vec3(0.01));
    float spill = max(max(baked.r, baked.g), baked.b) - texel.a;
    baked = min(baked + vec3(max(spill, 0.0) * 0.5), vec3(texel.a));
    return Tinted(vec4(baked, texel.a), _Color) * Between(v_World.y, _PositionBottom, _PositionTop);
}
