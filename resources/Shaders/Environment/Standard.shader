// The standard scene surface. On top of the lit surface it reads what the environment publishes: the sky's
// fog ("GLOBALFOG_ON"), a wet look in rain ("RAIN_ON"), snow on what faces up ("SNOW_ON"), cloud or planar
// shadows or caustics passing over ("CLOUD_ON"), the managed point lights and the single point light. Its ambient light comes from the
// coefficients that a probe sampler writes into the material ("Custom_SHAr" ... "Custom_SHC"), or else from
// the scene's probes; smooth and wet surfaces mirror the reflection probe around them.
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
// Cloud shadows or caustics, through the same slot: x is the pattern's repeats per ten metres times the
// shadow distance, which comes apart in _PlanarShadowDistance; y darkens where it is below 0 (clouds) and
// brightens where it is above (caustics); z and w scroll the pattern, in repeats a second. The texture is
// white where clouds are, or a tiling net of bright lines for caustics.
uniform vec4 _PlanarShadowParams;
uniform float _PlanarShadowDistance;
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
uniform vec4 _PointColor;          // The single point light: linear colour times intensity.
uniform float _PointRange;         // 1 / reach⁴, the light fading out at its reach; 0 when it is off.
uniform vec4 _PointPosition;
uniform vec4 Custom_SHAr;  // Constant and linear terms of each channel; all zero unless a sampler set them.
uniform vec4 Custom_SHAg;
uniform vec4 Custom_SHAb;
uniform vec4 Custom_SHBr;  // The first four quadratic terms.
uniform vec4 Custom_SHBg;
uniform vec4 Custom_SHBb;
uniform vec4 Custom_SHC;  // The last quadratic term: red, blue, green; w is 1 once set.

vec3 Ambient(vec3 n) {
    if (Custom_SHC.w < 0.5) return v_ambient;
    vec4 linear = vec4(n, 1.0);
    vec4 quadratic = vec4(n.x * n.y, n.y * n.z, n.z * n.z, n.z * n.x);
    vec3 light = vec3(dot(Custom_SHAr, linear), dot(Custom_SHAg, linear), dot(Custom_SHAb, linear));
    light += vec3(dot(Custom_SHBr, quadratic), dot(Custom_SHBg, quadratic), dot(Custom_SHBb, quadratic));
    light += Custom_SHC.xzy * (n.x * n.x - n.y * n.y);
    return max(light, 0.0);
}

// Planar shadows: how much of the sun reaches the point, softened over a few texels of the caster texture.
// Surfaces that the light grazes get a larger margin, so that the coarse caster depth does not stripe them.
float PlanarShade(vec3 position, vec3 normal) {
    vec2 shadowUV = (_World2PlanarShadow * vec4(position, 1.0)).xy;
    if (any(lessThan(shadowUV, vec2(0.0))) || any(greaterThan(shadowUV, vec2(1.0)))) return 1.0;
    float here = (dot(_PlanarShadowLight.xyz, position) - _PlanarShadowDepth.x) * _PlanarShadowDepth.y * 0.98;
    vec2 texel = 2.5 / vec2(textureSize(_PlanarShadowTex, 0));
    float margin = 0.015 + 0.03 * (1.0 - clamp(dot(normal, u_lightDirection), 0.0, 1.0));
    float lit = 0.0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            float caster = texture(_PlanarShadowTex, shadowUV + vec2(float(i), float(j)) * texel).r;
            lit += caster > 0.0 && here > 1.0 - caster + margin ? 0.0 : 1.0;
        }
    }
    return mix(0.3, 1.0, lit / 9.0);
}

void main() {
    vec4 surface = texture(_MainTex, v_uv) * _Color;
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 toCamera = normalize(u_cameraPosition - v_position);
    float shade = 1.0;
#ifdef CLOUD_ON
    float perMetre = 0.1 * _PlanarShadowParams.x / (_PlanarShadowDistance > 0.0 ? _PlanarShadowDistance : 150.0);
    vec2 at = v_position.xz * perMetre;
    vec2 drift = u_time * _PlanarShadowParams.zw;
    float strength = clamp(_PlanarShadowParams.y, -1.0, 4.0);
    // The texture is laid twice: as given, and turned, a little larger and drifting the other way, so that
    // neither its tiles nor its straight runs show across the ground.
    const mat2 turn = mat2(0.8, 0.6, -0.6, 0.8);
    float first = texture(_PlanarShadowTex, at + drift).r;
    float second = texture(_PlanarShadowTex, turn * at * 0.73 - drift * 0.6 + vec2(0.37, 0.61)).r;
    float pattern;
    if (strength < 0.0) {
        // Clouds: the shapes of the first layer, thicker where the second passes under them.
        pattern = clamp(first * (0.55 + 0.9 * second), 0.0, 1.0);
    } else {
        // Caustics: two nets of light crossing, brightest where their lines meet.
        pattern = clamp(0.65 * (first + second) + first * second, 0.0, 1.0);
    }
    shade = max(1.0 + pattern * strength, 0.0);
#else
    if (_World2PlanarShadow[3][3] > 0.5) shade = PlanarShade(v_position, normal);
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
        shade = min(shade, mix(0.3, 1.0, lit));
    }
#endif
    vec3 albedo = surface.rgb;
    float smoothness = _Smoothness;
#ifdef RAIN_ON
    // Wet surfaces darken and shine; puddles ripple on what faces up.
    float wet = clamp(_RainIntensity, 0.0, 1.0);
    float facingUp = step(0.7, normal.y);
    albedo *= 1.0 - (0.25 + 0.2 * facingUp) * wet;
    smoothness = mix(smoothness, mix(0.55, 0.9, facingUp), wet);
    float ripple = texture(_RainRipples, v_position.xz * 0.5).r;
    normal = normalize(normal + vec3(ripple - 0.5, 0.0, ripple - 0.5) * 0.15 * wet * facingUp);
#endif
#ifdef SNOW_ON
    float cover = smoothstep(0.35, 0.75, normal.y) * clamp(_Snow * 6.0 + 0.35, 0.0, 1.0);
    // Snow lies thinner where the surface below shows through its texture.
    cover *= mix(0.75, 1.0, dot(surface.rgb, vec3(0.333)));
    albedo = mix(albedo, _SnowColor.rgb * 0.92, cover);
    smoothness = mix(smoothness, 0.25, cover);
#endif
    // Diffuse: the sky's light from all around, the sun where no shadow falls, and the lamps.
    vec3 sun = MainLight(normal) * shade;
    vec3 light = Ambient(normal) + sun + LocalLights(v_position, normal);
    for (int i = 0; i < 4; ++i) {
        if (_PointLightAttenSq[i] <= 0.0) continue;
        vec3 toLight = vec3(_PointLightPosX[i], _PointLightPosY[i], _PointLightPosZ[i]) - v_position;
        float reach = max(1.0 - dot(toLight, toLight) * _PointLightAttenSq[i], 0.0);
        light += _PointColorArray[i].rgb * reach * reach * max(dot(normal, normalize(toLight)), 0.0);
    }
    if (_PointRange > 0.0) {
        vec3 toPoint = _PointPosition.xyz - v_position;
        float squared = dot(toPoint, toPoint);
        float reach = max(1.0 - squared * squared * _PointRange, 0.0);
        light += _PointColor.rgb * reach * max(dot(normal, normalize(toPoint)), 0.0);
    }
    vec3 color = albedo * light;
    // Specular: a highlight of the sun that tightens as the surface gets smoother, and the surroundings
    // mirrored at grazing angles.
    float facing = max(dot(normal, toCamera), 0.0);
    float fresnel = 0.04 + 0.96 * pow(1.0 - facing, 5.0);
    vec3 halfway = normalize(toCamera + u_lightDirection);
    float power = exp2(2.0 + 9.0 * smoothness);
    float highlight = pow(max(dot(normal, halfway), 0.0), power) * (power + 8.0) / 25.0;
    color += _LightColor0.rgb * shade * highlight * smoothness * mix(0.04, 1.0, fresnel) * max(dot(normal, u_lightDirection), 0.0);
    if (u_reflectionIntensity > 0.0) {
        vec3 mirrored = Reflection(reflect(-toCamera, normal));
        color = mix(color, mirrored, clamp(fresnel * smoothness * smoothness, 0.0, 0.6));
    }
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
    // A soft shoulder above the mid tones keeps lamp-lit and sunlit colours from clipping to flat patches.
    vec3 over = max(color - 0.75, 0.0);
    color = min(color, 0.75) + over / (1.0 + over * 1.6);
    fragColor = vec4(color, surface.a);
}
