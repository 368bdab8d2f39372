shader "Particles/Additive"
property _Color color 1 1 1 1
property _MainTex texture white
queue Transparent
tag RenderType Transparent
blend SrcAlpha One Zero One
zwrite Off
cull Off

@fragment
void main() { fragColor = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color * v_color; }
