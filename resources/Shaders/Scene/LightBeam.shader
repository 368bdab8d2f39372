// A fake volumetric light beam on a double-sided cone: bright at its source, fading down its length and
// toward its silhouette, added over the scene.
shader "Scene/LightBeam"
property _Color color 1 0.9 0.7 0.35
property _MainTex texture white
queue Transparent
blend One One
zwrite Off
cull Off

@shared
varying vec2 v_uv;
varying vec3 v_normal;
varying vec3 v_position;

@vertex
void main() {
    v_uv = a_uv;
    v_normal = NormalToWorld(a_normal);
    v_position = ObjectToWorld(a_position);
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec3 toCamera = normalize(u_cameraPosition - v_position);
    float facing = abs(dot(normalize(v_normal), toCamera));
    float along = v_uv.y * v_uv.y;
    float dust = 0.85 + 0.15 * sin(v_uv.x * 40.0 + u_time * 0.5);
    fragColor = vec4(_Color.rgb * _Color.a * along * facing * facing * dust * texture(_MainTex, v_uv).rgb, 1.0);
}
