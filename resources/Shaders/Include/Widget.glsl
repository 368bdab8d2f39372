// What every shader for widgets shares. Its vertex stage calls PassWidgetVertex(), and its fragment stage hands
// its colour to Masked().

varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_canvasPoint;

#ifdef VERTEX
void PassWidgetVertex() {
    v_uv = a_uv;
    v_color = a_color;
    v_canvasPoint = a_position.xy;
    gl_Position = ObjectToClip(a_position);
}
#else
uniform vec4 _MaskRect;  // The corners of the rectangle mask, in the canvas's space.

vec4 Masked(vec4 color) {
    vec2 inside = step(_MaskRect.xy, v_canvasPoint) * step(v_canvasPoint, _MaskRect.zw);
    return vec4(color.rgb, color.a * inside.x * inside.y);
}

vec4 Grey(vec4 color) { return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a); }

// Keeps the disc that fits the texture, with an edge that is one pixel soft.
vec4 InCircle(vec4 color) {
    float radius = length(v_uv - 0.5);
    return vec4(color.rgb, color.a * clamp((0.5 - radius) / max(fwidth(radius), 1e-6), 0.0, 1.0));
}
#endif
