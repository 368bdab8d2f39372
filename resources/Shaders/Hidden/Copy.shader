shader "Hidden/Copy"
property _MainTex texture white

@fragment
void main() { fragColor = texture(_MainTex, v_uv); }
