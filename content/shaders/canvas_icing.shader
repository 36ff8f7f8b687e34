# Icing painted on a cake, within the shape of _MaskTex: the thicker the icing, the more it swells, with a glossy
# light along its upper edges and a soft shade along its lower ones.
shader Orvik Studios/Canvas/Icing
texture _MainTex clear
texture _MaskTex
color _Color
float _Relief 0.006
float _Gloss 0.55
float _Shade 0.35
---
vec4 Shade() {
    vec4 icing = MainTexel();
    float above = texture(_MainTex, v_MainUv + vec2(-_Relief, _Relief)).a;
    float below = texture(_MainTex, v_MainUv + vec2(_Relief, -_Relief)).a;
    float slope = clamp(icing.a - above, 0.0, 1.0) - clamp(icing.a - below, 0.0, 1.0);
    vec3 lit = icing.rgb + vec3(_Gloss) * clamp(below - above, 0.0, 1.0) * icing.a;
    lit -= icing.rgb * _Shade * clamp(above - below, 0.0, 1.0);
    lit += vec3(0.08) * clamp(slope, 0.0, 1.0) * icing.a;
    float shown = texture(_MaskTex, Tiled(_MaskTex_Tiling)).a;
    return Tinted(vec4(clamp(lit, 0.0, icing.a), icing.a), _Color) * shown;
}
