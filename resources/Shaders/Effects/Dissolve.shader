// Burns the surface away where its noise texture lies below "_Cutoff", with a glowing edge.
shader "Effects/Dissolve"
property _Color color 1 1 1 1
property _MainTex texture white
property _NoiseTex texture gray
property _Cutoff float 0
property _EdgeColor color 1 0.5 0.1 1
property _EdgeWidth float 0.05
tag RenderType TransparentCutout

@fragment
void main() {
    float noise = texture(_NoiseTex, v_uv).r;
    if (noise < _Cutoff) discard;
    vec4 color = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color;
    float edge = 1.0 - smoothstep(0.0, _EdgeWidth, noise - _Cutoff);
    fragColor = vec4(mix(color.rgb, _EdgeColor.rgb, edge * step(0.001, _Cutoff)), color.a);
}
