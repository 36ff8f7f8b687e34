# One stamp that stays inside a zone: it shows only where the green of the map _SrcTex is _CurrentZone.
shader Orvik Studios/Drawing Brushes/Zones
texture _MainTex
texture _SrcTex
color _Color
float _CurrentZone 1
float _TexWidth 1
float _TexHeight 1
float _SrcBlend 1
float _DstBlend 10
blend _SrcBlend _DstBlend
---
vec4 Shade() {
    float zone = texture(_SrcTex, (floor(v_World) + 0.5) / vec2(_TexWidth, _TexHeight)).g;
    return Tinted(MainTexel(), _Color) * step(abs(zone - _CurrentZone), 0.5 / 255.0);
}
