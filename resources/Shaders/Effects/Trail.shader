// The swept ribbon of a weapon: additive, from both sides, tinted by the vertex colour. The texture runs
// along the ribbon in u and across it in v.
shader "Effects/Trail"
property _TintColor color 1 1 1 1
property _MainTex texture white
queue Transparent
tag RenderType Transparent
blend SrcAlpha One Zero One
zwrite Off
cull Off

@fragment
void main() {
    vec4 color = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _TintColor * v_color;
    // Fade toward the oldest end and toward both edges, so the ribbon has no hard border.
    float across = 1.0 - abs(v_uv.y * 2.0 - 1.0);
    color.a *= (1.0 - v_uv.x) * smoothstep(0.0, 0.35, across);
    fragColor = color;
}
