// Fast approximate anti-aliasing: finds edges by the contrast of brightness around a pixel and blends
// across them.
shader "Hidden/FXAA"
property _MainTex texture white
ztest Always
zwrite Off
cull Off

@fragment
uniform float _ContrastThreshold;
uniform float _RelativeThreshold;
uniform float _SubpixelBlending;

float L(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec2 t = _MainTex_Texel.xy;
    float m = L(v_uv), n = L(v_uv + vec2(0.0, t.y)), s = L(v_uv - vec2(0.0, t.y));
    float e = L(v_uv + vec2(t.x, 0.0)), w = L(v_uv - vec2(t.x, 0.0));
    float highest = max(max(max(n, s), max(e, w)), m);
    float lowest = min(min(min(n, s), min(e, w)), m);
    float contrast = highest - lowest;
    vec4 center = texture(_MainTex, v_uv);
    if (contrast < max(_ContrastThreshold, _RelativeThreshold * highest)) {
        fragColor = center;
        return;
    }
    float ne = L(v_uv + t), nw = L(v_uv + vec2(-t.x, t.y)), se = L(v_uv + vec2(t.x, -t.y)), sw = L(v_uv - t);
    float average = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float blend = smoothstep(0.0, 1.0, clamp(abs(average - m) / contrast, 0.0, 1.0));
    blend = blend * blend * _SubpixelBlending;
    float horizontal = abs(n + s - 2.0 * m) * 2.0 + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float vertical = abs(e + w - 2.0 * m) * 2.0 + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongX = horizontal >= vertical;
    float positive = alongX ? n : e, negative = alongX ? s : w;
    vec2 step = alongX ? vec2(0.0, t.y) : vec2(t.x, 0.0);
    if (abs(positive - m) < abs(negative - m)) step = -step;
    float edgeBlend = max(blend, 0.5);
    fragColor = vec4(mix(center.rgb, texture(_MainTex, v_uv + step * edgeBlend).rgb, 0.5), center.a);
}
