// Only the depth of what is drawn, for the shadow cameras.
shader "Hidden/DepthOnly"
tag RenderType *
colormask 0

@vertex
void main() { gl_Position = ObjectToClip(a_position); }

@fragment
void main() { fragColor = vec4(0.0); }
