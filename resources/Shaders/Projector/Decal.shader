// Lays a picture on whatever a projector reaches.
shader "Projector/Decal"
property _Color color 1 1 1 1
property _MainTex texture white
queue Transparent-100
blend SrcAlpha OneMinusSrcAlpha Zero One
zwrite Off
offset -1 -1

@shared
uniform mat4 u_worldToProjector;  // To -1 to 1 on all axes.
varying vec4 v_projected;

@vertex
void main() {
    v_projected = u_worldToProjector * vec4(ObjectToWorld(a_position), 1.0);
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    if (any(greaterThan(abs(v_projected.xyz), v_projected.www))) discard;
    fragColor = texture(_MainTex, v_projected.xy / v_projected.w * 0.5 + 0.5) * _Color;
}
