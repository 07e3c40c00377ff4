// Clouds in two soft tones, which drift to and fro and sink into the haze towards the horizon.
#pragma name Campsite/Cloud

varying vec3 color;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    position.x += 14.0 * sin(uTime.x * 0.015);
    // A high sun lights their tops, a low one their undersides.
    float sunward = dot(WorldNormal(), normalize(uSunDirection.xyz * 0.5 + vec3(0.0, uSunDirection.y * 3.0 - 1.4, 0.0)));
    vec3 shade = mix(uAmbientSky.rgb * 1.3, uFogColor.rgb, 0.4);
    vec3 lit = uAmbientEquator.rgb * 0.6 + uFogColor.rgb * 0.55 + uSunColor.rgb * 0.35 + vec3(0.15, 0.04, 0.0);
    color = mix(shade, min(lit, 1.0), smoothstep(-0.75, 0.25, sunward));
    color = mix(color, uFogColor.rgb, 0.25 * smoothstep(330.0, 60.0, position.y));
    gl_Position = Project(position);
}
#else
void main() { fragColor = vec4(color, 1.0); }
#endif
