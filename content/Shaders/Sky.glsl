// A gradient with a glow towards the sun, the disc of the sun or the moon and, with STARS, the night sky.
#pragma name Standard/Sky
#pragma depthWrite false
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

#ifdef VERTEX
void main() {
    direction = aPosition;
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
    float twinkle = 0.8 + 0.2 * sin(uTime.x * (1.0 + 3.0 * random.z) + random.x * 40.0);
    float isThere = step(fract(random.x * 17.0 + random.z * 5.0), share);
    return mix(vec3(0.72, 0.83, 1.0), vec3(1.0, 0.9, 0.72), random.z) * (spot * spot * 2.0 * twinkle * isThere);
}

void main() {
    vec3 d = normalize(direction);
    float height = max(d.y, 0.0);
    vec3 sky = mix(_HorizonColor.rgb, _MiddleColor.rgb, smoothstep(0.0, 0.3, height));
    sky = mix(sky, _ZenithColor.rgb, smoothstep(0.14, 0.72, height));

    vec2 angles = radians(_DiscAngles);
    vec3 toDisc = vec3(sin(angles.x) * cos(angles.y), sin(angles.y), cos(angles.x) * cos(angles.y));
    vec3 offset = d - toDisc;
    float away = length(offset);
    vec3 flattened = offset * vec3(1.0, 2.2, 1.0);
    float glow = 0.7 / (1.0 + 7.0 * dot(flattened, flattened)) + 0.4 / (1.0 + 110.0 * away * away);
    sky = mix(sky, _GlowColor.rgb, Saturate(glow * _GlowColor.a));

    float radius = radians(_DiscSize);
    float disc = smoothstep(radius + 0.0015, radius - 0.0015, away);
#ifdef STARS
    float across = dot(d, vec3(0.887, -0.2, -0.416)) + 0.05 * sin(d.y * 9.0 + d.z * 4.0);
    float band = 1.0 / (1.0 + 45.0 * across * across);
    float clouds = 0.7 + 0.3 * sin(d.y * 17.0 + 2.0 * sin(d.x * 21.0)) * sin(d.z * 13.0 + across * 30.0);
    vec3 stars = vec3(0.13, 0.11, 0.19) * (band * clouds) + Stars(d, 24.0, 0.11, 0.22 + 0.3 * band) +
                 Stars(d, 75.0, 0.21, 0.1 + 0.8 * band) * 0.55;
    sky += stars * (_StarBrightness * smoothstep(0.03, 0.3, height) * (1.0 - disc));
    float cover = length(offset + vec3(0.8, -0.45, 0.3) * radius * (2.0 - 2.0 * _Crescent));
    disc *= 1.0 - 0.94 * smoothstep(radius + 0.0015, radius - 0.0015, cover);
#endif
    sky = mix(sky, _DiscColor.rgb, disc * _DiscColor.a);

    // Half a step of noise hides the bands of a slow gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    fragColor = vec4(sky + noise / 255.0, 1.0);
}
#endif
