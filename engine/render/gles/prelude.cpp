/*
 * Supplies the GLSL that goes in front of a shader's own source: a part common to both stages,
 * then one for the stage being compiled. The common part declares the per-view block, the per-draw
 * uniforms and the lighting functions. The stage part defines VERTEX or FRAGMENT and turns
 * `varying` into out or in, so that a single source can declare its varyings once and hold both
 * stages.
 */
#include "engine/render/gles/prelude.h"

namespace Engine::Gpu {
namespace {

// The std140 block must match the bytes of its uniform buffer, so a change of order or type here
// needs the same change there. In PointReach, w scales the squared distance: with 0.01, light ends
// at 10 units, as 1 - 100 * 0.01 is 0; the 1e-4 avoids dividing by zero at the light itself. In
// LiveLights, a point colour's alpha of 0 puts the light in `points`, 1 in `maskedPoints`, and -1
// in neither. WithPointLights weighs points by 0.6 over a light of 0.5, and never by less than
// 0.15.
constexpr const char* Shared = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uCameraToWorld;
    mat4 uWorldToShadow;
    vec4 uTime;  // scaled seconds, unscaled seconds, viewport width and height
    vec4 uFogColor;
    vec4 uFogRange;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uSunDirection;
    vec4 uSunColor;
    vec4 uPointPosition[2];
    vec4 uPointColor[2];
};
#define uCameraPosition uCameraToWorld[3].xyz

uniform mat4 uModel;
uniform vec4 uTint;  // a sprite renderer's colour; white otherwise
uniform vec4 uLightmapScaleOffset;
uniform sampler2D uLightmap;  // half the baked light, so that it can brighten too; alpha is the shadow mask

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
// A soft step from `at` over `width`, which is negative for a step down.
float Edge(float value, float at, float width) { return Saturate((value - at) * (1.0 / width)); }

vec3 Ambient(vec3 normal) {
    return uAmbientEquator.rgb + (uAmbientSky.rgb - uAmbientEquator.rgb) * max(normal.y, 0.0) +
           (uAmbientGround.rgb - uAmbientEquator.rgb) * max(-normal.y, 0.0);
}

// How much of a point light arrives. It wraps a little round the surface, as a flame is no point.
float PointReach(int index, vec3 position, vec3 normal) {
    vec3 toLight = uPointPosition[index].xyz - position;
    float squared = dot(toLight, toLight) + 1e-4;
    float nearness = max(1.0 - squared * uPointPosition[index].w, 0.0);
    float facing = Saturate(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3);
    return facing * nearness * nearness / (1.0 + 10.0 * squared * uPointPosition[index].w);
}

// A fire that rules the night hardly shows in daylight, so point lights count for less the more light there is already.
vec3 WithPointLights(vec3 light, vec3 points) { return light + points * max(1.0 - 0.8 * max(light.r, light.g), 0.15); }

vec3 PointLights(vec3 position, vec3 normal) {
    return uPointColor[0].rgb * PointReach(0, position, normal) + uPointColor[1].rgb * PointReach(1, position, normal);
}

vec3 SunLight(vec3 normal) { return uSunColor.rgb * sqrt(max(dot(normal, uSunDirection.xyz), 0.0)); }

// What shines on a lightmapped surface besides its lightmap. The alpha of `sun` is 1 if the shadow mask is the sun's.
void LiveLights(vec3 position, vec3 normal, out vec4 sun, out vec3 points, out vec3 maskedPoints) {
    sun = vec4(SunLight(normal) * step(-0.5, uSunColor.a), max(uSunColor.a, 0.0));
    vec3 first = uPointColor[0].rgb * PointReach(0, position, normal);
    vec3 second = uPointColor[1].rgb * PointReach(1, position, normal);
    vec2 roles = vec2(uPointColor[0].a, uPointColor[1].a);
    points = first * (1.0 - abs(roles.x)) + second * (1.0 - abs(roles.y));
    maskedPoints = first * max(roles.x, 0.0) + second * max(roles.y, 0.0);
}

// All the light on a lightmapped surface.
vec3 BakedLight(vec2 uv, vec4 sun, vec3 points, vec3 maskedPoints, float sunShadow) {
    vec4 baked = textureLod(uLightmap, uv, 0.0);
    vec3 light = baked.rgb * 2.0 + sun.rgb * min(mix(1.0, baked.a, sun.a), sunShadow);
    return WithPointLights(light, points + maskedPoints * baked.a);
}

// How much of the fog's colour lies over a point.
float Fog(vec3 position) {
    float depth = Saturate(distance(position, uCameraPosition) * uFogRange.x + uFogRange.y);
    return depth * (2.0 - depth);
}

// The glow of a thing that is looked at: a little all over, and more where it turns away from the eye.
float Highlight(vec3 position, vec3 normal, float power, float intensity) {
    float turned = 1.0 - 0.999 * Saturate(abs(dot(normal, normalize(uCameraPosition - position))));
    return intensity * (0.016 + 0.1 * pow(turned, power));
}

// For SunShadow; w is the strength of the shadows.
vec4 ShadowCoordinate(vec3 position) { return vec4((uWorldToShadow * vec4(position, 1.0)).xyz, uSunDirection.w); }
)";

// The locations are the attribute numbers that GlesMesh sets up. LightmapUv scales by xy and then
// shifts by zw: a coordinate of 0.5 with scale 0.25 and offset 0.5 lands at 0.625.
constexpr const char* VertexStage = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(mat3(uModel) * aNormal); }
vec4 Project(vec3 position) { return uViewProjection * vec4(position, 1.0); }
vec2 LightmapUv() { return aUv2 * uLightmapScaleOffset.xy + uLightmapScaleOffset.zw; }
)";

// The lookup gives 1 where the point is lit, and w sets how much a shadow takes away: at strength
// 0.6, full shadow leaves 0.4. Capping the depth at 0.999 keeps points beyond the map's far end
// nearer than an empty texel, which is cleared to 1, so they count as lit.
constexpr const char* FragmentStage = R"(
#define FRAGMENT
#define varying in
out vec4 fragColor;
uniform sampler2DShadow uShadowMap;

// 1 in the sun. The map's rim is kept empty, so whatever lies outside it is lit.
float SunShadow(vec4 coordinate) {
    return 1.0 - coordinate.w * (1.0 - textureLod(uShadowMap, vec3(coordinate.xy, min(coordinate.z, 0.999)), 0.0));
}
)";

}  // namespace

// The order matters: the common part opens with the #version line, and the vertex functions use
// uniforms declared in it.
std::string Prelude(bool isVertexStage) {
    return std::string(Shared) + (isVertexStage ? VertexStage : FragmentStage);
}

}  // namespace Engine::Gpu
