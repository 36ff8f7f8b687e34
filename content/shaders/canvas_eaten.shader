# The photo _SrcTex disappears where the canvas has been painted: bites out of a dessert. With a _BiteRim, the food
# along a bite is that much darker, as a bitten sponge's crumb is, so that what shows through a bite reads as seen
# past the food's bitten edge.
shader Orvik Studios/Canvas/Eaten
texture _MainTex clear
texture _SrcTex clear
color _Color
float _BiteRim 0
---
const float RIM_WIDTH = 0.006;

float BittenNearby() {
    vec2 across = vec2(RIM_WIDTH, 0.0);
    vec2 down = vec2(0.0, RIM_WIDTH);
    return max(max(texture(_MainTex, v_MainUv + across).a, texture(_MainTex, v_MainUv - across).a),
               max(texture(_MainTex, v_MainUv + down).a, texture(_MainTex, v_MainUv - down).a));
}

vec4 Shade() {
    float eaten = MainTexel().a;
    vec4 food = Tinted(texture(_SrcTex, Tiled(_SrcTex_Tiling)), _Color);
    if (_BiteRim > 0.0) {
        float rim = clamp(BittenNearby() - eaten, 0.0, 1.0);
        food.rgb *= 1.0 - _BiteRim * rim;
    }
    return food * (1.0 - eaten);
}
