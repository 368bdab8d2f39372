// Texts with small sprites in their lines and a sign above them. Second texture coordinates above zero are a
// square of the sprite atlas; below zero they run over the sign picture, negated; zero means a glyph.
shader "UI/MixText"
property _Color color 1 1 1 1
property _MainTex texture white
property _SpriteTex texture white
property _SignTex texture clear
queue Transparent
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
zwrite Off
cull Off

@shared
#include "Widget.glsl"
varying vec2 v_uv1;

@vertex
void main() {
    PassWidgetVertex();
    v_uv1 = a_uv1;
}

@fragment
void main() {
    vec4 color = texture(_MainTex, v_uv) * _Color * v_color;
    if (v_uv1.x > 0.0 || v_uv1.y > 0.0) {
        color = texture(_SpriteTex, v_uv1) * vec4(1.0, 1.0, 1.0, _Color.a * v_color.a);
    } else if (v_uv1.x < 0.0 || v_uv1.y < 0.0) {
        color = texture(_SignTex, -v_uv1) * v_color;
    }
    fragColor = Masked(color);
}
