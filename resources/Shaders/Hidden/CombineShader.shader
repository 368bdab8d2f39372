// Layers a face's decals over its base texture: five plain decals, then two tinted ones, each laid by its
// own alpha.
shader "Hidden/CombineShader"
property _MainTex texture white
property _DecalTex1 texture clear
property _DecalTex2 texture clear
property _DecalTex3 texture clear
property _DecalTex4 texture clear
property _DecalTex5 texture clear
property _DecalTex6 texture clear
property _DecalTex7 texture clear
property _DecalColor6 color 1 1 1 1
property _DecalColor7 color 1 1 1 1
ztest Always
zwrite Off
cull Off

@fragment
vec3 Over(vec3 below, vec4 decal) { return mix(below, decal.rgb, decal.a); }

void main() {
    vec2 uv = v_uv;
    vec4 base = texture(_MainTex, uv);
    vec3 color = base.rgb;
    color = Over(color, texture(_DecalTex1, uv));
    color = Over(color, texture(_DecalTex2, uv));
    color = Over(color, texture(_DecalTex3, uv));
    color = Over(color, texture(_DecalTex4, uv));
    color = Over(color, texture(_DecalTex5, uv));
    color = Over(color, texture(_DecalTex6, uv) * _DecalColor6);
    color = Over(color, texture(_DecalTex7, uv) * _DecalColor7);
    fragColor = vec4(color, base.a);
}
