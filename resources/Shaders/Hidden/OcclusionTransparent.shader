// What a roof is drawn with while it fades away from in front of the player.
shader "Hidden/OcclusionTransparent"
property _Color color 1 1 1 1
property _MainTex texture white
queue Transparent
tag RenderType Transparent
blend SrcAlpha OneMinusSrcAlpha
zwrite Off

@fragment
void main() { fragColor = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color; }
