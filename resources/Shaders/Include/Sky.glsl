// The vertex stage of a sky box: a cube around the camera, pushed onto the far plane.
varying vec3 v_direction;

#ifdef VERTEX
void main() {
    v_direction = a_position;
    gl_Position = (u_projection * vec4(mat3(u_view) * a_position, 1.0)).xyww;
}
#endif
