// Clouds in two soft tones, which drift to and fro and sink into the haze towards the horizon.
#pragma name Campsite/Cloud

varying float sunward;
varying float haze;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    position.x += 14.0 * sin(uTime.x * 0.015);
    // A high sun lights their tops, a low one their undersides.
    sunward = dot(WorldNormal(), normalize(uSunDirection.xyz * 0.5 + vec3(0.0, uSunDirection.y * 3.0 - 1.4, 0.0)));
    haze = 0.5 * smoothstep(330.0, 60.0, position.y);
    gl_Position = Project(position);
}
#else
void main() {
    vec3 shade = mix(uAmbientSky.rgb * 1.3, uFogColor.rgb, 0.4);
    vec3 lit = uAmbientEquator.rgb * 0.6 + uFogColor.rgb * 0.55 + uSunColor.rgb * 0.35 + vec3(0.15, 0.04, 0.0);
    vec3 color = mix(shade, min(lit, 1.0), smoothstep(-0.75, 0.25, sunward));
    fragColor = vec4(mix(color, uFogColor.rgb, haze * 0.5), 1.0);
}
#endif
