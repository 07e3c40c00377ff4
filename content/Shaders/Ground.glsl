// Grass in the vertex colour, worn to earth and sand where the vertex alpha passes one half. Two sizes of one noise
// fray that border and dapple both sides like brushwork.
#pragma name Corvalen/Map_TextureBlend

uniform sampler2D _Noise;
uniform float _TextureScale01 = 1;
uniform float _TextureScale02 = 1;
uniform vec4 _EarthColor = vec4(0.77, 0.65, 0.49, 1);
uniform vec4 _SandColor = vec4(0.92, 0.83, 0.64, 1);

varying vec4 color;
varying vec4 reach;  // w: fog
varying vec4 uvs;    // the lightmap's, and the place on the map
varying vec4 shadowCoordinate;  // w: height

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    color = aColor;
    reach = vec4(LightReach(position, WorldNormal()), Fog(position));
    uvs = vec4(LightmapUv(), position.xz);
    shadowCoordinate = vec4(ShadowCoordinate(position), position.y);
    gl_Position = Project(position);
}
#else
void main() {
    vec3 broad = texture(_Noise, uvs.zw * (0.055 * _TextureScale01)).rgb - 0.5;
    vec3 fine = texture(_Noise, uvs.zw * (0.42 * _TextureScale02)).rgb - 0.5;
    float height = shadowCoordinate.w;

    float dapple = smoothstep(0.04, 0.08, broad.r + fine.g * 0.3) - smoothstep(0.08, 0.12, fine.g * 0.3 - broad.g);
    vec3 grass = color.rgb * (1.0 + dapple * vec3(0.075, 0.05, 0.01) + fine.b * 0.06);

    vec3 bare = mix(_SandColor.rgb, _EarthColor.rgb, smoothstep(-0.3, -0.05, height));
    bare *= 1.0 + 0.03 * smoothstep(0.02, 0.06, broad.b + fine.r * 0.3) - 0.06 * smoothstep(0.24, 0.3, fine.b);
    bare *= mix(vec3(0.8, 0.8, 0.78), vec3(1.0), smoothstep(-0.45, -0.41, height + broad.r * 0.05));

    float wear = color.a + broad.g * 0.3 + fine.r * 0.16;
    grass = mix(grass, bare, 0.22 * smoothstep(0.3, 0.5, wear));
    vec3 albedo = mix(grass, bare, smoothstep(0.49, 0.515, wear));
    vec3 lit = albedo * BakedLight(uvs.xy, reach.xyz, SunShadow(shadowCoordinate.xyz));
    fragColor = vec4(mix(lit, uFogColor.rgb, reach.w), 1.0);
}
#endif
