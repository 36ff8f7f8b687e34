# The photo _SrcTex disappears where the canvas has been painted: bites out of a dessert. With a _BiteRim, the food
# along a bite is that much darker, as a bitten sponge's crumb is, so that what shows through a bite reads as seen
# past the food's bitten edge. With a _BiteDepth, a bite with food still standing behind it (above it in the picture,
# further back on the dessert) shows the dessert's darker inside instead of what lies under the dessert: only a bite
# that reaches the dessert's back edge, or runs into an earlier one there, goes right through.
shader Orvik Studios/Canvas/Eaten
texture _MainTex clear
texture _SrcTex clear
color _Color
float _BiteRim 0
float _BiteDepth 0
float _InsideShade 0.7
---
const float RIM_WIDTH = 0.006;

float BittenNearby() {
    vec2 across = vec2(RIM_WIDTH, 0.0);
    vec2 down = vec2(0.0, RIM_WIDTH);
    return max(max(texture(_MainTex, v_MainUv + across).a, texture(_MainTex, v_MainUv - across).a),
               max(texture(_MainTex, v_MainUv + down).a, texture(_MainTex, v_MainUv - down).a));
}

// What a bite shows of the dessert's inside: the food just below the bite (its side, where the layers are), or the
// bitten spot's own food at the dessert's bottom edge, shaded as a cut; clear where nothing stands behind the bite.
vec4 Inside(vec2 src, float eaten) {
    vec2 back = vec2(0.0, _BiteDepth);
    float behind = texture(_SrcTex, src + back * _SrcTex_Tiling.xy).a * (1.0 - texture(_MainTex, v_MainUv + back).a);
    vec4 below = texture(_SrcTex, src - back * _SrcTex_Tiling.xy);
    vec4 own = texture(_SrcTex, src);
    vec4 inside = below.a > 0.5 ? below : own;
    inside = Tinted(inside, _Color);
    inside.rgb *= _InsideShade;
    return inside * (eaten * behind * own.a);
}

vec4 Shade() {
    float eaten = MainTexel().a;
    vec2 src = Tiled(_SrcTex_Tiling);
    vec4 food = Tinted(texture(_SrcTex, src), _Color);
    if (_BiteRim > 0.0) {
        float rim = clamp(BittenNearby() - eaten, 0.0, 1.0);
        food.rgb *= 1.0 - _BiteRim * rim;
    }
    vec4 shown = food * (1.0 - eaten);
    if (_BiteDepth > 0.0) {
        shown += Inside(src, eaten);
    }
    return shown;
}
