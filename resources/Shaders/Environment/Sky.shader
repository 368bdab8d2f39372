// The procedural sky dome. Its colours come from the sky's lookup texture: across, how far away (the zenith is
// near, the horizon far); up, the cosine to the sun. The dome is pushed onto the far plane, so its mesh may
// have any size.
shader "Environment/Sky"
property _SkyboxIntensity float 1
property _FogHeightFalloff float 3
property _FogSkyboxParams vector 1 1 0 0
property _moveSpeed float 0.5
// After the opaque objects, tested against their depth: only the pixels that they leave are shaded for it.
queue Transparent-499
tag RenderType Background
zwrite Off
cull Off

@shared
varying vec3 v_direction;

@vertex
void main() {
    v_direction = a_position;
    gl_Position = (u_projection * vec4(mat3(u_view) * a_position, 1.0)).xyww;
}

@fragment
uniform sampler2D _FogTexture;
uniform vec4 _SunDirection;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + 1.0), u.x), u.y);
}

void main() {
    vec3 direction = normalize(v_direction);
    float up = max(direction.y, 0.0);
    // The higher the sky, the nearer its colour; a large falloff keeps the horizon colour low.
    // The sky is far away: from the horizon's colour low down toward the nearer colour high up. The bake
    // blends each colour halfway toward the sunlight, so the lookup is read at twice its value.
    float away = 1.0 - 0.45 * clamp(pow(up, 1.0 / max(_FogHeightFalloff + 1.0, 1.0)), 0.0, 1.0);
    float toSun = dot(direction, normalize(_SunDirection.xyz));
    vec4 air = texture(_FogTexture, vec2(away, toSun * 0.5 + 0.5));
    air.rgb *= 2.0;
    vec4 horizon = texture(_FogTexture, vec2(1.0, toSun * 0.5 + 0.5));
    horizon.rgb *= 2.0;
    vec3 color = mix(air.rgb, horizon.rgb, clamp(air.a * _FogSkyboxParams.y * 0.5, 0.0, 1.0));
    // The sun's own disc, and its tint on the sky around it.
    float disc = smoothstep(0.9985, 0.9995, toSun) * step(0.0, _SunDirection.y + 0.05);
    color += horizon.rgb * pow(max(toSun, 0.0), 8.0) * 0.25 * _FogSkyboxParams.x;
#ifdef _SKYMOVEON
    vec2 drift = direction.xz / max(direction.y + 0.15, 0.05) * 0.6 + u_time * _moveSpeed * 0.02;
    float haze = smoothstep(0.55, 0.9, Noise(drift * 2.0) * 0.65 + Noise(drift * 5.0) * 0.35) * smoothstep(0.0, 0.25, up);
    color = mix(color, air.rgb + 0.15, haze * 0.35);
#endif
    // Overhead the air is thinner: a deeper, cooler colour than at the horizon, most marked at night, dawn
    // and dusk, when the sun is low.
    float low = 1.0 - clamp(_SunDirection.y * 2.0, 0.0, 1.0);
    color *= mix(vec3(1.0), vec3(0.5, 0.58, 1.0), smoothstep(0.0, 0.8, up) * (0.35 + 0.55 * low));
    // A low sun leaves a warm band along the whole horizon.
    color += horizon.rgb * low * 0.35 * pow(1.0 - up, 6.0);
    color *= _SkyboxIntensity;
    color += vec3(1.0, 0.95, 0.85) * disc;
    // Below the horizon, the ground's haze.
    color = mix(color, horizon.rgb * _SkyboxIntensity * 0.6, smoothstep(0.0, -0.2, direction.y));
    fragColor = vec4(color, 1.0);
}
