# The screen in greys, for checking that shapes can be told apart without their colours.
shader Orvik Studios/Value Contrast
texture _MainTex
blend One Zero
---
vec4 Shade() {
    return vec4(vec3(Brightness(MainTexel())), 1.0);
}
