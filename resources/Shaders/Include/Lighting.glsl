// The scene's lights, ambient light, reflections and fog. Positions and directions are in the world.

uniform vec4 _LightColor0;      // Of the brightest directional light, times its intensity.
uniform vec3 u_lightDirection;  // Toward that light.

// The point and spot lights that matter most to the object.
uniform int u_localLightCount;
uniform vec4 u_localLightPositions[4];  // w is 1 / range squared.
uniform vec4 u_localLightColors[4];
uniform vec4 u_localLightCones[4];  // The axis, and the cosine of half the angle; -2 for a point light.

uniform vec3 u_ambient[9];  // Spherical harmonics: from the light probes, or else the scene's ambient light.
uniform samplerCube u_reflection;
uniform float u_reflectionIntensity;  // 0 without a reflection probe.
uniform sampler2D u_lightmap;         // With the keyword LIGHTMAP; sample it at Tiled(a_uv1, u_lightmap_Tiling).
uniform vec4 u_lightmap_Tiling;
uniform vec4 u_fogColor;
uniform vec4 u_fog;  // Mode (0 off, 1 linear, 2 exponential, 3 squared), start, end, density.

vec3 AmbientLight(vec3 n) {
    vec3 light = u_ambient[0] + u_ambient[1] * n.y + u_ambient[2] * n.z + u_ambient[3] * n.x;
    light += u_ambient[4] * (n.x * n.y) + u_ambient[5] * (n.y * n.z) + u_ambient[7] * (n.x * n.z);
    light += u_ambient[6] * (3.0 * n.z * n.z - 1.0) + u_ambient[8] * (n.x * n.x - n.y * n.y);
    return max(light, 0.0);
}

vec3 MainLight(vec3 normal) { return _LightColor0.rgb * max(dot(normal, u_lightDirection), 0.0); }

vec3 LocalLights(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < u_localLightCount; ++i) {
        vec3 toLight = u_localLightPositions[i].xyz - position;
        float reach = max(1.0 - dot(toLight, toLight) * u_localLightPositions[i].w, 0.0);
        vec3 direction = normalize(toLight);
        vec4 cone = u_localLightCones[i];
        float inCone = smoothstep(cone.w, mix(cone.w, 1.0, 0.2), dot(-direction, cone.xyz));
        light += u_localLightColors[i].rgb * (reach * reach * inCone * max(dot(normal, direction), 0.0));
    }
    return light;
}

vec3 Reflection(vec3 direction) { return texture(u_reflection, direction).rgb * u_reflectionIntensity; }

// From 0 in clear air to 1.
float FogAmount(vec3 position) {
    if (u_fog.x < 0.5) return 0.0;
    float away = distance(position, u_cameraPosition);
    if (u_fog.x < 1.5) return clamp((away - u_fog.y) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
    float thickness = away * u_fog.w;
    return 1.0 - exp(u_fog.x < 2.5 ? -thickness : -thickness * thickness);
}

vec3 ApplyFog(vec3 color, vec3 position) { return mix(color, u_fogColor.rgb, FogAmount(position)); }
