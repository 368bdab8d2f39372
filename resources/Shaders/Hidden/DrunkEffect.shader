// The picture sways in slow waves and doubles, as it does for a dizzy player.
shader "Hidden/DrunkEffect"
property _MainTex texture white
ztest Always
zwrite Off
cull Off

@fragment
uniform float _DrunkIntensity;
uniform float _PixelRadius;

void main() {
    float t = u_time;
    vec2 sway = vec2(sin(v_uv.y * 6.0 + t * 1.3), cos(v_uv.x * 5.0 + t * 1.1)) * 0.012 * _DrunkIntensity;
    vec2 ghost = vec2(cos(t * 0.9), sin(t * 0.7)) * _PixelRadius * 6.0 * _MainTex_Texel.xy * _DrunkIntensity;
    vec3 a = texture(_MainTex, v_uv + sway).rgb;
    vec3 b = texture(_MainTex, v_uv + sway + ghost).rgb;
    fragColor = vec4(mix(a, b, 0.5 * clamp(_DrunkIntensity, 0.0, 1.0)), 1.0);
}
