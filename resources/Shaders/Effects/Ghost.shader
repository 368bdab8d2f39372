// An afterimage of a character: a rim-lit see-through tint whose strength is "_Opacity".
shader "Effects/Ghost"
property _Color color 0.4 0.7 1 1
property _Opacity float 1
property _RimPower float 2
queue Transparent
tag RenderType Transparent
blend SrcAlpha One Zero One
zwrite Off

@shared
varying vec3 v_normal;
varying vec3 v_worldPos;

@vertex
void main() {
    v_normal = NormalToWorld(a_normal);
    v_worldPos = ObjectToWorld(a_position);
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec3 normal = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_worldPos);
    float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), _RimPower);
    fragColor = vec4(_Color.rgb, clamp((0.25 + rim) * _Opacity * _Color.a, 0.0, 1.0));
}
