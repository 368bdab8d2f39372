// Lens flares. Every quad arrives with its four corners at the light; the vertex stage places it on the axis
// from the light through the centre of the screen and spreads it to its size. The vertex colour carries how
// hidden the light is. Pass 1 adds lens dirt, pass 2 fades the flare inside an ellipse around the centre,
// pass 3 does both.
shader "Hidden/HaloFlare"
property _MainTex texture white
property _DirtTex texture white
property _Color color 1 1 1 1
property _InnerColor color 1 1 1 1
property _OuterColor color 1 1 1 1
queue Overlay
blend One One
ztest Always
zwrite Off
cull Off

@shared
uniform vec4 _Parameters;   // Size x and y, core size x and y.
uniform vec4 _Parameters2;  // Anamorphic, distance along the axis, offset x and y.
uniform vec4 _Parameters3;  // Primary twice, inner ellipse x and y.
uniform vec4 _Parameters4;  // Inner region, outer region, inner and outer scale.
varying vec2 v_uv;
varying vec2 v_screen;  // Where the quad lies, from -1 to 1.
varying float v_visible;

#ifndef VERTEX
vec4 Flare() {
    vec2 p = v_uv * 2.0 - 1.0;
    float glow = pow(clamp(1.0 - length(p), 0.0, 1.0), 2.0);
    vec4 color = texture(_MainTex, v_uv) * glow * _Color;
    float region = smoothstep(_Parameters4.x, _Parameters4.y, length(v_screen));
    color.rgb *= mix(_InnerColor.rgb, _OuterColor.rgb, region);
    return color * v_visible;
}

float InnerCull() {
    vec2 e = v_screen * _Parameters3.zw;
    return clamp(dot(e, e), 0.0, 1.0);
}
#endif

@vertex
void main() {
    vec4 clip = u_worldToClip * vec4(a_position, 1.0);
    vec2 light = clip.xy / max(clip.w, 1e-4);
    vec2 center = mix(light, -light, _Parameters2.y * 0.5) + _Parameters2.zw;
    float aspect = u_viewport.w / max(u_viewport.z, 1.0);
    float fromCenter = length(light);
    float region = smoothstep(_Parameters4.x, _Parameters4.y, fromCenter);
    float scale = mix(_Parameters4.z, _Parameters4.w, region);
    vec2 size = _Parameters.xy * scale * (_Parameters2.x > 0.5 ? vec2(6.0, 0.25) : vec2(1.0));
    vec2 corner = a_uv * 2.0 - 1.0;
    gl_Position = vec4(center + corner * size * vec2(aspect, 1.0), 0.0, 1.0);
    v_uv = a_uv;
    v_screen = center;
    float hidden = clamp((a_color.r + a_color.g) * 0.5, 0.0, 1.0);
    v_visible = clip.w > 0.0 ? 1.0 - hidden : 0.0;
}

@pass Plain
@fragment
void main() { fragColor = Flare(); }

@pass Dirt
@fragment
void main() { fragColor = Flare() * texture(_DirtTex, v_screen * 0.5 + 0.5); }

@pass Cull
@fragment
void main() { fragColor = Flare() * InnerCull(); }

@pass DirtCull
@fragment
void main() { fragColor = Flare() * texture(_DirtTex, v_screen * 0.5 + 0.5) * InnerCull(); }
