// The bloom pyramid: pass 1 keeps the light above the threshold, passes 3 and 4 halve the picture with a
// box of four taps, pass 5 doubles it again and adds the level below.
shader "Hidden/BloomEffect"
property _MainTex texture white
property _BaseTex texture black
ztest Always
zwrite Off
cull Off

@shared
uniform float _Threshold;
uniform vec4 _Curve;  // Threshold minus knee, twice the knee, a quarter over the knee.
uniform float _SampleScale;
uniform float _Intensity;

vec3 Box(sampler2D tex, vec2 uv, vec2 texel, float spread) {
    vec4 d = texel.xyxy * vec4(-1.0, -1.0, 1.0, 1.0) * spread;
    return (texture(tex, uv + d.xy).rgb + texture(tex, uv + d.zy).rgb + texture(tex, uv + d.xw).rgb +
            texture(tex, uv + d.zw).rgb) * 0.25;
}

vec3 Prefilter(vec3 c) {
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - _Curve.x, 0.0, _Curve.y);
    soft = soft * soft * _Curve.z;
    float kept = max(soft, brightness - _Threshold) / max(brightness, 1e-5);
    return c * kept;
}

@pass Copy
@fragment
void main() { fragColor = texture(_MainTex, v_uv); }

@pass Prefilter
@fragment
void main() { fragColor = vec4(Prefilter(Box(_MainTex, v_uv, _MainTex_Texel.xy, 1.0)), 1.0); }

@pass Copy2
@fragment
void main() { fragColor = texture(_MainTex, v_uv); }

@pass FirstDown
@fragment
void main() { fragColor = vec4(Box(_MainTex, v_uv, _MainTex_Texel.xy, 1.0), 1.0); }

@pass Down
@fragment
void main() { fragColor = vec4(Box(_MainTex, v_uv, _MainTex_Texel.xy, 1.0), 1.0); }

@pass Up
@fragment
void main() {
    vec3 blurred = Box(_MainTex, v_uv, _MainTex_Texel.xy, _SampleScale);
    fragColor = vec4(texture(_BaseTex, v_uv).rgb + blurred, 1.0);
}
