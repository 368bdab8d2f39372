shader "Skybox/Gradient"
property _SkyColor color 0.25 0.48 0.85 1
property _HorizonColor color 0.78 0.86 0.95 1
property _GroundColor color 0.37 0.35 0.34 1
zwrite Off
cull Off

@vertex
#include "Sky.glsl"

@fragment
#include "Sky.glsl"
void main() {
    float height = normalize(v_direction).y;
    fragColor = mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(height)));
}
