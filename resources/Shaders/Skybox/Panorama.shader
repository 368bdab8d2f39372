// A picture by longitude and latitude, whose middle lies along +z.
shader "Skybox/Panorama"
property _Color color 1 1 1 1
property _MainTex texture gray
zwrite Off
cull Off

@vertex
#include "Sky.glsl"

@fragment
#include "Sky.glsl"
void main() {
    vec3 direction = normalize(v_direction);
    vec2 angles = vec2(atan(direction.x, direction.z) * 0.5, asin(direction.y));
    // Mip-maps would show a seam where the longitude wraps.
    fragColor = textureLod(_MainTex, angles / radians(180.0) + 0.5, 0.0) * _Color;
}
