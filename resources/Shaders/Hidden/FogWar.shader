// Distance and height fog on a sphere around the camera: for each pixel it reads the scene depth, finds the
// point behind it and fogs it by how far away and how low it lies. The sky beyond gets a band of fog at the
// horizon.
shader "Hidden/FogWar"
property _FogColor color 0.5 0.75 1 1
property _FogIntensity float 1
property _FogDistanceStart float 0
property _FogDistanceEnd float 30
property _FogHeightStart float 0
property _FogHeightEnd float 5
property _SkyboxFogHeight float 0.5
property _SkyboxFogFill float 0
queue Transparent+100
blend SrcAlpha OneMinusSrcAlpha
ztest Always
zwrite Off
cull Front

@shared
varying vec3 v_position;

@vertex
void main() {
    v_position = ObjectToWorld(a_position);
    gl_Position = ObjectToClip(a_position);
}

@fragment
uniform sampler2D _CameraDepthTexture;

void main() {
    vec3 ray = v_position - u_cameraPosition;
    vec3 direction = normalize(ray);
    float depth = texture(_CameraDepthTexture, ScreenUV()).r;
    float fog;
    if (depth >= 0.9999) {
        // The sky: fog low on the horizon, and filled in as asked.
        fog = max(1.0 - smoothstep(0.0, max(_SkyboxFogHeight, 1e-3), direction.y), _SkyboxFogFill);
    } else {
        vec3 forward = vec3(u_view[0][2], u_view[1][2], u_view[2][2]);
        float along = EyeDepth(depth) / max(dot(direction, forward), 1e-3);
        vec3 point = u_cameraPosition + direction * along;
        float byDistance = clamp((along - _FogDistanceStart) / max(_FogDistanceEnd - _FogDistanceStart, 1e-3), 0.0, 1.0);
        float byHeight = 1.0 - clamp((point.y - _FogHeightStart) / max(_FogHeightEnd - _FogHeightStart, 1e-3), 0.0, 1.0);
        fog = byDistance * mix(0.35, 1.0, byHeight);
    }
    fragColor = vec4(_FogColor.rgb, clamp(fog * _FogIntensity, 0.0, 1.0) * _FogColor.a);
}
