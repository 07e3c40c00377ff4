// Water whose first texture coordinate is its depth: clear and foaming at the beach, a rippled mirror further out.
#pragma name Corvalen/Map_Transparent_Beach
#pragma blend Alpha
#pragma queue 2600

uniform sampler2D _Noise;
uniform sampler2D _Reflection;
uniform vec3 _MirrorPosition;  // of the camera that fills _Reflection, which looks along +z
uniform vec2 _MirrorSpan;      // what that camera sees at a distance of 1
uniform vec4 _ShallowColor = vec4(0.42, 0.82, 0.8, 1);
uniform vec4 _DeepColor = vec4(0.15, 0.5, 0.68, 1);
uniform float _Glitter = 1;
uniform float _ScrollSpeed = 16;  // read by the game, which swings _TimeValue between 0 and 1 at a twentieth of it
uniform float _TimeValue = 0.5;

varying vec4 uvs;      // of the ripples and of the reflection
varying vec4 water;    // alpha: the share of the reflection
varying vec4 sky;      // alpha: how far ripples bend the reflection
varying vec4 glitter;  // alpha: the angle from the sun's path, in its widths
varying vec4 foam;     // alpha: the depth
varying vec3 swell;    // the two weights that turn still noise into moving ripples, and the depth of the next wave

#ifdef VERTEX
const float FarShore = 150.0;

void main() {
    vec3 position = WorldPosition();
    vec3 view = normalize(position - uCameraPosition);
    float depth = aUv.x + 0.085 * (_TimeValue - 1.0);

    // Ripples grow with the distance, so that the whole lake is drawn with strokes of a visible size.
    vec2 place = vec2(position.x / (position.z + 6.0) * 2.0, log(max(position.z, 1.0)) * 5.2);
    float phase = uTime.x * 0.9 + place.y * 1.5 + place.x;
    swell = vec3(sin(phase), cos(phase), 0.1 + 0.09 * (1.0 - _TimeValue));

    float onward = max(FarShore - distance(position, uCameraPosition), 0.0);
    vec3 seen = position + view * vec3(onward, -onward, onward) - _MirrorPosition;
    uvs = vec4(place + uTime.x * vec2(0.003, 0.018), seen.xy / (max(seen.z, 1.0) * _MirrorSpan) + 0.5);
    // The slopes of the ripples show the sky above the far shore as well.
    vec2 skyward = vec2(view.x / (max(view.z, 0.1) * _MirrorSpan.x) + 0.5, 0.8);
    sky.rgb = (textureLod(_Reflection, skyward, 0.0).rgb + textureLod(_Reflection, skyward + vec2(0.03, 0.15), 0.0).rgb) * 0.5;
    sky.a = 0.01 - 0.17 * view.y;

    vec4 sun;
    vec3 points, maskedPoints;
    LiveLights(position, vec3(0.0, 1.0, 0.0), sun, points, maskedPoints);
    foam = vec4(BakedLight(LightmapUv(), sun, points, maskedPoints, 1.0), depth);
    water.rgb = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.05, 1.1, depth)) * foam.rgb;
    water.rgb = mix(water.rgb, uFogColor.rgb, mix(Fog(position), 1.0, 0.14));
    water.a = mix(0.72, 0.36, Saturate(-view.y * 3.0)) * smoothstep(-0.2, 0.5, depth);

    glitter.rgb = uSunColor.rgb * (_Glitter * smoothstep(0.0, 0.3, dot(view.xz, uSunDirection.xz)));
    glitter.a = (view.x * uSunDirection.z - view.z * uSunDirection.x) / (0.035 - 0.3 * view.y);
    gl_Position = Project(position);
}
#else
void main() {
    vec3 noise = textureLod(_Noise, uvs.xy, 0.0).rgb * 1.4 - 0.7;
    vec3 ripple = noise * swell.x + noise.gbr * swell.y;

    vec3 reflection = textureLod(_Reflection, uvs.zw + ripple.xy * vec2(0.005, sky.a), 0.0).rgb;
    reflection = mix(reflection, sky.rgb, 0.1 + 0.45 * Edge(ripple.z, -0.05, 0.45));
    vec3 color = mix(water.rgb, reflection, water.a);
    color = mix(color, sky.rgb * 1.15, 0.35 * Edge(ripple.z, 0.33, 0.05));
    float path = 1.0 / (1.0 + glitter.a * glitter.a);
    color += glitter.rgb * (path * (0.15 + Edge(ripple.x + path * 0.42, 0.42, 0.1)));

    float depth = foam.a + noise.z * 0.016;
    float white = Edge(depth, 0.034, -0.01) + 0.6 * Edge(abs(depth - swell.z) + Saturate(noise.y * 0.05), 0.012, -0.006);
    float cover = max(0.38 + 0.62 * Edge(depth, 0.0, 0.6), white * 0.85);
    fragColor = vec4(mix(color, foam.rgb, white * 0.88), cover * Edge(depth, 0.0, 0.005));
}
#endif
