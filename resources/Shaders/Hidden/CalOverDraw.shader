// Counts the layers drawn over each pixel: every one adds 1/32 of red. Used as a replacement shader.
shader "Hidden/CalOverDraw"
blend One One
zwrite Off
ztest Always
cull Off

@fragment
void main() { fragColor = vec4(1.0 / 32.0, 0.0, 0.0, 0.0); }

@technique
tag RenderType Opaque

@technique
tag RenderType Transparent

@technique
tag RenderType TransparentCutout
