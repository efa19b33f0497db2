// A sprite under a spot light: dim, except where the light's cookie lets it through.
uniform sampler2D _Cookie;
uniform vec4 _Spot;

const float kAmbient = 0.35;

void main() {
    vec2 place = (gl_FragCoord.xy - _Spot.xy) / max(_Spot.zw, 0.001);
    float light = place == clamp(place, 0.0, 1.0) ? texture(_Cookie, place).a : 0.0;
    result = texture(_MainTex, uv) * tint;
    result.rgb *= mix(kAmbient, 1.0, light);
}
