#pragma name Standard/UnlitTransparent
#pragma blend Alpha
#pragma depthWrite false
#pragma queue 3000
#pragma opacity _Color

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;
uniform float _RimEnable;
uniform float _RimPower = 4.8;
uniform float _RimIntensity = 3.8;
uniform vec4 _RimColor = vec4(1, 0.86, 0.55, 1);

varying vec4 color;
varying vec2 uv;
varying vec3 position;
varying vec3 normal;

#ifdef VERTEX
void main() {
    position = WorldPosition();
    normal = WorldNormal();
    color = aColor * _Color * uTint;
    uv = aUv;
    gl_Position = Project(position);
}
#else
void main() {
    fragColor = color;
#ifdef TEXTURE
    fragColor *= texture(_MainTex, uv);
#endif
#ifdef HIGHLIGHT
    fragColor.rgb += _RimColor.rgb * Highlight(position, normalize(normal), _RimPower, _RimEnable * _RimIntensity);
#endif
}
#endif
