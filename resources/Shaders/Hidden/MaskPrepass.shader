// What casts a planar shadow, as the light sees it: the nearer a caster, the brighter. Black is no caster.
shader "Hidden/MaskPrepass"
tag RenderType *
cull Off

@vertex
void main() { gl_Position = ObjectToClip(a_position); }

@fragment
void main() { fragColor = vec4(1.0 - gl_FragCoord.z * 0.98, 0.0, 0.0, 1.0); }
