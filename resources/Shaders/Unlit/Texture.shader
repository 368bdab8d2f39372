shader "Unlit/Texture"
property _Color color 1 1 1 1
property _MainTex texture white
tag RenderType Opaque

@fragment
void main() { fragColor = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color; }
