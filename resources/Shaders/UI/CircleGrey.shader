// A disc without its colours.
shader "UI/CircleGrey"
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
void main() { fragColor = Masked(InCircle(Grey(texture(_MainTex, v_uv) * _Color * v_color))); }
