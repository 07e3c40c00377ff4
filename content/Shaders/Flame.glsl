// Tongues of flame that glow in their vertex colours and dance as far as their alpha lets them.
#pragma name Campsite/Flame

varying vec3 color;

#ifdef VERTEX
void main() {
    float time = uTime.x;
    vec3 local = aPosition;
    float phase = local.x * 17.0 + local.z * 13.0;
    float freedom = aColor.a;
    local.y *= 1.0 + freedom * (0.13 * sin(time * 7.3 + phase) + 0.09 * sin(time * 12.1 - phase * 1.7));
    local.xz += freedom * 0.032 * sin(vec2(8.3, 6.7) * time - aPosition.y * 14.0 + phase * vec2(0.6, -0.5));
    vec3 position = (uModel * vec4(local, 1.0)).xyz;
    float facing = Saturate(dot(WorldNormal(), normalize(uCameraPosition - position)));
    color = aColor.rgb * mix(vec3(0.98, 0.72, 0.6), vec3(1.0, 1.12, 1.2), facing * facing);
    gl_Position = Project(position);
}
#else
void main() { fragColor = vec4(color, 1.0); }
#endif
