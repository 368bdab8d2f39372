// A character's skin, hair and cloth: the texture lit by the sun, hair tinted by "_HairColor" with "_Warp"
// wrapping the light round it, and cloth hues moved toward four colours by the texture's red, green, blue
// and alpha masks.
shader "Character/Skin"
property _Color color 1 1 1 1
property _MainTex texture white
property _MaskTex texture black
property _HairColor color 1 1 1 1
property _Warp float 0.25
property _RotateHueR color 1 1 1 1
property _RotateHueG color 1 1 1 1
property _RotateHueB color 1 1 1 1
property _RotateHueA color 1 1 1 1
property _RotateHuePower float 0
property _RotateHueWrap float 0

@shared
varying vec2 v_uv;
varying vec3 v_normal;

@vertex
void main() {
    v_uv = a_uv;
    v_normal = NormalToWorld(a_normal);
    gl_Position = ObjectToClip(a_position);
}

@fragment
void main() {
    vec4 albedo = texture(_MainTex, Tiled(v_uv, _MainTex_Tiling)) * _Color;
    vec4 mask = texture(_MaskTex, v_uv);
    vec3 tint = albedo.rgb * _HairColor.rgb;
    vec3 cloth = _RotateHueR.rgb * mask.r + _RotateHueG.rgb * mask.g + _RotateHueB.rgb * mask.b +
                 _RotateHueA.rgb * mask.a;
    float clothWeight = clamp((mask.r + mask.g + mask.b + mask.a) * _RotateHuePower, 0.0, 1.0);
    vec3 color = mix(tint, albedo.rgb * cloth, clothWeight);
    float light = dot(normalize(v_normal), normalize(vec3(0.3, 0.8, -0.5)));
    float wrap = max(_Warp, _RotateHueWrap);
    float lit = clamp((light + wrap) / (1.0 + wrap), 0.0, 1.0);
    fragColor = vec4(color * (0.35 + 0.65 * lit), albedo.a);
}
