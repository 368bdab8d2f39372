// A marker cast on the ground, such as a skill's reach: the picture tinted by "_TintColor", with its alpha
// scaled by "_Cutoff", so that a curve on the projector can fade it in and out.
shader "Projector/Fade"
property _TintColor color 1 1 1 1
property _MainTex texture white
property _Cutoff float 1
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
    if (v_projected.w <= 0.0 || any(greaterThan(abs(v_projected.xyz), v_projected.www))) discard;
    vec4 color = texture(_MainTex, v_projected.xy / v_projected.w * 0.5 + 0.5) * _TintColor;
    fragColor = vec4(color.rgb, color.a * clamp(_Cutoff, 0.0, 1.0));
}
