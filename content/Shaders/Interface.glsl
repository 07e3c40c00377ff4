// The images of a canvas. Without TEXTURE, plain colour.
#pragma name Standard/Interface
#pragma blend Alpha
#pragma depthWrite false
#pragma cull Off
#pragma queue 3000
#pragma overlay

uniform sampler2D _MainTex;

varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
    color = aColor;
    uv = aUv;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
#ifdef TEXTURE
    // Leaning to the larger mipmap keeps edges crisp.
    fragColor = texture(_MainTex, uv, -0.5) * color;
#else
    fragColor = color;
#endif
}
#endif
