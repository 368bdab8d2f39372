// Pass 0 blurs the picture along lines from "_BlurCenter"; pass 1 blends that blur over the frame.
shader "Hidden/RadialBlurShader"
property _MainTex texture white
property _BlurTex texture black
ztest Always
zwrite Off
cull Off

@shared
uniform float _BlurFactor;
uniform vec4 _BlurCenter;
uniform float _LerpFactor;

@pass Blur
@fragment
void main() {
    vec2 toCenter = _BlurCenter.xy - v_uv;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 10; ++i) sum += texture(_MainTex, v_uv + toCenter * _BlurFactor * float(i)).rgb;
    fragColor = vec4(sum / 10.0, 1.0);
}

@pass Blend
@fragment
void main() {
    vec3 frame = texture(_MainTex, v_uv).rgb;
    vec3 blurred = texture(_BlurTex, v_uv).rgb;
    fragColor = vec4(mix(frame, blurred, clamp(_LerpFactor, 0.0, 1.0)), 1.0);
}
