// An image step that bends the picture like a wide lens (positive intensity) or a long one.
#pragma name Image/LensDistortion

uniform sampler2D _MainTex;
uniform vec4 _Distortion_CenterScale = vec4(0, 0, 1, 1);
uniform vec4 _Distortion_Amount = vec4(0.028, 0.028, 1, 0);  // angle or its inverse, 2 tan(angle / 2), zoom, intensity

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = Project(aPosition);
}
#else
void main() {
    vec2 zoomed = (uv - 0.5) * _Distortion_Amount.z + 0.5;
    vec2 offset = (zoomed - 0.5 - _Distortion_CenterScale.xy) * _Distortion_CenterScale.zw;
    float radius = max(length(offset), 1e-5);
    float bent = _Distortion_Amount.w >= 0.0 ? tan(radius * _Distortion_Amount.x) / _Distortion_Amount.y
                                             : atan(radius * _Distortion_Amount.y) * _Distortion_Amount.x;
    fragColor = texture(_MainTex, zoomed + offset * (bent / radius - 1.0));
}
#endif
