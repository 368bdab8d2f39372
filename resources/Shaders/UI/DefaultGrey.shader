// A widget without its colours, as when it is switched off.
shader "UI/DefaultGrey"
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
void main() { fragColor = Masked(Grey(texture(_MainTex, v_uv) * _Color * v_color)); }
