// A gradient with a glow towards the sun, the disc of the sun or the moon and, with STARS, the night sky.
#pragma name Standard/Sky
#pragma depthWrite false
#pragma depthTest false
#pragma cull Off

uniform vec4 _ZenithColor = vec4(0.3, 0.55, 0.85, 1);
uniform vec4 _MiddleColor = vec4(0.55, 0.76, 0.92, 1);
uniform vec4 _HorizonColor = vec4(0.86, 0.92, 0.93, 1);
uniform vec4 _GlowColor = vec4(0, 0, 0, 0);  // alpha is its strength
uniform vec4 _DiscColor = vec4(0, 0, 0, 0);
uniform vec2 _DiscAngles;                    // yaw and height, in degrees
uniform float _DiscSize = 2.5;               // radius, in degrees
uniform float _Crescent;                     // how far a second disc covers the first
uniform float _StarBrightness = 1;

varying vec3 direction;
flat varying vec3 horizon;
flat varying vec4 middle;  // alpha: the brightness of the stars
flat varying vec4 zenith;  // alpha: the time
flat varying vec4 glowColor;
flat varying vec4 discColor;
flat varying vec4 toDisc;  // w: its radius
flat varying vec3 toCover;

#ifdef VERTEX
void main() {
    direction = aPosition;
    horizon = _HorizonColor.rgb;
    middle = vec4(_MiddleColor.rgb, _StarBrightness);
    zenith = vec4(_ZenithColor.rgb, uTime.x);
    glowColor = _GlowColor;
    discColor = _DiscColor;
    vec2 angles = radians(_DiscAngles);
    toDisc = vec4(sin(angles.x) * cos(angles.y), sin(angles.y), cos(angles.x) * cos(angles.y), radians(_DiscSize));
    toCover = toDisc.xyz - vec3(0.8, -0.45, 0.3) * toDisc.w * (2.0 - 2.0 * _Crescent);
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
#else
vec3 Hash(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

// One star in some of the cells of a grid that the sky's sphere passes through.
vec3 Stars(vec3 d, float cells, float size, float share) {
    vec3 cell = floor(d * cells);
    vec3 random = Hash(cell);
    vec3 offset = d * cells - cell - (0.25 + 0.5 * random);
    float spot = Saturate(1.0 - length(offset - d * dot(offset, d)) / (size * (0.5 + 0.5 * random.y)));
    float twinkle = 0.6 + 0.8 * abs(fract(zenith.a * (0.15 + 0.5 * random.z) + random.x * 7.0) - 0.5);
    float isThere = step(fract(random.x * 17.0 + random.z * 5.0), share);
    return mix(vec3(0.72, 0.83, 1.0), vec3(1.0, 0.9, 0.72), random.z) * (spot * spot * 2.0 * twinkle * isThere);
}

// 1 inside the disc about `centre`.
float Disc(vec3 d, vec3 centre) { return Saturate((toDisc.w - distance(d, centre)) * 400.0 + 0.5); }

void main() {
    vec3 d = normalize(direction);
    vec3 sky = mix(horizon, middle.rgb, smoothstep(0.0, 0.3, d.y));
    sky = mix(sky, zenith.rgb, smoothstep(0.14, 0.72, d.y));

    vec3 offset = d - toDisc.xyz;
    float squared = dot(offset, offset);
    float glow = 0.7 / (1.0 + 7.0 * squared + 27.0 * offset.y * offset.y) + 0.4 / (1.0 + 110.0 * squared);
    sky = mix(sky, glowColor.rgb, Saturate(glow * glowColor.a));

    float disc = Disc(d, toDisc.xyz);
#ifdef STARS
    // Where the stars lie thick, a winding band crosses the sky.
    float wave = abs(fract(d.y * 1.6 + d.z * 0.7) - 0.5);
    float across = dot(d, vec3(0.887, -0.2, -0.416)) + 0.1 * smoothstep(0.0, 0.5, wave) - 0.05;
    float band = 1.0 / (1.0 + 45.0 * across * across);
    vec3 stars = vec3(0.12, 0.1, 0.17) * band + Stars(d, 24.0, 0.11, 0.22 + 0.3 * band) +
                 Stars(d, 75.0, 0.21, 0.1 + 0.8 * band) * 0.55;
    sky += stars * (middle.a * Saturate(d.y * 3.7 - 0.1) * (1.0 - disc));
    disc *= 1.0 - 0.96 * Disc(d, toCover);
#endif
    sky = mix(sky, discColor.rgb, disc * discColor.a);

    // Half a step of noise hides the bands of a slow gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    fragColor = vec4(sky + noise / 255.0, 1.0);
}
#endif
