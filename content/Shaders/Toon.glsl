// Characters: a lit and a shaded side with a soft border, and a thin light along the edge that faces the sun.
#pragma name Standard/Toon
#pragma opacity _BaseColor
#pragma outline _OutlineWidth

uniform vec4 _BaseColor = vec4(1, 1, 1, 1);
uniform vec4 _1st_ShadeColor = vec4(0.97, 0.9, 0.92, 1);
uniform vec4 _BlushColor = vec4(1, 0.5, 0.52, 0.7);
uniform float _AddAlpha;
uniform float _Unlit;  // 1 ignores the light, for the glint in an eye
uniform float _RimEnable;
uniform float _RimPower = 4.8;
uniform float _RimIntensity = 3.8;
uniform vec4 _RimColor = vec4(1, 0.86, 0.55, 1);
uniform float _OutlineWidth;

varying vec4 color;
varying vec3 position;
varying vec3 normal;
varying vec2 pointReach;

#ifdef VERTEX
void main() {
    position = WorldPosition();
    normal = WorldNormal();
    pointReach = LightReach(position, normal).yz * 1.2;
    color = aColor;
#ifdef BLUSH
    color = vec4(mix(aColor.rgb, _BlushColor.rgb, (1.0 - aColor.a) * _AddAlpha * _BlushColor.a), 1.0);
#endif
#ifdef OVERLAY
    color.a *= _AddAlpha;
#endif
#ifdef OUTLINE
    position += normal * _OutlineWidth;
#endif
    gl_Position = Project(position);
}
#elif defined(OUTLINE)
void main() { fragColor = _RimColor; }
#else
void main() {
    vec3 n = normalize(normal);
    vec3 toEye = normalize(uCameraPosition - position);
    float sunward = dot(n, uSunDirection.xyz);
    float lit = smoothstep(-0.12, 0.3, sunward);

    // Faces must stay readable against the light, so the side towards the eye is filled in.
    float facing = Saturate(dot(n, toEye));
    vec3 ambient = mix(uAmbientEquator.rgb, Ambient(n), 0.4) * (0.98 + 0.2 * facing) + 0.05;
    vec3 light = WithPointLights(ambient + uSunColor.rgb * (0.14 + 0.56 * lit), pointReach);
    light /= max(1.0, max(light.r, light.g) * 0.94);
    light *= mix(_1st_ShadeColor.rgb, _BaseColor.rgb, lit);

    float edge = smoothstep(0.62, 0.9, 1.0 - facing) * smoothstep(-0.3, 0.3, sunward);
    vec3 result = color.rgb * mix(light, vec3(1.0), _Unlit) + uSunColor.rgb * (edge * 0.2);
    result += _RimColor.rgb * Highlight(position, n, _RimPower, _RimEnable * _RimIntensity);
    fragColor = vec4(result, color.a * _BaseColor.a);
}
#endif
