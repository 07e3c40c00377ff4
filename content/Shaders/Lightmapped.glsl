// Scenery. Where the vertex alpha is below 1 it sways in the wind. With SHADOWS it takes the shadows of moving things.
// SNOW makes the most of a weak light without burning out in a strong one.
#pragma name Standard/Lightmapped
#pragma outline _OutlineWidth

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _RimEnable;
uniform float _RimPower = 4.8;
uniform float _RimIntensity = 3.8;
uniform vec4 _RimColor = vec4(1, 0.86, 0.55, 1);
uniform float _OutlineWidth;

varying vec4 color;  // alpha: the highlight
varying vec4 reach;  // w: fog
varying vec2 lightmapUv;
varying vec3 shadowCoordinate;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    float sway = (1.0 - aColor.a) * sin(uTime.x * 1.3 + position.x * 0.6 + position.z * 0.4);
    position.xz += vec2(0.1, 0.05) * sway;
#ifdef OUTLINE
    position += normal * _OutlineWidth;
#endif
    color = vec4(aColor.rgb * _Color.rgb, 0.0);
#ifdef HIGHLIGHT
    color.a = Highlight(position, normal, _RimPower, _RimEnable * _RimIntensity);
#endif
    reach = vec4(LightReach(position, normal), Fog(position));
    lightmapUv = LightmapUv();
    shadowCoordinate = ShadowCoordinate(position);
    gl_Position = Project(position);
}
#elif defined(OUTLINE)
void main() { fragColor = _RimColor; }
#else
void main() {
#ifdef SHADOWS
    float sun = SunShadow(shadowCoordinate);
#else
    float sun = 1.0;
#endif
    vec3 light = BakedLight(lightmapUv, reach.xyz, sun);
#ifdef SNOW
    light *= vec3(1.62, 1.52, 1.5) - light * vec3(0.62, 0.53, 0.5);
#endif
    vec3 lit = color.rgb * light + _RimColor.rgb * color.a;
    fragColor = vec4(mix(lit, uFogColor.rgb, reach.w), 1.0);
}
#endif
