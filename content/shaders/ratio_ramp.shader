# Tints a picture with the colour found _Ratio of the way along a ramp.
shader Orvik Studios/Ratio Ramp
texture _MainTex
texture _RampTex
color _Color
float _Ratio 0
---
vec4 Shade() {
    return Tinted(MainTexel() * texture(_RampTex, vec2(_Ratio, 0.5)), _Color);
}
