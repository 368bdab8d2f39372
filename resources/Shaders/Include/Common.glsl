// What every stage of every shader starts with.

uniform mat4 u_objectToWorld;
uniform mat4 u_worldToObject;
uniform mat4 u_objectToClip;
uniform mat4 u_view;  // From the world to the camera, which looks along +z.
uniform mat4 u_projection;
uniform mat4 u_worldToClip;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraClip;  // Near plane, far plane, 1 when orthographic.
uniform vec4 u_viewport;    // x, y, width and height in pixels.
uniform float u_time;       // Seconds of game time since the scene was loaded.

vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

// The distance ahead of the camera for a sample of "_CameraDepthTexture".
float EyeDepth(float depth) {
    float near = u_cameraClip.x, far = u_cameraClip.y;
    return u_cameraClip.z > 0.5 ? mix(near, far, depth) : near * far / (far - depth * (far - near));
}

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec2 a_uv1;
layout(location = 6) in vec2 a_uv2;
layout(location = 7) in vec2 a_uv3;

vec4 ObjectToClip(vec3 point) { return u_objectToClip * vec4(point, 1.0); }
vec3 ObjectToWorld(vec3 point) { return (u_objectToWorld * vec4(point, 1.0)).xyz; }
vec3 NormalToWorld(vec3 normal) { return normalize(normal * mat3(u_worldToObject)); }
#else
out vec4 fragColor;

// From 0 to 1 over the viewport.
vec2 ScreenUV() { return (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw; }
#endif
