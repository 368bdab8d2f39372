// Texts with pictures among their glyphs: a quad whose second texture coordinates are above zero shows that
// square of the emoji atlas, in the text's opacity; the others are glyphs.
shader "UI/EmojiText"
property _Color color 1 1 1 1
property _MainTex texture white
property _EmojiTex texture white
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
    vec4 glyph = texture(_MainTex, v_uv) * _Color * v_color;
    vec4 picture = texture(_EmojiTex, v_uv1) * vec4(1.0, 1.0, 1.0, _Color.a * v_color.a);
    bool isPicture = v_uv1.x > 0.0 || v_uv1.y > 0.0;
    fragColor = Masked(isPicture ? picture : glyph);
}
