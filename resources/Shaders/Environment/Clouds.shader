// The cloud dome: drifting noise clouds shaded with the sky's colour ("ShadeColorFromSky"), thinning toward
// the horizon as the sky's height says, lit toward the sun. Pushed onto the far plane like the sky.
shader "Environment/Clouds"
property _MainTex texture white
property _Coverage float 0.5
property _Speed float 0.02
property _FogHeightFalloff float 3
property _FogSkyboxParams vector 1 1 0 0
// Over the sky, which comes after the opaque objects.
queue Transparent-498
tag RenderType Background
blend SrcAlpha OneMinusSrcAlpha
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
uniform vec4 ShadeColorFromSky;
uniform vec4 _SunDirection;
uniform sampler2D _FogTexture;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + 1.0), u.x), u.y);
}

float Billows(vec2 p) {
    float sum = 0.0, weight = 0.5;
    for (int octave = 0; octave < 5; ++octave) {
        sum += Noise(p) * weight;
        p = mat2(1.6, 1.2, -1.2, 1.6) * p + 3.1;
        weight *= 0.5;
    }
    return sum / 0.97;
}

void main() {
    vec3 direction = normalize(v_direction);
    if (direction.y <= 0.0) discard;
    // A layer of cloud high above: far off it is seen nearly edge on.
    vec2 p = direction.xz / (direction.y + 0.06) * 0.35 + u_time * _Speed;
    p += vec2(Noise(p * 0.7 + 5.0), Noise(p * 0.7 - 5.0)) * 0.6;  // Warped, so that no grid shows.
    float shape = Billows(p * 1.4) * mix(0.85, 1.15, texture(_MainTex, p * 0.1).r);
    float edge = 0.7 - _Coverage * 0.6;
    float cloud = smoothstep(edge, edge + 0.28, shape);
    float dense = smoothstep(edge + 0.05, edge + 0.45, shape);
    float low = smoothstep(0.02, 0.2 + _FogHeightFalloff * 0.03, direction.y);
    float sun = max(dot(direction, normalize(_SunDirection.xyz)), 0.0);
    // The sky's own colour low down in this direction says how much light there is: the clouds take the
    // sky's shade at that brightness, glow toward the sun and are greyer and darker where they are thick.
    vec3 around = texture(_FogTexture, vec2(1.0, dot(direction, normalize(_SunDirection.xyz)) * 0.5 + 0.5)).rgb * 2.0;
    float level = clamp(dot(around, vec3(0.299, 0.587, 0.114)), 0.12, 1.15);
    vec3 lit = ShadeColorFromSky.rgb * level * (1.15 + 0.7 * pow(sun, 6.0) * _FogSkyboxParams.x);
    vec3 shaded = mix(around, lit, 0.4) * 0.72;
    vec3 color = mix(lit, shaded, dense * 0.5);
    fragColor = vec4(color, cloud * low * clamp(_FogSkyboxParams.y, 0.35, 1.0) * 0.95);
}
