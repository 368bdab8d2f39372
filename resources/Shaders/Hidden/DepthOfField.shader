// One direction of a separable blur, weighted over seven taps "_offsets" texels apart. Shared by the blur
// and the depth of field.
shader "Hidden/DepthOfField"
property _MainTex texture white
ztest Always
zwrite Off
cull Off

@fragment
uniform vec4 _offsets;

void main() {
    vec2 step = _offsets.xy * _MainTex_Texel.xy;
    vec3 sum = texture(_MainTex, v_uv).rgb * 0.2;
    sum += (texture(_MainTex, v_uv + step).rgb + texture(_MainTex, v_uv - step).rgb) * 0.17;
    sum += (texture(_MainTex, v_uv + step * 2.0).rgb + texture(_MainTex, v_uv - step * 2.0).rgb) * 0.13;
    sum += (texture(_MainTex, v_uv + step * 3.0).rgb + texture(_MainTex, v_uv - step * 3.0).rgb) * 0.1;
    fragColor = vec4(sum, 1.0);
}
