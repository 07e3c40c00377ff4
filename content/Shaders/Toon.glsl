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

varying vec4 litColor;
varying vec3 shadeColor;
varying vec3 edgeColor;
varying vec2 turns;  // towards the sun, and away from the eye

#ifdef VERTEX
vec3 Tone(vec3 albedo, vec3 light, vec3 points, vec3 tint) {
    light = WithPointLights(light, points);
    return albedo * mix(tint * light / max(1.0, max(light.r, light.g) * 0.94), vec3(1.0), _Unlit);
}

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 color = aColor;
#ifdef BLUSH
    color = vec4(mix(aColor.rgb, _BlushColor.rgb, (1.0 - aColor.a) * _AddAlpha * _BlushColor.a), 1.0);
#endif
#ifdef OVERLAY
    color.a *= _AddAlpha;
#endif

    // Faces must stay readable against the light, so the side towards the eye is filled in.
    float facing = Saturate(dot(normal, normalize(uCameraPosition - position)));
    vec3 ambient = mix(uAmbientEquator.rgb, Ambient(normal), 0.4) * (0.98 + 0.2 * facing) + 0.05;
    vec3 points = PointLights(position, normal) * 1.2;
    vec3 glow = _RimColor.rgb * Highlight(position, normal, _RimPower, _RimEnable * _RimIntensity);
    shadeColor = Tone(color.rgb, ambient + uSunColor.rgb * 0.14, points, _1st_ShadeColor.rgb) + glow;
    litColor = vec4(Tone(color.rgb, ambient + uSunColor.rgb * 0.7, points, _BaseColor.rgb) + glow, color.a * _BaseColor.a);
    turns = vec2(dot(normal, uSunDirection.xyz), 1.0 - facing);
    edgeColor = uSunColor.rgb * (0.2 * smoothstep(-0.3, 0.3, turns.x));
#ifdef OUTLINE
    position += normal * _OutlineWidth;
    litColor = _RimColor;
#endif
    gl_Position = Project(position);
}
#elif defined(OUTLINE)
void main() { fragColor = litColor; }
#else
void main() {
    vec3 tone = mix(shadeColor, litColor.rgb, smoothstep(-0.12, 0.3, turns.x));
    fragColor = vec4(tone + edgeColor * smoothstep(0.62, 0.9, turns.y), litColor.a);
}
#endif
