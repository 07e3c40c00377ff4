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

varying vec4 position;  // w: depth
varying vec3 lightmapUv;  // z: fog

#ifdef VERTEX
void main() {
    position = vec4(WorldPosition(), aUv.x);
    lightmapUv = vec3(LightmapUv(), Fog(position.xyz));
    gl_Position = Project(position.xyz);
}
#else
const float FarShore = 150.0;

void main() {
    vec3 view = position.xyz - uCameraPosition;
    float away = length(view);
    view /= away;

    // Ripples grow with the distance, so that the whole lake is drawn with strokes of a visible size.
    vec2 place = vec2(position.x / (position.z + 6.0) * 1.5, log(max(position.z, 1.0)) * 2.6);
    vec3 ripple = textureLod(_Noise, place * vec2(1.0, 1.3) + uTime.x * vec2(0.004, 0.022), 0.0).rgb +
                  textureLod(_Noise, place * vec2(1.7, 2.9) + uTime.x * vec2(-0.012, 0.011), 0.0).gbr - 1.0;

    vec3 mirrored = vec3(view.x, -view.y, view.z) + vec3(0.022, 0.012 - 0.2 * view.y, 0.0) * ripple;
    vec3 seen = position.xyz + mirrored * max(FarShore - away, 0.0) - _MirrorPosition;
    seen.xy += ripple.xy * vec2(1.2, 0.25);
    vec3 reflection = textureLod(_Reflection, seen.xy / (max(seen.z, 1.0) * _MirrorSpan) + 0.5, 0.0).rgb;

    // The slopes of the ripples show the sky above the far shore as well.
    vec2 skyward = vec2(view.x / (max(view.z, 0.1) * _MirrorSpan.x) + 0.5, 0.76 - view.y * 0.6);
    float tilted = smoothstep(-0.05, 0.4, ripple.z) * 0.45 + 0.1;
    reflection = mix(reflection, textureLod(_Reflection, skyward + ripple.xy * 0.03, 0.0).rgb, tilted);

    float depth = position.w + 0.085 * (_TimeValue - 1.0) + ripple.z * 0.016;
    vec3 light = BakedLight(lightmapUv.xy, vec3(sqrt(max(uSunDirection.y, 0.0)), 0.0, 0.0), 1.0);
    vec3 water = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.05, 1.1, depth)) * light;
    water = mix(water, uFogColor.rgb, mix(lightmapUv.z, 1.0, 0.14));
    water = mix(water, reflection, mix(0.72, 0.36, Saturate(-view.y * 3.0)) * smoothstep(-0.2, 0.5, depth));

    float crest = smoothstep(0.3, 0.36, ripple.z);
    water += (uFogColor.rgb * 0.9 - water * 0.6) * (crest * 0.3);
    float aside = (view.x * uSunDirection.z - view.z * uSunDirection.x) / (0.035 - 0.3 * view.y);
    float path = step(0.0, dot(view.xz, uSunDirection.xz)) / (1.0 + aside * aside);
    water += uSunColor.rgb * (_Glitter * path * (0.15 + smoothstep(0.42, 0.52, ripple.x + path * 0.42)));

    float second = abs(depth - 0.1 - 0.09 * (1.0 - _TimeValue));
    float foam = smoothstep(0.034, 0.024, depth) + 0.7 * smoothstep(0.012, 0.006, second + ripple.y * 0.03) * step(second, 0.02);
    water = mix(water, light * 0.97, foam * 0.9);
    fragColor = vec4(water, max(mix(0.38, 1.0, smoothstep(0.0, 0.6, depth)), foam * 0.85) * smoothstep(0.0, 0.005, depth));
}
#endif
