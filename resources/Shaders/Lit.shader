// The default surface: diffuse light, a highlight from the main light, reflections, a normal map and fog.
shader "Lit"
property _Color color 1 1 1 1
property _MainTex texture white
property _EmissionColor color 0 0 0 1
property _Smoothness float 0
property _Reflectivity float 0
property _Cutoff float 0.5  // With the keyword CUTOUT.
property _BumpMap texture bump  // With the keyword NORMALMAP, over the mesh's tangents.
property _BumpScale float 1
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
#ifdef NORMALMAP
varying vec4 v_tangent;  // The fourth part is the handedness of the tangent frame.
#endif

@vertex
void main() {
    v_uv = vec4(Tiled(a_uv, _MainTex_Tiling), Tiled(a_uv1, u_lightmap_Tiling));
    v_color = a_color * _Color;
    v_position = ObjectToWorld(a_position);
    v_normal = NormalToWorld(a_normal);
    v_ambient = AmbientLight(v_normal);
#ifdef NORMALMAP
    v_tangent = vec4(normalize(mat3(u_objectToWorld) * a_tangent.xyz), a_tangent.w);
#endif
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec4 surface = texture(_MainTex, v_uv.xy) * v_color;
#ifdef CUTOUT
    if (surface.a < _Cutoff) discard;
#endif
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
#ifdef NORMALMAP
    // The map's red runs along the tangent, its green along the bitangent, up the picture.
    vec3 tangent = normalize(v_tangent.xyz - normal * dot(normal, v_tangent.xyz));
    vec3 bitangent = cross(normal, tangent) * v_tangent.w;
    vec3 bump = texture(_BumpMap, v_uv.xy).xyz * 2.0 - 1.0;
    bump.xy *= _BumpScale;
    normal = normalize(tangent * bump.x + bitangent * bump.y + normal * max(bump.z, 0.0));
#endif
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
