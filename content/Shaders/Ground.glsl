// Grass in the vertex colour, worn to earth and sand where the vertex alpha passes one half. Two sizes of one noise, the
// broad one read at the vertices, fray that border and dapple both sides like brushwork. Too near for any fog.
#pragma name Corvalen/Map_TextureBlend
#pragma queue 1900

uniform sampler2D _Noise;
uniform float _TextureScale01 = 1;
uniform float _TextureScale02 = 1;
uniform vec4 _EarthColor = vec4(0.77, 0.65, 0.49, 1);
uniform vec4 _SandColor = vec4(0.92, 0.83, 0.64, 1);

varying vec4 grass;  // alpha: the wear
varying vec4 bare;   // alpha: the wetness
varying vec2 broad;  // the noise, and how much shows of the fine one
varying vec4 uvs;    // of the lightmap and of the fine noise
varying vec4 sun;
varying vec3 points;
varying vec3 maskedPoints;
varying vec4 shadowCoordinate;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vec3 noise = textureLod(_Noise, position.xz * (0.045 * _TextureScale01), 0.0).rgb - 0.5;
    grass = vec4(aColor.rgb, aColor.a + noise.g * 0.25);
    bare = vec4(mix(_SandColor.rgb, _EarthColor.rgb, smoothstep(-0.3, -0.05, position.y)), (-0.42 - position.y) * 25.0);
    broad = vec2(noise.r, smoothstep(22.0, 3.0, distance(position, uCameraPosition)));
    uvs = vec4(LightmapUv(), position.xz * (0.36 * _TextureScale02));
    LiveLights(position, WorldNormal(), sun, points, maskedPoints);
    shadowCoordinate = ShadowCoordinate(position);
    gl_Position = Project(position);
}
#else
void main() {
    vec3 fine = (textureLod(_Noise, uvs.zw, 0.0).rgb - 0.5) * broad.y;
    float patches = broad.x + fine.g * 0.3;
    float dapple = Edge(patches, 0.05, 0.04) + Edge(patches, -0.12, 0.04) - 1.0;
    vec3 green = grass.rgb * (1.0 + dapple * vec3(0.075, 0.05, 0.01) + fine.b * 0.06);
    vec3 soil = bare.rgb * (1.0 + 0.018 * dapple - 0.06 * Edge(fine.b, 0.23, 0.05) - 0.18 * Saturate(bare.a));

    float wear = grass.a + fine.r * 0.18;
    vec3 albedo = mix(green, soil, 0.2 * Edge(wear, 0.32, 0.18) + 0.8 * Edge(wear, 0.49, 0.022));
    fragColor = vec4(albedo * BakedLight(uvs.xy, sun, points, maskedPoints, SunShadow(shadowCoordinate)), 1.0);
}
#endif
