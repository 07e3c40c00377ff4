// Clouds in two soft tones, which drift to and fro and sink into the haze towards the horizon.
#pragma name Campsite/Cloud

uniform vec4 _LitColor = vec4(1, 1, 1, 1);
uniform vec4 _ShadeColor = vec4(0.8, 0.87, 0.95, 1);

varying float sunward;
varying float haze;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    position.x += 14.0 * sin(uTime.x * 0.015);
    sunward = dot(WorldNormal(), normalize(uSunDirection.xyz + vec3(0.0, 0.25, 0.0)));
    haze = 0.5 * smoothstep(330.0, 60.0, position.y);
    gl_Position = Project(position);
}
#else
void main() {
    vec3 color = mix(_ShadeColor.rgb, _LitColor.rgb, smoothstep(-0.75, 0.25, sunward));
    fragColor = vec4(mix(color, uFogColor.rgb, haze * 0.5), 1.0);
}
#endif
