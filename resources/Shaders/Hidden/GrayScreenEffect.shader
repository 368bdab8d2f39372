// The frame in shades of grey, by perceived brightness.
shader "Hidden/GrayScreenEffect"
property _MainTex texture white
ztest Always
zwrite Off
cull Off

@fragment
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), 1.0);
}
