// The four vertices of a particle lie at its centre. aUv2 is the corner's offset in the plane of the view, and aNormal
// the travel that the particle is drawn out along.
#pragma name Standard/Particle
#pragma blend Alpha
#pragma depthWrite false
#pragma cull Off
#pragma queue 3000

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;

varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
    mat3 camera = mat3(uCameraToWorld);
    vec2 travel = (aNormal * camera).xy;
    float stretch = length(travel);
    vec2 along = stretch > 1e-5 ? travel / stretch : vec2(0.0, 1.0);
    vec2 corner = vec2(along.y, -along.x) * aUv2.x + along * (aUv2.y + (aUv.y - 0.5) * stretch);
    color = aColor * _Color;
    uv = aUv;
    gl_Position = Project(aPosition + camera * vec3(corner, 0.0));
}
#else
void main() {
    fragColor = color;
#if defined(TEXTURE)
    fragColor *= texture(_MainTex, uv);
#elif !defined(SQUARE)
    vec2 offset = uv * 2.0 - 1.0;
    float core = max(1.0 - dot(offset, offset), 0.0);
    fragColor.a *= core * core;
#endif
}
#endif
