# A picture, tinted.
shader Orvik Studios/Unlit Transparent
texture _MainTex
color _Color
opaque
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color);
}
