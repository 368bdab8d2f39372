// One colour. Like the other plain shaders it ignores lights and fog.
shader "Unlit/Color"
property _Color color 1 1 1 1
tag RenderType Opaque

@fragment
void main() { fragColor = _Color; }
