# Light: glows, beams and sparks brighten what lies behind them.
shader Orvik Studios/Additive
texture _MainTex
color _Color
---
vec4 Shade() {
    return vec4(Tinted(MainTexel(), _Color).rgb, 0.0);
}
