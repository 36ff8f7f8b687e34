# A picture cut to a mask, under an outline, with a glint that sweeps across it and a white flash.
shader Orvik Studios/Framed Icon
texture _MainTex
texture _MaskTex
texture _OutlineTex clear
color _Color
float _ShineLocation -1
float _ShineWidth 0.2
float _FlashAmount 0
---
vec4 Shade() {
    vec4 outline = texture(_OutlineTex, Tiled(_OutlineTex_Tiling));
    vec4 icon = outline + MainTexel() * texture(_MaskTex, Tiled(_MaskTex_Tiling)).a * (1.0 - outline.a);
    float fromGlint = abs((v_Uv.x + v_Uv.y) * 0.5 + _ShineWidth - _ShineLocation);
    float glint = 0.6 * Rise(_ShineWidth - fromGlint, _ShineWidth);
    return Tinted(mix(icon, vec4(icon.a), max(glint, _FlashAmount)), _Color);
}
