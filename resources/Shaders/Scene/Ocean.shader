// Water: a tint over the day ("_Color1"), small moving waves, and with WATER_REFLECTIVE the planar reflection
// of the scene above it, stronger at grazing angles. With _WATERGRAB_ON the screen grab shows what lies below,
// clearer where the water is shallow (_CameraDepth_ON). With GLOBALFOG_ON it fades into the sky's fog.
shader "Scene/Ocean"
property _Color1 color 0.16 0.35 0.42 1
property _ReflectionTex texture black
property _WaveScale float 0.6
property _WaveSpeed float 0.8
property _Distortion float 0.03
queue Transparent-10
blend SrcAlpha OneMinusSrcAlpha
zwrite On

@shared
#include "Lighting.glsl"
varying vec3 v_position;

@vertex
void main() {
    v_position = ObjectToWorld(a_position);
    gl_Position = ObjectToClip(a_position);
}

@fragment
uniform sampler2D _FogTexture;
uniform vec4 _FogWarp;
uniform vec4 _SunDirection;
#ifdef _WATERGRAB_ON
uniform sampler2D _GrabBlurTexture;
#endif
#ifdef _CameraDepth_ON
uniform sampler2D _CameraDepthTexture;
#endif

vec2 Waves(vec2 p) {
    float t = u_time * _WaveSpeed;
    return vec2(sin(p.x * 1.7 + t) + sin(p.y * 2.3 - t * 1.3) * 0.5, cos(p.y * 1.9 + t * 0.8) + cos(p.x * 2.9 - t) * 0.5);
}

void main() {
    vec2 wave = Waves(v_position.xz * _WaveScale);
    vec3 normal = normalize(vec3(wave.x * 0.08, 1.0, wave.y * 0.08));
    vec3 toCamera = normalize(u_cameraPosition - v_position);
    float fresnel = 0.2 + 0.8 * pow(1.0 - max(dot(normal, toCamera), 0.0), 4.0);
    vec3 body = _Color1.rgb * (AmbientLight(normal) + MainLight(normal) * 0.6);
    float alpha = 0.92;
#ifdef _WATERGRAB_ON
    // What lies below shows through, bent by the waves: the screen grab of the opaque scene, tinted the more
    // the deeper the water where the scene's depth is known.
    vec2 below = ScreenUV() + wave * _Distortion;
    float deep = 1.0;
#ifdef _CameraDepth_ON
    deep = max(EyeDepth(texture(_CameraDepthTexture, below).r) - EyeDepth(gl_FragCoord.z), 0.0);
#endif
    vec3 seen = texture(_GrabBlurTexture, below).rgb * mix(_Color1.rgb * 2.5, vec3(1.0), 0.5);
    body = mix(body, seen, exp(-deep * 0.5));
    alpha = 1.0;
#endif
    vec3 color = body;
#ifdef WATER_REFLECTIVE
    // The reflection camera's picture lines up with the screen; the waves shake it a little.
    vec2 uv = ScreenUV() + wave * _Distortion * 0.3;
    vec3 reflected = texture(_ReflectionTex, uv).rgb;
    color = mix(body, reflected, clamp(fresnel + 0.25, 0.0, 0.9));
#else
    color = mix(body, _Color1.rgb + 0.25, fresnel * 0.5);
#endif
    vec3 halfway = normalize(toCamera + u_lightDirection);
    color += _LightColor0.rgb * pow(max(dot(normal, halfway), 0.0), 120.0) * 1.5;
#ifdef GLOBALFOG_ON
    float away = distance(v_position, u_cameraPosition);
    vec4 air = texture(_FogTexture, vec2(clamp(away * _FogWarp.x, 0.0, 1.0), dot(-toCamera, normalize(_SunDirection.xyz)) * 0.5 + 0.5));
    color = mix(color, air.rgb * 1.3, clamp(air.a * 1.5, 0.0, 1.0));
#endif
    fragColor = vec4(color, alpha);
}
