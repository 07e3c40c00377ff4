// Things that can be moved, lit at their vertices.
#pragma name Standard/Lit
#pragma opacity _Color
#pragma outline _OutlineWidth

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _Emission = vec4(0, 0, 0, 0);
uniform sampler2D _MainTex;
uniform float _RimEnable;
uniform float _RimPower = 4.8;
uniform float _RimIntensity = 3.8;
uniform vec4 _RimColor = vec4(1, 0.86, 0.55, 1);
uniform float _OutlineWidth;

varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
#ifdef OUTLINE
    position += normal * _OutlineWidth;
    color = _RimColor;
#else
    color = aColor * _Color;
    color.rgb *= WithPointLights(Ambient(normal) + SunLight(normal), PointLights(position, normal)) + _Emission.rgb;
    color.rgb += _RimColor.rgb * Highlight(position, normal, _RimPower, _RimEnable * _RimIntensity);
    color.rgb = mix(color.rgb, uFogColor.rgb, Fog(position));
#endif
    uv = aUv;
    gl_Position = Project(position);
}
#else
void main() {
    fragColor = color;
#if defined(TEXTURE) && !defined(OUTLINE)
    fragColor *= texture(_MainTex, uv);
#endif
}
#endif
