#pragma name Standard/Sprite
#pragma blend Alpha
#pragma depthWrite false
#pragma cull Off
#pragma queue 3000
#pragma opacity _Color

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;

varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
    color = aColor * _Color * uTint;
    uv = aUv;
    gl_Position = Project(WorldPosition());
}
#else
void main() { fragColor = texture(_MainTex, uv) * color; }
#endif
