// Particles and meshes inside a screen, added to what lies behind them and cut off outside "_ClipRect": the
// world rectangle (xMin, yMin, xMax, yMax) of their mask.
shader "UI/EffectAdditive"
property _Color color 1 1 1 1
property _MainTex texture white
property _ClipRect vector -1000 -1000 1000 1000
queue Transparent
blend SrcAlpha One Zero One
zwrite Off
cull Off

@shared
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_world;

@vertex
void main() {
    v_uv = Tiled(a_uv, _MainTex_Tiling);
    v_color = a_color;
    v_world = ObjectToWorld(a_position).xy;
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec2 inside = step(_ClipRect.xy, v_world) * step(v_world, _ClipRect.zw);
    fragColor = texture(_MainTex, v_uv) * _Color * v_color * (inside.x * inside.y);
}
