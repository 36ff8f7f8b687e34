# Shows a picture through a mask that has a place, a turn and a size of its own in the world.
shader Orvik Studios/World Space Mask
texture _MainTex
texture _MaskTex
color _Color
vector _MaskCenter 0,0,0,0
vector _MaskSize 100000,100000,0,0
matrix _MaskRotationMatrix
---
vec4 Shade() {
    vec2 onMask = (vec4(v_World - _MaskCenter.xy, 0.0, 0.0) * _MaskRotationMatrix).xy / _MaskSize.xy + 0.5;
    float inside = Between(onMask.x, 0.0, 1.0) * Between(onMask.y, 0.0, 1.0);
    return Tinted(MainTexel(), _Color) * texture(_MaskTex, onMask).a * inside;
}
