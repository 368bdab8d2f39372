// The wider bloom: pass 0 keeps the light above the threshold (with ANTI_FLICKER, the median of five taps),
// pass 1 and 2 halve the picture, pass 3 doubles it again with a tent and adds the level below.
shader "Hidden/AdvanceBloomEffect"
property _MainTex texture white
property _BaseTex texture black
ztest Always
zwrite Off
cull Off

@shared
uniform float _Threshold;
uniform vec4 _Curve;
uniform float _SampleScale;
uniform float _ToneMapping;

vec3 Box(vec2 uv, vec2 texel) {
    vec4 d = texel.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    return (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb +
            texture(_MainTex, uv + d.xw).rgb + texture(_MainTex, uv + d.zw).rgb) * 0.25;
}

vec3 Median(vec3 a, vec3 b, vec3 c) { return a + b + c - min(min(a, b), c) - max(max(a, b), c); }

@pass Prefilter
@fragment
void main() {
    vec2 t = _MainTex_Texel.xy;
#ifdef ANTI_FLICKER
    vec3 c = Median(texture(_MainTex, v_uv).rgb, texture(_MainTex, v_uv + vec2(t.x, 0.0)).rgb,
                    texture(_MainTex, v_uv + vec2(0.0, t.y)).rgb);
#else
    vec3 c = texture(_MainTex, v_uv).rgb;
#endif
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - _Curve.x, 0.0, _Curve.y);
    soft = soft * soft * _Curve.z;
    fragColor = vec4(c * max(soft, brightness - _Threshold) / max(brightness, 1e-5), 1.0);
}

@pass FirstDown
@fragment
void main() { fragColor = vec4(Box(v_uv, _MainTex_Texel.xy), 1.0); }

@pass Down
@fragment
void main() { fragColor = vec4(Box(v_uv, _MainTex_Texel.xy), 1.0); }

@pass Up
@fragment
void main() {
    vec4 d = _MainTex_Texel.xyxy * vec4(1.0, 1.0, -1.0, 0.0) * _SampleScale;
    vec3 tent = texture(_MainTex, v_uv - d.xy).rgb + texture(_MainTex, v_uv - d.wy).rgb * 2.0 +
                texture(_MainTex, v_uv - d.zy).rgb + texture(_MainTex, v_uv + d.zw).rgb * 2.0 +
                texture(_MainTex, v_uv).rgb * 4.0 + texture(_MainTex, v_uv + d.xw).rgb * 2.0 +
                texture(_MainTex, v_uv + d.zy).rgb + texture(_MainTex, v_uv + d.wy).rgb * 2.0 +
                texture(_MainTex, v_uv + d.xy).rgb;
    fragColor = vec4(texture(_BaseTex, v_uv).rgb + tent / 16.0, 1.0);
}
