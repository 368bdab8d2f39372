// Blends by opacity, from both sides and with the vertex colours: for particles, lines and trails too.
shader "Unlit/Transparent"
property _Color color 1 1 1 1
property _MainTex texture white
queue Transparent
tag RenderType Transparent
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
zwrite Off
cull Off

@fragment
void main() { fragColor = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color * v_color; }
