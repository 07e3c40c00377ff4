// Scenery, lit at its vertices. Where the vertex alpha is below 1 it sways in the wind.
// FINE reads the lightmap at every pixel and takes the shadows of moving things, at three times the cost.
// SNOW makes the most of a weak light without burning out in a strong one.
#pragma name Standard/Lightmapped

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec3 color;
#ifdef FINE
varying vec4 sun;
varying vec3 points;
varying vec3 maskedPoints;
varying vec3 haze;
varying vec2 lightmapUv;
varying vec4 shadowCoordinate;
#endif

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    float sway = (1.0 - aColor.a) * sin(uTime.x * 1.3 + position.x * 0.6 + position.z * 0.4);
    position.xz += vec2(0.1, 0.05) * sway;
    float fog = Fog(position);
    color = aColor.rgb * _Color.rgb * (1.0 - fog);
#ifdef FINE
    LiveLights(position, WorldNormal(), sun, points, maskedPoints);
    haze = uFogColor.rgb * fog;
    lightmapUv = LightmapUv();
    shadowCoordinate = ShadowCoordinate(position);
#else
    vec4 sun;
    vec3 points, maskedPoints;
    LiveLights(position, WorldNormal(), sun, points, maskedPoints);
    vec3 light = BakedLight(LightmapUv(), sun, points, maskedPoints, 1.0);
#ifdef SNOW
    light *= vec3(1.62, 1.52, 1.5) - light * vec3(0.62, 0.53, 0.5);
#endif
    color = color * light + uFogColor.rgb * fog;
#endif
    gl_Position = Project(position);
}
#elif defined(FINE)
void main() {
    fragColor = vec4(color * BakedLight(lightmapUv, sun, points, maskedPoints, SunShadow(shadowCoordinate)) + haze, 1.0);
}
#else
void main() { fragColor = vec4(color, 1.0); }
#endif
