// For images and texts that have no material of their own.
shader "UI/Default"
property _Color color 1 1 1 1
property _MainTex texture white
queue Transparent
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
zwrite Off
cull Off

@shared
#include "Widget.glsl"

@vertex
void main() { PassWidgetVertex(); }

@fragment
void main() { fragColor = Masked(texture(_MainTex, v_uv) * _Color * v_color); }
