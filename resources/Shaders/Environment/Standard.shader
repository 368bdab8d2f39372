// The standard scene surface. On top of the lit surface it reads what the environment publishes: the sky's
// fog ("GLOBALFOG_ON"), a wet look in rain ("RAIN_ON"), snow on what faces up ("SNOW_ON"), cloud or planar
// shadows passing over ("CLOUD_ON") and the managed point lights.
shader "Environment/Standard"
property _Color color 1 1 1 1
property _MainTex texture white
property _EmissionColor color 0 0 0 1
property _Smoothness float 0.1
tag RenderType Opaque

@shared
#include "Lighting.glsl"
varying vec2 v_uv;
varying vec3 v_position;
varying vec3 v_normal;
varying vec3 v_ambient;

@vertex
void main() {
    v_uv = Tiled(a_uv, _MainTex_Tiling);
    v_position = ObjectToWorld(a_position);
    v_normal = NormalToWorld(a_normal);
    v_ambient = AmbientLight(v_normal);
    gl_Position = ObjectToClip(a_position);
}

@fragment
uniform sampler2D _FogTexture;
uniform vec4 _FogWarp;  // 1 / fog distance, vertical density, 1 / fog distance.
uniform vec4 _SunDirection;
uniform float _RainIntensity;
uniform sampler2D _RainRipples;
uniform float _Snow;
uniform vec4 _SnowColor;
uniform sampler2D _PlanarShadowTex;
uniform vec4 _PlanarShadowParams;  // Clouds: scale, strength, scroll x, scroll z.
uniform mat4 _World2PlanarShadow;  // Planar shadows: from the world to the caster texture.
uniform vec4 _PlanarShadowDepth;   // Where the casters' depth along the light starts, and 1 / its reach.
uniform vec4 _PlanarShadowLight;   // The light's forward.
uniform sampler2DShadow u_UniqueShadowTexture;  // The sharp shadow of one object.
uniform mat4 u_UniqueShadowMatrix;
uniform vec4 u_UniqueShadowFilterWidth;
uniform vec4 _PointColorArray[4];  // The managed point lights: linear colour times intensity.
uniform vec4 _PointLightPosX;      // One light a component.
uniform vec4 _PointLightPosY;
uniform vec4 _PointLightPosZ;
uniform vec4 _PointLightAttenSq;   // 1 / range²; 0 for an empty slot.

void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 toCamera = normalize(u_cameraPosition - v_position);
    float shade = 1.0;
#ifdef CLOUD_ON
    vec2 cloudUV = v_position.xz * _PlanarShadowParams.x + u_time * _PlanarShadowParams.zw;
    shade = 1.0 - texture(_PlanarShadowTex, cloudUV).r * clamp(abs(_PlanarShadowParams.y), 0.0, 1.0);
#else
    if (_World2PlanarShadow[3][3] > 0.5) {
        vec2 shadowUV = (_World2PlanarShadow * vec4(v_position, 1.0)).xy;
        float caster = texture(_PlanarShadowTex, shadowUV).r;
        float here = (dot(_PlanarShadowLight.xyz, v_position) - _PlanarShadowDepth.x) * _PlanarShadowDepth.y * 0.98;
        bool inside = all(greaterThan(shadowUV, vec2(0.0))) && all(lessThan(shadowUV, vec2(1.0)));
        if (inside && caster > 0.0 && here > 1.0 - caster + 0.02) shade = 0.35;
    }
#endif
#ifdef UNIQUE_SHADOW
    vec4 inMap = u_UniqueShadowMatrix * vec4(v_position, 1.0);
    inMap.z -= 0.002;
    if (all(greaterThan(inMap.xyz, vec3(0.0))) && all(lessThan(inMap.xyz, vec3(1.0)))) {
        vec2 w = u_UniqueShadowFilterWidth.xy;
        float lit = 0.25 * (texture(u_UniqueShadowTexture, inMap.xyz + vec3(w.x, w.y, 0.0)) +
                            texture(u_UniqueShadowTexture, inMap.xyz + vec3(-w.x, w.y, 0.0)) +
                            texture(u_UniqueShadowTexture, inMap.xyz + vec3(w.x, -w.y, 0.0)) +
                            texture(u_UniqueShadowTexture, inMap.xyz - vec3(w.x, w.y, 0.0)));
        shade = min(shade, mix(0.35, 1.0, lit));
    }
#endif
    vec3 light = v_ambient + MainLight(normal) * shade + LocalLights(v_position, normal);
    for (int i = 0; i < 4; ++i) {
        if (_PointLightAttenSq[i] <= 0.0) continue;
        vec3 toLight = vec3(_PointLightPosX[i], _PointLightPosY[i], _PointLightPosZ[i]) - v_position;
        float reach = max(1.0 - dot(toLight, toLight) * _PointLightAttenSq[i], 0.0);
        light += _PointColorArray[i].rgb * reach * reach * max(dot(normal, normalize(toLight)), 0.0);
    }
    vec3 albedo = surface.rgb;
    float smoothness = _Smoothness;
#ifdef RAIN_ON
    // Wet surfaces darken and shine; puddles ripple on what faces up.
    float wet = clamp(_RainIntensity, 0.0, 1.0);
    albedo *= 1.0 - 0.35 * wet;
    smoothness = mix(smoothness, 0.85, wet);
    float ripple = texture(_RainRipples, v_position.xz * 0.5).r;
    normal = normalize(normal + vec3(ripple - 0.5, 0.0, ripple - 0.5) * 0.15 * wet * step(0.7, normal.y));
#endif
#ifdef SNOW_ON
    float cover = smoothstep(0.35, 0.75, normal.y) * clamp(_Snow * 6.0 + 0.35, 0.0, 1.0);
    albedo = mix(albedo, _SnowColor.rgb, cover);
    smoothness = mix(smoothness, 0.3, cover);
#endif
    vec3 color = albedo * light;
    vec3 halfway = normalize(toCamera + u_lightDirection);
    color += MainLight(normal) * shade * smoothness * pow(max(dot(normal, halfway), 0.0), exp2(1.0 + 8.0 * smoothness));
    color += _EmissionColor.rgb;
#ifdef GLOBALFOG_ON
    float away = distance(v_position, u_cameraPosition);
    float toSun = dot(-toCamera, normalize(_SunDirection.xyz));
    vec4 air = texture(_FogTexture, vec2(clamp(away * _FogWarp.x, 0.0, 1.0), toSun * 0.5 + 0.5));
    float thickness = air.a * 1.5 * exp(-max(v_position.y, 0.0) * _FogWarp.y * 10.0);
    // The bake halves the colours; the dome shows them at about this brightness by day.
    color = mix(color, air.rgb * 1.3, clamp(thickness, 0.0, 1.0));
#else
    color = ApplyFog(color, v_position);
#endif
    fragColor = vec4(color, surface.a);
}
