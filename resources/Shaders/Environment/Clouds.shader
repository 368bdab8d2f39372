// The cloud dome: drifting noise clouds shaded with the sky's colour ("ShadeColorFromSky"), thinning toward
// the horizon as the sky's height says, lit toward the sun. Pushed onto the far plane like the sky.
shader "Environment/Clouds"
property _MainTex texture white
property _Coverage float 0.5
property _Speed float 0.02
property _FogHeightFalloff float 3
property _FogSkyboxParams vector 1 1 0 0
queue Background+10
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

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + 1.0), u.x), u.y);
}

void main() {
    vec3 direction = normalize(v_direction);
    if (direction.y <= 0.0) discard;
    vec2 p = direction.xz / (direction.y + 0.2) * 1.5 + u_time * _Speed;
    float shape = Noise(p * 2.0) * 0.55 + Noise(p * 5.0) * 0.3 + Noise(p * 11.0) * 0.15;
    float cloud = smoothstep(1.0 - _Coverage, 1.05 - _Coverage * 0.5, shape) * texture(_MainTex, p * 0.1).r;
    float low = smoothstep(0.0, 0.08 + _FogHeightFalloff * 0.03, direction.y);
    float sun = max(dot(direction, normalize(_SunDirection.xyz)), 0.0);
    // The sky colours are baked at half strength; the clouds take the sky's shade and brighten toward the sun.
    vec3 color = ShadeColorFromSky.rgb * (1.1 + 0.8 * pow(sun, 4.0) * _FogSkyboxParams.x);
    fragColor = vec4(color, cloud * low * clamp(_FogSkyboxParams.y, 0.3, 1.0));
}
