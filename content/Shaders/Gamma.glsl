// An image step that lifts the dark tones, for photos taken at night.
#pragma name Image/Gamma

uniform sampler2D _MainTex;
uniform float _Gamma = 1.25;

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = Project(aPosition);
}
#else
void main() { fragColor = vec4(pow(texture(_MainTex, uv).rgb, vec3(1.0 / _Gamma)), 1.0); }
#endif
