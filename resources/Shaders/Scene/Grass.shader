// Grass blades that sway in the wind and bend away from "_obstacle" (with QUALITY_HIGH); QUALITY_MID keeps
// only the sway. The blade's height is its texture's v: the root stays put.
shader "Scene/Grass"
property _Color color 0.45 0.7 0.3 1
property _MainTex texture white
property _Cutoff float 0.4
property _WindStrength float 0.15
property _BendRadius float 1.5
cull Off

@shared
#include "Lighting.glsl"
varying vec2 v_uv;
varying vec3 v_position;
varying vec3 v_light;

@vertex
uniform vec4 _obstacle;

void main() {
    vec3 world = ObjectToWorld(a_position);
    float height = a_uv.y;
    world.x += sin(u_time * 1.7 + world.x * 0.7 + world.z * 0.3) * _WindStrength * height;
#ifdef QUALITY_HIGH
    vec3 away = world - _obstacle.xyz;
    away.y = 0.0;
    float push = max(_BendRadius - length(away), 0.0) / _BendRadius;
    world += normalize(away + vec3(1e-4, 0.0, 0.0)) * push * height * 0.6;
    world.y -= push * height * 0.3;
#endif
    v_uv = Tiled(a_uv, _MainTex_Tiling);
    v_position = world;
    vec3 normal = NormalToWorld(a_normal);
    v_light = AmbientLight(normal) + MainLight(normal) * 0.8 + 0.2;
    gl_Position = u_worldToClip * vec4(world, 1.0);
}

@fragment
void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    if (surface.a < _Cutoff) discard;
    vec3 color = surface.rgb * v_light * mix(0.6, 1.1, v_uv.y);
    fragColor = vec4(ApplyFog(color, v_position), 1.0);
}
