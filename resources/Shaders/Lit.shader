// The default surface: diffuse light, a highlight from the main light, reflections and fog.
shader "Lit"
property _Color color 1 1 1 1
property _MainTex texture white
property _EmissionColor color 0 0 0 1
property _Smoothness float 0
property _Reflectivity float 0
property _Cutoff float 0.5  // With the keyword CUTOUT.
property _SrcBlend float 1
property _DstBlend float 0
property _ZWrite float 1
property _Cull float 2
tag RenderType Opaque
blend [_SrcBlend] [_DstBlend]
zwrite [_ZWrite]
cull [_Cull]

@shared
#include "Lighting.glsl"
varying vec4 v_uv;  // The second pair is the lightmap's.
varying vec4 v_color;
varying vec3 v_position;
varying vec3 v_normal;
varying vec3 v_ambient;

@vertex
void main() {
    v_uv = vec4(Tiled(a_uv, _MainTex_Tiling), Tiled(a_uv1, u_lightmap_Tiling));
    v_color = a_color * _Color;
    v_position = ObjectToWorld(a_position);
    v_normal = NormalToWorld(a_normal);
    v_ambient = AmbientLight(v_normal);
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec4 surface = texture(_MainTex, v_uv.xy) * v_color;
#ifdef CUTOUT
    if (surface.a < _Cutoff) discard;
#endif
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
#ifdef LIGHTMAP
    vec3 light = texture(u_lightmap, v_uv.zw).rgb * 2.0;
#else
    vec3 light = v_ambient + MainLight(normal);
#endif
    vec3 color = surface.rgb * (light + LocalLights(v_position, normal));
#ifndef TIER_1
    vec3 toCamera = normalize(u_cameraPosition - v_position);
    float facing = max(dot(normal, normalize(toCamera + u_lightDirection)), 0.0);
    color += MainLight(normal) * (_Smoothness * pow(facing, exp2(1.0 + 8.0 * _Smoothness)));
    if (_Reflectivity > 0.0) color = mix(color, Reflection(reflect(-toCamera, normal)), _Reflectivity);
#endif
    fragColor = vec4(ApplyFog(color + _EmissionColor.rgb, v_position), surface.a);
}
