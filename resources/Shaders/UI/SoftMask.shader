// Fades a widget out towards the edges of a soft mask: "_SoftMaskTrans" takes a point of the world into the
// mask's rectangle, "_SoftMaskRect" is that rectangle's width, height and pivot, and the alpha of
// "_SoftMaskTex" over the rectangle scales the widget's. Outside the rectangle nothing shows.
shader "UI/SoftMask"
property _Color color 1 1 1 1
property _MainTex texture white
property _SoftMaskTex texture white
property _SoftMaskRect vector 1 1 0.5 0.5
queue Transparent
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
zwrite Off
cull Off

@shared
#include "Widget.glsl"
varying vec2 v_maskUV;

@vertex
uniform mat4 _SoftMaskTrans;

void main() {
    PassWidgetVertex();
    vec2 local = (_SoftMaskTrans * vec4(ObjectToWorld(a_position), 1.0)).xy;
    v_maskUV = local / max(_SoftMaskRect.xy, vec2(1e-6)) + _SoftMaskRect.zw;
}

@fragment
void main() {
    vec2 inside = step(vec2(0.0), v_maskUV) * step(v_maskUV, vec2(1.0));
    float mask = texture(_SoftMaskTex, v_maskUV).a * inside.x * inside.y;
    vec4 color = Masked(texture(_MainTex, v_uv) * _Color * v_color);
    fragColor = vec4(color.rgb, color.a * mask);
}
