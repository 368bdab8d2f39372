// Every effect of the post-processing chain that needs no pass of its own, in one copy of the frame. Each
// keyword switches one effect on; the order below is the order in which they change the picture.
shader "Hidden/Uber"
property _MainTex texture white
property _BlurTex texture black
property _BloomTex texture black
property _NoiseTex texture gray
property _MaskTex texture white
ztest Always
zwrite Off
cull Off

@fragment
uniform sampler2D _CameraDepthTexture;
uniform vec4 _Distort_Settings;  // Scroll speed x, y; strength x, y.
uniform float _blurRange;
uniform float _focusDistance;
uniform float _focusRange;  // Lens coefficient: circle of confusion per unit of 1 - focus / depth.
uniform float _RcpMaxCoC;
uniform vec4 _Bloom_Color;
uniform vec4 _Bloom_Settings;  // Sample scale, intensity, tone mapping.
uniform vec4 _NeutralTonemapperParams;  // Exposure, black, white, level.
uniform vec4 _Slope;
uniform vec4 _Power;
uniform vec4 _Offset;
uniform vec4 _Vignette_Color;
uniform float _Vignette_Mask;
uniform float _Vignette_Opacity;
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
uniform mat4 InverseViewMatrix;
uniform mat4 InverseProjectionMatrix;
uniform vec4 DirectionalInscatteringColor;
uniform vec4 FogColor;
uniform float DirectionalInscatteringStartDistance;
uniform float FogStartDistance;
uniform float FogHeightFalloff;
uniform float FogHeight;
uniform float FogDensity;
uniform float _Sharpen;
uniform float _Intensity;
uniform float _Blend;
uniform float _Falloff;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 SampleFrame(vec2 uv) { return texture(_MainTex, uv).rgb; }

// A filmic curve after the exposure in x: shadows are pressed toward the black point in y, highlights roll off
// toward white instead of clipping. The white point in z and the level in w shape the shoulder and the toe: a
// lower white point brightens the highlights, a lower level lifts the shadows.
vec3 Neutral(vec3 x, vec4 p) {
    x *= p.x;
    vec3 curve = x * (2.51 * x + 0.03) / (x * (2.43 * x + max(p.z, 0.0)) + max(p.w, 1e-4));
    float black = p.y * 0.25;
    return clamp((curve - black) / (1.0 - black), 0.0, 1.0);
}

vec3 WorldPosition(vec2 uv, float depth) {
    vec4 clip = vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec4 view = InverseProjectionMatrix * clip;
    view /= view.w;
    return (InverseViewMatrix * view).xyz;
}

void main() {
    vec2 uv = v_uv;
#ifdef DISTORT
    vec2 scroll = _Distort_Settings.xy * u_time;
    vec2 noise = texture(_NoiseTex, uv + scroll).rg * 2.0 - 1.0;
    uv += noise * _Distort_Settings.zw * texture(_MaskTex, uv).r;
#endif
#ifdef WATERWAVE
    vec2 toCenter = uv - vec2(0.5);
    toCenter.x *= _MainTex_Texel.z / _MainTex_Texel.w;
    float away = length(toCenter);
    float ring = clamp(1.0 - abs(away - _curWaveDis) / _waveWidth, 0.0, 1.0);
    float wave = sin(away * _distanceFactor + u_time * _timeFactor) * _totalFactor * 0.02 * ring;
    uv += normalize(toCenter + 1e-5) * wave;
#endif
    vec3 color = SampleFrame(uv);
#ifdef SHARPEN
    vec2 t = _MainTex_Texel.xy;
    vec3 around = SampleFrame(uv + vec2(t.x, 0.0)) + SampleFrame(uv - vec2(t.x, 0.0)) +
                  SampleFrame(uv + vec2(0.0, t.y)) + SampleFrame(uv - vec2(0.0, t.y));
    color = max(color + (color - around * 0.25) * _Sharpen * 0.25, 0.0);
#endif
    float depth = texture(_CameraDepthTexture, uv).r;
#ifdef BASICAO
    // Darkens where nearby geometry stands closer to the camera than the surface through the pixel would:
    // creases, contact and the foot of walls. Samples go in opposite pairs, so that a plane, however steep,
    // does not shade itself; an occluder far in front (a pillar before the sky) does not shade what lies
    // behind it, and the sky is open.
    if (depth < 0.99999) {
        float here = EyeDepth(depth);
        float occlusion = 0.0;
        for (int i = 0; i < 8; ++i) {
            float angle = float(i) * 2.399963;  // The golden angle: an even spiral of directions.
            float reach = (float(i) + 1.0) / 8.0;
            vec2 offset = vec2(cos(angle), sin(angle)) * _MainTex_Texel.xy * (2.0 + 12.0 * reach);
            float a = EyeDepth(texture(_CameraDepthTexture, uv + offset).r);
            float b = EyeDepth(texture(_CameraDepthTexture, uv - offset).r);
            float closer = here - 0.5 * (a + b);
            float near = clamp(closer / max(_Blend * here, 1e-3), 0.0, 1.0);
            float inRange = 1.0 - smoothstep(0.3, 1.0, (here - min(a, b)) / max(here * 0.2, 0.1));
            occlusion += near * inRange * (1.0 - smoothstep(0.0, 1.0, closer * _Falloff)) * (1.2 - reach * 0.4);
        }
        color *= 1.0 - clamp(occlusion / 8.0 * _Intensity, 0.0, 0.85);
    }
#endif
#ifdef DEPTHOFFILED
    float distanceAhead = EyeDepth(depth);
    float coc = (distanceAhead - _focusDistance) * _focusRange / max(distanceAhead, 1e-4);
    float blurAmount = clamp(abs(coc) * _RcpMaxCoC, 0.0, 1.0);
    color = mix(color, texture(_BlurTex, uv).rgb, blurAmount);
#endif
#ifdef BLUR
    color = mix(color, texture(_BlurTex, uv).rgb, clamp(_blurRange, 0.0, 1.0));
#endif
#ifdef BLOOM
    color += texture(_BloomTex, uv).rgb * _Bloom_Settings.y * _Bloom_Color.rgb;
#endif
#ifdef FOG_ON
    vec3 position = WorldPosition(uv, depth);
    vec3 toPoint = position - u_cameraPosition;
    float along = max(length(toPoint) - FogStartDistance, 0.0);
    float height = max(position.y - FogHeight, 0.0);
    float thickness = FogDensity * along * exp(-FogHeightFalloff * height);
    float fog = depth >= 0.9999 ? clamp(FogDensity * 8.0, 0.0, 1.0) : 1.0 - exp(-thickness);
    float scatter = clamp((length(toPoint) - DirectionalInscatteringStartDistance) / 50.0, 0.0, 1.0);
    vec3 fogColor = FogColor.rgb + DirectionalInscatteringColor.rgb * scatter;
    color = mix(color, fogColor, clamp(fog, 0.0, 1.0));
#endif
#ifdef COLORGRADING
    color = pow(max(color * _Slope.rgb + _Offset.rgb, 0.0), _Power.rgb);
#endif
#ifdef TONEMAPPING
    color = Neutral(color, _NeutralTonemapperParams);
#endif
#ifdef VIGNETTE_MASKED
    // 0 at the centre, 1 in the corners; the mask is how far in from the corners the shade reaches.
    float fromCenter = length(v_uv - 0.5) * 1.41421;
    float shade = smoothstep(1.0 - _Vignette_Mask, 1.0 + _Vignette_Mask * 0.25, fromCenter);
    color = mix(color, _Vignette_Color.rgb, clamp(shade * _Vignette_Opacity, 0.0, 1.0));
#endif
    fragColor = vec4(color, 1.0);
}
