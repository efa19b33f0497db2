// A pen, or a canvas of lines: the main texture in the material's colour, cut to "_MaskTex" where there is one.
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _BlendSrc;
uniform sampler2D _MaskTex;

void main() {
    vec4 texel = texture(_MainTex, uv);
    float alpha = texel.a * _Color.a * _Alpha * tint.a * texture(_MaskTex, uv).a;
    if (alpha <= _Cutoff) discard;
    vec3 color = min(texel.rgb / texel.a, 1.0) * _Color.rgb * tint.rgb / tint.a;
    // Blending by "one" wants the colour premultiplied; the other factors do that themselves.
    result = vec4(_BlendSrc == 1.0 ? color * alpha : color, alpha);
}
