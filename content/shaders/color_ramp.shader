# Recolours a grey picture through a ramp: black takes the ramp's left end and white its right end.
shader Orvik Studios/Color Ramp
texture _MainTex
texture _RampTex ramp
color _Color
---
vec4 Shade() {
    vec4 texel = MainTexel();
    return Tinted(texture(_RampTex, vec2(Brightness(texel), 0.5)) * texel.a, _Color);
}
