# One round of a blur: four taps, _TapOffset away from the pixel. At a _Ratio of 1 the taps meet and nothing blurs.
shader BlurEffectConeTap
texture _MainTex
vector _TapOffset 0,0,0,0
float _Ratio 0
blend One Zero
---
vec4 Shade() {
    vec2 offset = _TapOffset.xy * (1.0 - _Ratio);
    vec2 mirrored = vec2(offset.x, -offset.y);
    return 0.25 * (texture(_MainTex, v_Uv + offset) + texture(_MainTex, v_Uv - offset) +
                   texture(_MainTex, v_Uv + mirrored) + texture(_MainTex, v_Uv - mirrored));
}
