// Distance-field text. aUv2 holds the field's value at the edge of the ink, and its change from texel to texel.
#pragma name Standard/Text
#pragma blend Alpha
#pragma depthWrite false
#pragma cull Off
#pragma queue 3000
#pragma overlay

uniform sampler2D _MainTex;
// A text reads these from its material and draws the outline as a wider copy of itself. The width is in ems.
uniform float _OutlineWidth = 0;
uniform vec4 _OutlineColor = vec4(0, 0, 0, 1);

varying vec4 color;
varying vec2 uv;
varying vec2 field;

#ifdef VERTEX
void main() {
    color = aColor;
    uv = aUv;
    field = aUv2;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
    vec2 texel = uv * vec2(textureSize(_MainTex, 0));
    vec4 steps = vec4(dFdx(texel), dFdy(texel));
    float valuePerPixel = max(field.y * sqrt(0.5 * dot(steps, steps)), 1e-4);
    float depth = textureLod(_MainTex, uv, 0.0).r - field.x;
    // The limit keeps the field's empty rim clear however small the text is.
    fragColor = vec4(color.rgb, color.a * Saturate(depth / min(valuePerPixel, 2.0 * field.x) + 0.5));
}
#endif
