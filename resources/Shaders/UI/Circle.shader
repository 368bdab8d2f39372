// Cuts a picture to a disc, as for a portrait.
shader "UI/Circle"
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
void main() { fragColor = Masked(InCircle(texture(_MainTex, v_uv) * _Color * v_color)); }
