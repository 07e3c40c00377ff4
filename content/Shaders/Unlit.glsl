#pragma name Standard/Unlit

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;

varying vec4 color;
varying vec2 uv;
varying float fog;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    color = aColor * _Color;
    uv = aUv;
    fog = Fog(position);
    gl_Position = Project(position);
}
#else
void main() {
    fragColor = color;
#ifdef TEXTURE
    fragColor *= texture(_MainTex, uv);
#endif
#ifdef FOG
    fragColor.rgb = mix(fragColor.rgb, uFogColor.rgb, fog);
#endif
}
#endif
