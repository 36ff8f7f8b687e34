# A picture saved by the game, such as a finished cake: nothing shows until it is given one.
shader Orvik Studios/Saved Picture
texture _MainTex clear
color _Color
---
vec4 Shade() {
    return Tinted(MainTexel(), _Color);
}
